// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/messages.h"

namespace nolvara {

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

std::string texte(const Message& m) {
    const std::string sud = std::to_string(m.sud), nord = std::to_string(m.nord);
    switch (m.sorte) {
    case Message::Sorte::PasUnTrou:
        return "Vous n'avez pas cliqué dans un trou !";
    case Message::Sorte::TrouVide:
        return "Vous ne pouvez pas jouer ici, car il n'y a pas de graine dans le trou !";
    case Message::Sorte::PasAVous:
        return "Vous ne pouvez pas jouer ici, car cette fosse ne vous appartient pas !";
    case Message::Sorte::Infini:
        return "Le joueur jouant de façon infini a perdu !";
    case Message::Sorte::MancheJ1:
        return "Joueur 1 a gagné la manche : " + sud + " contre : " + nord;
    case Message::Sorte::MancheJ2:
        return "Joueur 2 a gagné la manche : " + nord + " contre : " + sud;
    case Message::Sorte::Egalite:
        return "Egalité dans la manche :  " + sud + " pour Joueur 1 et Joueur 2 ";
    case Message::Sorte::NordParElimination:
        return "Nord a gagné par élimination ! ";
    case Message::Sorte::SudParElimination:
        return "Sud a gagné par élimination ! ";
    case Message::Sorte::SudParDomination:
        return "Sud a gagné par domination ! ";
    case Message::Sorte::NordParDomination:
        return "Nord a gagné par domination ! ";
    case Message::Sorte::SudAuxManches:
        return "Sud a gagné la partie : " + sud + (m.sud > 1 ? " manches à " : " manche à ") + nord;
    case Message::Sorte::NordAuxManches:
        break;
    }
    return "Nord a gagné la partie : " + nord + (m.nord > 1 ? " manches à " : " manche à ") + sud;
}

} // namespace nolvara
