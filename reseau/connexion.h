// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One connection with the other program: a TCP socket cut into lines and fed to a Dialogue,
// whose lines it writes and whose events it signals. It reads the match being played, never
// changes it: whoever follows its signals plays what they report into the match, from the slot.
// Everything happens on the thread's event loop, driven by the socket's signals and one timer
// set to the dialogue's next deadline: nothing waits and nothing polls.
#pragma once

#include "reseau/dialogue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <deque>
#include <optional>

class QTcpSocket;

namespace nolvara::reseau {

class Connexion : public QObject {
    Q_OBJECT

public:
    // Bytes that the socket may hold unread, and unwritten before the peer is taken as gone.
    static constexpr qint64 kTamponLecture = 16 * static_cast<qint64>(kLigneMax);
    static constexpr qint64 kTamponEcriture = 64 * 1024;
    // After the last line, how long the peer has to take it before the socket is cut.
    static constexpr int kDelaiFermeture = 5'000; // ms

    // Takes over socket, connected or being connected (it becomes a child of this object), for
    // the match being played, match, which outlives it.
    Connexion(QTcpSocket* socket, Dialogue dialogue, const Session& match,
              QObject* parent = nullptr);
    // The friend's: connects to hote on port. Within kDelaiSalut, or it ends as Injoignable.
    static Connexion* rejoindre(const QString& hote, quint16 port, Dialogue dialogue,
                                const Session& match, QObject* parent = nullptr);

    const Dialogue& dialogue() const { return dialogue_; }
    QTcpSocket* socket() const { return socket_; }
    // Whether the socket has closed: the object may then be deleted (deleteLater from a slot).
    bool fermee() const { return fermee_; }

    // What the person here does, as Dialogue takes it, the match as it stands.
    bool attacher();
    bool peutJouer() const { return dialogue_.peutJouer(); }
    bool coupJoue();
    std::optional<std::size_t> demanderAnnulation();
    bool repondreAnnulation(bool accepte);
    bool abandonner();
    void partir();

signals:
    // The friend's side of a new match: open Session(reglages, SorteJoueur::Distant,
    // SorteJoueur::Personne) as the match, and attach it from the slot.
    void ouverture(const nolvara::Partie& reglages, const QString& partie);
    void enJeu();
    // The other side's move, checked: to be played from the slot, on the other side's row.
    void coupDistant(int colonne);
    void annulationDemandee(qulonglong coups);
    void annulationRepondue(bool accepte);
    void abandonDistant();
    void finie(nolvara::reseau::Raison raison, bool parLAdversaire);
    // The socket is closed, the last line written or given up on; after finie.
    void socketFermee();

private:
    Instant maintenant() const { return horloge_.elapsed(); }
    void connectee();
    void lire();
    void perdue();
    void echeance();
    // Writes what the dialogue gave, signals its events in order, closes when it says so, and
    // sets the timer to its next deadline.
    void vider();
    void ecrire(Sorties& s);
    void signaler(const Evenement& e);
    void armer();
    void fermer();

    QTcpSocket* socket_;
    Dialogue dialogue_;
    const Session& match_;
    QElapsedTimer horloge_;
    QTimer minuterie_;
    QTimer fermeture_;
    std::deque<Evenement> aSignaler_;
    bool signalement_ = false; // events being signalled: a call from a slot only adds to them
    bool connecte_ = false;    // the dialogue was told: lines may be read
    bool fermeture_demandee_ = false;
    bool fermee_ = false;
};

} // namespace nolvara::reseau
