// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/distant.h"

#include "reseau/connexion.h"
#include "reseau/hote.h"

#include <QHostInfo>
#include <QTcpSocket>

namespace nolvara {
namespace {

constexpr int kDelaiNouvelEssai = 3'000; // ms between two tries to join again

// A connection lost on the way, which the friend tries again; not one that a side ended.
bool perdue(reseau::Raison r) {
    return r == reseau::Raison::ConnexionPerdue || r == reseau::Raison::Silence ||
           r == reseau::Raison::Injoignable;
}

} // namespace

JoueurDistant::JoueurDistant(Arbitre& arbitre, QObject* parent)
    : QObject(parent), arbitre_(arbitre) {
    nouvelEssai_.setSingleShot(true);
    connect(&nouvelEssai_, &QTimer::timeout, this, &JoueurDistant::reessayer);
}

JoueurDistant::~JoueurDistant() {
    arreter();
}

quint16 JoueurDistant::port() const {
    return hote_ ? hote_->port() : portHote_;
}

void JoueurDistant::changer(Etat e) {
    etat_ = e;
    emit etatChange();
}

bool JoueurDistant::heberger(Partie reglages, quint16 port, QString& erreur) {
    arreter();
    reglages.nbJoueurs = 2;
    reglages.manche = 1;
    reglages.joueur = reglages.joueurQuiCommence;
    partie_ = reseau::nouvelIdentifiant();
    arbitre_.commencer(Session(reglages, SorteJoueur::Personne, SorteJoueur::Distant));
    hote_ = new reseau::Hote(this);
    if (!hote_->attendre(arbitre_.sessionReseau(), partie_, port)) {
        erreur = hote_->erreur();
        delete hote_;
        arbitre_.fermer();
        return false;
    }
    connect(hote_, &reseau::Hote::arrivee, this, &JoueurDistant::brancher);
    commencee_ = false;
    changer(Etat::Attente);
    return true;
}

void JoueurDistant::annoncer() {
    if (hote_) hote_->annoncer(QHostInfo::localHostName());
}

void JoueurDistant::rejoindre(const QString& hote, quint16 port) {
    arreter();
    adresseHote_ = hote;
    portHote_ = port;
    adversaire_ = hote;
    commencee_ = false;
    changer(Etat::Attente);
    brancher(reseau::Connexion::rejoindre(hote, port, reseau::Dialogue::invite(), this));
}

void JoueurDistant::reessayer() {
    if (etat_ != Etat::Rupture || hote_ || adresseHote_.isEmpty() || !arbitre_.ouverte()) return;
    brancher(reseau::Connexion::rejoindre(
        adresseHote_, portHote_, reseau::Dialogue::inviteReprise(arbitre_.sessionReseau(), partie_),
        this));
}

void JoueurDistant::brancher(reseau::Connexion* c) {
    connexion_ = c;
    using reseau::Connexion;
    if (hote_ && c->socket()) {
        // An IPv4 friend reaches a host listening on both families as ::ffff:a.b.c.d.
        const QHostAddress a = c->socket()->peerAddress();
        bool v4 = false;
        const quint32 ipv4 = a.toIPv4Address(&v4);
        adversaire_ = v4 ? QHostAddress(ipv4).toString() : a.toString();
    }
    connect(c, &Connexion::ouverture, this, [this, c](const Partie& reglages, const QString& id) {
        // The friend's side: the match the host opened.
        partie_ = id.toStdString();
        arbitre_.commencer(Session(reglages, SorteJoueur::Distant, SorteJoueur::Personne));
        c->attacher(arbitre_.sessionReseau());
    });
    connect(c, &Connexion::enJeu, this, [this] {
        arbitre_.setLiaison(this);
        nouvelEssai_.stop();
        changer(Etat::EnJeu);
        if (!std::exchange(commencee_, true)) emit partieCommencee();
    });
    connect(c, &Connexion::coupDistant, &arbitre_, &Arbitre::coupDistant);
    connect(c, &Connexion::annulationDemandee, &arbitre_, &Arbitre::annulationDemandee);
    connect(c, &Connexion::annulationRepondue, &arbitre_, &Arbitre::annulationRepondue);
    connect(c, &Connexion::abandonDistant, &arbitre_, &Arbitre::abandonDistant);
    connect(c, &Connexion::finie, this, &JoueurDistant::fin);
    connect(c, &Connexion::socketFermee, c, &QObject::deleteLater);
}

void JoueurDistant::fin(reseau::Raison raison, bool parLAdversaire) {
    raison_ = raison;
    // Answers that will never come: the person may ask again once the friend is back.
    arbitre_.liaisonPerdue();
    if (etat_ == Etat::Inactif || etat_ == Etat::Terminee) return;
    const bool avantLeJeu = !commencee_;
    if (!hote_ && (avantLeJeu || !perdue(raison))) {
        changer(Etat::Terminee);
    } else {
        // The host waits again for its friend; the friend tries again.
        changer(Etat::Rupture);
        if (!hote_) nouvelEssai_.start(kDelaiNouvelEssai);
    }
    emit connexionFinie(raison, parLAdversaire);
}

void JoueurDistant::arreter() {
    nouvelEssai_.stop();
    if (connexion_) connexion_->partir();
    if (hote_) {
        hote_->arreter();
        hote_->deleteLater();
        hote_ = nullptr;
    }
    if (etat_ != Etat::Inactif) changer(Etat::Inactif);
}

bool JoueurDistant::peutJouer() const {
    return connexion_ && connexion_->peutJouer();
}

void JoueurDistant::coupJoue() {
    if (connexion_) connexion_->coupJoue();
}

bool JoueurDistant::demanderAnnulation() {
    return connexion_ && connexion_->demanderAnnulation().has_value();
}

void JoueurDistant::repondreAnnulation(bool accepte) {
    if (connexion_) connexion_->repondreAnnulation(accepte);
}

bool JoueurDistant::abandonner() {
    return connexion_ && connexion_->abandonner();
}

void JoueurDistant::partir() {
    arreter();
}

} // namespace nolvara
