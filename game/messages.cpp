// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/messages.h"

namespace nolvara {

// Aucun has no message of its own and gets the same one as PasUnTrou.
Message messageDeRefus(Refus r) {
    switch (r) {
    case Refus::TrouVide:
        return {Message::Sorte::TrouVide};
    case Refus::PasAVous:
        return {Message::Sorte::PasAVous};
    case Refus::PasUnTrou:
    case Refus::Aucun:
        break;
    }
    return {Message::Sorte::PasUnTrou};
}

Phrase phrase(const Message& m) {
    using S = Message::Sorte;
    switch (m.sorte) {
    case S::PasUnTrou:
        return {Texte::PasUnTrou};
    case S::TrouVide:
        return {Texte::TrouVide};
    case S::PasAVous:
        return {Texte::PasAVous};
    case S::Infini:
        return {Texte::Infini};
    // The winner's seeds fill %1: Sud's for MancheJ1 and Nord's for MancheJ2. So Nord winning 28
    // to 20 puts 28 in %1 and 20 in %2.
    case S::MancheJ1:
        return {Texte::MancheJ1, {m.sud, m.nord}};
    case S::MancheJ2:
        return {Texte::MancheJ2, {m.nord, m.sud}};
    case S::Egalite:
        // Only Sud's count fills the text of a draw.
        return {Texte::Egalite, {m.sud}};
    case S::NordParElimination:
        return {Texte::NordParElimination};
    case S::SudParElimination:
        return {Texte::SudParElimination};
    case S::SudParDomination:
        return {Texte::SudParDomination};
    case S::NordParDomination:
        return {Texte::NordParDomination};
    case S::SudAuxManches:
        // The loser's rounds fill %1 and the winner's become n, so the plural follows the winner:
        // 3 to 1 gives "3 manches à 1".
        return {Texte::SudAuxManches, {m.nord}, m.sud};
    case S::NordAuxManches:
        break;
    }
    return {Texte::NordAuxManches, {m.sud}, m.nord};
}

std::string texte(const Message& m) {
    return francais(phrase(m));
}

} // namespace nolvara
