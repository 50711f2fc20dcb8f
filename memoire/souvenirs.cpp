// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/souvenirs.h"

#include "game/session.h"

namespace nolvara {

Souvenirs::Souvenirs(Depot depot, QObject* parent)
    : QObject(parent), depot_(std::move(depot)), archives_(depot_, ecritures_) {
    // Background write failures pass through echoue, so the same error on the same file is
    // signalled only once in a row.
    connect(&ecritures_, &Ecritures::echec, this,
            [this](const QString& chemin, const Erreur& e) { echoue(fichierDe(chemin), e); });
    connect(&ecritures_, &Ecritures::reussite, this, [this](const QString& chemin) {
        // A success clears the file's last failure, so if the same error happens again it is
        // signalled anew.
        echecs_[static_cast<std::size_t>(fichierDe(chemin))].reset();
    });
}

Souvenirs::~Souvenirs() {
    // Pending writes are waited for so that none is cut off when the object goes away.
    ecritures_.attendre();
}

Fichier Souvenirs::fichierDe(const QString& chemin) const {
    if (chemin == depot_.cheminPartie()) return Fichier::Partie;
    if (chemin == depot_.cheminStatistiques()) return Fichier::Statistiques;
    if (archives_.contient(chemin)) return Fichier::PartiesGardees;
    // Any path matched by none of the others is counted as the preferences file.
    return Fichier::Preferences;
}

void Souvenirs::rendreActif(bool oui) {
    actif_ = oui;
    archives_.activer(oui);
}

void Souvenirs::echoue(Fichier f, const Erreur& e) {
    std::optional<Erreur>& dernier = echecs_[static_cast<std::size_t>(f)];
    // A failure equal to the last one kept for this file is not emitted again.
    if (dernier == e) return;
    dernier = e;
    emit echec(f, e);
}

Preferences Souvenirs::demarrer() {
    // The preferences are always read. Their seSouvenir alone decides whether the statistics and
    // the kept match are read too.
    Lu<Preferences> lu = depot_.lirePreferences();
    if (lu.probleme) emit illisible(Fichier::Preferences, *lu.probleme);
    rendreActif(lu.valeur.seSouvenir);
    if (actif_) lire();
    return lu.valeur;
}

// The statistics and the match kept, each set aside with a word when it cannot be read.
void Souvenirs::lire() {
    // Pending writes finish first, so the reads see the files as last asked for.
    ecritures_.attendre();
    Lu<Statistiques> stats = depot_.lireStatistiques();
    if (stats.probleme) emit illisible(Fichier::Statistiques, *stats.probleme);
    stats_ = std::move(stats.valeur);
    Lu<std::optional<PartieRestauree>> partie = depot_.lirePartie();
    if (partie.probleme) emit illisible(Fichier::Partie, *partie.probleme);
    aReprendre_ = std::move(partie.valeur);
}

void Souvenirs::activer(bool oui, const Preferences& p) {
    // Asking for the current state does nothing. Turning on writes the preferences before reading
    // the rest; turning off clears what is in memory, then waits for the writes before the
    // preferences are forgotten.
    if (oui == actif_) return;
    rendreActif(oui);
    if (oui) {
        ecrirePreferences(p);
        lire();
        return;
    }
    aReprendre_.reset();
    stats_ = {};
    ecritures_.attendre();
    depot_.oublierPreferences();
}

void Souvenirs::repondre(bool reprendre) {
    // The question is answered once: the match to resume is dropped either way, and its file is
    // removed only when it is refused.
    if (!aReprendre_) return;
    aReprendre_.reset();
    if (!reprendre) ecritures_.supprimer(depot_.cheminPartie());
}

void Souvenirs::ecrirePreferences(const Preferences& p) {
    if (!actif_) return;
    // A few lines, written here: after the writes asked before, which they must not cross.
    ecritures_.attendre();
    if (const std::optional<Erreur> e = depot_.ecrirePreferences(p))
        echoue(Fichier::Preferences, *e);
    else
        echecs_[static_cast<std::size_t>(Fichier::Preferences)].reset();
}

void Souvenirs::ecrire(Fichier f, const QString& chemin, const Resultat<std::string>& texte) {
    // A text that could not be made is reported at once and no write is queued. The file keeps its
    // last content.
    if (texte.ok())
        ecritures_.ecrire(chemin, texte.valeur());
    else
        echoue(f, texte.erreur());
}

void Souvenirs::garder(const Session& s, const std::optional<LienReseau>& lien) {
    // A match set by hand has no record that leads to it.
    if (!actif_ || !s.enregistrable()) return;
    // A finished match has nothing to resume, so its file is removed instead of written.
    if (finie(s.partie())) {
        ecritures_.supprimer(depot_.cheminPartie());
        return;
    }
    ecrire(Fichier::Partie, depot_.cheminPartie(),
           ecrireSauvegarde(s.reglages(), s.coups(), s.partie(), lien));
}

void Souvenirs::finDePartie(const Session& s, const std::optional<LienReseau>& lien) {
    if (!actif_) return;
    // A match still going on is only kept. Past this point the match is over: its save is removed,
    // it is archived, and then it is counted.
    if (!finie(s.partie())) return garder(s, lien);
    ecritures_.supprimer(depot_.cheminPartie());
    // A match set by hand has no record that leads to it.
    if (s.enregistrable())
        if (const std::optional<Erreur> e = archives_.ajouter(enregistrementDe(s, lien)))
            echoue(Fichier::PartiesGardees, *e);
    // When the match is not counted, the statistics file is not rewritten.
    if (!compterPartie(stats_, s)) return;
    ecrire(Fichier::Statistiques, depot_.cheminStatistiques(), ecrireStatistiques(stats_));
}

void Souvenirs::remettreStatistiques() {
    // The statistics are cleared in memory even when inactive. Their file is removed only while
    // files are kept.
    stats_ = {};
    if (actif_) ecritures_.supprimer(depot_.cheminStatistiques());
}

} // namespace nolvara
