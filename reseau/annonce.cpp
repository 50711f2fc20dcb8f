// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/annonce.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>
#include <QTcpSocket>

#include <algorithm>
#include <string_view>

namespace nolvara::reseau {

// The timer is set up once here, and each of its timeouts sends the datagram again; demarrer and
// arreter only start and stop it.
Annonceur::Annonceur(QObject* parent) : QObject(parent) {
    periode_.setInterval(kPeriodeAnnonce);
    connect(&periode_, &QTimer::timeout, this, &Annonceur::envoyer);
}

void Annonceur::demarrer(const Annonce& a, quint16 portAnnonce) {
    const std::string d = ecrireAnnonce(a);
    datagramme_ = QByteArray(d.data(), static_cast<qsizetype>(d.size()));
    portAnnonce_ = portAnnonce;
    // When already running, the new datagram and port go out at the next tick: the timer is not
    // restarted, so calling demarrer again never sends twice in a row.
    if (periode_.isActive()) return;
    // The first announcement leaves at once, rather than one kPeriodeAnnonce later.
    envoyer();
    periode_.start();
}

void Annonceur::arreter() {
    periode_.stop();
}

void Annonceur::envoyer() {
    // The broadcast address of each network rather than 255.255.255.255, which the system sends
    // on one interface at most, and on none without a default route.
    bool envoye = false;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto f = i.flags();
        // Interfaces that are down, not running, unable to broadcast or loopback are skipped.
        if (!f.testFlag(QNetworkInterface::IsUp) || !f.testFlag(QNetworkInterface::IsRunning) ||
            !f.testFlag(QNetworkInterface::CanBroadcast) ||
            f.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const auto entrees = i.addressEntries();
        for (const QNetworkAddressEntry& e : entrees) {
            // Only IPv4 entries that have a broadcast address are used, since IPv6 has no
            // broadcast.
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol || e.broadcast().isNull())
                continue;
            socket_.writeDatagram(datagramme_, e.broadcast(), portAnnonce_);
            envoye = true;
        }
    }
    // When no interface qualified, the general broadcast address is tried, so that something still
    // leaves.
    if (!envoye) socket_.writeDatagram(datagramme_, QHostAddress::Broadcast, portAnnonce_);
}

EcouteAnnonces::EcouteAnnonces(QObject* parent) : QObject(parent) {
    // Every entendu time and the forgetting delay are measured on this clock, started once.
    horloge_.start();
    oubli_.setSingleShot(true);
    connect(&oubli_, &QTimer::timeout, this, &EcouteAnnonces::oublier);
    connect(&socket_, &QUdpSocket::readyRead, this, &EcouteAnnonces::lire);
}

