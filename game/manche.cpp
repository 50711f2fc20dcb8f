// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/manche.h"

#include <algorithm>

namespace nolvara {

// The status text's %1, %2 and %3 take the round, then Nord's rounds won, then Sud's.
Phrase phraseManche(const Partie& p) {
    return {Texte::Statut, {p.manche, p.score_nord, p.score_sud}};
}

std::string texteManche(const Partie& p) {
    return francais(phraseManche(p));
}

// Pits earned are captured seeds divided by kGrainesParTrou, rounded down. Elimination is tested
// before domination, so when Sud has no pit Nord wins by elimination even if it holds ten or more.
IssuePartie issuePartie(const T_TableauJeu& jeu) {
    const std::int32_t nbFossesSud = jeu.score_sud / kGrainesParTrou;
    const std::int32_t nbFossesNord = jeu.score_nord / kGrainesParTrou;
    if (nbFossesSud == 0) return IssuePartie::NordParElimination;
    if (nbFossesNord == 0) return IssuePartie::SudParElimination;
    if (nbFossesSud >= kFossesDomination) return IssuePartie::SudParDomination;
    if (nbFossesNord >= kFossesDomination) return IssuePartie::NordParDomination;
    return IssuePartie::Continue;
}

IssuePartie issuePartie(const Partie& p, const T_TableauJeu& jeu) {
    const IssuePartie regles = issuePartie(jeu);
    // The length is looked at only when the rules leave the match going and a length is set; 0 or
    // a negative value leaves the rules' end alone.
    if (regles != IssuePartie::Continue || p.manchesPourGagner <= 0) return regles;
    // A round counts for one side at most: only one can reach the length.
    if (p.score_sud >= p.manchesPourGagner) return IssuePartie::SudAuxManches;
    if (p.score_nord >= p.manchesPourGagner) return IssuePartie::NordAuxManches;
    return IssuePartie::Continue;
}

bool finPartie(Tour& t, std::int32_t gagne_, const T_TableauJeu& jeu) {
    using S = Message::Sorte;
    switch (gagne_) {
    case kGagneJ1:
        t.message({S::MancheJ1, jeu.score_sud, jeu.score_nord});
        break;
    case kGagneJ2:
        t.message({S::MancheJ2, jeu.score_sud, jeu.score_nord});
        break;
    case kEgalite:
        t.message({S::Egalite, jeu.score_sud, jeu.score_nord});
        break;
    default:
        break;
    }
    // The round's message comes first; only kEnCours returns false without changing the match.
    if (gagne_ == kEnCours) return false;

    // Every four seeds captured earn a pit of the home row for the next round, from column 6 down.
    Partie& p = t.partie;
    const std::int32_t nbFossesSud = jeu.score_sud / kGrainesParTrou;
    const std::int32_t nbFossesNord = jeu.score_nord / kGrainesParTrou;
    // Ownership is rebuilt from empty, and earned pits fill the home row from column 6 leftward,
    // capped at kFossesMax. For example, 3 pits for Sud take row 2, columns 6, 5 and 4, and the
    // other pits have no owner.
    p.TableauFosses = T_Fosses{};
    for (int i = 1; i <= std::min(nbFossesSud, kFossesMax); ++i) p.TableauFosses(2, 7 - i) = kSud;
    for (int i = 1; i <= std::min(nbFossesNord, kFossesMax); ++i) p.TableauFosses(1, 7 - i) = kNord;

    // The round number rises even when the pits tie. A tie counts the round for neither side and
    // keeps joueurQuiCommence as it was.
    ++p.manche;
    // The round counts for the side that earned more pits, whatever gagne_ says.
    if (nbFossesSud > nbFossesNord) {
        ++p.score_sud;
        p.joueurQuiCommence = true;
    } else if (nbFossesSud < nbFossesNord) {
        ++p.score_nord;
        p.joueurQuiCommence = false;
    }
    t.statut();

    // The issue is stored before any message, so t.partie holds it whether the match ends or goes
    // on.
    p.issue = issuePartie(p, jeu);
    switch (p.issue) {
    case IssuePartie::Continue:
    case IssuePartie::AbandonSud: // never from a round's end
    case IssuePartie::AbandonNord:
        break;
    case IssuePartie::NordParElimination:
        t.message({S::NordParElimination});
        return true;
    case IssuePartie::SudParElimination:
        t.message({S::SudParElimination});
        return true;
    case IssuePartie::SudParDomination:
        t.message({S::SudParDomination});
        return true;
    case IssuePartie::NordParDomination:
        t.message({S::NordParDomination});
        return true;
    case IssuePartie::SudAuxManches:
        t.message({S::SudAuxManches, p.score_sud, p.score_nord});
        return true;
    case IssuePartie::NordAuxManches:
        t.message({S::NordAuxManches, p.score_sud, p.score_nord});
        return true;
    }

    // This line is reached only when the match goes on. The new round starts from the opening
    // position under the ownership set above; an ended match returns before it and keeps
    // p.TableauJeu as it was.
    p.TableauJeu = positionInitiale();
    t.image();
    return false;
}

} // namespace nolvara
