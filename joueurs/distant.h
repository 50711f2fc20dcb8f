// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The friend over the network, as a player. On the host's side, the match hosted: a friend comes
// to it, and comes back to it after a cut; on the friend's, the connection to the host, tried
// again every few seconds after a cut, the match rejoined by its identifier. What the person here
// does goes to the friend, what the friend does comes to the arbitre; a connection that ends
// leaves the match on the board.
#pragma once

#include "joueurs/arbitre.h"
#include "reseau/hote.h"
#include "reseau/protocole.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <string>

namespace nolvara {

namespace reseau {
class Connexion;
} // namespace reseau

class JoueurDistant : public QObject, public Liaison {
    Q_OBJECT
public:
    enum class Etat {
        Inactif,
        Attente,  // the host waits for its friend, or the friend for the host's answer
        EnJeu,    // connected, the match being played
        Rupture,  // the connection ended: the host waits again, the friend tries again
        Terminee, // ended for good (left, conceded, refused): the match stays on the board
    };

    explicit JoueurDistant(Arbitre& arbitre, QObject* parent = nullptr);
    ~JoueurDistant() override;

    // The host: a match under reglages (two persons, the friend playing Nord; "Commencer" says
    // whether Sud opens) waits for a friend on port. False, with the system's words in erreur,
    // when the port cannot be listened on.
    bool heberger(Partie reglages, quint16 port, QString& erreur);
    // Announces it on the local network under this computer's name, while it waits.
    void annoncer();
    // The friend: joins the match hosted at hote, port.
    void rejoindre(const QString& hote, quint16 port);
    // Stops hosting or joining, the friend told when it plays.
    void arreter();

    Etat etat() const { return etat_; }
    bool estHote() const { return hote_ != nullptr; }
    quint16 port() const;
    // The other side, as this program knows it: its address.
    const QString& adversaire() const { return adversaire_; }
    // Why the connection last ended.
    reseau::Raison raison() const { return raison_; }

    bool peutJouer() const override;
    void coupJoue() override;
    bool demanderAnnulation() override;
    void repondreAnnulation(bool accepte) override;
    bool abandonner() override;
    void partir() override;

signals:
    // The match may be shown: the friend came (host), the opening came (friend); once.
    void partieCommencee();
    // The connection ended, for the reason given; the match stays.
    void connexionFinie(nolvara::reseau::Raison raison, bool parLAdversaire);
    void etatChange();

private:
    void brancher(reseau::Connexion* c);
    void fin(reseau::Raison raison, bool parLAdversaire);
    void reessayer();
    void changer(Etat e);

    Arbitre& arbitre_;
    // Deleted later: what ends the hosting may come from one of its connection's own signals.
    QPointer<reseau::Hote> hote_;
    QPointer<reseau::Connexion> connexion_;
    QTimer nouvelEssai_;
    QString adresseHote_; // the friend's: where it joins, and joins again
    quint16 portHote_ = 0;
    std::string partie_;
    QString adversaire_;
    Etat etat_ = Etat::Inactif;
    reseau::Raison raison_ = reseau::Raison::ConnexionPerdue;
    bool commencee_ = false;
};

} // namespace nolvara
