// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The host of a match over the network: it listens for one friend while it waits and plays,
// answers anyone else with "occupe", and after the friend's connection ends waits again for a
// rejoin of the same match. While it waits, several may greet it at once: the first whose greeting
// makes it the match's friend is taken, the others are closed, and a connection that never
// became the match's ends without anybody being told. While a new friend may still come, it may
// announce the match on the local network.
#pragma once

#include "reseau/connexion.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>

#include <string>

namespace nolvara::reseau {

class Annonceur;

class Hote : public QObject {
    Q_OBJECT

public:
    // Connections turned away that may be closing at once; more are cut straight away.
    static constexpr int kRefusesMax = 8;
    // Connections greeting at once while the host waits; more are turned away.
    static constexpr int kCandidatsMax = 8;
    static constexpr int kDelaiRefus = 2'000; // ms for a turned-away peer to take its line

    // The host of match, the one being played, which outlives it.
    explicit Hote(const Session& match, QObject* parent = nullptr);
    ~Hote() override;

    // Waits on port (0: one the system picks) of adresse for a friend to play the match with (Sud
    // a person here, Nord SorteJoueur::Distant), partie being the match's identifier; a match
    // taken up again (not nouvelle) lets in its own friend rejoining only. False, with the
    // system's words in erreur(), when the port cannot be listened on.
    bool attendre(const std::string& partie, bool nouvelle, quint16 port = kPortDefaut,
                  const QHostAddress& adresse = QHostAddress::Any);
    // No longer hosts: stops listening and announcing; a friend playing is told this side left.
    void arreter();

    bool ecoute() const { return serveur_.isListening(); }
    quint16 port() const { return serveur_.serverPort(); }
    QString erreur() const { return serveur_.errorString(); }
    // The friend's connection, once it has become the match's, while there is one.
    Connexion* connexion() const { return connexion_; }
    // Connections greeting, not yet the match's.
    int candidats() const;
    // Whether a friend may still come to a new match: until one has played, only a rejoin after.
    bool accepteNouvelle() const { return nouvelle_; }

    // Announces the match as nom (this computer's name) on the local network while waiting for
    // a friend, on UDP port portAnnonce.
    void annoncer(const QString& nom, quint16 portAnnonce = kPortAnnonce);
    bool annonce() const;

signals:
    // A friend's connection has become the match's (in play): its signals are the friend's from
    // now on. Whoever takes it makes it its own child, so that it outlives the hosting and says
    // its last lines.
    void arrivee(nolvara::reseau::Connexion* connexion);

private:
    void entrante();
    void refuser(QTcpSocket* socket);
    void promouvoir(Connexion* c);
    // Whether the friend's connection is in play.
    bool occupe() const;
    void majAnnonce();

    const Session& match_;
    QTcpServer serveur_;
    bool attend_ = false; // a match to play was given
    std::string partie_;
    bool nouvelle_ = true;
    QPointer<Connexion> connexion_;
    QList<QPointer<Connexion>> candidats_;
    int refuses_ = 0;
    Annonceur* annonceur_ = nullptr;
    QString nom_;
    quint16 portAnnonce_ = kPortAnnonce;
};

// This computer's addresses for the host to show: IPv4 then IPv6, those of the network before
// link-local ones, loopback last.
QList<QHostAddress> adressesLocales();

} // namespace nolvara::reseau
