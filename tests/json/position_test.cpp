// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A position's two rows: written row 1 first, read back, and each fault found where it is, the
// shape before any pit.
#include "json/position.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nolvara {
namespace {

using lecture::Json;

std::string decrire(const std::optional<FauteRangees>& f) {
    if (!f) return "ok";
    return std::to_string(static_cast<int>(f->sorte)) + " " + std::to_string(f->ligne) + "," +
           std::to_string(f->colonne) + " " + std::to_string(f->valeur);
}

std::string faute(FauteRangees::Sorte s, int ligne, int colonne, std::int64_t valeur = 0) {
    return decrire(FauteRangees{s, ligne, colonne, valeur});
}

TEST(Rangees, SEcriventRangee1DAbordEtSeRelisent) {
    T_TableauJeu jeu;
    for (int c = 1; c <= kColonnes; ++c) {
        jeu.Tableau(1, c) = c;
        jeu.Tableau(2, c) = c % 3;
    }
    const Json j = enDeuxRangees<Json>(jeu.Tableau);
    EXPECT_EQ(j.dump(), "[[1,2,3,4,5,6],[1,2,0,1,2,0]]");
    T_Tableau relu;
    EXPECT_EQ(decrire(lireGraines(j, Ecriture::Entiere, relu)), "ok");
    EXPECT_EQ(relu, jeu.Tableau);

    const Json f = enDeuxRangees<Json>(fossesInitiales());
    EXPECT_EQ(f.dump(), "[[2,2,2,2,2,2],[1,1,1,1,1,1]]");
    T_Fosses fosses;
    EXPECT_EQ(decrire(lireProprietaires(f, Ecriture::Entiere, fosses)), "ok");
    EXPECT_EQ(fosses, fossesInitiales());
}

TEST(Rangees, ChaqueFauteASaPlace) {
    using S = FauteRangees::Sorte;
    struct Cas {
        const char* texte;
        Ecriture ecriture;
        std::string attendu;
    } graines[] =
        {
            {"[[4,4,4,4,4,4]]", Ecriture::Entiere, faute(S::Forme, 0, 0)},
            {"{}", Ecriture::Entiere, faute(S::Forme, 0, 0)},
            {"[[4,4,4,4,4,4],[4,4,4,4,4]]", Ecriture::Entiere, faute(S::Forme, 2, 0)},
            // The shape first: a fault in row 1 is not seen while row 2 is short.
            {"[[4,4,-1,4,4,4],[4,4,4,4,4]]", Ecriture::Entiere, faute(S::Forme, 2, 0)},
            {"[[4,4,-1,4,4,4],[4,4,4,4,4,4]]", Ecriture::Entiere, faute(S::Negatif, 1, 3, -1)},
            {"[[4,4,4,4,4,4],[4,4,4,4,4,49]]", Ecriture::Entiere,
             faute(S::TropDeGraines, 2, 6, 49)},
            {"[[4,4,4,4,4,4],[4,4,4,4,4,4.0]]", Ecriture::Entiere, faute(S::PasEntier, 2, 6)},
            {"[[4,4,4,4,4,4],[4,4,4,4,4,4.0]]", Ecriture::Souple, "ok"},
            {"[[4,4,4,4,4,4],[4,4,4,4,4,4.5]]", Ecriture::Souple, faute(S::PasEntier, 2, 6)},
            {"[[8,8,8,8,8,8],[0,0,0,0,0,1]]", Ecriture::Entiere, faute(S::TropEnTout, 0, 0, 49)},
        },
      proprietaires[] = {
          {"[[2,2,2,2,2,2],[1,1,3,1,1,1]]", Ecriture::Entiere, faute(S::CodeInconnu, 2, 3)},
          {"[[2,1,2,2,2,2],[1,1,1,1,1,1]]", Ecriture::Entiere, faute(S::CodeInterdit, 1, 2, 1)},
          {"[[0,2,2,2,2,2],[1,1,1,1,1,2]]", Ecriture::Entiere, faute(S::CodeInterdit, 2, 6, 2)},
          {"[[0,2,2,2,2,2],[1,1,1,1,1,0]]", Ecriture::Entiere, "ok"},
          {"[[0,2,2,2,2,2],[1,1,1,1,1,\"0\"]]", Ecriture::Souple, faute(S::CodeInconnu, 2, 6)},
      };
    for (const Cas& c : graines) {
        T_Tableau t;
        EXPECT_EQ(decrire(lireGraines(Json::parse(c.texte), c.ecriture, t)), c.attendu) << c.texte;
    }
    for (const Cas& c : proprietaires) {
        T_Fosses f;
        EXPECT_EQ(decrire(lireProprietaires(Json::parse(c.texte), c.ecriture, f)), c.attendu)
            << c.texte;
    }
}

} // namespace
} // namespace nolvara
