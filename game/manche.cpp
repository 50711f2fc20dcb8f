// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/manche.h"

#include "game/fenetre.h"
#include "game/globals.h"

#include <algorithm>

namespace nolvara {

std::string texteManche() {
    return "Manche n° " + std::to_string(manche) +
           ", Score : Nord : " + std::to_string(score_nord) +
           ", Sud : " + std::to_string(score_sud);
}

void updateLabelManche() {
    fenetre().texteLabel(texteManche());
}

IssuePartie issuePartie(const T_TableauJeu& jeu) {
    const std::int32_t nbFossesSud = jeu.score_sud / kGrainesParTrou;
    const std::int32_t nbFossesNord = jeu.score_nord / kGrainesParTrou;
    if (nbFossesSud == 0) return IssuePartie::NordParElimination;
    if (nbFossesNord == 0) return IssuePartie::SudParElimination;
    if (nbFossesSud >= kFossesDomination) return IssuePartie::SudParDomination;
    if (nbFossesNord >= kFossesDomination) return IssuePartie::NordParDomination;
    return IssuePartie::Continue;
}

bool finPartie(std::int32_t gagne_, T_TableauJeu jeu) {
    const std::string sud = std::to_string(jeu.score_sud);
    const std::string nord = std::to_string(jeu.score_nord);
    switch (gagne_) {
    case kGagneJ1:
        fenetre().message("Joueur 1 a gagné la manche : " + sud + " contre : " + nord);
        break;
    case kGagneJ2:
        fenetre().message("Joueur 2 a gagné la manche : " + nord + " contre : " + sud);
        break;
    case kEgalite:
        fenetre().message("Egalité dans la manche :  " + sud + " pour Joueur 1 et Joueur 2 ");
        break;
    default:
        break;
    }
    if (gagne_ == kEnCours) return false;

    // Every four seeds captured earn a pit of the home row for the next round, from column 6 down.
    const std::int32_t nbFossesSud = jeu.score_sud / kGrainesParTrou;
    const std::int32_t nbFossesNord = jeu.score_nord / kGrainesParTrou;
    TableauFosses = T_Fosses{};
    for (int i = 1; i <= std::min(nbFossesSud, kFossesMax); ++i) TableauFosses(2, 7 - i) = kSud;
    for (int i = 1; i <= std::min(nbFossesNord, kFossesMax); ++i) TableauFosses(1, 7 - i) = kNord;

    ++manche;
    // The round counts for the side that earned more pits, whatever gagne_ says.
    if (nbFossesSud > nbFossesNord) {
        ++score_sud;
        joueurQuiCommence = true;
    } else if (nbFossesSud < nbFossesNord) {
        ++score_nord;
        joueurQuiCommence = false;
    }
    updateLabelManche();

    const char* fin = nullptr;
    switch (issuePartie(jeu)) {
    case IssuePartie::Continue:
        break;
    case IssuePartie::NordParElimination:
        fin = "Nord a gagné par élimination ! ";
        break;
    case IssuePartie::SudParElimination:
        fin = "Sud a gagné par élimination ! ";
        break;
    case IssuePartie::SudParDomination:
        fin = "Sud a gagné par domination ! ";
        break;
    case IssuePartie::NordParDomination:
        fin = "Nord a gagné par domination ! ";
        break;
    }
    if (fin) {
        fenetre().message(fin);
        fenetre().fermer();
        return true;
    }

    inittableau();
    fenetre().repeindre();
    fenetre().traiterEvenements();
    return false;
}

} // namespace nolvara
