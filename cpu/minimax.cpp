// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact minimax values by alpha-beta. A candidate is searched with a window that holds every
// value it can have, so the value found is the one the plain minimax gives; pruning, move
// ordering and the transposition table only change how much of the tree is visited. The
// computer's choice, which looks only at the two best values, lets the other candidates stop as
// soon as they are shown to be below the second.
//
// A node's value depends on the pits, the captured-seed difference, the side to move and the
// remaining depth alone: the ownership table and the computer's side are fixed for one search,
// and every round end (few seeds, blocked round) compares the captured fields only through their
// difference. That is the transposition key, packed whole so that no two positions share it.
#include "cpu/minimax.h"

#include "game/coup.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace nolvara {
namespace {

// The value of a round that ended with outcome gagne, for the side joueurCPU.
std::int32_t valeurFinale(std::int32_t gagne, bool joueurCPU) {
    const std::int32_t cpu = codeDe(joueurCPU);
    if (gagne == cpu) return kGain;
    if (gagne == 3 - cpu) return kPerte;
    return kNul;
}

enum Borne : std::uint8_t { kVide, kExacte, kInferieure, kSuperieure };

// 16 bytes, so that the table stays in the core's own cache.
struct Entree {
    std::uint64_t cle1 = 0;
    std::uint64_t cle2 : 26 = 0;
    std::uint64_t generation : 8 = 0; // 0: never written
    std::uint64_t prof : 5 = 0;       // the value and bound hold for this remaining depth only
    std::uint64_t borne : 2 = kVide;
    std::uint64_t meilleur : 3 = 0; // column of the best or refuting move, 0 if none
    std::uint64_t valeur : 16 = 0;  // two's complement

    std::int32_t lireValeur() const {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(valeur));
    }
};
static_assert(sizeof(Entree) == 16);

inline constexpr int kBitsTable = 15;
inline constexpr std::size_t kTailleTable = std::size_t{1} << kBitsTable;

// What the searches of one thread keep: the table, allocated on the thread's first search (later
// searches allocate nothing), and the nodes visited, for the benchmark. Values never depend on
// it: an entry of another search is told apart by its generation.
struct Memoire {
    std::unique_ptr<Entree[]> table{new Entree[kTailleTable]};
    std::uint8_t generation = 0;
    std::uint64_t noeuds = 0;
};
Memoire& memoire() {
    thread_local Memoire m;
    return m;
}

// One search: the fixed context, and the table it shares across its candidates.
class Recherche {
public:
    Recherche(const T_Fosses& fosses, bool joueurCPU, const T_TableauJeu& racine, int prof,
              const Arret* arret = nullptr)
        : fosses_(fosses), cpu_(joueurCPU), memoire_(memoire()), table_(memoire_.table.get()),
          arret_(arret) {
        // Keys pack each pit in 6 bits and the difference in 8, entries the depth in 5: beyond
        // that, search without the table (only hand-made positions come near it).
        const std::int32_t plateau = nbGrainesPlateau(racine);
        const std::int32_t ecart = racine.score_sud - racine.score_nord;
        avecTable_ = plateau <= 63 && std::abs(ecart) + plateau <= 127 && prof >= 0 && prof < 32;
        // Entries of other searches are told apart by their generation; when the count wraps,
        // the table is cleared instead.
        std::uint8_t& g = memoire_.generation;
        if (++g == 0) {
            std::fill(table_, table_ + kTailleTable, Entree{});
            g = 1;
        }
        generation_ = g;
    }

    // The value of jeu, produced by a move with outcome partieFinie, prof moves further down.
    // With plancher, a value at or below it may come back as any bound at or below it.
    std::int32_t valeur(const T_TableauJeu& jeu, int prof, bool est_max, std::int32_t partieFinie,
                        std::int32_t plancher = kDepartMax) {
        if (partieFinie != kEnCours) return valeurFinale(partieFinie);
        // Below jeu every evaluation lies within the seeds on the board of its own, and a drawn
        // round is worth 0: a value outside [bas, haut] can only be a won or lost round, so a
        // search that fails outside that window has found it.
        const std::int32_t ecart = evaluation(jeu, cpu_), plateau = nbGrainesPlateau(jeu);
        const std::int32_t bas = std::min(ecart - plateau, kNul) - 1;
        const std::int32_t haut = std::max(ecart + plateau, kNul) + 1;
        const std::int32_t v = alphabeta(jeu, prof, est_max, std::max(plancher, bas), haut);
        if (v >= haut) return kGain;
        if (v <= bas && plancher < bas) return kPerte;
        return v;
    }

private:
    std::int32_t valeurFinale(std::int32_t gagne) const {
        return nolvara::valeurFinale(gagne, cpu_);
    }

