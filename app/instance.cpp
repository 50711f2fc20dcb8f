// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <optional>

namespace nolvara {
namespace {

constexpr int kAttenteMs = 5000; // for the other program's answer, and for a caller's request
const QByteArray kDemande = QByteArrayLiteral("premier-plan\n");
const QByteArray kOuvrir = QByteArrayLiteral("ouvrir ");
const QByteArray kReponse = QByteArrayLiteral("ok\n");
// Beyond the longest request: a path of kCheminMax bytes in base64, with its word and its
// newline.
constexpr qint64 kLigneMax = 7 + (kCheminMax + 2) / 3 * 4 + 2;

// The request to open fichier; none when its path cannot be handed over.
std::optional<QByteArray> demandeOuvrir(const QString& fichier) {
    const QByteArray octets = QFile::encodeName(fichier);
    if (octets.isEmpty() || octets.size() > static_cast<qsizetype>(kCheminMax) ||
        !octets.startsWith('/') || octets.contains('\0'))
        return std::nullopt;
    return kOuvrir + octets.toBase64() + '\n';
}

// The path of a request to open a file; none when it is not one that demandeOuvrir makes.
std::optional<QString> cheminDemande(const QByteArray& ligne) {
    if (!ligne.startsWith(kOuvrir) || !ligne.endsWith('\n')) return std::nullopt;
    const QByteArray base64 = ligne.mid(kOuvrir.size(), ligne.size() - kOuvrir.size() - 1);
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return std::nullopt;
    // The request made again from the path: the same bytes, or a path out of bounds.
    const QString chemin = QFile::decodeName(r.decoded);
    if (demandeOuvrir(chemin) != ligne) return std::nullopt;
    return chemin;
}

QString dossierExecution() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString chemin(const QString& dossier, const QString& nom, const char* suffixe) {
    return dossier + QStringLiteral("/nolvara-") + nom + QLatin1String(suffixe);
}

} // namespace

QString nomInstance(const QString& dossierConfig, const QString& dossierDonnees) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QFile::encodeName(QDir::cleanPath(QDir(dossierConfig).absolutePath())));
    h.addData(QByteArrayView("\0", 1));
    h.addData(QFile::encodeName(QDir::cleanPath(QDir(dossierDonnees).absolutePath())));
    // 128 bits: the socket's path stays well within the 108 bytes a Unix socket's name allows.
    return QString::fromLatin1(h.result().left(16).toHex());
}

QString cheminSocket(const QString& dossierConfig, const QString& dossierDonnees) {
    const QString dossier = dossierExecution();
    if (dossier.isEmpty()) return {};
    return chemin(dossier, nomInstance(dossierConfig, dossierDonnees), ".socket");
}

Instance::Instance(const QString& dossierConfig, const QString& dossierDonnees)
    : socket_(cheminSocket(dossierConfig, dossierDonnees)),
      verrou_(chemin(dossierExecution(), nomInstance(dossierConfig, dossierDonnees), ".lock")) {
    // A lock is stale when the process it names is gone, never by its age: the default would
    // take over the lock of a program that has run for 30 seconds.
    verrou_.setStaleLockTime(0);
}

Instance::~Instance() {
    serveur_.close();
}

Instance::Issue Instance::demarrer(const QString& fichier) {
    if (socket_.isEmpty()) {
        avertissement_ = QStringLiteral("pas de dossier d'exécution ($XDG_RUNTIME_DIR) : rien "
                                        "n'empêche un second Nolvara d'écrire les mêmes fichiers");
        return Issue::Seule;
    }
    QByteArray demande = kDemande;
    if (!fichier.isEmpty()) {
        if (const std::optional<QByteArray> d = demandeOuvrir(fichier))
            demande = *d;
        else
            avertissement_ = QStringLiteral("le chemin %1 ne peut pas être transmis au Nolvara "
                                            "déjà lancé (au plus %2 octets, absolu)")
                                 .arg(fichier)
                                 .arg(kCheminMax);
    }
    QDeadlineTimer fin(kAttenteMs);
    for (;;) {
        if (verrou_.tryLock(0)) {
            ecouter();
            return Issue::Seule;
        }
        if (verrou_.error() != QLockFile::LockFailedError) {
            avertissement_ = QStringLiteral("le verrou %1 ne peut pas être pris : rien n'empêche "
                                            "un second Nolvara d'écrire les mêmes fichiers")
                                 .arg(verrou_.fileName());
            return Issue::Seule;
        }
        // The program that has the lock may be starting: it listens once it has taken it. Or it
        // may have ended meanwhile, and the lock is free again.
        if (appeler(demande)) return Issue::Appelee;
        if (fin.hasExpired()) break;
        QThread::msleep(50);
    }
    qint64 pid = 0;
    verrou_.getLockInfo(&pid, nullptr, nullptr);
    avertissement_ = QStringLiteral("Nolvara est déjà lancé avec ces dossiers (processus %1), "
                                    "mais ne répond pas.")
                         .arg(pid);
    return Issue::Muette;
}

bool Instance::appeler(const QByteArray& demande) {
    QLocalSocket s;
    s.connectToServer(socket_);
    if (!s.waitForConnected(kAttenteMs)) return false;
    s.write(demande);
    // The answer comes once the request has been handled on the other program's event loop.
    QDeadlineTimer fin(kAttenteMs);
    while (!s.canReadLine() && s.bytesAvailable() < kLigneMax &&
           s.waitForReadyRead(static_cast<int>(fin.remainingTime()))) {}
    return s.canReadLine() && s.readLine(kLigneMax) == kReponse;
}

void Instance::ecouter() {
    // The socket of a program killed outright is still there; the lock says nobody uses it.
    QLocalServer::removeServer(socket_);
    serveur_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!serveur_.listen(socket_)) {
        avertissement_ =
            QStringLiteral("le socket %1 ne peut pas être ouvert (%2) : un second Nolvara ne "
                           "pourra pas appeler celui-ci")
                .arg(socket_, serveur_.errorString());
        return;
    }
    connect(&serveur_, &QLocalServer::newConnection, this, &Instance::accueillir);
}

void Instance::accueillir() {
    while (QLocalSocket* s = serveur_.nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (!s->canReadLine()) {
                // A line that never ends is not a request.
                if (s->bytesAvailable() >= kLigneMax) s->abort();
                return;
            }
            if (traiter(s->readLine(kLigneMax))) s->write(kReponse);
            s->disconnectFromServer();
        });
        // A caller that says nothing is not waited for.
        QTimer::singleShot(kAttenteMs, s, &QLocalSocket::abort);
    }
}

// Does what the line asks; false when it asks nothing this program knows.
bool Instance::traiter(const QByteArray& ligne) {
    if (ligne == kDemande) {
        emit appelee();
        return true;
    }
    const std::optional<QString> chemin = cheminDemande(ligne);
    if (!chemin) return false;
    emit appelee();
    emit fichierDemande(*chemin);
    return true;
}

} // namespace nolvara