// Once bound, the call returns true without binding again, whatever port it is given.
bool EcouteAnnonces::ecouter(quint16 portAnnonce) {
    if (socket_.state() == QAbstractSocket::BoundState) return true;
    // Shared, so that several programs on one computer hear the same announcements.
    return socket_.bind(QHostAddress::AnyIPv4, portAnnonce,
                        QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

QList<HoteEntendu> EcouteAnnonces::hotes() const {
    QList<HoteEntendu> h = hotes_;
    // The copy is partitioned, so hotes_ keeps its order; stable_partition keeps the order heard
    // within those that answer and within the others.
    std::stable_partition(h.begin(), h.end(), [](const HoteEntendu& x) { return x.repond; });
    return h;
}

void EcouteAnnonces::arreter() {
    socket_.close();
    oubli_.stop();
    // hotesChanges is emitted only when there was a host to drop.
    if (hotes_.isEmpty()) return;
    hotes_.clear();
    emit hotesChanges();
}

void EcouteAnnonces::lire() {
    bool change = false;
    while (socket_.hasPendingDatagrams()) {
        // Read at most one byte past the limit: a larger datagram is cut, and refused as such.
        const QNetworkDatagram d = socket_.receiveDatagram(static_cast<qint64>(kAnnonceMax) + 1);
        const QByteArray& octets = d.data();
        const std::optional<Annonce> a = lireAnnonce(
            std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
        // A datagram that does not read as an announcement of this protocol is skipped without a
        // word.
        if (!a) continue;
        QHostAddress adresse = d.senderAddress();
        bool v4 = false;
        // toIPv4Address also accepts an IPv4-mapped IPv6 address, so a host is always kept in its
        // plain IPv4 form and compares equal to itself.
        const quint32 ipv4 = adresse.toIPv4Address(&v4);
        if (v4) adresse = QHostAddress(ipv4);
        HoteEntendu h{adresse, a->port, QString::fromStdString(a->nom),
                      QString::fromStdString(a->partie), horloge_.elapsed()};
        // A host is identified by address, port and partie, not by nom: a renamed host is updated
        // in place, and a new partie makes a new entry.
        const auto meme = std::find_if(hotes_.begin(), hotes_.end(), [&h](const HoteEntendu& x) {
            return x.adresse == h.adresse && x.port == h.port && x.partie == h.partie;
        });
        if (meme != hotes_.end()) {
            // Only a change of name is signalled; a fresher entendu alone is not. repond and
            // verifie are carried over, so a host heard again is not asked again.
            change = change || meme->nom != h.nom;
            h.repond = meme->repond;
            h.verifie = meme->verifie;
            *meme = h;
        } else if (hotes_.size() < kHotesEntendusMax) {
            hotes_.push_back(h);
            change = true;
        }
    }
    // The entendu times have changed, so the forgetting timer is set again; newly heard hosts are
    // then asked.
    armer();
    verifier();
    if (change) emit hotesChanges();
}

// Asks the hosts not yet asked, a few at a time: a host of this program greets whoever connects
// at once; the connection is closed as soon as its first line has come, or its delay has passed.
void EcouteAnnonces::verifier() {
    for (HoteEntendu& h : hotes_) {
        // Once kVerificationsMax checks are under way the loop stops; the hosts left are asked
        // when a check ends, since verifie calls verifier again.
        if (verifications_ >= kVerificationsMax) return;
        if (h.verifie) continue;
        // Marked before connecting, so a host is asked at most once while it stays in the list.
        h.verifie = true;
        ++verifications_;
        auto* s = new QTcpSocket(this);
        s->setReadBufferSize(static_cast<qint64>(kLigneMax));
        // A copy of the identity is kept because hotes_ may change, or the host be forgotten,
        // before the answer comes; verifie looks it up again.
        const HoteEntendu qui = h;
        const auto fin = [this, s, qui](bool repond) {
            // fin may be reached from readyRead, errorOccurred and the timer, and abort can itself
            // report an error: the "fini" property lets only the first call count. deleteLater is
            // used because fin runs from the socket's own signals.
            if (s->property("fini").toBool()) return;
            s->setProperty("fini", true);
            --verifications_;
            s->abort();
            s->deleteLater();
            verifie(qui, repond);
        };
        connect(s, &QTcpSocket::readyRead, this, [s, fin] {
            // Without a full line the socket waits, unless kLigneMax bytes are already buffered:
            // the read buffer is capped there, so no newline can still come.
            if (!s->canReadLine()) {
                if (s->bytesAvailable() >= static_cast<qint64>(kLigneMax)) fin(false);
                return;
            }
            const QByteArray l = s->readLine(static_cast<qint64>(kLigneMax)).trimmed();
            const LigneLue lue =
                lireLigne(std::string_view(l.constData(), static_cast<std::size_t>(l.size())));
            const auto* m = std::get_if<Message>(&lue);
            // Only a Bonjour message counts as an answer; any other message or an unreadable line
            // counts as none.
            fin(m && std::holds_alternative<message::Bonjour>(*m));
        });
        connect(s, &QTcpSocket::errorOccurred, this, [fin] { fin(false); });
        // The timer's context is s, so it is dropped along with the socket.
        QTimer::singleShot(kDelaiVerification, s, [fin] { fin(false); });
        s->connectToHost(h.adresse, h.port);
    }
}

void EcouteAnnonces::verifie(const HoteEntendu& qui, bool repond) {
    const auto h = std::find_if(hotes_.begin(), hotes_.end(), [&qui](const HoteEntendu& x) {
        return x.adresse == qui.adresse && x.port == qui.port && x.partie == qui.partie;
    });
    // A host forgotten meanwhile is not found, and its answer is dropped; hotesChanges is emitted
    // only when repond changes.
    if (h != hotes_.end() && h->repond != repond) {
        h->repond = repond;
        emit hotesChanges();
    }
    verifier();
}

// A host goes once kOubliAnnonce ms have passed since it was last heard: heard at 1000, it is
// dropped at 6000, since 6000 - 1000 >= 5000.
void EcouteAnnonces::oublier() {
    const qint64 t = horloge_.elapsed();
    const auto n =
        hotes_.removeIf([t](const HoteEntendu& h) { return t - h.entendu >= kOubliAnnonce; });
    armer();
    if (n > 0) emit hotesChanges();
}

// The timer is set to when the host heard longest ago expires: heard at 2000, now 4500, it fires
// in 2000 + 5000 - 4500 = 2500 ms; a host already overdue gives 0.
void EcouteAnnonces::armer() {
    if (hotes_.isEmpty()) {
        oubli_.stop();
        return;
    }
    qint64 premier = hotes_.front().entendu;
    for (const HoteEntendu& h : hotes_) premier = std::min(premier, h.entendu);
    oubli_.start(
        static_cast<int>(std::max<qint64>(0, premier + kOubliAnnonce - horloge_.elapsed())));
}

} // namespace nolvara::reseau
