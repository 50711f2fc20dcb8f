// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ouverture_fichier.h"

#include "memoire/fichiers.h"
#include "ui/textes.h"

#include <QFileInfo>

#include <cerrno>

namespace nolvara {

std::optional<EnregistrementPartie> lireFichierPartie(const QString& chemin, QString& erreur) {
    const auto refus = [&](const Erreur& e) {
        erreur = messageFichierPartie(chemin, e);
        return std::nullopt;
    };
    // Why a path names no file to read, in the system's words.
    const QFileInfo f(chemin);
    if (!f.exists())
        return refus({CodeErreur::Inaccessible, qt_error_string(ENOENT).toStdString()});
    if (f.isDir()) return refus({CodeErreur::Inaccessible, qt_error_string(EISDIR).toStdString()});
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleSauvegardeMax);
    if (!octets) return refus(octets.erreur());
    Resultat<EnregistrementPartie> e = lireEnregistrement(vue(octets.valeur()));
    if (!e) return refus(e.erreur());
    erreur.clear();
    return std::move(e).valeur();
}

} // namespace nolvara
