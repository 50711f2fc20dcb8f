// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/jouer.h"

#include "game/fenetre.h"
#include "game/globals.h"

namespace nolvara {
namespace {

// A shown move: each seed copied into TableauJeu, painted at once and followed by the pause.
struct VueFenetre {
    static void montrer(const T_TableauJeu& r) {
        TableauJeu = r;
        fenetre().repeindre();
        fenetre().traiterEvenements();
    }
    void refus(const char* texte) { fenetre().message(texte); }
    void graine(const T_TableauJeu& r) {
        if (!fenetre().animer()) return;
        montrer(r);
        fenetre().pause(kPauseMs);
    }
    void infini(const T_TableauJeu& r) {
        montrer(r);
        fenetre().message(kMsgInfini);
    }
    void fin(const T_TableauJeu& r) { montrer(r); }
};

} // namespace

T_TableauJeu jouer(bool joueur_, T_TableauJeu tableau_, bool silencieux, std::int32_t colonne,
                   std::int32_t ligne, bool& joueur_suivant, bool& bon, std::int32_t& gagne,
                   bool rechercheJoueurSuivant) {
    feu = true;
    // The ownership cannot change during a move, but a shown move lets events through: work on
    // a copy all the same.
    const T_Fosses fosses = TableauFosses;
    T_TableauJeu r;
    if (silencieux) {
        r = jouerMuet(fosses, joueur_, tableau_, colonne, ligne, joueur_suivant, bon, gagne,
                      rechercheJoueurSuivant);
    } else {
        VueFenetre vue;
        r = detail::semer(vue, fosses, joueur_, tableau_, colonne, ligne, joueur_suivant, bon,
                          gagne, rechercheJoueurSuivant);
    }
    feu = false;
    return r;
}

TCoups coupsPossibles(T_TableauJeu jeu, bool joueur, bool /*rechercheJoueurSuivant*/) {
    feu = false;
    return coupsPossibles(jeu, TableauFosses, joueur);
}

} // namespace nolvara
