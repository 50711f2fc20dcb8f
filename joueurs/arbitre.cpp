// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/arbitre.h"

#include "joueurs/joueur.h"

#include <utility>

namespace nolvara {

Arbitre::Arbitre(QObject* parent) : QObject(parent) {}

std::array<Joueur*, 2> Arbitre::distincts() const {
    return {joueurs_[0], joueurs_[1] != joueurs_[0] ? joueurs_[1] : nullptr};
}

void Arbitre::commencer(Session s, Joueur& sud, Joueur& nord) {
    if (ouverte_) fermer();
    session_ = std::move(s);
    joueurs_ = {&sud, &nord};
    liens_ = std::make_unique<QObject>();
    for (Joueur* j : distincts())
        if (j) brancher(j);
    ouverte_ = true;
    finDite_ = false;
    demande_.reset();
    demandeDite_ = false;
    sud.preparer(session_, true);
    nord.preparer(session_, false);
    // Nothing is asked until the view has shown the match.
    enLecture_ = true;
    aVenir_.clear();
    aVenir_.push_back(session_.montrer());
    if (finie(session_.partie())) finir();
}

void Arbitre::brancher(Joueur* j) {
    QObject* l = liens_.get();
    connect(j, &Joueur::coup, l, [this, j](Trou t) { coupRecu(j, t); });
    connect(j, &Joueur::abandon, l, [this, j] { abandonRecuDe(j); });
    connect(j, &Joueur::demandeAnnulation, l, [this, j] { demandeRecue(j); });
    connect(j, &Joueur::reponseAnnulation, l, [this, j](bool oui) { reponseRecue(j, oui); });
    connect(j, &Joueur::caduque, l, [this, j] {
        if (demande_ &&
            (demande_->auteur == j || demande_->attendus[0] == j || demande_->attendus[1] == j)) {
            annulerDemande();
            if (!enLecture_) suite();
        }
    });
    // What the persons here may ask of it changed: the view looks again.
    connect(j, &Joueur::disponibiliteChangee, l, [this] { emit changee(); });
}

void Arbitre::vuePrete() {
    if (!ouverte_ || aVenir_.empty()) return;
    const Tour t = std::move(aVenir_.front());
    aVenir_.pop_front();
    emit aMontrer(t);
}

bool Arbitre::auRepos() const {
    return ouverte_ && !enLecture_ && !joueur(session_.partie().joueur)->reflechit();
}

void Arbitre::montrer(const Tour& t) {
    if (!ouverte_) return;
    if (enLecture_) {
        aVenir_.push_back(t);
        return;
    }
    enLecture_ = true;
    emit aMontrer(t);
}

void Arbitre::lectureFinie() {
    if (!ouverte_ || !enLecture_) return;
    if (!aVenir_.empty()) return vuePrete();
    enLecture_ = false;
    suite();
}

// Everything is shown: the player of the side to move has the turn, unless a request to take
// back a move holds the match still.
void Arbitre::suite() {
    if (!ouverte_) return;
    if (finie(session_.partie())) {
        finir();
        emit terminee();
        return;
    }
    if (demande_) {
        if (demande_->auteur && !demandeDite_) {
            demandeDite_ = true;
            emit demandeAnnulation();
        }
        return;
    }
    emit auTrait();
    joueur(session_.partie().joueur)->jouer(session_);
}

void Arbitre::coupRecu(Joueur* j, Trou t) {
    // Only the player of the side to move plays, and only while the match goes on.
    if (!ouverte_ || finie(session_.partie()) || !campDe(j, session_.partie().joueur)) return;
    const std::optional<Tour> tour = session_.jouer(t);
    // Refused without a word: the player's turn ends, and the match waits where it stands.
    if (!tour) return;
    // A press the rules refuse: its message, then the turn again.
    if (tour->coups.empty()) return montrer(*tour);
    // The move is shown from its first seed before anything else hears of it.
    montrer(*tour);
    apresCoup();
}

void Arbitre::apresCoup() {
    for (Joueur* j : distincts())
        if (j) j->coupJoue(session_);
    if (finie(session_.partie())) finir();
    emit changee();
}

void Arbitre::finir() {
    if (finDite_) return;
    finDite_ = true;
    annulerDemande();
    for (Joueur* j : distincts())
        if (j) j->finPartie(session_);
}

bool Arbitre::peutAnnuler() const {
    if (!auRepos() || demande_ || finie(session_.partie()) || !session_.cibleAnnulation())
        return false;
    for (bool camp : {true, false})
        if (!session_.ici(camp) && !joueur(camp)->joignable()) return false;
    return true;
}

void Arbitre::annuler() {
    if (!peutAnnuler()) return;
    const std::size_t n = *session_.cibleAnnulation();
    // The players of the sides that are not played here agree first.
    Demande d{n, nullptr, {}};
    for (bool camp : {true, false})
        if (!session_.ici(camp) && d.attendus[0] != joueur(camp))
            d.attendus[camp ? 0 : 1] = joueur(camp);
    if (!d.attendus[0] && !d.attendus[1]) return revenir(n, true);
    demande_ = d;
    joueur(session_.partie().joueur)->passer();
    emit changee();
    // An answer may come at once, from inside the call.
    for (Joueur* j : d.attendus)
        if (j && demande_ && !demande_->auteur) j->annulationDemandee(session_, n);
}

void Arbitre::reponseRecue(Joueur* j, bool accepte) {
    if (!ouverte_ || !demande_ || demande_->auteur) return;
    bool attendu = false;
    for (Joueur*& a : demande_->attendus)
        if (a == j) {
            a = nullptr;
            attendu = true;
        }
    if (!attendu) return;
    if (!accepte) {
        demande_.reset();
        emit annulationRefusee();
        emit changee();
        if (!enLecture_) suite();
        return;
    }
    if (demande_->attendus[0] || demande_->attendus[1]) return;
    const std::size_t n = demande_->coups;
    demande_.reset();
    revenir(n, true);
}

void Arbitre::demandeRecue(Joueur* j) {
    if (!ouverte_) return;
    // A request comes from the player of one side (the friend): back to before its last move.
    const bool camp = campDe(j, true);
    const std::optional<std::size_t> n =
        campDe(j, camp) ? session_.avantDernierCoupDe(camp) : std::nullopt;
    if (demande_ || finie(session_.partie()) || !n) {
        j->annulationRepondue(session_, false);
        return;
    }
    demande_ = Demande{*n, j, {}};
    demandeDite_ = false;
    // Asked of the persons here once the board is at rest; nobody moves meanwhile.
    if (!enLecture_) {
        joueur(session_.partie().joueur)->passer();
        suite();
    }
}

void Arbitre::repondreAnnulation(bool accepte) {
    if (!ouverte_ || !demande_ || !demande_->auteur || !demandeDite_) return;
    Joueur* auteur = demande_->auteur;
    const std::size_t n = demande_->coups;
    demande_.reset();
    demandeDite_ = false;
    auteur->annulationRepondue(session_, accepte);
    if (accepte) return revenir(n, false);
    emit changee();
    if (!enLecture_) suite();
}

void Arbitre::annulerDemande() {
    if (!demande_) return;
    const Demande d = *demande_;
    demande_.reset();
    const bool dite = std::exchange(demandeDite_, false);
    if (d.auteur) d.auteur->annulationCaduque();
    for (Joueur* j : d.attendus)
        if (j) j->annulationCaduque();
    if (dite) emit demandeCaduque();
    emit changee();
}

void Arbitre::revenir(std::size_t n, bool retablissable) {
    joueur(session_.partie().joueur)->passer();
    if (retablissable && session_.cibleAnnulation() == n)
        session_.annuler();
    else
        session_.revenirA(n);
    for (Joueur* j : distincts())
        if (j) j->revenu(session_);
    emit changee();
    montrer(session_.montrer());
}

bool Arbitre::peutRetablir() const {
    if (!auRepos() || demande_ || !session_.peutRetablir()) return false;
    for (Joueur* j : distincts())
        if (j && !j->permetRetablir()) return false;
    return true;
}

void Arbitre::retablir() {
    if (!peutRetablir()) return;
    joueur(session_.partie().joueur)->passer();
    session_.retablir();
    emit changee();
    montrer(session_.montrer());
}

bool Arbitre::peutAbandonner() const {
    return auRepos() && !finie(session_.partie()) && (session_.ici(true) || session_.ici(false));
}

void Arbitre::abandonner() {
    if (!peutAbandonner()) return;
    session_.abandonner(session_.campQuiAbandonne());
    finir();
    emit changee();
    emit terminee();
}

void Arbitre::abandonRecuDe(Joueur* j) {
    if (!ouverte_ || finie(session_.partie())) return;
    // A player on both sides concedes for the side to move.
    const bool camp =
        campDe(j, true) && campDe(j, false) ? session_.partie().joueur : campDe(j, true);
    if (!campDe(j, camp)) return;
    session_.abandonner(camp);
    finir();
    emit changee();
    emit abandonRecu();
    emit terminee();
}

void Arbitre::poser(const Partie& p) {
    if (!ouverte_ || enLecture_) return;
    joueur(session_.partie().joueur)->passer();
    session_.poser(p);
    emit changee();
    montrer(session_.montrer());
}

void Arbitre::fermer() {
    if (!ouverte_) return;
    ouverte_ = false;
    enLecture_ = false;
    aVenir_.clear();
    demande_.reset();
    demandeDite_ = false;
    // Nothing a player says from here on reaches this match.
    liens_.reset();
    for (Joueur* j : distincts())
        if (j) j->quitter();
    joueurs_ = {};
}

} // namespace nolvara
