// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/connexion.h"

#include <QPointer>
#include <QTcpSocket>

#include <algorithm>
#include <string_view>
#include <utility>

namespace nolvara::reseau {

Connexion::Connexion(QTcpSocket* socket, Dialogue dialogue, const Session& match, QObject* parent)
    : QObject(parent), socket_(socket), dialogue_(std::move(dialogue)), match_(match) {
    horloge_.start();
    socket_->setParent(this);
    // Qt stops reading from the system once this much waits unread: a peer that never sends a
    // newline fills it, and is then refused, instead of growing it.
    socket_->setReadBufferSize(kTamponLecture);
    minuterie_.setSingleShot(true);
    fermeture_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, &Connexion::echeance);
    connect(&fermeture_, &QTimer::timeout, this, [this] { socket_->abort(); });
    connect(socket_, &QTcpSocket::connected, this, &Connexion::connectee);
    connect(socket_, &QTcpSocket::readyRead, this, &Connexion::lire);
    connect(socket_, &QTcpSocket::disconnected, this, &Connexion::perdue);
    connect(socket_, &QTcpSocket::errorOccurred, this, &Connexion::perdue);
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        // Started from the event loop, once whoever made it has connected its signals.
        QTimer::singleShot(0, this, &Connexion::connectee);
    } else {
        // Connecting: bounded like a greeting.
        minuterie_.start(static_cast<int>(kDelaiSalut));
    }
}

Connexion* Connexion::rejoindre(const QString& hote, quint16 port, Dialogue dialogue,
                                const Session& match, QObject* parent) {
    auto* socket = new QTcpSocket;
    auto* c = new Connexion(socket, std::move(dialogue), match, parent);
    socket->connectToHost(hote, port);
    return c;
}

