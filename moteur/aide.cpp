// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moteur/requetes.h"

#include "analyse/analyse.h"

#include <string>
#include <string_view>
#include <utility>

namespace nolvara::moteur {
namespace {

// The text, each number that a check or a limit sets written @name@.
constexpr std::string_view kTexte = R"(nolvara-moteur : le moteur de Nolvara en ligne de commande.

Usage : nolvara-moteur [--help]

Lit une requête JSON par ligne sur l'entrée standard et écrit, pour chacune, une ligne JSON sur
la sortie standard, aussitôt la ligne lue (la sortie est vidée après chaque réponse : un autre
programme peut le piloter requête par requête à travers un tube).

Conventions : les trous se désignent par leur rangée (ligne 1 = Nord, en haut ; ligne 2 = Sud,
en bas) et leur colonne (1 à 6). Un plateau s'écrit [[6 trous de la rangée 1],[6 trous de la
rangée 2]]. Un camp est un booléen : true = Joueur 1 (Sud, code 1, rangée 2), false = Joueur 2
(Nord, code 2, rangée 1). Les propriétaires ("fosses") suivent le même format que le plateau,
avec les codes 0 (personne), 1 (Sud, rangée 2 seulement) et 2 (Nord, rangée 1 seulement).
"gagne" : @en_cours@ la manche continue, @gagne_j1@ Joueur 1 la gagne, @gagne_j2@ Joueur 2 la gagne, @egalite@ égalité.

Requêtes :

  {"op":"jouer","plateau":[[..],[..]],"score_nord":n,"score_sud":s,"fosses":[[..],[..]],
   "joueur":true,"colonne":c,"ligne":l,"recherche":true}
    Joue en silence le coup du camp "joueur" depuis le trou (ligne, colonne) ; "recherche"
    demande de chercher le camp suivant. Réponse :
    {"plateau":..,"score_nord":..,"score_sud":..,"bon":bool,"gagne":g,"joueur_suivant":bool|null}
    "bon" est false quand le coup est refusé (trou hors du plateau, vide, ou pas à ce camp) ;
    "joueur_suivant" vaut null quand le coup ne nomme pas de camp suivant.

  {"op":"coups","plateau":..,"score_nord":n,"score_sud":s,"fosses":..,"joueur":bool}
    Les coups permis du camp. Réponse : {"coups":[colonnes, en ordre croissant]}

  {"op":"finPartie","gagne":g,"score_nord":n,"score_sud":s,"manche":m,"rounds_nord":a,
   "rounds_sud":b,"joueurQuiCommence":bool,"fosses":..}
    La fin de manche sur une position dont les camps ont capturé n (Nord) et s (Sud) graines,
    à la manche m, Nord ayant gagné a manches et Sud b. "fosses" (facultatif) : les
    propriétaires avant l'appel ; sans lui, chaque camp possède toute sa rangée. Réponse :
    {"messages":[textes des boîtes de message, dans l'ordre],"fini":bool,"fosses":..,
     "manche":..,"rounds_nord":..,"rounds_sud":..,"joueurQuiCommence":bool,"label":texte|null}
    "label" est la ligne d'état écrite, ou null quand elle ne l'a pas été (gagne @en_cours@).

  {"op":"valeurs","plateau":..,"score_nord":n,"score_sud":s,"fosses":..,"joueurCPU":bool,
   "profondeur":d}
    Les coups de l'ordinateur jouant le camp "joueurCPU" et la valeur minimax de chacun,
    cherchée à la profondeur d (0 à @profondeur_valeurs@). Réponse : {"coups":[..],"valeurs":[..]}

  {"op":"match","profondeur_sud":d1,"profondeur_nord":d2,"difficulte_sud":p1,
   "difficulte_nord":p2,"graine":g,"manches_pour_gagner":n}
    L'ordinateur joue les deux camps d'une partie entière depuis l'ouverture, chacun à sa
    profondeur (0 à @profondeur_match@) et à sa difficulté (0 à @difficulte@), Sud commençant ; le tirage au sort est
    semé par g (0 à @graine@), si bien qu'une même graine rejoue la même partie. Après la
    première manche, ouvre le camp qui a reçu le plus de trous (à égalité, le même qu'avant).
    "manches_pour_gagner" (facultatif, n de @manches_min@ à @manches_max@) joue la partie en n manches gagnées : elle
    s'arrête aussi après la manche où un camp en atteint n, à moins que l'élimination ou la
    domination ne l'ait arrêtée avant ; sans lui, seules l'élimination et la domination la
    terminent.
    Réponse :
    {"manches":[{"manche":n,"coups":[{"joueur":bool,"colonne":c},..],"gagne":g,
                 "score_sud":..,"score_nord":..},..],
     "messages":[..],"rounds_nord":..,"rounds_sud":..,"fin":..,"vainqueur":"sud"|"nord"|null,
     "label":..}
    "fin" vaut "elimination" ou "domination" ; "manches" quand un camp a atteint les n manches
    gagnées de "manches_pour_gagner" ("vainqueur" est ce camp) ; "limite_manches" quand la partie
    dure encore après @manches@ manches, "limite_coups" quand une manche dure encore après @coups@ coups.

  {"op":"analyse","manches":[..],"profondeur":d,"joueurQuiCommence":bool,
   "manches_pour_gagner":n}
    L'analyse d'une partie entière. "manches" est le champ de ce nom que "match" répond : chaque
    manche avec son numéro, ses coups, "gagne", "score_sud" et "score_nord". Les coups sont
    rejoués depuis l'ouverture, puis chacun est évalué à la profondeur d (@analyse_min@ à @profondeur_analyse@)
    comme "valeurs" l'évalue pour la position d'avant le coup, "joueurCPU" étant le camp qui l'a
    joué. "joueurQuiCommence" (facultatif, true par défaut) est le camp qui ouvre la partie ;
    "manches_pour_gagner" (facultatif) se lit comme pour "match". Une partie qui ne se rejoue pas
    (un coup que la règle refuse, joué par le camp qui n'avait pas le trait ou après la fin de la
    partie) est refusée par un message qui nomme la manche et le coup fautifs ; de même quand le
    numéro d'une manche, son "gagne" ou ses scores contredisent le rejeu. Réponse :
    {"coups":[{"manche":m,"numero":n,"joueur":bool,"colonne":c,"coups":[..],"valeurs":[..],
               "valeur":v,"meilleure":b,"perte":p,"marque":..},..],
     "resume":{"sud":{"coups":..,"imprecisions":..,"erreurs":..,"gaffes":..,"perte_moyenne":..},
               "nord":{..}}}
    "numero" compte les coups de la partie depuis 1 ; "coups" et "valeurs" sont ce que "valeurs"
    répond pour la position d'avant le coup ; "valeur" est la valeur de la colonne jouée et
    "meilleure" la plus grande. La perte p est b - v en graines, une manche vue gagnée (@gain@)
    comptant pour @ecart@ graines d'avance et une manche vue perdue (@perte@) pour @ecart@ de retard :
    p = s(b) - s(v), où s ramène une valeur entre -@ecart@ et @ecart@. "marque" vaut "imprecision" (?!)
    pour une perte de @imprecision@ ou plus, "erreur" (?) pour @erreur@ ou plus, "gaffe" (??) pour @gaffe@ ou plus,
    null en dessous. Le résumé donne pour chaque camp le nombre de ses coups, de chaque marque,
    et sa perte moyenne.

Bornes : un trou tient de 0 à @graines_trou@ graines et le plateau @graines_plateau@ au plus ; un score de graines
capturées va de 0 à @score@ ; manche et manches gagnées de 0 à @compteur@. Une ligne fait @mio@ Mio au
plus, n'imbrique pas plus de @imbrication@ niveaux et ne compte pas plus de @valeurs@ valeurs JSON (chaque
coup d'"analyse" en compte 3) ; les champs inconnus sont ignorés. Un nombre entier peut s'écrire 3, 3.0 ou 3e0. Une colonne ou une
rangée hors du plateau n'est pas une erreur pour "jouer" : le coup est refusé ("bon" false).

Erreurs : une ligne qu'on ne peut servir (JSON invalide, champ manquant, de mauvais type ou
hors bornes) reçoit {"erreur":"<message nommant le champ>"} et rien n'en est appliqué ; le
moteur passe à la ligne suivante.

Code de sortie : 0 quand toutes les lignes ont été servies, 1 quand au moins une a reçu une
erreur, 2 pour un argument inattendu, 3 quand l'entrée standard ne peut pas être lue ou la
sortie standard ne peut pas être écrite (disque plein, tube dont le lecteur est parti alors que
SIGPIPE est ignoré) : le moteur s'arrête alors aussitôt, sans lire plus loin, et le dit sur la
sortie d'erreur. Un tube dont le lecteur est parti le termine par SIGPIPE, comme tout filtre,
quand ce signal n'est pas ignoré.
)";

} // namespace