    std::int32_t alphabeta(const T_TableauJeu& jeu, int prof, bool est_max, std::int32_t alpha,
                           std::int32_t beta) {
        // A stopped search unwinds at once; the entries it leaves carry its generation, which no
        // later search reads.
        if (arret_ && arret_->load(std::memory_order_relaxed)) return kNul;
        ++memoire_.noeuds;
        const std::int32_t eval = evaluation(jeu, cpu_);
        if (prof == 0) return eval;
        const bool camp = est_max ? cpu_ : !cpu_;
        const TCoups cp = coupsPossibles(jeu, fosses_, camp);
        if (cp.nb_coups == 0) return eval;

        Entree* e = nullptr;
        std::uint64_t cle1 = 0;
        std::uint32_t cle2 = 0;
        std::uint8_t suggere = 0;
        // Near the leaves the table costs more than it saves.
        if (avecTable_ && prof > 2) {
            cle(jeu, est_max, cle1, cle2);
            e = &table_[index(cle1, cle2)];
            if (e->generation == generation_ && e->cle1 == cle1 && e->cle2 == cle2) {
                // A value from another depth would not be this node's: only the move is reused.
                if (e->prof == static_cast<std::uint64_t>(prof)) {
                    const std::int32_t v = e->lireValeur();
                    if (e->borne == kExacte) return v;
                    if (e->borne == kInferieure && v >= beta) return v;
                    if (e->borne == kSuperieure && v <= alpha) return v;
                }
                suggere = e->meilleur;
            }
        }

        // The move the table remembers goes first, alone: when it refutes, the other children
        // are never played.
        const std::int32_t alpha0 = alpha, beta0 = beta;
        std::int32_t meilleur = est_max ? kDepartMax : kDepartMin;
        std::uint8_t colonne = 0;
        const int ligne = ligneDe(camp);
        auto essayer = [&](std::uint8_t c, const T_TableauJeu& apres, std::int32_t gagne,
                           bool suivant) {
            std::int32_t v;
            if (gagne != kEnCours) {
                v = valeurFinale(gagne);
            } else if (prof == 1) {
                ++memoire_.noeuds; // a leaf, valued here rather than through a call
                v = evaluation(apres, cpu_);
            } else if (colonne == 0) {
                v = alphabeta(apres, prof - 1, suivant == cpu_, alpha, beta);
            } else {
                // After the first child, a null window only asks whether this one does better;
                // when it does, the full window gives its exact value.
                const bool fils = suivant == cpu_;
                if (est_max) {
                    v = alphabeta(apres, prof - 1, fils, alpha, alpha + 1);
                    if (v > alpha && v < beta) v = alphabeta(apres, prof - 1, fils, alpha, beta);
                } else {
                    v = alphabeta(apres, prof - 1, fils, beta - 1, beta);
                    if (v < beta && v > alpha) v = alphabeta(apres, prof - 1, fils, alpha, beta);
                }
            }
            if (est_max ? v > meilleur : v < meilleur) {
                meilleur = v;
                colonne = c;
            }
            if (est_max)
                alpha = std::max(alpha, meilleur);
            else
                beta = std::min(beta, meilleur);
            return alpha >= beta;
        };

        // Plays column c: every column listed is legal, so the refusal needs no look.
        auto jouerColonne = [&](std::uint8_t c, bool& suivant, std::int32_t& gagne) {
            const ResultatCoup r = jouer(fosses_, camp, jeu, c, ligne, true);
            suivant = r.joueur_suivant.value_or(camp);
            gagne = r.gagne;
            return r.tableau;
        };

        bool coupure = false;
        if (suggere != 0) {
            bool suivant;
            std::int32_t gagne;
            const T_TableauJeu apres = jouerColonne(suggere, suivant, gagne);
            coupure = essayer(suggere, apres, gagne, suivant);
        }

        if (!coupure && prof <= 2) {
            // Near the leaves, playing every child only to order them costs more than it saves:
            // play each as it comes, and stop at the first refutation.
            for (int i = 0; i < cp.nb_coups; ++i) {
                if (cp.coups[i] == suggere) continue;
                bool suivant;
                std::int32_t gagne;
                const T_TableauJeu apres = jouerColonne(cp.coups[i], suivant, gagne);
                if (essayer(cp.coups[i], apres, gagne, suivant)) break;
            }
        } else if (!coupure) {
            // The other children in the order of their static values, best for the mover first.
            struct Enfant {
                T_TableauJeu jeu;
                std::int32_t gagne;
                std::int64_t ordre;
                std::uint8_t colonne;
                bool suivant;
            };
            // Raw room for the children: each is built straight from its move, never zeroed first.
            alignas(Enfant) std::byte place[kColonnes * sizeof(Enfant)];
            Enfant* rang[kColonnes];
            int n = 0;
            for (int i = 0; i < cp.nb_coups; ++i) {
                if (cp.coups[i] == suggere) continue;
                bool suivant;
                std::int32_t gagne;
                const T_TableauJeu apres = jouerColonne(cp.coups[i], suivant, gagne);
                Enfant& f =
                    *new (place + n * sizeof(Enfant)) Enfant{apres, gagne, 0, cp.coups[i], suivant};
                const std::int32_t statique =
                    f.gagne != kEnCours ? valeurFinale(f.gagne) : evaluation(f.jeu, cpu_);
                // Captures first, then the columns that refuted most often so far.
                f.ordre = std::int64_t{est_max ? statique : -statique} << 32 |
                          historique_[camp][f.colonne - 1];
                // Insertion by falling order; equal values keep column order.
                int k = n++;
                for (; k > 0 && rang[k - 1]->ordre < f.ordre; --k) rang[k] = rang[k - 1];
                rang[k] = &f;
            }
            for (int i = 0; i < n; ++i) {
                const Enfant& f = *rang[i];
                if (essayer(f.colonne, f.jeu, f.gagne, f.suivant)) break;
            }
        }

        if (colonne != 0 && prof > 1) {
            std::int32_t& h = historique_[camp][colonne - 1];
            h = std::min(h + prof * prof, std::int32_t{1} << 30);
        }
        if (e) {
            e->cle1 = cle1;
            e->cle2 = cle2;
            e->generation = generation_;
            e->valeur = static_cast<std::uint16_t>(static_cast<std::int16_t>(meilleur));
            e->prof = static_cast<std::uint64_t>(prof);
            e->borne = meilleur <= alpha0 ? kSuperieure : meilleur >= beta0 ? kInferieure : kExacte;
            e->meilleur = colonne;
        }
        return meilleur;
    }

