// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Error codes and errors as GoogleTest prints them in a failure: the number and its French
// reason, the detail and the number; a record in brief.
#pragma once

#include "memoire/enregistrement.h"
#include "memoire/erreur.h"

#include <ostream>
#include <string>

namespace nolvara {

inline void PrintTo(CodeErreur c, std::ostream* os) {
    *os << static_cast<int>(c) << " (" << raisonFrancaise(c) << ")";
}

inline void PrintTo(const Erreur& e, std::ostream* os) {
    PrintTo(e.code, os);
    *os << " « " << e.detail << " » " << e.nombre;
}

inline void PrintTo(const EnregistrementPartie& e, std::ostream* os) {
    *os << e.coups.size() << " coups, issue " << static_cast<int>(e.partie.issue) << ", manche "
        << e.partie.manche << ", fin " << (e.fin ? std::to_string(*e.fin) : "-") << ", analyse "
        << (e.analyse ? std::to_string(e.analyse->valeurs.size()) : "-") << ", réseau "
        << (e.reseau ? e.reseau->partie : "-");
}

} // namespace nolvara
