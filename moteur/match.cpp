// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The match request: the computer plays both sides of a whole match from the opening.
#include "moteur/operations.h"

#include "cpu/choix.h"
#include "game/manche.h"
#include "game/tour.h"
#include "moteur/champs.h"
#include "moteur/json_jeu.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace nolvara::moteur {

static_assert(kManchesPourGagner.max == kManchesPourGagnerMax);

namespace {

// "fin" and "vainqueur" of a match that finPartie ended: by the rules or by its length.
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
    case IssuePartie::SudAuxManches:
        return {"manches", "sud"};
    case IssuePartie::NordAuxManches:
        return {"manches", "nord"};
    case IssuePartie::Continue:
    case IssuePartie::AbandonSud: // nobody concedes here
    case IssuePartie::AbandonNord:
        break;
    }
    throw std::logic_error("fin de partie sans issue");
}

} // namespace

// The turn engine plays the computer on both sides from the opening, "Commencer" checked, one move
// at a time; the limits stop it between two moves.
sortie requeteMatch(const json& requete, const Limites& limites) {
    const Intervalle profondeur = profondeurs(limites.profondeurMatch);
    const auto profSud = static_cast<int>(entier(requete, "profondeur_sud", profondeur));
    const auto profNord = static_cast<int>(entier(requete, "profondeur_nord", profondeur));
    const auto diffSud = static_cast<std::int32_t>(entier(requete, "difficulte_sud", kDifficulte));
    const auto diffNord =
        static_cast<std::int32_t>(entier(requete, "difficulte_nord", kDifficulte));
    const auto graine = static_cast<std::uint32_t>(entier(requete, "graine", kGraine));
    // Without "manches_pour_gagner", the rules' own end alone.
    const auto manchesPourGagner =
        requete.contains("manches_pour_gagner")
            ? static_cast<std::int32_t>(entier(requete, "manches_pour_gagner", kManchesPourGagner))
            : 0;

    std::mt19937 rng(graine);
    Partie reglages;
    reglages.nbJoueurs = 0;
    reglages.manchesPourGagner = manchesPourGagner;
    Partie p = ouvrirPartie(reglages, false).partie;
    std::vector<CoupJoue> joues;
    sortie messages = sortie::array();
    std::int32_t mancheEnCours = 0;
    int coupsManche = 0;
    while (!finie(p)) {
        if (p.manche > 1 && p.manche - 1 >= limites.manchesMax) break;
        if (p.manche != mancheEnCours) {
            mancheEnCours = p.manche;
            coupsManche = 0;
        }
        if (coupsManche >= std::max(1, limites.coupsParMancheMax)) break;
        ++coupsManche;
        Partie q = p;
        q.profondeur = p.joueur ? profSud : profNord;
        q.difficulte = p.joueur ? diffSud : diffNord;
        const std::uint8_t colonne = jouerCPU(q, rng);
        // The side to move always has a move: a round opens with seeds in every pit and owned
        // pits on both sides, and a move names as next side one that can move.
        if (colonne == 0) throw std::logic_error("le camp au trait n'a aucun coup");
        const Tour t = jouerTour(p, trouDe(p.joueur, colonne), true, false);
        joues.insert(joues.end(), t.coups.begin(), t.coups.end());
        for (const Etape& e : t.etapes) messages.push_back(texte(e.message));
        p = t.partie;
    }

    sortie manches = sortie::array();
    sortie coups = sortie::array();
    const auto fermerManche = [&](const CoupJoue& dernier, std::int32_t gagne) {
        sortie m;
        m["manche"] = dernier.manche;
        m["coups"] = std::move(coups);
        m["gagne"] = gagne;
        m["score_sud"] = dernier.apres.score_sud;
        m["score_nord"] = dernier.apres.score_nord;
        manches.push_back(std::move(m));
        coups = sortie::array();
    };
    for (const CoupJoue& c : joues) {
        coups.push_back(sortie{{"joueur", c.camp}, {"colonne", c.colonne}});
        if (c.gagne != kEnCours) fermerManche(c, c.gagne);
    }
    sortie fin = nullptr, vainqueur = nullptr;
    if (finie(p)) {
        const Fin f = finDeMatch(p.issue);
        fin = f.fin;
        vainqueur = f.vainqueur;
    } else if (!joues.empty() && joues.back().gagne != kEnCours) {
        fin = "limite_manches";
    } else {
        if (!joues.empty()) fermerManche(joues.back(), kEnCours);
        fin = "limite_coups";
    }

    sortie s;
    s["manches"] = std::move(manches);
    s["messages"] = std::move(messages);
    s["rounds_nord"] = p.score_nord;
    s["rounds_sud"] = p.score_sud;
    s["fin"] = fin;
    s["vainqueur"] = vainqueur;
    s["label"] = texteManche(p);
    return s;
}

} // namespace nolvara::moteur
