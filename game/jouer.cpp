#include "game/jouer.h"

#include "game/fenetre.h"
#include "game/globals.h"

namespace nolvara {
namespace {

// Pits along the sowing path: index 0..5 is row 2 from column 1 to 6, 6..11 row 1 from column 6
// to 1, and index 11 leads back to 0.
constexpr int indexChemin(int ligne, int colonne) {
    return ligne == 2 ? colonne - 1 : 12 - colonne;
}

struct Chemin {
    std::int32_t trous[12];

    explicit Chemin(const T_Tableau& t) {
        for (int c = 0; c < kColonnes; ++c) {
            trous[c] = t.trous[1][c];
            trous[11 - c] = t.trous[0][c];
        }
    }
    void copierDans(T_Tableau& t) const {
        for (int c = 0; c < kColonnes; ++c) {
            t.trous[1][c] = trous[c];
            t.trous[0][c] = trous[11 - c];
        }
    }
};

// Whether joueur has a pit to play: coupsPossibles without the list.
inline bool peutJouer(const T_TableauJeu& jeu, const T_Fosses& fosses, bool joueur) {
    for (int c = 1; c <= kColonnes; ++c)
        if (coupLegal(jeu, fosses, joueur, c)) return true;
    return false;
}

inline int gagnantParScores(const T_TableauJeu& t) {
    if (t.score_sud == t.score_nord) return kEgalite;
    return t.score_sud > t.score_nord ? kGagneJ1 : kGagneJ2;
}

// Copies the move in progress into TableauJeu and shows it now.
void montrer(const T_TableauJeu& r) {
    TableauJeu = r;
    fenetre().repeindre();
    fenetre().traiterEvenements();
}

// The one move routine. With kMontrer each seed is shown and refusals are reported; without it
// the routine touches nothing but its arguments.
template <bool kMontrer>
T_TableauJeu coup(const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                  std::int32_t colonne, std::int32_t ligne, bool& joueur_suivant, bool& bon,
                  std::int32_t& gagne, bool rechercheJoueurSuivant) {
    T_TableauJeu r = tableau_;
    gagne = kEnCours;
    bon = true;

    const char* refus = nullptr;
    if (colonne < 1 || colonne > kColonnes || ligne < 1 || ligne > kLignes)
        refus = kMsgPasUnTrou;
    else if (r.Tableau(ligne, colonne) == 0)
        refus = kMsgTrouVide;
    else if (fosses(ligne, colonne) != codeDe(joueur_))
        refus = kMsgPasAVous;
    if (refus) {
        if constexpr (kMontrer) fenetre().message(refus);
        bon = false;
        return r;
    }

    // The sowing works on the pits laid out along the path; a shown move copies them back
    // after every seed.
    std::int32_t& score = joueur_ ? r.score_sud : r.score_nord;
    std::int32_t surPlateau = nbGrainesPlateau(r);
    Chemin chemin(r.Tableau);
    std::int32_t* const a = chemin.trous;
    int p = indexChemin(ligne, colonne);
    for (int nb_iterations = 1;; ++nb_iterations) {
        std::int32_t nb_graineCase = a[p];
        a[p] = 0;
        while (nb_graineCase > 0) {
            if (++p == 12) p = 0;
            --nb_graineCase;
            if (++a[p] == kGrainesParTrou) {
                score += kGrainesParTrou;
                a[p] = 0;
                surPlateau -= kGrainesParTrou;
            }
            if constexpr (kMontrer) {
                chemin.copierDans(r.Tableau);
                montrer(r);
                fenetre().pause(kPauseMs);
            }
        }
        if (nb_iterations > kToursMax) {
            chemin.copierDans(r.Tableau);
            gagne = joueur_ ? kGagneJ2 : kGagneJ1;
            if constexpr (kMontrer) {
                montrer(r);
                fenetre().message(kMsgInfini);
            }
            return r;
        }
        if (surPlateau <= kSeuilFin) {
            r.Tableau = T_Tableau{};
            r.score_sud += kSeuilFin;
            gagne = gagnantParScores(r);
            if constexpr (kMontrer) montrer(r);
            return r;
        }
        if (a[p] <= 1) break; // no relay: the last pit was empty, or it was just captured
    }
    chemin.copierDans(r.Tableau);
    if constexpr (kMontrer) montrer(r);

    if (!rechercheJoueurSuivant) return r;
    if (peutJouer(r, fosses, !joueur_))
        joueur_suivant = !joueur_;
    else if (peutJouer(r, fosses, joueur_))
        joueur_suivant = joueur_;
    else
        gagne = gagnantParScores(r); // nobody can move: the seeds left count for nobody
    return r;
}

} // namespace

T_TableauJeu jouerMuet(const T_Fosses& fosses, bool joueur_, const T_TableauJeu& tableau_,
                       std::int32_t colonne, std::int32_t ligne, bool& joueur_suivant, bool& bon,
                       std::int32_t& gagne, bool rechercheJoueurSuivant) {
    return coup<false>(fosses, joueur_, tableau_, colonne, ligne, joueur_suivant, bon, gagne,
                       rechercheJoueurSuivant);
}

T_TableauJeu jouer(bool joueur_, T_TableauJeu tableau_, bool silencieux, std::int32_t colonne,
                   std::int32_t ligne, bool& joueur_suivant, bool& bon, std::int32_t& gagne,
                   bool rechercheJoueurSuivant) {
    feu = true;
    // The ownership cannot change during a move, but a shown move lets events through: work on
    // a copy all the same.
    const T_Fosses fosses = TableauFosses;
    const T_TableauJeu r = silencieux
                               ? coup<false>(fosses, joueur_, tableau_, colonne, ligne,
                                             joueur_suivant, bon, gagne, rechercheJoueurSuivant)
                               : coup<true>(fosses, joueur_, tableau_, colonne, ligne,
                                            joueur_suivant, bon, gagne, rechercheJoueurSuivant);
    feu = false;
    return r;
}

TCoups coupsPossibles(T_TableauJeu jeu, bool joueur, bool /*rechercheJoueurSuivant*/) {
    feu = false;
    return coupsPossibles(jeu, TableauFosses, joueur);
}

} // namespace nolvara
