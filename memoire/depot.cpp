// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/depot.h"

#include "memoire/dossiers.h"

#include <QFile>
#include <QFileInfo>

namespace nolvara {
namespace {

// This is the largest size lireFichier is asked to read for the preferences.
constexpr std::size_t kTaillePreferencesMax = 64 * 1024; // a few lines are expected

} // namespace

Depot Depot::standard() {
    // The data live in the standard data folder, and the preferences in nolvara.conf in the
    // standard config folder.
    const Dossiers d = dossiersStandard();
    return Depot(d.donnees, d.config + QStringLiteral("/nolvara.conf"));
}

Depot::Depot(QString dossierDonnees, QString fichierPreferences)
    : donnees_(std::move(dossierDonnees)), preferences_(std::move(fichierPreferences)),
      horloge_([] { return QDateTime::currentDateTime(); }) {}

QString Depot::cheminPartie() const {
    return donnees_ + QStringLiteral("/partie.json");
}

QString Depot::cheminStatistiques() const {
    return donnees_ + QStringLiteral("/statistiques.json");
}

QString Depot::dossierParties() const {
    return donnees_ + QStringLiteral("/parties");
}

std::optional<Probleme> Depot::mettreDeCote(const QString& chemin, Erreur erreur) const {
    // The result always holds the error, paired with what nolvara::mettreDeCote gives for the file
    // it sets aside at the clock's time.
    return Probleme{std::move(erreur), nolvara::mettreDeCote(chemin, horloge_())};
}

Lu<Preferences> Depot::lirePreferences() const {
    Lu<Preferences> lu;
    // A missing file is not a problem: lu comes back with neither a value nor a problem.
    if (!QFileInfo::exists(preferences_)) return lu;
    const Resultat<QByteArray> octets = lireFichier(preferences_, kTaillePreferencesMax);
    if (!octets) {
        lu.probleme = mettreDeCote(preferences_, octets.erreur());
        return lu;
    }
    // Unlike a save or the statistics, preferences read with a fault still give their value, and
    // the file is set aside as well.
    PreferencesLues r = lireTextePreferences(vue(octets.valeur()));
    lu.valeur = std::move(r.valeur);
    if (r.erreur) lu.probleme = mettreDeCote(preferences_, std::move(*r.erreur));
    return lu;
}

std::optional<Erreur> Depot::ecrirePreferences(const Preferences& p) const {
    const Resultat<std::string> texte = textePreferences(p);
    // The text is made first, so refused preferences leave the file as it was; ecrireAtomique
    // writes it whole or not at all.
    if (!texte) return texte.erreur();
    return ecrireAtomique(preferences_, texte.valeur());
}

bool Depot::oublierPreferences() const {
    // supprimerFichier gives an error or nothing, so true means no error was reported.
    return !supprimerFichier(preferences_);
}

Lu<std::optional<PartieRestauree>> Depot::lirePartie() const {
    Lu<std::optional<PartieRestauree>> lu;
    const QString chemin = cheminPartie();
    if (!QFileInfo::exists(chemin)) return lu;
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleSauvegardeMax);
    if (!octets) {
        lu.probleme = mettreDeCote(chemin, octets.erreur());
        return lu;
    }
    // A text that fails to parse is set aside, and lu then holds no value.
    Resultat<PartieRestauree> r = lireSauvegarde(vue(octets.valeur()));
    if (r)
        lu.valeur = std::move(r).valeur();
    else
        lu.probleme = mettreDeCote(chemin, r.erreur());
    return lu;
}

std::optional<Erreur> Depot::ecrirePartie(const Partie& reglages,
                                          std::span<const CoupEnregistre> coups,
                                          const Partie& actuelle) const {
    // A refused save text leaves partie.json as it was.
    const Resultat<std::string> texte = ecrireSauvegarde(reglages, coups, actuelle);
    if (!texte) return texte.erreur();
    return ecrireAtomique(cheminPartie(), texte.valeur());
}

bool Depot::supprimerPartie() const {
    return !supprimerFichier(cheminPartie());
}

Lu<Statistiques> Depot::lireStatistiques() const {
    Lu<Statistiques> lu;
    const QString chemin = cheminStatistiques();
    if (!QFileInfo::exists(chemin)) return lu;
    // The statistics have their own size limit, kTailleStatistiquesMax, distinct from a save's.
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleStatistiquesMax);
    if (!octets) {
        lu.probleme = mettreDeCote(chemin, octets.erreur());
        return lu;
    }
    // The namespace qualifier calls the free parser, not this member function of the same name.
    Resultat<Statistiques> r = nolvara::lireStatistiques(vue(octets.valeur()));
    if (r)
        lu.valeur = std::move(r).valeur();
    else
        lu.probleme = mettreDeCote(chemin, r.erreur());
    return lu;
}

std::optional<Erreur> Depot::ecrireStatistiques(const Statistiques& s) const {
    // The namespace qualifier calls the free writer rather than this member function; a refused
    // text writes nothing.
    const Resultat<std::string> texte = nolvara::ecrireStatistiques(s);
    if (!texte) return texte.erreur();
    return ecrireAtomique(cheminStatistiques(), texte.valeur());
}

bool Depot::supprimerStatistiques() const {
    return !supprimerFichier(cheminStatistiques());
}

} // namespace nolvara
