// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The match request: the computer plays both sides of a whole match from the opening.
#include "tools/moteur/operations.h"

#include "cpu/choix.h"
#include "game/globals.h"
#include "game/jouer.h"
#include "game/manche.h"
#include "tools/moteur/champs.h"
#include "tools/moteur/isolement.h"
#include "tools/moteur/json_jeu.h"

#include <random>
#include <stdexcept>

namespace nolvara::moteur {
namespace {

// "fin" and "vainqueur" of a match that finPartie ended.
struct Fin {
    const char* fin;
    const char* vainqueur;
};

Fin finDeMatch(IssuePartie issue) {
    switch (issue) {
    case IssuePartie::NordParElimination:
        return {"elimination", "nord"};
    case IssuePartie::SudParElimination:
        return {"elimination", "sud"};
    case IssuePartie::SudParDomination:
        return {"domination", "sud"};
    case IssuePartie::NordParDomination:
        return {"domination", "nord"};
    case IssuePartie::Continue:
        break;
    }
    throw std::logic_error("fin de partie sans issue");
}

} // namespace

// As the board window plays the computer's turns: choose, play the move shown, hand its outcome
// to finPartie; after a round, the side that finPartie recorded opens the next one.
sortie requeteMatch(const json& requete, const Limites& limites) {
    const Intervalle profondeur = profondeurs(limites.profondeurMatch);
    const auto profSud = static_cast<int>(entier(requete, "profondeur_sud", profondeur));
    const auto profNord = static_cast<int>(entier(requete, "profondeur_nord", profondeur));
    const auto diffSud = static_cast<std::int32_t>(entier(requete, "difficulte_sud", kDifficulte));
    const auto diffNord =
        static_cast<std::int32_t>(entier(requete, "difficulte_nord", kDifficulte));
    const auto graine = static_cast<std::uint32_t>(entier(requete, "graine", kGraine));

    Enregistreur fenetre_;
    Isolement isolement(&fenetre_);
    std::mt19937 rng(graine);
    // The board window opening a match, "Commencer" checked.
    TableauJeu = positionInitiale();
    TableauFosses = fossesInitiales();
    score_nord = score_sud = 0;
    colonneCPU = 0;
    manche = 1;
    joueur = true;
    joueurQuiCommence = true;
    feu = false;
    updateLabelManche();

    sortie manches = sortie::array();
    sortie coups = sortie::array();
    sortie fin = nullptr, vainqueur = nullptr;
    int manchesJouees = 0, coupsManche = 0;
    const auto fermerManche = [&](std::int32_t gagne, const T_TableauJeu& finale,
                                  std::int32_t numero) {
        sortie m;
        m["manche"] = numero;
        m["coups"] = std::move(coups);
        m["gagne"] = gagne;
        m["score_sud"] = finale.score_sud;
        m["score_nord"] = finale.score_nord;
        manches.push_back(std::move(m));
        coups = sortie::array();
        coupsManche = 0;
    };
    for (;;) {
        const bool camp = joueur;
        const ValeursCandidats v =
            valeursCandidats(TableauFosses, camp, TableauJeu, camp ? profSud : profNord);
        const std::uint8_t colonne = choisirCoup(v, camp ? diffSud : diffNord, rng);
        // The side to move always has a move: a round opens with seeds in every pit and owned
        // pits on both sides, and a move names as next side one that can move.
        if (colonne == 0) throw std::logic_error("le camp au trait n'a aucun coup");
        colonneCPU = colonne;
        bool suivant = camp, bon = false;
        std::int32_t gagne = kEnCours;
        TableauJeu =
            jouer(camp, TableauJeu, false, colonne, ligneDe(camp), suivant, bon, gagne, true);
        if (!bon) throw std::logic_error("coup de l'ordinateur refusé");
        coups.push_back(sortie{{"joueur", camp}, {"colonne", colonne}});
        ++coupsManche;
        if (gagne == kEnCours) joueur = suivant;

        const T_TableauJeu finale = TableauJeu;
        const std::int32_t numero = manche;
        const bool fini = finPartie(gagne, TableauJeu);
        if (gagne != kEnCours) {
            fermerManche(gagne, finale, numero);
            ++manchesJouees;
            if (fini) {
                const Fin f = finDeMatch(issuePartie(finale));
                fin = f.fin;
                vainqueur = f.vainqueur;
                break;
            }
            joueur = joueurQuiCommence;
            if (manchesJouees >= limites.manchesMax) {
                fin = "limite_manches";
                break;
            }
        } else if (coupsManche >= limites.coupsParMancheMax) {
            fermerManche(kEnCours, finale, numero);
            fin = "limite_coups";
            break;
        }
    }

    sortie s;
    s["manches"] = std::move(manches);
    s["messages"] = fenetre_.messages;
    s["rounds_nord"] = score_nord;
    s["rounds_sud"] = score_sud;
    s["fin"] = fin;
    s["vainqueur"] = vainqueur;
    s["label"] = fenetre_.label ? sortie(*fenetre_.label) : sortie(nullptr);
    return s;
}

} // namespace nolvara::moteur
