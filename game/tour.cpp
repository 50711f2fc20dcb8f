// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/tour.h"

#include "game/coup.h"
#include "game/manche.h"

namespace nolvara {

void Tour::image(bool patientez) {
    if (images) etapes.push_back({Etape::Sorte::Image, false, patientez, partie, {}});
}

void Tour::image(const T_TableauJeu& jeu, bool patientez, bool graine) {
    if (!images) return;
    Etape e{Etape::Sorte::Image, graine, patientez, partie, {}};
    e.partie.TableauJeu = jeu;
    etapes.push_back(e);
}

void Tour::statut() {
    if (images) etapes.push_back({Etape::Sorte::Statut, false, false, partie, {}});
}

void Tour::message(const Message& m) {
    etapes.push_back({Etape::Sorte::Message, false, false, partie, m});
}

namespace {

// Every seed of a shown move, as a picture followed by the pause.
struct PelliculeTour {
    Tour& t;
    void graine(const T_TableauJeu& jeu) { t.image(jeu, true, true); }
};

// Plays the move of the side to move from (ligne, colonne), shown, and notes it. The rounds's
// end is the caller's.
ResultatCoup jouerMontre(Tour& t, int colonne, int ligne, bool parOrdinateur) {
    Partie& p = t.partie;
    p.dernierCoup = {static_cast<std::int8_t>(ligne), static_cast<std::int8_t>(colonne)};
    PelliculeTour pellicule{t};
    const ResultatCoup r =
        t.images ? jouer(p.TableauFosses, p.joueur, p.TableauJeu, colonne, ligne, true, pellicule)
                 : jouer(p.TableauFosses, p.joueur, p.TableauJeu, colonne, ligne, true);
    // The move's last picture, still while it is carried out; the endless move is reported on it.
    t.image(r.tableau, true, false);
    if (r.infini) t.message({Message::Sorte::Infini});
    p.TableauJeu = r.tableau;
    t.coups.push_back({p.joueur,
                       static_cast<std::uint8_t>(colonne),
                       parOrdinateur,
                       p.manche,
                       r.gagne,
                       r.tableau,
                       0,
                       {}});
    return r;
}

void finirCoup(Tour& t) {
    t.coups.back().fin = t.etapes.size();
    t.coups.back().partie = t.partie;
}

} // namespace

Tour ouvrirPartie(const Partie& reglages, bool images) {
    Tour t(reglages, images);
    Partie& p = t.partie;
    p.TableauJeu = positionInitiale();
    p.TableauFosses = fossesInitiales();
    p.score_nord = p.score_sud = 0;
    p.dernierCoup = {};
    p.issue = IssuePartie::Continue;
    t.statut();
    t.image();
    return t;
}

Tour jouerTour(const Partie& depart, Trou trou, bool parOrdinateur, bool images) {
    Tour t(depart, images);
    Partie& p = t.partie;
    if (finie(p)) return t;

    t.refus = refusDuCoup(p.TableauJeu, p.TableauFosses, p.joueur, trou.colonne, trou.ligne);
    if (t.refus != Refus::Aucun) {
        // The computer's choice is never refused in play: should it be, it says nothing.
        if (!parOrdinateur) t.message(messageDeRefus(t.refus));
        return t;
    }
    if (parOrdinateur) p.colonneCPU = trou.colonne;
    const ResultatCoup r = jouerMontre(t, trou.colonne, trou.ligne, parOrdinateur);
    if (r.joueur_suivant) p.joueur = *r.joueur_suivant;
    if (parOrdinateur) t.image();
    if (finPartie(t, r.gagne, p.TableauJeu)) {
        finirCoup(t);
        return t;
    }
    // A move that ended the round names no next side: the side the round's end recorded opens
    // the new round.
    if (r.gagne != kEnCours) p.joueur = p.joueurQuiCommence;
    if (!parOrdinateur) t.image();
    finirCoup(t);
    t.image();
    return t;
}

} // namespace nolvara
