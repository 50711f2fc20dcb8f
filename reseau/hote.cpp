// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/hote.h"

#include "reseau/annonce.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace nolvara::reseau {

Hote::Hote(const Session& match, QObject* parent) : QObject(parent), match_(match) {
    connect(&serveur_, &QTcpServer::newConnection, this, &Hote::entrante);
}

Hote::~Hote() {
    arreter();
}

bool Hote::attendre(const std::string& partie, quint16 port, const QHostAddress& adresse) {
    arreter();
    attend_ = true;
    partie_ = partie;
    nouvelle_ = true;
    if (!serveur_.listen(adresse, port)) return false;
    majAnnonce();
    return true;
}

void Hote::arreter() {
    serveur_.close();
    if (connexion_ && !connexion_->dialogue().fini()) connexion_->partir();
    majAnnonce();
}

void Hote::entrante() {
    while (serveur_.hasPendingConnections()) {
        QTcpSocket* s = serveur_.nextPendingConnection();
        if (!attend_ || (connexion_ && !connexion_->dialogue().fini())) {
            refuser(s);
            continue;
        }
        auto* c = new Connexion(s, Dialogue::hote(partie_, nouvelle_), match_, this);
        connexion_ = c;
        // Once a friend has played, only a rejoin of this match is taken.
        connect(c, &Connexion::enJeu, this, [this] { nouvelle_ = false; });
        connect(c, &Connexion::finie, this, &Hote::majAnnonce);
        connect(c, &Connexion::socketFermee, c, &QObject::deleteLater);
        majAnnonce();
        emit arrivee(c);
    }
}

void Hote::refuser(QTcpSocket* s) {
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
    QTimer::singleShot(kDelaiRefus, s, [s] {
        s->abort();
        s->deleteLater();
    });
    s->disconnectFromHost();
}

void Hote::annoncer(const QString& nom, quint16 portAnnonce) {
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
    const bool attend = ecoute() && (!connexion_ || connexion_->dialogue().fini());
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
    std::stable_sort(a.begin(), a.end(), [&rang](const QHostAddress& x, const QHostAddress& y) {
        return rang(x) < rang(y);
    });
    return a;
}

} // namespace nolvara::reseau
