// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/hote.h"

#include "reseau/annonce.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace nolvara::reseau {

// Every incoming connection on the server goes to entrante, which decides between a candidate and
// a refusal.
Hote::Hote(const Session& match, QObject* parent) : QObject(parent), match_(match) {
    connect(&serveur_, &QTcpServer::newConnection, this, &Hote::entrante);
}

Hote::~Hote() {
    arreter();
}

// Any earlier wait is stopped first. On a listen failure the function returns false before the
// announcement is refreshed.
bool Hote::attendre(const std::string& partie, bool nouvelle, quint16 port,
                    const QHostAddress& adresse) {
    arreter();
    attend_ = true;
    partie_ = partie;
    nouvelle_ = nouvelle;
    if (!serveur_.listen(adresse, port)) return false;
    // Refreshed only after listen succeeds, so the announcement can carry the port the server
    // actually took.
    majAnnonce();
    return true;
}

void Hote::arreter() {
    serveur_.close();
    // Candidates never reached play, so they are deleted without sending anything. The promoted
    // connection is instead told of the departure through partir.
    for (const QPointer<Connexion>& c : std::as_const(candidats_))
        if (c) c->deleteLater();
    candidats_.clear();
    if (connexion_ && !connexion_->dialogue().fini()) connexion_->partir();
    majAnnonce();
}

bool Hote::occupe() const {
    return connexion_ && !connexion_->dialogue().fini();
}

int Hote::candidats() const {
    // Deleted candidates leave null QPointers behind in the list, so only the live ones are
    // counted.
    return static_cast<int>(
        std::count_if(candidats_.begin(), candidats_.end(), [](const auto& c) { return c; }));
}

void Hote::entrante() {
    while (serveur_.hasPendingConnections()) {
        QTcpSocket* s = serveur_.nextPendingConnection();
        // Null entries are removed before the kCandidatsMax check, so closed candidates do not use
        // up places.
        candidats_.removeAll(nullptr);
        if (!attend_ || occupe() || candidats_.size() >= kCandidatsMax) {
            refuser(s);
            continue;
        }
        // Several candidates may greet at the same time, each with its own host dialogue. The
        // first to reach play is the one promoted.
        auto* c = new Connexion(s, Dialogue::hote(partie_, nouvelle_), match_, this);
        candidats_.push_back(c);
        // Once a friend has played, only a rejoin of this match is taken.
        connect(c, &Connexion::enJeu, this, [this, c] { promouvoir(c); });
        connect(c, &Connexion::finie, this, &Hote::majAnnonce);
        connect(c, &Connexion::socketFermee, c, &QObject::deleteLater);
    }
}

void Hote::promouvoir(Connexion* c) {
    candidats_.removeAll(c);
    // Greeted meanwhile as a new friend, once another has played: not this match's.
    if (occupe() || (!nouvelle_ && !c->dialogue().rejointe())) {
        c->deleteLater();
        return;
    }
    // From now on only a rejoin of this match is accepted, and the announcement stops.
    nouvelle_ = false;
    connexion_ = c;
    // The others never became the match's: closed without a word.
    for (const QPointer<Connexion>& autre : std::as_const(candidats_))
        if (autre) autre->deleteLater();
    candidats_.clear();
    majAnnonce();
    emit arrivee(c);
}

void Hote::refuser(QTcpSocket* s) {
    // Limits how many refused sockets are held at once. Past kRefusesMax, a socket is aborted
    // straight away without the busy line.
    if (refuses_ >= kRefusesMax) {
        s->abort();
        s->deleteLater();
        return;
    }
    ++refuses_;
    connect(s, &QObject::destroyed, this, [this] { --refuses_; });
    // Nothing it sends is read: Qt keeps no more than this of it.
    s->setReadBufferSize(static_cast<qint64>(kLigneMax));
    const std::string l = ligne(message::Occupe{});
    s->write(l.data(), static_cast<qint64>(l.size()));
    connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    // If the peer never closes, the socket is aborted after kDelaiRefus. The timer's context is s,
    // so the timer dies with the socket.
    QTimer::singleShot(kDelaiRefus, s, [s] {
        s->abort();
        s->deleteLater();
    });
    s->disconnectFromHost();
}

void Hote::annoncer(const QString& nom, quint16 portAnnonce) {
    // The announcer is created on the first call and belongs to this object.
    if (!annonceur_) annonceur_ = new Annonceur(this);
    nom_ = nom;
    portAnnonce_ = portAnnonce;
    majAnnonce();
}

bool Hote::annonce() const {
    return annonceur_ && annonceur_->actif();
}

void Hote::majAnnonce() {
    if (!annonceur_) return;
    // Announced while a new friend may come to it, and only then.
    const bool attend = ecoute() && nouvelle_ && !occupe();
    if (!attend) return annonceur_->arreter();
    const QByteArray nom = nom_.toUtf8();
    annonceur_->demarrer(
        {port(), partie_,
         nomAffichable(std::string_view(nom.constData(), static_cast<std::size_t>(nom.size())))},
        portAnnonce_);
}

QList<QHostAddress> adressesLocales() {
    QList<QHostAddress> a = QNetworkInterface::allAddresses();
    const auto rang = [](const QHostAddress& x) {
        if (x.isLoopback()) return 3;
        if (x.protocol() == QAbstractSocket::IPv4Protocol) return 0;
        return x.isLinkLocal() ? 2 : 1;
    };
    // The sort is stable, so addresses of the same rank keep the order the interfaces listed them
    // in.
    std::stable_sort(a.begin(), a.end(), [&rang](const QHostAddress& x, const QHostAddress& y) {
        return rang(x) < rang(y);
    });
    return a;
}

} // namespace nolvara::reseau
