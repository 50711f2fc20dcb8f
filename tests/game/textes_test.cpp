// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a match in French, to the letter, blanks and accents included: every message box,
// the status line and the words drawn on the board, with French plurals.
#include "game/manche.h"
#include "game/messages.h"
#include "game/phrase.h"

#include <gtest/gtest.h>

#include <string>

namespace nolvara {
namespace {

using S = Message::Sorte;

TEST(Textes, MessagesALaLettre) {
    const struct {
        Message message;
        const char* attendu;
    } cas[] = {
        {{S::PasUnTrou}, "Vous n'avez pas cliqué dans un trou !"},
        {{S::TrouVide}, "Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !"},
        {{S::PasAVous}, "Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !"},
        {{S::Infini}, "Le joueur jouant de façon infini a perdu !"},
        {{S::MancheJ1, 28, 20}, "Joueur 1 a gagné la manche : 28 contre : 20"},
        {{S::MancheJ2, 20, 28}, "Joueur 2 a gagné la manche : 28 contre : 20"},
        {{S::Egalite, 24, 24}, "Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 "},
        {{S::NordParElimination}, "Nord a gagné par élimination ! "},
        {{S::SudParElimination}, "Sud a gagné par élimination ! "},
        {{S::SudParDomination}, "Sud a gagné par domination ! "},
        {{S::NordParDomination}, "Nord a gagné par domination ! "},
        // French puts 0 and 1 in the singular.
        {{S::SudAuxManches, 1, 0}, "Sud a gagné la partie : 1 manche à 0"},
        {{S::SudAuxManches, 3, 1}, "Sud a gagné la partie : 3 manches à 1"},
        {{S::SudAuxManches, 10, 9}, "Sud a gagné la partie : 10 manches à 9"},
        {{S::NordAuxManches, 0, 1}, "Nord a gagné la partie : 1 manche à 0"},
        {{S::NordAuxManches, 2, 5}, "Nord a gagné la partie : 5 manches à 2"},
        {{S::NordAuxManches, 1, 0}, "Nord a gagné la partie : 0 manche à 1"},
    };
    for (const auto& c : cas) EXPECT_EQ(texte(c.message), c.attendu);
}

TEST(Textes, StatutEtPlateau) {
    Partie p;
    p.manche = 3;
    p.score_nord = 1;
    EXPECT_EQ(francais(phraseManche(p)), "Manche n° 3, Score : Nord : 1, Sud : 0");
    const struct {
        Texte texte;
        const char* attendu;
    } cas[] = {
        {Texte::Joueur1, "Joueur1"},         {Texte::Joueur2, "Joueur2"},
        {Texte::TraitJ1, "A J1 de jouer"},   {Texte::TraitJ2, "A J2 de jouer"},
        {Texte::Patientez, "Patientez ..."},
    };
    for (const auto& c : cas) EXPECT_EQ(francais(c.texte), c.attendu);
}

// Every number has its place: a text filled in keeps no %, and its numbers appear in it.
TEST(Textes, ChaqueNombreASaPlace) {
    for (int i = 0; i <= static_cast<int>(Texte::Patientez); ++i) {
        const Texte t = static_cast<Texte>(i);
        const std::string source = texteJeu(t).source;
        Phrase p(t, {}, source.find("%n") != std::string::npos ? 71 : -1);
        for (std::size_t k = 0; source.find("%" + std::to_string(k + 1)) != std::string::npos; ++k)
            p.arguments.at(p.nbArguments++) = static_cast<std::int32_t>(81 + k);
        const std::string s = francais(p);
        EXPECT_EQ(s.find('%'), std::string::npos) << source;
        EXPECT_EQ(s.find("(s)"), std::string::npos) << source;
        for (std::size_t k = 0; k < p.nbArguments; ++k)
            EXPECT_NE(s.find(std::to_string(p.arguments[k])), std::string::npos) << source;
    }
}

} // namespace
} // namespace nolvara
