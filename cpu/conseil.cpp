// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cpu/conseil.h"

#include "cpu/minimax.h"

namespace nolvara {

Conseil conseiller(const T_Fosses& fosses, bool camp, const T_TableauJeu& jeu, int profondeur,
                   const Arret* arret) {
    // The choice at full strength looks at the best value only, which comes out exact.
    const ValeursCandidats v = valeursCandidats(fosses, camp, jeu, profondeur, false, arret);
    Conseil c;
    for (int i = 0; i < v.coups.nb_coups; ++i)
        if (c.colonne == 0 || v.valeurs[i] > c.valeur) {
            c.colonne = v.coups.coups[i];
            c.valeur = v.valeurs[i];
        }
    return c;
}

} // namespace nolvara
