// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Error codes as GoogleTest prints them in a failure: the number and its French reason.
#pragma once

#include "memoire/erreur.h"

#include <ostream>

namespace nolvara {

inline void PrintTo(CodeErreur c, std::ostream* os) {
    *os << static_cast<int>(c) << " (" << raisonFrancaise(c) << ")";
}

} // namespace nolvara