std::string aide(const Limites& limites) {
    // Every range starts at 0 but that of "gagne", whose codes are listed one by one, and those of
    // "manches_pour_gagner" and of the analysis's depth.
    const std::pair<std::string_view, std::int64_t> nombres[] = {
        {"@en_cours@", kEnCours},
        {"@gagne_j1@", kGagneJ1},
        {"@gagne_j2@", kGagneJ2},
        {"@egalite@", kEgalite},
        {"@profondeur_valeurs@", profondeurs(limites.profondeurValeurs).max},
        {"@profondeur_match@", profondeurs(limites.profondeurMatch).max},
        {"@difficulte@", kDifficulte.max},
        {"@graine@", kGraine.max},
        {"@manches_min@", kManchesPourGagner.min},
        {"@manches_max@", kManchesPourGagner.max},
        {"@manches@", limites.manchesMax},
        {"@coups@", limites.coupsParMancheMax},
        {"@analyse_min@", kProfondeurAnalyseMin},
        {"@profondeur_analyse@", limites.profondeurAnalyse},
        {"@gain@", kGain},
        {"@perte@", kPerte},
        {"@ecart@", kEcartManche},
        {"@imprecision@", kSeuilImprecision},
        {"@erreur@", kSeuilErreur},
        {"@gaffe@", kSeuilGaffe},
        {"@graines_trou@", kGrainesTrou.max},
        {"@graines_plateau@", kGrainesPlateauMax},
        {"@score@", kScore.max},
        {"@compteur@", kCompteur.max},
        {"@mio@", static_cast<std::int64_t>(kLigneMax >> 20)},
        {"@imbrication@", kImbricationMax},
        {"@valeurs@", static_cast<std::int64_t>(kValeursMax)},
    };
    std::string texte(kTexte);
    for (const auto& [nom, valeur] : nombres)
        for (std::size_t i = texte.find(nom); i != std::string::npos; i = texte.find(nom, i))
            texte.replace(i, nom.size(), std::to_string(valeur));
    return texte;
}

} // namespace nolvara::moteur
