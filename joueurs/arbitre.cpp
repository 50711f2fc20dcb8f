// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/arbitre.h"

#include "joueurs/reflexion.h"

namespace nolvara {

Arbitre::Arbitre(Reflexion& reflexion, QObject* parent) : QObject(parent), reflexion_(reflexion) {
    connect(&reflexion_, &Reflexion::coupChoisi, this, &Arbitre::jouerOrdinateur);
    connect(&reflexion_, &Reflexion::conseilPret, this, &Arbitre::conseilRecu);
}

void Arbitre::commencer(Session s) {
    reflexion_.abandonner();
    session_ = std::move(s);
    ouverte_ = true;
    demandeEnvoyee_ = demandeRecue_ = false;
    ++version_;
    // Nothing is asked until the view has shown the match.
    enLecture_ = true;
    aVenir_.clear();
    aVenir_.push_back(session_.montrer());
}

void Arbitre::vuePrete() {
    if (!ouverte_ || aVenir_.empty()) return;
    const Tour t = std::move(aVenir_.front());
    aVenir_.pop_front();
    emit aMontrer(t);
}

bool Arbitre::attendUnePersonne() const {
    return ouverte_ && !enLecture_ && session_.attente() == Session::Attente::Personne &&
           !demandeEnvoyee_ && (!liaison_ || liaison_->peutJouer());
}

bool Arbitre::attendUnJoueur() const {
    if (!ouverte_ || enLecture_) return false;
    const Session::Attente a = session_.attente();
    return a == Session::Attente::Ordinateur || a == Session::Attente::Distant;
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

// Everything is shown: the player of the side to move has the turn.
void Arbitre::suite() {
    switch (session_.attente()) {
    case Session::Attente::Fin:
        emit terminee();
        break;
    case Session::Attente::Ordinateur:
        reflexion_.choisir(session_.partie());
        break;
    case Session::Attente::Personne:
        emit auRepos();
        break;
    case Session::Attente::Distant:
        break; // its move comes by coupDistant
    }
    // The friend's request is asked of the person once the board is at rest.
    if (demandeRecue_ && ouverte_) {
        demandeRecue_ = false;
        emit demandeAnnulation();
    }
}

void Arbitre::jouerOrdinateur(std::uint8_t colonne) {
    if (!ouverte_ || enLecture_ || session_.attente() != Session::Attente::Ordinateur) return;
    std::optional<Tour> t = session_.jouer(colonne);
    // No move, or one the rules refuse: the computer's turn ends without one, and the match
    // waits where it stands.
    if (!t) return;
    ++version_;
    montrer(*t);
    emit changee();
}

bool Arbitre::campIci() const {
    return session_.joueur(true) == SorteJoueur::Personne;
}

void Arbitre::annulationDemandee() {
    if (!ouverte_) return;
    demandeRecue_ = true;
    if (!enLecture_) suite();
}

void Arbitre::repondreAnnulation(bool accepte) {
    if (!liaison_) return;
    liaison_->repondreAnnulation(accepte);
    if (!accepte) return;
    ++version_;
    emit changee();
    montrer(session_.montrer());
}

void Arbitre::annulationRepondue(bool accepte) {
    if (!demandeEnvoyee_) return;
    demandeEnvoyee_ = false;
    if (!accepte) {
        emit annulationRefusee();
        emit changee();
        return;
    }
    ++version_;
    emit changee();
    montrer(session_.montrer());
}

void Arbitre::liaisonPerdue() {
    demandeEnvoyee_ = demandeRecue_ = false;
    emit changee();
}

void Arbitre::abandonDistant() {
    if (!ouverte_) return;
    reflexion_.abandonner();
    ++version_;
    emit changee();
    emit abandonRecu();
    emit terminee();
}

void Arbitre::coupDistant(const Tour& t) {
    ++version_;
    montrer(t);
    emit changee();
}

void Arbitre::presser(Trou t) {
    if (!attendUnePersonne()) return;
    std::optional<Tour> tour = session_.presser(t);
    if (!tour) return;
    if (tour->coups.empty()) return montrer(*tour);
    // The move is shown from its first seed before anything else hears of it.
    ++version_;
    montrer(*tour);
    if (liaison_) liaison_->coupJoue();
    emit changee();
}

bool Arbitre::peutAnnuler() const {
    // Over the network, back to before the person's own last move, the friend agreeing.
    if (liaison_)
        return ouverte_ && !enLecture_ && !demandeEnvoyee_ && liaison_->peutJouer() &&
               !finie(session_.partie()) && session_.avantDernierCoupDe(campIci()).has_value();
    return attendUnePersonne() && session_.peutAnnuler();
}

bool Arbitre::peutRetablir() const {
    return !liaison_ && attendUnePersonne() && session_.peutRetablir();
}

void Arbitre::annuler() {
    if (!peutAnnuler()) return;
    if (liaison_) {
        demandeEnvoyee_ = liaison_->demanderAnnulation();
        emit changee();
        return;
    }
    session_.annuler();
    ++version_;
    emit changee();
    montrer(session_.montrer());
}

void Arbitre::retablir() {
    if (!peutRetablir()) return;
    session_.retablir();
    ++version_;
    emit changee();
    montrer(session_.montrer());
}

void Arbitre::abandonner() {
    if (!ouverte_) return;
    if (liaison_ ? !liaison_->abandonner() : !session_.abandonner(session_.campQuiAbandonne()))
        return;
    reflexion_.abandonner();
    ++version_;
    emit changee();
    emit terminee();
}

void Arbitre::poser(const Partie& p) {
    if (!ouverte_ || enLecture_) return;
    reflexion_.abandonner();
    session_.poser(p);
    ++version_;
    emit changee();
    montrer(session_.montrer());
}

void Arbitre::conseiller(int profondeur) {
    if (!attendUnePersonne()) return;
    conseille_ = version_;
    reflexion_.conseiller(session_.partie(), profondeur);
}

void Arbitre::conseilRecu(const Conseil& c) {
    if (!ouverte_ || conseille_ != version_) return;
    conseille_ = 0;
    emit conseil(c);
}

void Arbitre::fermer() {
    reflexion_.abandonner();
    if (liaison_) liaison_->partir();
    liaison_ = nullptr;
    demandeEnvoyee_ = demandeRecue_ = false;
    ouverte_ = false;
    enLecture_ = false;
    aVenir_.clear();
}

} // namespace nolvara
