// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The match being played, with its one history. A session owns the match, the record of its moves
// from the opening (what a save is made of, and what undo and redo walk along) and who plays
// each side. It takes the move of the side to move, an undo, a redo or a concession, plays them
// through the turn engine and gives back the engine's steps for a view to show; it says whom the
// match waits for, and when it has ended. It never asks a player anything itself: whoever drives
// the match asks the player of the side to move.
#pragma once

#include "game/tour.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nolvara {

// Who plays a side, as its record needs to know: a person at this screen (undo goes back to its
// moves, and it concedes for the screen), the computer (its moves are the computer's), or a
// person elsewhere, a friend over the network.
enum class SorteJoueur : std::uint8_t { Personne, Ordinateur, Distant };

// Who plays camp's side in a match of these settings at one screen: the computer or a person.
SorteJoueur sorteDe(const Partie& reglages, bool camp);

// One move of the record: its side, its column and whether the computer played it.
struct CoupEnregistre {
    bool camp = true;
    std::uint8_t colonne = 0;
    bool parOrdinateur = false;
    friend constexpr bool operator==(const CoupEnregistre&, const CoupEnregistre&) = default;
};

// Why a record cannot be played again: the move at fault, numbered from 1.
struct RefusRejeu {
    enum class Raison : std::uint8_t {
        CoupRefuse,     // the rules refuse it
        MauvaisCamp,    // recorded for the side that was not to move
        MauvaisJoueur,  // recorded as the computer's where a person was to move, or the reverse
        CoupApresLaFin, // recorded after the end of the match
    };
    Raison raison = Raison::CoupRefuse;
    std::size_t numero = 0;
};

// The settings a match is opened with, the only fields of reglages that a record needs:
// nbJoueurs, joueurCPU, profondeur, difficulte, manchesPourGagner, joueurQuiCommence, joueur,
// manche, colonneCPU. The rest as a new Partie has it.
Partie reglagesDe(const Partie& reglages);

class Session {
public:
    enum class Attente : std::uint8_t {
        Personne,   // a person at this screen is to move
        Ordinateur, // the computer
        Distant,    // the friend over the network
        Fin,        // nobody: the match is over
    };

    // A new match under reglages (ouvrirPartie), each side played as its settings say: the
    // computer plays joueurCPU in a match of one person, both sides in a match of none.
    explicit Session(const Partie& reglages);
    // The same with the players named: a friend over the network plays one side of a match of
    // two persons.
    Session(const Partie& reglages, SorteJoueur sud, SorteJoueur nord);

    // The match of the record coups, opened from reglages: each move is played again through the
    // turn engine and the whole record is the history, so that undo goes back to the opening.
    // None, and why in refus, unless every move is one the rules accept, of the side to move, by
    // the computer exactly when it is to move, and played while the match goes on.
    static std::optional<Session> reprendre(const Partie& reglages,
                                            std::span<const CoupEnregistre> coups,
                                            RefusRejeu* refus = nullptr);
    static std::optional<Session> reprendre(const Partie& reglages,
                                            std::span<const CoupEnregistre> coups, SorteJoueur sud,
                                            SorteJoueur nord, RefusRejeu* refus = nullptr);

    // The match as it stands.
    const Partie& partie() const { return actuelle_; }
    // The settings it was opened with, as reglagesDe gives them.
    const Partie& reglages() const { return reglages_; }
    // Its record, from the opening up to the match as it stands (an undo's moves are not in it).
    std::span<const CoupEnregistre> coups() const { return {record_.data(), n_}; }
    // The match after the first n moves of the history, 0 for its opening; n at most the
    // record's length plus what redo would bring back.
    const Partie& partieApres(std::size_t n) const;
    // Whether the record plays again to the match: false once a match was set by hand (poser).
    bool enregistrable() const { return !libre_; }

    SorteJoueur joueur(bool camp) const { return camp ? sud_ : nord_; }
    // Whether a person at this screen plays camp.
    bool ici(bool camp) const { return joueur(camp) == SorteJoueur::Personne; }
    Attente attente() const;

    // The steps that show the match as it stands: its status line, then its picture. They open
    // a match, and show it again after an undo or a resume.
    Tour montrer() const;

    // The move of the side to move from the pit t, a press on it (colonne -1: on none) or a
    // column chosen: the turn with the move. A person's press here that the rules refuse gives
    // the turn with the refusal and its message, the match unchanged; any other refused move, or
    // one once the match is over, gives none and changes nothing.
    std::optional<Tour> jouer(Trou t);

    // Undo takes back the last move of a person at this screen with every move after it; redo
    // plays them again up to the next such move, until a new move is played.
    bool peutAnnuler() const;
    bool peutRetablir() const;
    bool annuler();
    bool retablir();
    // The length of the record that undo would leave; none when it cannot.
    std::optional<std::size_t> cibleAnnulation() const;
    // The length of the record before the last move of camp, none when it has none: what an undo
    // asked by the player of camp would leave.
    std::optional<std::size_t> avantDernierCoupDe(bool camp) const;
    // Back to the first n moves of the record, with no redo: an undo that both players over the
    // network agreed on. False, nothing changed, when n is not below the record's length.
    bool revenirA(std::size_t n);

    // The side that concedes when a person here concedes: that person's, or with two persons at
    // this screen, the side to move.
    bool campQuiAbandonne() const;
    // Ends the match as conceded by camp; nothing else of it changes. False when it is over.
    bool abandonner(bool camp);

    // Sets a match by hand, as it is, at rest (tools and tests): it becomes the opening of a new
    // history that no record reaches.
    void poser(const Partie& p);

private:
    // One step of the history: the move, and the match once it and its round's end are over.
    struct Pas {
        CoupEnregistre coup;
        Partie apres;
    };

    void garder(const Tour& t);
    void placer(std::size_t n);
    bool faitParUnePersonneIci(std::size_t i) const;

    Partie reglages_;
    Partie ouverture_;
    SorteJoueur sud_ = SorteJoueur::Personne;
    SorteJoueur nord_ = SorteJoueur::Personne;
    std::vector<Pas> pas_;               // the history, redo's tail included
    std::vector<CoupEnregistre> record_; // its moves, kept beside it for coups()
    std::size_t n_ = 0;                  // moves in effect
    Partie actuelle_;                    // the match after them, or as conceded
    bool libre_ = false;
};

} // namespace nolvara
