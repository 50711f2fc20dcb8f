// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/distant.h"

#include "reseau/connexion.h"
#include "reseau/hote.h"

#include <QHostInfo>
#include <QTcpSocket>

#include <utility>

namespace nolvara {
namespace {

constexpr int kDelaiNouvelEssai = 3'000; // ms between two tries to join again

// A connection lost on the way, which the friend tries again; not one that a side ended.
bool perdue(reseau::Raison r) {
    return r == reseau::Raison::ConnexionPerdue || r == reseau::Raison::Silence ||
           r == reseau::Raison::Injoignable;
}

} // namespace

JoueurDistant::JoueurDistant(const Session& match, QObject* parent)
    : Joueur(parent), match_(match) {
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

bool JoueurDistant::heberger(const std::string& partie, bool nouvelle, quint16 port,
                             QString& erreur) {
    arreter();
    partie_ = partie;
    hote_ = new reseau::Hote(match_, this);
    if (!hote_->attendre(partie_, port)) {
        erreur = hote_->erreur();
        delete hote_;
        return false;
    }
    connect(hote_, &reseau::Hote::arrivee, this, &JoueurDistant::brancher);
    commencee_ = !nouvelle;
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
    brancher(reseau::Connexion::rejoindre(hote, port, reseau::Dialogue::invite(), match_, this));
}

void JoueurDistant::reessayer() {
    if (etat_ != Etat::Rupture || hote_ || adresseHote_.isEmpty()) return;
    brancher(reseau::Connexion::rejoindre(adresseHote_, portHote_,
                                          reseau::Dialogue::inviteReprise(partie_), match_, this));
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
        // The friend's side: the match the host opened, played here before it is attached.
        partie_ = id.toStdString();
        emit ouverture(reglages);
        c->attacher();
    });
    connect(c, &Connexion::enJeu, this, [this] {
        nouvelEssai_.stop();
        changer(Etat::EnJeu);
        if (!std::exchange(commencee_, true)) emit partieCommencee();
    });
    connect(c, &Connexion::coupDistant, this, [this](int colonne) {
        emit coup({static_cast<std::int8_t>(ligneDe(camp_)), static_cast<std::int8_t>(colonne)});
    });
    connect(c, &Connexion::annulationDemandee, this, [this] { emit demandeAnnulation(); });
    connect(c, &Connexion::annulationRepondue, this,
            [this](bool accepte) { emit reponseAnnulation(accepte); });
    connect(c, &Connexion::abandonDistant, this, [this] { emit abandon(); });
    connect(c, &Connexion::finie, this, &JoueurDistant::fin);
    connect(c, &Connexion::socketFermee, c, &QObject::deleteLater);
}

void JoueurDistant::fin(reseau::Raison raison, bool parLAdversaire) {
    raison_ = raison;
    // Answers that will never come: the person may ask again once the friend is back.
    emit caduque();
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

void JoueurDistant::preparer(const Session&, bool camp) {
    camp_ = camp;
}

void JoueurDistant::jouer(const Session&) {
    // Its moves come as the friend plays them.
}

void JoueurDistant::coupJoue(const Session&) {
    if (connexion_) connexion_->coupJoue();
}

void JoueurDistant::annulationDemandee(const Session&, std::size_t) {
    if (!connexion_ || !connexion_->demanderAnnulation()) emit reponseAnnulation(false);
}

void JoueurDistant::annulationRepondue(const Session&, bool accepte) {
    if (connexion_) connexion_->repondreAnnulation(accepte);
}

bool JoueurDistant::joignable() const {
    return connexion_ && connexion_->peutJouer();
}

bool JoueurDistant::permetRetablir() const {
    return false;
}

void JoueurDistant::finPartie(const Session&) {
    if (connexion_) connexion_->abandonner();
}

void JoueurDistant::quitter() {
    arreter();
}

} // namespace nolvara
