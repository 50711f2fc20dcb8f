// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers of jouer, coups, finPartie and valeurs; match has a file of its own.
#include "moteur/operations.h"

#include "cpu/minimax.h"
#include "game/manche.h"
#include "moteur/champs.h"
#include "moteur/json_jeu.h"

namespace nolvara::moteur {

sortie requeteJouer(const json& requete, const Limites&) {
    // Goes through from_json(T_TableauJeu), which reads "plateau", "score_nord" and "score_sud"
    // from the request object itself, before any field below.
    const auto jeu = requete.get<T_TableauJeu>();
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    const bool joueur_ = booleen(requete, "joueur");
    // Only made an integer here. A column or row off the board reaches jouer, which refuses the
    // move in its answer rather than as an error.
    const std::int32_t colonne = coordonnee(requete, "colonne");
    const std::int32_t ligne = coordonnee(requete, "ligne");
    const bool recherche = booleen(requete, "recherche");

    // Runs only after every field has been read and checked, since any bad field threw before this
    // line.
    const ResultatCoup r = jouer(fosses, joueur_, jeu, colonne, ligne, recherche);
    // The answer starts as the resulting position (plateau, score_nord, score_sud), and bon, gagne
    // and joueur_suivant follow it in that order, because sortie keeps insertion order.
    sortie s = r.tableau;
    s["bon"] = r.bon();
    s["gagne"] = r.gagne;
    // null when the move names no next side.
    s["joueur_suivant"] = r.joueur_suivant ? sortie(*r.joueur_suivant) : sortie(nullptr);
    return s;
}

sortie requeteCoups(const json& requete, const Limites&) {
    const auto jeu = requete.get<T_TableauJeu>();
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    const bool joueur_ = booleen(requete, "joueur");
    sortie s;
    // TCoups is written by its to_json as an array of the first nb_coups columns.
    s["coups"] = coupsPossibles(jeu, fosses, joueur_);
    return s;
}

sortie requeteFinPartie(const json& requete, const Limites&) {
    const auto gagne_ = static_cast<std::int32_t>(entier(requete, "gagne", kGagne));
    // This request carries no "plateau": only the two scores are taken from it.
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

    Partie p;
    p.TableauJeu = jeu;
    p.TableauFosses = fosses;
    p.manche = manche_;
    p.score_nord = roundsNord;
    p.score_sud = roundsSud;
    p.joueurQuiCommence = commence;
    Tour t(p, false);
    // finPartie works on t, so the answer below reads the match state from t.partie and the
    // messages from t.etapes, not from p.
    const bool fini = finPartie(t, gagne_, jeu);

    sortie messages = sortie::array();
    for (const Etape& e : t.etapes) messages.push_back(texte(e.message));
    sortie s;
    s["messages"] = std::move(messages);
    s["fini"] = fini;
    s["fosses"] = t.partie.TableauFosses;
    s["manche"] = t.partie.manche;
    s["rounds_nord"] = t.partie.score_nord;
    s["rounds_sud"] = t.partie.score_sud;
    s["joueurQuiCommence"] = t.partie.joueurQuiCommence;
    // The status line is written only when a round has ended.
    s["label"] = gagne_ != kEnCours ? sortie(texteManche(t.partie)) : sortie(nullptr);
    return s;
}

sortie requeteValeurs(const json& requete, const Limites& limites) {
    const auto jeu = requete.get<T_TableauJeu>();
    const auto fosses = lireChamp<T_Fosses>(requete, "fosses");
    const bool cpu = booleen(requete, "joueurCPU");
    // The accepted depths come from the caller's limit, so a tighter profondeurValeurs refuses
    // deeper requests.
    const auto prof =
        static_cast<int>(entier(requete, "profondeur", profondeurs(limites.profondeurValeurs)));
    const ValeursCandidats v = valeursCandidats(fosses, cpu, jeu, prof);
    sortie s;
    s["coups"] = v.coups;
    s["valeurs"] = sortie::array();
    // valeurs lines up with coups: entry i is the value of the i-th legal column, and only the
    // first nb_coups entries are meaningful.
    for (int i = 0; i < v.coups.nb_coups; ++i) s["valeurs"].push_back(v.valeurs[i]);
    return s;
}

} // namespace nolvara::moteur
