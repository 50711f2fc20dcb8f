// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's parts, made and joined: the players (the person at this screen, the computer and
// its thinking, the friend over the network), the arbitre that runs the match being played, the
// memory between runs, and the two windows. The settings window's OK, or a match resumed, gives
// the arbitre a session and the players of its sides, and opens the board on it; the memory keeps
// the match each time its next player is asked, and when its board closes.
#pragma once

#include "app/revues.h"
#include "joueurs/arbitre.h"
#include "joueurs/distant.h"
#include "joueurs/ordinateur.h"
#include "joueurs/personne.h"
#include "joueurs/reflexion.h"
#include "memoire/souvenirs.h"
#include "ui/avis.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace nolvara {

class TForm1;
class TForm2;
class TFormReseau;

class Programme : public QObject {
    Q_OBJECT
public:
    // generateur: the random source of the computer's choices; depot: where the memory keeps
    // its files when the player asks it to.
    Programme(std::mt19937 generateur, Depot depot);
    ~Programme() override;

    // Reads what the player asked to be remembered, then shows the settings window: the
    // messages about unreadable files come first, then the offer to resume a match.
    void demarrer();
    // A new match under reglages, as OK opens one: the pit of the computer's last move carries
    // over from the match played before.
    void nouvellePartie(Partie reglages);
    // The board opens on s, each side played as s says.
    void jouer(Session s);
    // The player of a side that s names.
    Joueur& joueurDe(const Session& s, bool camp);
    // Over the network: the dialog "Jouer en réseau", hosting a match under the settings window's
    // choices on port, joining the match at hote, port.
    void ouvrirReseau();
    void heberger(std::uint16_t port);
    void rejoindre(const QString& hote, std::uint16_t port);
    // action now, or, while the offer to resume a match is up, once it is declined (taken, the
    // match resumed is what runs).
    void apresLOffre(std::function<void()> action);

    Reflexion reflexion;
    Arbitre arbitre;
    JoueurPersonne personne;
    JoueurOrdinateur ordinateur{reflexion};
    JoueurDistant distant{arbitre.session()};
    Souvenirs souvenirs;
    AvisReseau avis; // what the friend brings, each in one place
    // The review of a match, from wherever it is asked for.
    std::unique_ptr<Revues> revues;
    TForm1* Form1; // the main window; the board window is its child
    TForm2* Form2;
    TFormReseau* fenetreReseau;

private:
    void lireSouvenirs(const Preferences& lues);
    void proposerReprise();
    void reprendreEnReseau(const PartieRestauree& r);
    void montrerPlateau();
    void relierReseau();
    // A notice over the board, or the settings window when no board is up.
    void dire(const QString& texte, bool reessayer = false);
    void majCamp();

    std::unique_ptr<TForm1> form1_;
    std::optional<LienReseau> lien_;   // over the network, what resuming the match needs
    std::function<void()> apresOffre_; // asked while the offer to resume was up
};

} // namespace nolvara
