// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace nolvara {
namespace {

// The file and why, in the system's words.
Erreur echecEcriture(const QString& chemin, const QString& raison) {
    return Erreur{CodeErreur::EcritureImpossible,
                  (chemin + QStringLiteral(" : ") + raison).toStdString(), 0};
}

Erreur echecEcriture(const QString& chemin, int numero) {
    return echecEcriture(chemin, qt_error_string(numero));
}

} // namespace

Resultat<QByteArray> lireFichier(const QString& chemin, std::size_t max) {
    // Not a pipe or a device, which could block or never end.
    if (!QFileInfo(chemin).isFile())
        return Erreur{CodeErreur::Inaccessible, chemin.toStdString(), 0};
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return Erreur{CodeErreur::Inaccessible, f.errorString().toStdString(), 0};
    if (f.size() > static_cast<qint64>(max))
        return Erreur{CodeErreur::TropGros, {}, static_cast<std::int64_t>(max)};
    QByteArray octets = f.read(static_cast<qint64>(max) + 1);
    if (f.error() != QFileDevice::NoError)
        return Erreur{CodeErreur::Inaccessible, f.errorString().toStdString(), 0};
    // A file that grew since its size was asked.
    if (octets.size() > static_cast<qsizetype>(max))
        return Erreur{CodeErreur::TropGros, {}, static_cast<std::int64_t>(max)};
    return octets;
}

std::optional<Erreur> ecrireAtomique(const QString& chemin, std::string_view texte) {
    const QString dossier = QFileInfo(chemin).absolutePath();
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(dossier).toStdString(), ec);
    if (ec) return echecEcriture(dossier, ec.value());

    QSaveFile f(chemin);
    // Unbuffered: each write reaches the system, which says there and then that the disk is
    // full. Buffered, the bytes would go at commit(), whose failed flush does not stop the
    // rename: the old file would be replaced by an empty one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return echecEcriture(chemin, f.errorString());
    // Until commit(), the bytes go to a temporary file, which the QSaveFile removes when it is
    // given up. A write may take part of the bytes: the rest is written again, until the system
    // takes none and says why.
    for (std::string_view reste = texte; !reste.empty();) {
        const qint64 n = f.write(reste.data(), static_cast<qint64>(reste.size()));
        if (n <= 0) {
            const Erreur e = echecEcriture(chemin, f.errorString());
            f.cancelWriting();
            return e;
        }
        reste.remove_prefix(static_cast<std::size_t>(n));
    }
    // commit() syncs too, but does not say when that fails.
    if (::fsync(f.handle()) != 0) {
        const Erreur e = echecEcriture(chemin, errno);
        f.cancelWriting();
        return e;
    }
    if (!f.commit()) return echecEcriture(chemin, f.errorString());
    return std::nullopt;
}

std::optional<Erreur> supprimerFichier(const QString& chemin) {
    if (::unlink(QFile::encodeName(chemin).constData()) == 0 || errno == ENOENT)
        return std::nullopt;
    return echecEcriture(chemin, errno);
}

QString mettreDeCote(const QString& chemin, const QDateTime& quand) {
    // A rename that finds its name taken fails, and the next name is tried.
    const QString base = chemin + QStringLiteral(".illisible-") +
                         quand.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int i = 1; i <= 1000; ++i) {
        const QString cible = i == 1 ? base : base + QLatin1Char('-') + QString::number(i);
        if (QFileInfo::exists(cible)) continue;
        if (QFile::rename(chemin, cible)) return cible;
        if (!QFileInfo::exists(cible)) break; // not a name taken meanwhile: the rename cannot be
    }
    return {};
}

} // namespace nolvara
