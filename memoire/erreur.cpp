// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/erreur.h"

namespace nolvara {

// Gives the bare reason for a code, without its detail or number; texteFrancais starts from it, so
// a wording changed here changes both texts.
std::string raisonFrancaise(CodeErreur code) {
    using C = CodeErreur;
    // There is no default label: a value outside the enumeration leaves the switch and gets the
    // internal-error wording below.
    switch (code) {
    case C::Inaccessible:
        return "le fichier ne peut pas être lu";
    case C::EcritureImpossible:
        return "le fichier ne peut pas être écrit";
    case C::TropGros:
        return "le fichier est trop gros";
    case C::PasDuJson:
        return "le fichier n'est pas du JSON valide";
    case C::TropImbrique:
        return "le fichier imbrique trop de niveaux de tableaux ou d'objets";
    case C::TropDeValeurs:
        return "le fichier contient trop de valeurs";
    case C::AutreFormat:
        return "ce n'est pas un fichier de Nolvara de cette sorte";
    case C::VersionInconnue:
        return "le fichier vient d'une version de Nolvara que celle-ci ne sait pas lire";
    case C::ChampManquant:
        return "il manque un champ";
    case C::ChampInconnu:
        return "le fichier contient un champ inconnu";
    case C::ChampInvalide:
        return "une valeur est de mauvais type ou hors limites";
    case C::TropDeCoups:
        return "la partie compte trop de coups";
    case C::CoupRefuse:
        return "les règles refusent un coup enregistré";
    case C::MauvaisCamp:
        return "un coup est enregistré pour le camp qui n'avait pas le trait";
    case C::MauvaisJoueur:
        return "un coup est attribué à l'ordinateur au lieu d'une personne, ou l'inverse";
    case C::CoupApresLaFin:
        return "des coups sont enregistrés après la fin de la partie";
    case C::ControleFaux:
        return "les coups enregistrés ne mènent pas à la position enregistrée";
    case C::Terminee:
        return "la partie est terminée";
    // Interne breaks out to share the closing wording with any value that no case names.
    case C::Interne:
        break;
    }
    return "erreur interne du programme";
}

std::string texteFrancais(const Erreur& e) {
    using C = CodeErreur;
    std::string t = raisonFrancaise(e.code);
    // The number is formatted for every code, but only the cases below append it.
    const std::string n = std::to_string(e.nombre);
    // Each code whose number means something puts it in parentheses; TropGros with nombre 200000
    // gives "le fichier est trop gros (au plus 200000 octets)".
    switch (e.code) {
    case C::TropGros:
        t += " (au plus " + n + " octets)";
        break;
    case C::PasDuJson:
        t += " (erreur vers l'octet " + n + ")";
        break;
    case C::TropImbrique:
        t += " (au plus " + n + " niveaux)";
        break;
    case C::TropDeValeurs:
        t += " (au plus " + n + ")";
        break;
    case C::VersionInconnue:
        t += " (version " + n + ")";
        break;
    case C::TropDeCoups:
        t += " (au plus " + n + ")";
        break;
    case C::CoupRefuse:
    case C::MauvaisCamp:
    case C::MauvaisJoueur:
    case C::CoupApresLaFin:
        t += " (coup n° " + n + ")";
        break;
    case C::ChampInvalide:
        // A positive nombre means a move's letter is at fault: detail "/coups" with nombre 12
        // gives "(/coups, coup n° 12)".
        if (e.nombre > 0) {
            t += " (" + e.detail + ", coup n° " + n + ")";
            break;
        }
        // With nombre 0, ChampInvalide shows only its JSON pointer, as the default does.
        [[fallthrough]];
    default:
        // An empty detail, as Terminee is built with, leaves the bare reason.
        if (!e.detail.empty()) t += " (" + e.detail + ")";
        break;
    }
    return t;
}

} // namespace nolvara