void Connexion::connectee() {
    if (fermee_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    minuterie_.stop();
    // Lines are few and small, and each waited for: sent at once, not held for the next one
    // until the peer acknowledges (Nagle's algorithm against the delayed acknowledgement costs
    // some 40 ms when a side sends two lines in a row).
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connecte_ = true;
    dialogue_.connecte(match_, maintenant());
    const QPointer<Connexion> moi(this);
    vider();
    // Lines may already be there.
    if (moi) lire();
}

void Connexion::lire() {
    if (fermee_ || !connecte_ || dialogue_.fini() || !socket_->isReadable()) return;
    const QPointer<Connexion> moi(this);
    while (moi && !dialogue_.fini()) {
        const QByteArray vu = socket_->peek(static_cast<qint64>(kLigneMax));
        const qsizetype fin = vu.indexOf('\n');
        if (fin < 0) {
            // No newline within the limit: the line is already too long, whatever follows.
            if (vu.size() >= static_cast<qsizetype>(kLigneMax)) {
                dialogue_.ligneTropLongue(maintenant());
                vider();
            }
            return;
        }
        const QByteArray l = socket_->read(fin + 1);
        dialogue_.ligneRecue(match_, std::string_view(l.constData(), static_cast<std::size_t>(fin)),
                             maintenant());
        vider();
    }
}

void Connexion::perdue() {
    if (fermee_) return;
    // What the peer sent before it closed (its "depart", its "erreur") is heard first.
    const QPointer<Connexion> moi(this);
    lire();
    if (!moi) return;
    // A socket that errs may still be open; either way this connection is over.
    if (!dialogue_.fini()) {
        dialogue_.connexionPerdue(maintenant());
        vider();
        if (!moi) return;
    }
    if (socket_->state() != QAbstractSocket::UnconnectedState &&
        socket_->state() != QAbstractSocket::ClosingState)
        socket_->abort();
    if (socket_->state() == QAbstractSocket::UnconnectedState) fermer();
}

void Connexion::echeance() {
    if (fermee_) return;
    if (dialogue_.fini() || socket_->state() != QAbstractSocket::ConnectedState) {
        // Still connecting when the delay ran out.
        if (!dialogue_.fini() && socket_->state() != QAbstractSocket::ConnectedState) {
            socket_->abort();
            perdue();
        }
        return;
    }
    dialogue_.tic(maintenant());
    vider();
}

void Connexion::vider() {
    // Each round writes what the dialogue gave and signals its events; the lines that waited for
    // the match to take those events are taken next, until nothing more comes.
    for (bool premier = true;; premier = false) {
        Sorties s = dialogue_.prendre();
        if (!premier && s.lignes.empty() && s.evenements.empty() && !s.fermer) break;
        ecrire(s);
        // Signalled in order, once: a slot that acts on the connection adds its own events to
        // the queue, signalled after the ones before them.
        if (signalement_) return;
        signalement_ = true;
        const QPointer<Connexion> moi(this);
        while (moi && !aSignaler_.empty()) {
            const Evenement e = std::move(aSignaler_.front());
            aSignaler_.pop_front();
            signaler(e);
        }
        if (!moi) return;
        signalement_ = false;
        dialogue_.poursuivre(match_);
    }
    if (socket_->state() == QAbstractSocket::UnconnectedState) fermer();
}

void Connexion::ecrire(Sorties& s) {
    for (const std::string& l : s.lignes) socket_->write(l.data(), static_cast<qint64>(l.size()));
    // Into the system at once: a line written just before the program ends, or before this
    // object goes, still leaves.
    if (!s.lignes.empty()) socket_->flush();
    // A peer that does not read what it is sent is as good as gone.
    if (!dialogue_.fini() && socket_->bytesToWrite() > kTamponEcriture) {
        dialogue_.connexionPerdue(maintenant());
        Sorties perte = dialogue_.prendre();
        for (Evenement& e : perte.evenements) s.evenements.push_back(std::move(e));
        socket_->abort();
    }
    for (Evenement& e : s.evenements) aSignaler_.push_back(std::move(e));
    if (s.fermer && !fermeture_demandee_) {
        fermeture_demandee_ = true;
        minuterie_.stop();
        if (socket_->state() == QAbstractSocket::ConnectedState) {
            fermeture_.start(kDelaiFermeture);
            socket_->disconnectFromHost();
        } else if (socket_->state() != QAbstractSocket::UnconnectedState) {
            socket_->abort();
        }
    }
    armer();
}

void Connexion::signaler(const Evenement& e) {
    if (const auto* o = std::get_if<evenement::Ouverture>(&e))
        emit ouverture(o->reglages, QString::fromStdString(o->partie));
    else if (std::holds_alternative<evenement::EnJeu>(e))
        emit enJeu();
    else if (const auto* c = std::get_if<evenement::CoupDistant>(&e))
        emit coupDistant(c->colonne);
    else if (const auto* d = std::get_if<evenement::DemandeAnnulation>(&e))
        emit annulationDemandee(d->coups);
    else if (const auto* r = std::get_if<evenement::ReponseAnnulation>(&e))
        emit annulationRepondue(r->accepte);
    else if (std::holds_alternative<evenement::Abandon>(e))
        emit abandonDistant();
    else if (const auto* f = std::get_if<evenement::Fin>(&e))
        emit finie(f->raison, f->parLAdversaire);
}

void Connexion::armer() {
    if (fermeture_demandee_) return;
    const std::optional<Instant> e = dialogue_.echeance();
    if (!e) return;
    minuterie_.start(static_cast<int>(std::clamp<Instant>(*e - maintenant(), 0, kDelaiSilence)));
}

void Connexion::fermer() {
    if (fermee_ || signalement_ || !aSignaler_.empty()) return;
    fermee_ = true;
    minuterie_.stop();
    fermeture_.stop();
    emit socketFermee();
}

bool Connexion::attacher() {
    const bool ok = dialogue_.attacher(match_);
    vider();
    return ok;
}

bool Connexion::coupJoue() {
    const bool ok = dialogue_.coupJoue(match_, maintenant());
    vider();
    return ok;
}

std::optional<std::size_t> Connexion::demanderAnnulation() {
    const std::optional<std::size_t> n = dialogue_.demanderAnnulation(match_, maintenant());
    vider();
    return n;
}

bool Connexion::repondreAnnulation(bool accepte) {
    const bool ok = dialogue_.repondreAnnulation(accepte, maintenant());
    vider();
    return ok;
}

bool Connexion::abandonner() {
    const bool ok = dialogue_.abandonner(match_, maintenant());
    vider();
    return ok;
}

void Connexion::partir() {
    dialogue_.partir(maintenant());
    vider();
}

} // namespace nolvara::reseau
