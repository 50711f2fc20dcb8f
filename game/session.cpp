// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/session.h"

#include "game/manche.h"

namespace nolvara {

// With no person at the screen both sides are the computer. With one, only the side equal to
// joueurCPU is the computer. Any other count gives a person on both sides. Distant is never
// returned. For example, nbJoueurs 1 and joueurCPU false give Ordinateur for camp false and
// Personne for camp true.
SorteJoueur sorteDe(const Partie& reglages, bool camp) {
    if (reglages.nbJoueurs == 0) return SorteJoueur::Ordinateur;
    if (reglages.nbJoueurs == 1 && camp == reglages.joueurCPU) return SorteJoueur::Ordinateur;
    return SorteJoueur::Personne;
}

namespace {} // namespace

// Copies the nine fields onto a default Partie, so the board, scores and outcome are whatever a
// new Partie holds.
Partie reglagesDe(const Partie& reglages) {
    Partie r;
    r.nbJoueurs = reglages.nbJoueurs;
    r.joueurCPU = reglages.joueurCPU;
    r.profondeur = reglages.profondeur;
    r.difficulte = reglages.difficulte;
    r.manchesPourGagner = reglages.manchesPourGagner;
    r.joueurQuiCommence = reglages.joueurQuiCommence;
    r.joueur = reglages.joueur;
    r.manche = reglages.manche;
    r.colonneCPU = reglages.colonneCPU;
    return r;
}

Session::Session(const Partie& reglages)
    : Session(reglages, sorteDe(reglages, true), sorteDe(reglages, false)) {}

// reglages_ is declared before ouverture_, and ouverture_ before actuelle_, so each initializer
// reads a member that is already built. The opening turn is played without images, and only its
// match is kept.
Session::Session(const Partie& reglages, SorteJoueur sud, SorteJoueur nord)
    : reglages_(reglagesDe(reglages)), ouverture_(ouvrirPartie(reglages_, false).partie), sud_(sud),
      nord_(nord), actuelle_(ouverture_) {}

std::optional<Session> Session::reprendre(const Partie& reglages,
                                          std::span<const CoupEnregistre> coups,
                                          RefusRejeu* refus) {
    return reprendre(reglages, coups, sorteDe(reglages, true), sorteDe(reglages, false), refus);
}

std::optional<Session> Session::reprendre(const Partie& reglages,
                                          std::span<const CoupEnregistre> coups, SorteJoueur sud,
                                          SorteJoueur nord, RefusRejeu* refus) {
    // The new session replays each move through the engine without images. p is bound to actuelle_
    // afresh on every pass, since garder replaces it. A refusal reports the move at fault as i +
    // 1.
    Session s(reglages, sud, nord);
    s.pas_.reserve(coups.size());
    s.record_.reserve(coups.size());
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const CoupEnregistre& c = coups[i];
        const Partie& p = s.actuelle_;
        const auto refuser = [&](RefusRejeu::Raison r) -> std::optional<Session> {
            if (refus) *refus = {r, i + 1};
            return std::nullopt;
        };
        if (finie(p)) return refuser(RefusRejeu::Raison::CoupApresLaFin);
        if (c.camp != p.joueur) return refuser(RefusRejeu::Raison::MauvaisCamp);
        // The recorded flag must agree with whether this session has the computer playing the side
        // to move.
        if (c.parOrdinateur != (s.joueur(p.joueur) == SorteJoueur::Ordinateur))
            return refuser(RefusRejeu::Raison::MauvaisJoueur);
        const Tour t = jouerTour(p, trouDe(p.joueur, c.colonne), c.parOrdinateur, false);
        if (t.refus != Refus::Aucun) return refuser(RefusRejeu::Raison::CoupRefuse);
        s.garder(t);
    }
    return s;
}

// Index n - 1 holds the match after n moves. at() throws std::out_of_range past the stored
// history, and that history includes the redo tail.
const Partie& Session::partieApres(std::size_t n) const {
    return n == 0 ? ouverture_ : pas_.at(n - 1).apres;
}

Session::Attente Session::attente() const {
    if (finie(actuelle_)) return Attente::Fin;
    switch (joueur(actuelle_.joueur)) {
    case SorteJoueur::Personne:
        return Attente::Personne;
    case SorteJoueur::Ordinateur:
        return Attente::Ordinateur;
    // Distant leaves the switch and reaches the last return.
    case SorteJoueur::Distant:
        break;
    }
    return Attente::Distant;
}

