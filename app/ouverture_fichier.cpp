// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ouverture_fichier.h"

#include "memoire/fichiers.h"
#include "ui/textes.h"

#include <QFileInfo>

#include <cerrno>

namespace nolvara {

// Reading goes in order: existence, directory, bytes capped at kTailleSauvegardeMax, then parsing
// as a record; the first failure ends it, and success clears erreur.
std::optional<EnregistrementPartie> lireFichierPartie(const QString& chemin, QString& erreur) {
    // refus fills erreur with the player's sentence and returns an empty optional, so each failing
    // step takes one line.
    const auto refus = [&](const Erreur& e) {
        erreur = messageFichierPartie(chemin, e);
        return std::nullopt;
    };
    // Why a path names no file to read, in the system's words.
    const QFileInfo f(chemin);
    // A missing path or a folder gets the system's text for ENOENT or EISDIR before any read is
    // tried.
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

QString ecrireFichierPartie(const EnregistrementPartie& e, const QString& chemin) {
    const Resultat<std::string> texte = ecrireEnregistrement(e);
    // When encoding fails, no write is tried at all, so the file at chemin stays as it was.
    std::optional<Erreur> erreur =
        texte ? ecrireAtomique(chemin, texte.valeur()) : std::optional<Erreur>(texte.erreur());
    return erreur ? messageEcritureFichierPartie(chemin, *erreur) : QString();
}

} // namespace nolvara
