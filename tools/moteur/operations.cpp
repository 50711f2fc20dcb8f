// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers of jouer, coups, finPartie and valeurs; match has a file of its own.
#include "tools/moteur/operations.h"

#include "cpu/minimax.h"
#include "game/globals.h"
#include "game/jouer.h"
#include "game/manche.h"
#include "tools/moteur/champs.h"
#include "tools/moteur/isolement.h"
#include "tools/moteur/json_jeu.h"

namespace nolvara::moteur {

// Every field is read and checked before the move is played, in the order plateau, score_nord,
// score_sud, fosses, joueur, colonne, ligne, recherche. The first faulty field is named, and
// nothing is played.
sortie requeteJouer(const json& requete, const Limites&) {
    const auto jeu = requete.get<T_TableauJeu>();
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    const bool joueur_ = booleen(requete, "joueur");
    const std::int32_t colonne = coordonnee(requete, "colonne");
    const std::int32_t ligne = coordonnee(requete, "ligne");
    const bool recherche = booleen(requete, "recherche");

    // The move is played twice, joueur_suivant holding true before the one and false before the
    // other: where the move does not write it, each keeps its own value.
    bool suivantA = true, suivantB = false, bon = false, bonB = false;
    std::int32_t gagne = kEnCours, gagneB = kEnCours;
    const T_TableauJeu apres =
        jouerMuet(fosses, joueur_, jeu, colonne, ligne, suivantA, bon, gagne, recherche);
    // Only suivantB is used from this second run; its position, bon and gagne are dropped.
    jouerMuet(fosses, joueur_, jeu, colonne, ligne, suivantB, bonB, gagneB, recherche);

    // The answer starts from the position after the move; bon, gagne and joueur_suivant follow it.
    sortie s = apres;
    s["bon"] = bon;
    s["gagne"] = gagne;
    // Null exactly when the two runs disagree, that is, when the move left the flag unwritten: A
    // keeps true and B keeps false.
    s["joueur_suivant"] = suivantA == suivantB ? sortie(suivantA) : sortie(nullptr);
    return s;
}

sortie requeteCoups(const json& requete, const Limites&) {
    const auto jeu = requete.get<T_TableauJeu>();
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    const bool joueur_ = booleen(requete, "joueur");
    sortie s;
    s["coups"] = coupsPossibles(jeu, fosses, joueur_);
    return s;
}

// All fields are validated before the Isolement is set up, so a refused request never touches the
// game globals.
sortie requeteFinPartie(const json& requete, const Limites&) {
    const auto gagne_ = static_cast<std::int32_t>(entier(requete, "gagne", kGagne));
    T_TableauJeu jeu;
    jeu.score_nord = static_cast<std::int32_t>(entier(requete, "score_nord", kScore));
    jeu.score_sud = static_cast<std::int32_t>(entier(requete, "score_sud", kScore));
    const auto manche_ = static_cast<std::int32_t>(entier(requete, "manche", kCompteur));
    const auto roundsNord = static_cast<std::int32_t>(entier(requete, "rounds_nord", kCompteur));
    const auto roundsSud = static_cast<std::int32_t>(entier(requete, "rounds_sud", kCompteur));
    const bool commence = booleen(requete, "joueurQuiCommence");
    // Without "fosses", each side owns its whole row.
    const T_Fosses fosses =
        requete.contains("fosses") ? lireChamp<T_Fosses>(requete, "fosses") : fossesInitiales();

    Enregistreur fenetre_;
    Isolement isolement(&fenetre_);
    // These globals stand for the board window's state when a round ends; finPartie reads them and
    // the answer reports them afterwards.
    TableauJeu = jeu;
    TableauFosses = fosses;
    manche = manche_;
    score_nord = roundsNord;
    score_sud = roundsSud;
    joueurQuiCommence = commence;
    // finPartie takes the captured-seed scores from jeu, while score_nord and score_sud now hold
    // rounds won.
    const bool fini = finPartie(gagne_, jeu);

    // The answer reads the globals while the Isolement is still alive; they are put back only when
    // the function returns.
    sortie s;
    s["messages"] = fenetre_.messages;
    s["fini"] = fini;
    s["fosses"] = TableauFosses;
    s["manche"] = manche;
    s["rounds_nord"] = score_nord;
    s["rounds_sud"] = score_sud;
    s["joueurQuiCommence"] = joueurQuiCommence;
    s["label"] = fenetre_.label ? sortie(*fenetre_.label) : sortie(nullptr);
    return s;
}

sortie requeteValeurs(const json& requete, const Limites& limites) {
    const auto jeu = requete.get<T_TableauJeu>();
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    const bool cpu = booleen(requete, "joueurCPU");
    // The depth must lie in the range profondeurs builds from limites.profondeurValeurs, so a
    // request cannot search deeper than the limit.
    const auto prof =
        static_cast<int>(entier(requete, "profondeur", profondeurs(limites.profondeurValeurs)));
    const ValeursCandidats v = valeursCandidats(fosses, cpu, jeu, prof);
    sortie s;
    s["coups"] = v.coups;
    s["valeurs"] = sortie::array();
    // valeurs[i] belongs to the move at index i of coups, so both arrays have nb_coups entries.
    for (int i = 0; i < v.coups.nb_coups; ++i) s["valeurs"].push_back(v.valeurs[i]);
    return s;
}

} // namespace nolvara::moteur