Tour Session::montrer() const {
    Tour t(actuelle_);
    t.statut();
    t.image();
    return t;
}

// A refused turn carries no moves and leaves the history alone. Cutting both vectors to n_ drops
// the redo tail. Each move is then pushed onto both vectors, so they keep the same length.
void Session::garder(const Tour& t) {
    if (t.coups.empty()) return;
    // A move after an undo takes the place of the moves undone.
    pas_.resize(n_);
    record_.resize(n_);
    for (const CoupJoue& c : t.coups) {
        const CoupEnregistre e{c.camp, c.colonne, c.parOrdinateur};
        pas_.push_back({e, c.partie});
        record_.push_back(e);
    }
    n_ = pas_.size();
    actuelle_ = t.partie;
}

std::optional<Tour> Session::jouer(Trou t) {
    if (finie(actuelle_)) return std::nullopt;
    const SorteJoueur qui = joueur(actuelle_.joueur);
    Tour tour = jouerTour(actuelle_, t, qui == SorteJoueur::Ordinateur);
    // Only a person here keeps a refused press: its turn has no moves, so garder leaves the match
    // as it is.
    if (tour.refus != Refus::Aucun && qui != SorteJoueur::Personne) return std::nullopt;
    garder(tour);
    return tour;
}

bool Session::faitParUnePersonneIci(std::size_t i) const {
    // i must be below pas_.size(); operator[] does not check it.
    return ici(pas_[i].coup.camp);
}

void Session::placer(std::size_t n) {
    n_ = n;
    actuelle_ = partieApres(n);
}

std::optional<std::size_t> Session::cibleAnnulation() const {
    if (finie(actuelle_)) return std::nullopt;
    // Walks back from the last move in effect. The index found is the record's length before that
    // move. For example, with n_ 5, index 3 a person's move and index 4 the computer's, the result
    // is 3.
    for (std::size_t i = n_; i-- > 0;)
        if (faitParUnePersonneIci(i)) return i;
    return std::nullopt;
}

std::optional<std::size_t> Session::avantDernierCoupDe(bool camp) const {
    for (std::size_t i = n_; i-- > 0;)
        if (pas_[i].coup.camp == camp) return i;
    return std::nullopt;
}

bool Session::peutAnnuler() const {
    return cibleAnnulation().has_value();
}

bool Session::annuler() {
    const std::optional<std::size_t> cible = cibleAnnulation();
    if (!cible) return false;
    placer(*cible);
    return true;
}

bool Session::peutRetablir() const {
    // n_ below pas_.size() means undone steps are still stored.
    return !finie(actuelle_) && n_ < pas_.size();
}

bool Session::retablir() {
    if (!peutRetablir()) return false;
    // The person's move, then the replies up to the next move of a person here.
    std::size_t n = n_ + 1;
    while (n < pas_.size() && !faitParUnePersonneIci(n)) ++n;
    // For example, after an undo to 3, where index 3 is a person's move, 4 the computer's and 5 a
    // person's, n goes from 4 to 5 and stops.
    placer(n);
    return true;
}

bool Session::revenirA(std::size_t n) {
    if (n >= n_) return false;
    placer(n);
    // Unlike annuler, every step past n is discarded, so nothing is left to redo.
    pas_.resize(n_);
    record_.resize(n_);
    return true;
}

bool Session::campQuiAbandonne() const {
    // If exactly one side is played here, that side concedes. With both sides or neither played
    // here, the side to move concedes.
    if (ici(true) != ici(false)) return ici(true);
    return actuelle_.joueur;
}

bool Session::abandonner(bool camp) {
    if (finie(actuelle_)) return false;
    // Only the outcome changes. The history and n_ stay as they were.
    actuelle_.issue = camp ? IssuePartie::AbandonSud : IssuePartie::AbandonNord;
    return true;
}

void Session::poser(const Partie& p) {
    reglages_ = reglagesDe(p);
    ouverture_ = p;
    actuelle_ = p;
    pas_.clear();
    record_.clear();
    n_ = 0;
    // Because of this, enregistrable() returns false from here on.
    libre_ = true;
}

} // namespace nolvara
