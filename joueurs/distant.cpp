// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/distant.h"

#include <QHostInfo>
#include <QTcpSocket>

#include <algorithm>
#include <utility>

namespace nolvara {
namespace {

// A connection that ended on the way, which the friend tries again: not one that a side ended
// on purpose. A host that still holds the old connection answers "occupe" for a while.
bool passagere(reseau::Raison r) {
    using R = reseau::Raison;
    return r == R::ConnexionPerdue || r == R::Silence || r == R::Injoignable || r == R::Occupe ||
           r == R::PasDeSalut;
}

} // namespace

JoueurDistant::JoueurDistant(const Session& match, QObject* parent)
    : Joueur(parent), match_(match) {
    nouvelEssai_.setSingleShot(true);
    connect(&nouvelEssai_, &QTimer::timeout, this, &JoueurDistant::essayer);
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
    emit disponibiliteChangee();
}

bool JoueurDistant::silencieux() const {
    return etat_ == Etat::Inactif || finie(match_.partie());
}

bool JoueurDistant::heberger(const std::string& partie, bool nouvelle, quint16 port,
                             QString& erreur) {
    arreter();
    partie_ = partie;
    adresseHote_.clear();
    adversaire_.clear();
    hote_ = new reseau::Hote(match_, this);
    if (!hote_->attendre(partie_, nouvelle, port)) {
        erreur = hote_->erreur();
        delete hote_;
        return false;
    }
    connect(hote_, &reseau::Hote::arrivee, this, &JoueurDistant::brancher);
    commencee_ = !nouvelle;
    changer(nouvelle ? Etat::Attente : Etat::Rupture);
    return true;
}

void JoueurDistant::annoncer() {
    if (hote_) hote_->annoncer(QHostInfo::localHostName());
}

void JoueurDistant::rejoindre(const QString& hote, quint16 port) {
    arreter();
    adresseHote_ = adversaire_ = hote;
    portHote_ = port;
    partie_.clear();
    commencee_ = false;
    changer(Etat::Attente);
    brancher(reseau::Connexion::rejoindre(hote, port, reseau::Dialogue::invite(), match_, this));
}

void JoueurDistant::reprendre(const QString& hote, quint16 port, const std::string& partie) {
    arreter();
    adresseHote_ = adversaire_ = hote;
    portHote_ = port;
    partie_ = partie;
    commencee_ = true;
    reessayer();
}

void JoueurDistant::reessayer() {
    if (hote_ || adresseHote_.isEmpty() || partie_.empty() || finie(match_.partie())) return;
    if (connexion_ && !connexion_->dialogue().fini()) return;
    depuisRupture_.start();
    delaiEssai_ = delais.premierEssai;
    changer(Etat::Rupture);
    essayer();
}

void JoueurDistant::essayer() {
    if (etat_ != Etat::Rupture || hote_ || adresseHote_.isEmpty()) return;
    brancher(reseau::Connexion::rejoindre(adresseHote_, portHote_,
                                          reseau::Dialogue::inviteReprise(partie_), match_, this));
}

// The next try, a little later than the last; none once they have gone on long enough.
void JoueurDistant::essaiSuivant() {
    if (depuisRupture_.elapsed() + delaiEssai_ > delais.dureeEssais) {
        changer(Etat::Injoignable);
        emit avis(reseau::Raison::Injoignable, false);
        return;
    }
    nouvelEssai_.start(delaiEssai_);
    delaiEssai_ = std::min(2 * delaiEssai_, delais.essaiMax);
}

void JoueurDistant::brancher(reseau::Connexion* c) {
    // Its own from now on: it outlives the hosting, and says its last lines.
    c->setParent(this);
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
    connect(c, &Connexion::enJeu, this, [this, c] {
        if (c == connexion_) enJeu();
    });
    connect(c, &Connexion::coupDistant, this,
            [this](int colonne) { emit coup(trouDe(camp_, colonne)); });
    connect(c, &Connexion::annulationDemandee, this, [this] { emit demandeAnnulation(); });
    connect(c, &Connexion::annulationRepondue, this,
            [this](bool accepte) { emit reponseAnnulation(accepte); });
    connect(c, &Connexion::abandonDistant, this, [this] { emit abandon(); });
    connect(c, &Connexion::finie, this,
            [this, c](reseau::Raison r, bool parLui) { fin(c, r, parLui); });
    connect(c, &Connexion::socketFermee, c, &QObject::deleteLater);
    // The host's friend comes in play.
    if (c->dialogue().enJeu()) enJeu();
}

void JoueurDistant::enJeu() {
    nouvelEssai_.stop();
    changer(Etat::EnJeu);
    if (!std::exchange(commencee_, true)) emit partieCommencee();
}

void JoueurDistant::fin(reseau::Connexion* c, reseau::Raison raison, bool parLAdversaire) {
    // A connection this player no longer follows.
    if (c != connexion_) return;
    raison_ = raison;
    // Requests either way will get no answer.
    emit caduque();
    if (etat_ == Etat::Inactif || etat_ == Etat::Terminee) return;
    if (silencieux()) {
        // Over: nothing more to tell, to wait for or to try.
        nouvelEssai_.stop();
        if (hote_) hote_->arreter();
        changer(Etat::Terminee);
        return;
    }
    if (!commencee_) {
        changer(Etat::Terminee);
        emit rejointeRefusee(raison, parLAdversaire);
        return;
    }
    if (hote_) {
        // The host waits again for its friend; a departure or a fault is told once.
        changer(Etat::Rupture);
        if (raison != reseau::Raison::ConnexionPerdue && raison != reseau::Raison::Silence)
            emit avis(raison, parLAdversaire);
        return;
    }
    if (passagere(raison)) {
        // The friend tries again, quietly: its state says so.
        if (etat_ != Etat::Rupture) {
            depuisRupture_.start();
            delaiEssai_ = delais.premierEssai;
            changer(Etat::Rupture);
        }
        essaiSuivant();
        return;
    }
    changer(Etat::Terminee);
    emit avis(raison, parLAdversaire);
}

void JoueurDistant::arreter() {
    nouvelEssai_.stop();
    // It says its last line, then closes by itself.
    if (connexion_) connexion_->partir();
    connexion_ = nullptr;
    if (hote_) {
        hote_->arreter();
        hote_->deleteLater();
        hote_ = nullptr;
    }
    if (etat_ != Etat::Inactif) changer(Etat::Inactif);
}

void JoueurDistant::apresDepart(std::function<void()> ensuite, int delaiMax) {
    const auto ouvertes = [this] {
        const auto c = findChildren<reseau::Connexion*>(Qt::FindDirectChildrenOnly);
        return std::count_if(c.begin(), c.end(), [](const auto* x) { return !x->fermee(); });
    };
    if (ouvertes() == 0) return ensuite();
    auto* garde = new QObject(this);
    const auto finir = [garde, ensuite = std::move(ensuite)] {
        if (garde->property("fait").toBool()) return;
        garde->setProperty("fait", true);
        garde->deleteLater();
        ensuite();
    };
    for (reseau::Connexion* c : findChildren<reseau::Connexion*>(Qt::FindDirectChildrenOnly))
        connect(c, &QObject::destroyed, garde, [ouvertes, finir] {
            if (ouvertes() == 0) finir();
        });
    QTimer::singleShot(delaiMax, garde, finir);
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
    // A concession of the person here is told at once; the rest is over for good.
    if (connexion_) connexion_->abandonner();
    nouvelEssai_.stop();
}

void JoueurDistant::quitter() {
    arreter();
}

} // namespace nolvara
