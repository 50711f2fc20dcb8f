// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/textes.h"

// Qt Linguist's lupdate finds the texts by Qt's own markers, in any source it is given: the
// windows' translations list this one. No Qt here: the markers only pair a text with its note.
// The plural marker makes lupdate ask the plural forms of the text.
#define QT_TRANSLATE_NOOP3(contexte, source, commentaire)                                          \
    TexteJeu {                                                                                     \
        source, commentaire                                                                        \
    }
// Expands just as the singular marker does. The count for %n is not kept in TexteJeu and must be
// supplied wherever the text is filled in.
#define QT_TRANSLATE_N_NOOP3(contexte, source, commentaire)                                        \
    TexteJeu {                                                                                     \
        source, commentaire                                                                        \
    }

namespace nolvara {

// Each case hands back pointers to string literals, which live for the whole program. The context
// argument is dropped by the macros, and "Jeu" matches kContexteTextes, the context the header
// says Linguist files these texts under.
TexteJeu texteJeu(Texte t) {
    switch (t) {
    case Texte::PasUnTrou:
        return QT_TRANSLATE_NOOP3("Jeu", "Vous n'avez pas cliqué dans un trou !", "");
    case Texte::TrouVide:
        return QT_TRANSLATE_NOOP3(
            "Jeu", "Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !", "");
    case Texte::PasAVous:
        return QT_TRANSLATE_NOOP3(
            "Jeu", "Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !", "");
    case Texte::Infini:
        return QT_TRANSLATE_NOOP3("Jeu", "Le joueur jouant de façon infini a perdu !", "");
    case Texte::MancheJ1:
        return QT_TRANSLATE_NOOP3("Jeu", "Joueur 1 a gagné la manche : %1 contre : %2", "");
    case Texte::MancheJ2:
        return QT_TRANSLATE_NOOP3("Jeu", "Joueur 2 a gagné la manche : %1 contre : %2", "");
    case Texte::Egalite:
        // A single %1 serves both sides, since in a drawn round each side captured the same number
        // of seeds.
        return QT_TRANSLATE_NOOP3("Jeu", "Egalité dans la manche :  %1 pour Joueur 1 et Joueur 2 ",
                                  "a drawn round: the seeds each side captured");
    case Texte::NordParElimination:
        return QT_TRANSLATE_NOOP3("Jeu", "Nord a gagné par élimination ! ", "");
    case Texte::SudParElimination:
        return QT_TRANSLATE_NOOP3("Jeu", "Sud a gagné par élimination ! ", "");
    case Texte::SudParDomination:
        return QT_TRANSLATE_NOOP3("Jeu", "Sud a gagné par domination ! ", "");
    case Texte::NordParDomination:
        return QT_TRANSLATE_NOOP3("Jeu", "Nord a gagné par domination ! ", "");
    case Texte::SudAuxManches:
        // Following the note, %n takes the rounds Sud won, agreeing with "manche(s)", and %1 takes
        // Nord's.
        return QT_TRANSLATE_N_NOOP3(
            "Jeu", "Sud a gagné la partie : %n manche(s) à %1",
            "the end of a match of a set length: rounds won by Sud, then Nord");
    case Texte::NordAuxManches:
        return QT_TRANSLATE_N_NOOP3(
            "Jeu", "Nord a gagné la partie : %n manche(s) à %1",
            "the end of a match of a set length: rounds won by Nord, then Sud");
    case Texte::Statut:
        // %1 is the round number. %2 and %3 are the rounds won by Nord and Sud, in that order.
        return QT_TRANSLATE_NOOP3("Jeu", "Manche n° %1, Score : Nord : %2, Sud : %3",
                                  "rounds won by each side");
    case Texte::Joueur1:
        return QT_TRANSLATE_NOOP3("Jeu", "Joueur1", "drawn on the board, beside the side's store");
    case Texte::Joueur2:
        return QT_TRANSLATE_NOOP3("Jeu", "Joueur2", "drawn on the board, beside the side's store");
    case Texte::TraitJ1:
        return QT_TRANSLATE_NOOP3("Jeu", "A J1 de jouer", "drawn on the board: whose turn it is");
    case Texte::TraitJ2:
        return QT_TRANSLATE_NOOP3("Jeu", "A J2 de jouer", "drawn on the board: whose turn it is");
    // Patientez leaves the switch and takes the shared return below, and so does any value outside
    // the enumeration.
    case Texte::Patientez:
        break;
    }
    return QT_TRANSLATE_NOOP3("Jeu", "Patientez ...", "drawn on the board while a move is shown");
}

} // namespace nolvara

// The markers are this file's alone, a unity build included.
#undef QT_TRANSLATE_NOOP3
#undef QT_TRANSLATE_N_NOOP3
