// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The friend over the network, as a player. On the host's side, the match hosted: a friend comes
// to it, and comes back to it after a cut; on the friend's, the connection to the host, tried
// again after a cut, less and less often, for a while, the match rejoined by its identifier. What
// the person here does goes to the friend; what the friend does comes out of its signals, for the
// arbitre to play. It reads the match being played, never writes it. A connection that ends
// leaves the match on the board; what is worth telling of it is said once (avis), the rest only
// shows in its state. Once the match is over, or the board closed, nothing more is told or tried.
#pragma once

#include "joueurs/joueur.h"
#include "reseau/connexion.h"
#include "reseau/hote.h"
#include "reseau/protocole.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <string>

namespace nolvara {

class JoueurDistant : public Joueur {
    Q_OBJECT
public:
    enum class Etat {
        Inactif,
        Attente,     // the host waits for its friend, or the friend for the host's answer
        EnJeu,       // connected, the match being played
        Rupture,     // the connection ended: the host waits again, the friend tries again
        Injoignable, // the friend tried for a while and stopped: it may try again (reessayer)
        Terminee,    // ended for good (left, refused, over): the match stays on the board
    };

    // The friend tries again after a cut this long after the first try, doubling up to the
    // longest, and stops once the tries have gone on for the whole delay (ms; tests shorten them).
    struct Delais {
        int premierEssai = 3'000;
        int essaiMax = 30'000;
        int dureeEssais = 120'000;
    };
    Delais delais;

    // The friend of match, the one being played, which outlives it.
    explicit JoueurDistant(const Session& match, QObject* parent = nullptr);
    ~JoueurDistant() override;

    // The host: the match being played (two persons, the friend on Nord), identified by partie,
    // waits for a friend on port; with nouvelle, a friend may come to it new, otherwise only its
    // own friend rejoining. False, with the system's words in erreur, when the port cannot be
    // listened on.
    bool heberger(const std::string& partie, bool nouvelle, quint16 port, QString& erreur);
    // Announces it on the local network under this computer's name, while a new friend may come.
    void annoncer();
    // The friend: joins the match hosted at hote, port.
    void rejoindre(const QString& hote, quint16 port);
    // The friend: rejoins its match partie, being played, hosted at hote, port; tried again as
    // after a cut until the host answers.
    void reprendre(const QString& hote, quint16 port, const std::string& partie);
    // The friend, having stopped trying, or left by the host: tries again now.
    void reessayer();
    // Stops hosting or joining, the friend told when it plays.
    void arreter();
    // Runs ensuite once the connections left have closed, having said their last lines, or
    // after delaiMax ms at the most; at once when none is left.
    void apresDepart(std::function<void()> ensuite, int delaiMax = 1'000);

    Etat etat() const { return etat_; }
    bool estHote() const { return hote_ != nullptr; }
    quint16 port() const;
    // Where the friend joins: the host's address as given.
    const QString& adresseHote() const { return adresseHote_; }
    // The match's identifier.
    const std::string& partie() const { return partie_; }
    // The other side, as this program knows it: its address.
    const QString& adversaire() const { return adversaire_; }
    // Why the connection last ended.
    reseau::Raison raison() const { return raison_; }
    // The connection followed now, and the hosting: for tests, which cut them as a crash would.
    reseau::Connexion* connexion() const { return connexion_; }
    reseau::Hote* hote() const { return hote_; }

    void preparer(const Session& s, bool camp) override;
    void jouer(const Session& s) override;
    void coupJoue(const Session& s) override;
    void annulationDemandee(const Session& s, std::size_t n) override;
    void annulationRepondue(const Session& s, bool accepte) override;
    bool joignable() const override;
    bool permetRetablir() const override;
    void finPartie(const Session& s) override;
    void quitter() override;

signals:
    // The friend's side: the host opened a new match under reglages, to be played at once with
    // this player on Sud, from the slot.
    void ouverture(const nolvara::Partie& reglages);
    // The match may be shown: the friend came (host), the opening came (friend); once.
    void partieCommencee();
    // Joining a new match failed, for the reason given: nothing was played.
    void rejointeRefusee(nolvara::reseau::Raison raison, bool parLAdversaire);
    // What the person here is told of the connection, once: the friend left, a fault ended it,
    // the host no longer answers (Injoignable).
    void avis(nolvara::reseau::Raison raison, bool parLAdversaire);
    void etatChange();

private:
    void brancher(reseau::Connexion* c);
    void enJeu();
    void fin(reseau::Connexion* c, reseau::Raison raison, bool parLAdversaire);
    void essayer();
    void essaiSuivant();
    void changer(Etat e);
    // Whether nothing more is to be told or tried: the match is over, or nobody plays it here.
    bool silencieux() const;

    const Session& match_;
    // Deleted later: what ends the hosting may come from one of its connection's own signals.
    QPointer<reseau::Hote> hote_;
    QPointer<reseau::Connexion> connexion_;
    QTimer nouvelEssai_;
    QElapsedTimer depuisRupture_; // the friend's tries, since the cut
    int delaiEssai_ = 0;
    QString adresseHote_; // the friend's: where it joins, and joins again
    quint16 portHote_ = 0;
    std::string partie_;
    QString adversaire_;
    Etat etat_ = Etat::Inactif;
    reseau::Raison raison_ = reseau::Raison::ConnexionPerdue;
    bool commencee_ = false; // the match was shown: what ends now is told as such
    bool camp_ = false;      // the side the friend plays
};

} // namespace nolvara
