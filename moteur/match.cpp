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

// The turn engine plays the computer on both sides from the opening, "Commencer" checked; the
// limits stop it between two moves, by declining to choose.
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
    const Partie ouverture = ouvrirPartie(reglages, false).partie;

    std::int32_t mancheEnCours = 0;
    int coupsManche = 0;
    const Choix choisir = [&](const Partie& p) -> std::uint8_t {
        if (p.manche > 1 && p.manche - 1 >= limites.manchesMax) return 0;
        if (p.manche != mancheEnCours) {
            mancheEnCours = p.manche;
            coupsManche = 0;
        }
        if (coupsManche >= std::max(1, limites.coupsParMancheMax)) return 0;
        ++coupsManche;
        Partie q = p;
        q.profondeur = p.joueur ? profSud : profNord;
        q.difficulte = p.joueur ? diffSud : diffNord;
        const std::uint8_t colonne = jouerCPU(q, rng);
        // The side to move always has a move: a round opens with seeds in every pit and owned
        // pits on both sides, and a move names as next side one that can move.
        if (colonne == 0) throw std::logic_error("le camp au trait n'a aucun coup");
        return colonne;
    };
    const Tour t = jouerTour(ouverture, std::nullopt, choisir, false);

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
    for (const CoupJoue& c : t.coups) {
        coups.push_back(sortie{{"joueur", c.camp}, {"colonne", c.colonne}});
        if (c.gagne != kEnCours) fermerManche(c, c.gagne);
    }
    sortie fin = nullptr, vainqueur = nullptr;
    if (finie(t.partie)) {
        const Fin f = finDeMatch(t.partie.issue);
        fin = f.fin;
        vainqueur = f.vainqueur;
    } else if (!t.coups.empty() && t.coups.back().gagne != kEnCours) {
        fin = "limite_manches";
    } else {
        if (!t.coups.empty()) fermerManche(t.coups.back(), kEnCours);
        fin = "limite_coups";
    }

    sortie messages = sortie::array();
    for (const Etape& e : t.etapes) messages.push_back(texte(e.message));
    sortie s;
    s["manches"] = std::move(manches);
    s["messages"] = std::move(messages);
    s["rounds_nord"] = t.partie.score_nord;
    s["rounds_sud"] = t.partie.score_sud;
    s["fin"] = fin;
    s["vainqueur"] = vainqueur;
    s["label"] = texteManche(t.partie);
    return s;
}

} // namespace nolvara::moteur