    void cle(const T_TableauJeu& jeu, bool est_max, std::uint64_t& cle1,
             std::uint32_t& cle2) const {
        const auto& t = jeu.Tableau.chemin;
        cle1 = 0;
        for (int i = 0; i < 10; ++i) cle1 = cle1 << 6 | static_cast<std::uint64_t>(t[i]);
        cle2 = static_cast<std::uint32_t>(t[10]) << 20 | static_cast<std::uint32_t>(t[11]) << 14 |
               static_cast<std::uint32_t>(jeu.score_sud - jeu.score_nord + 128) << 6 |
               static_cast<std::uint32_t>(est_max);
    }

    static std::size_t index(std::uint64_t cle1, std::uint32_t cle2) {
        std::uint64_t h = cle1 * 0x9E3779B97F4A7C15ull ^ (cle2 + 0x632BE59BD9B4E019ull);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h & (kTailleTable - 1));
    }

    const T_Fosses& fosses_;
    const bool cpu_;
    Memoire& memoire_;
    Entree* const table_;
    const Arret* const arret_;
    std::uint8_t generation_ = 0;
    bool avecTable_ = true;
    std::int32_t historique_[2][kColonnes] = {};
};

} // namespace

std::int32_t valeurMinMax(const T_Fosses& fosses, bool joueurCPU, const T_TableauJeu& jeu, int prof,
                          bool est_max, std::int32_t partieFinie) {
    Recherche r(fosses, joueurCPU, jeu, prof);
    return r.valeur(jeu, prof, est_max, partieFinie);
}

ValeursCandidats valeursCandidats(const T_Fosses& fosses, bool joueurCPU, const T_TableauJeu& jeu,
                                  int profondeur, bool toutes, const Arret* arret) {
    ValeursCandidats v;
    v.coups = coupsPossibles(jeu, fosses, joueurCPU);
    Recherche r(fosses, joueurCPU, jeu, profondeur, arret);
    const int ligne = ligneDe(joueurCPU);
    T_TableauJeu apres[kColonnes];
    bool suivant[kColonnes];
    std::int32_t gagne[kColonnes];
    int ordre[kColonnes];
    const int n = v.coups.nb_coups;
    for (int i = 0; i < n; ++i) {
        const ResultatCoup r = jouer(fosses, joueurCPU, jeu, v.coups.coups[i], ligne, true);
        apres[i] = r.tableau;
        suivant[i] = r.joueur_suivant.value_or(joueurCPU);
        gagne[i] = r.gagne;
        ordre[i] = i;
    }
    if (!toutes) {
        // The likely best first, so that the two best values are known early. (A shallower
        // search orders them better but costs more than it saves on most positions.)
        std::int32_t estimation[kColonnes];
        for (int i = 0; i < n; ++i)
            estimation[i] = gagne[i] != kEnCours ? valeurFinale(gagne[i], joueurCPU)
                                                 : evaluation(apres[i], joueurCPU);
        for (int i = 1; i < n; ++i)
            for (int k = i; k > 0 && estimation[ordre[k - 1]] < estimation[ordre[k]]; --k)
                std::swap(ordre[k - 1], ordre[k]);
    }
    // The two best values found so far; with both known, a candidate below the second only
    // needs to be shown to be below it.
    std::int32_t v1 = kDepartMax, v2 = kDepartMax;
    for (int k = 0; k < n; ++k) {
        const int i = ordre[k];
        const std::int32_t plancher = toutes || v2 == kDepartMax ? kDepartMax : v2 - 1;
        const std::int32_t x =
            r.valeur(apres[i], profondeur, suivant[i] == joueurCPU, gagne[i], plancher);
        v.valeurs[i] = x;
        if (x > v1) {
            v2 = v1;
            v1 = x;
        } else if (x < v1 && x > v2) {
            v2 = x;
        }
    }
    return v;
}

std::uint64_t noeudsVisites() {
    return memoire().noeuds;
}
void remettreNoeuds() {
    memoire().noeuds = 0;
}

} // namespace nolvara
