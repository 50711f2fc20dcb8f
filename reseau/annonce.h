// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding a host on the local network: the host broadcasts a small datagram once a second while
// it waits, and whoever wants to join listens and lists the hosts it heard lately. Anybody can
// send such a datagram: each host heard is asked, once, whether it answers as a host of this
// program does, and those that do come first.
#pragma once

#include "reseau/protocole.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

namespace nolvara::reseau {

inline constexpr int kPeriodeAnnonce = 1'000; // ms between two announcements
inline constexpr int kOubliAnnonce = 5'000;   // ms without hearing a host before it is dropped
inline constexpr int kHotesEntendusMax = 256;
inline constexpr int kVerificationsMax = 4;      // hosts asked at once
inline constexpr int kDelaiVerification = 2'000; // ms for a host to answer

// Broadcasts an announcement now, then every kPeriodeAnnonce, on every IPv4 network this
// computer is on, until stopped. Sends nothing otherwise.
class Annonceur : public QObject {
    Q_OBJECT

public:
    explicit Annonceur(QObject* parent = nullptr);

    void demarrer(const Annonce& a, quint16 portAnnonce = kPortAnnonce);
    void arreter();
    bool actif() const { return periode_.isActive(); }

private:
    void envoyer();

    QUdpSocket socket_;
    QTimer periode_;
    QByteArray datagramme_;
    quint16 portAnnonce_ = kPortAnnonce;
};

// A host heard lately.
struct HoteEntendu {
    QHostAddress adresse;
    quint16 port = 0;
    QString nom;
    QString partie;
    qint64 entendu = 0;   // ms, on the listener's clock
    bool repond = false;  // it answered as a host of this program
    bool verifie = false; // it was asked
    friend bool operator==(const HoteEntendu&, const HoteEntendu&) = default;
};

// Listens for announcements and keeps the hosts heard within kOubliAnnonce, at most
// kHotesEntendusMax of them, asking each once whether it answers (kVerificationsMax at a time):
// those that answer first, in the order heard.
class EcouteAnnonces : public QObject {
    Q_OBJECT

public:
    explicit EcouteAnnonces(QObject* parent = nullptr);

    // False, with the system's words in erreur(), when the port cannot be bound.
    bool ecouter(quint16 portAnnonce = kPortAnnonce);
    void arreter();
    QString erreur() const { return socket_.errorString(); }
    // The hosts heard: those that answer first.
    QList<HoteEntendu> hotes() const;

signals:
    void hotesChanges();

private:
    void lire();
    void oublier();
    void armer();
    void verifier();
    void verifie(const HoteEntendu& h, bool repond);

    QUdpSocket socket_;
    QTimer oubli_;
    QElapsedTimer horloge_;
    QList<HoteEntendu> hotes_;
    int verifications_ = 0; // asked, not yet answered
};

} // namespace nolvara::reseau
