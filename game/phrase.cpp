// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase.h"

#include <string_view>

namespace nolvara {

std::string francais(const Phrase& p) {
    using namespace std::string_view_literals;
    const std::string_view source = texteJeu(p.texte).source;
    std::string s;
    // The source is read once. Each token that is replaced moves i past its extra characters.
    // Anything else is copied as it stands, including % followed by a digit beyond nbArguments.
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string_view reste = source.substr(i);
        if (reste.starts_with("%n"sv)) {
            s += std::to_string(p.n);
            ++i;
        } else if (reste.size() > 1 && reste[0] == '%' && reste[1] >= '1' &&
                   static_cast<std::size_t>(reste[1] - '1') < p.nbArguments) {
            s += std::to_string(p.arguments[static_cast<std::size_t>(reste[1] - '1')]);
            ++i;
        } else if (reste.starts_with("(s)"sv)) {
            if (p.n > 1) s += 's';
            i += 2;
        } else {
            s += source[i];
        }
    }
    return s;
}

} // namespace nolvara
