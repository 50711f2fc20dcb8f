// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json/position.h"

#include "json/champs.h"

namespace nolvara {
namespace {

using lecture::Json;
using Sorte = FauteRangees::Sorte;

// The whole shape first: an array of two rows, each an array of six.
std::optional<FauteRangees> forme(const Json& v) {
    if (!v.is_array() || v.size() != kLignes) return FauteRangees{};
    for (int l = 1; l <= kLignes; ++l) {
        const Json& rangee = v[static_cast<std::size_t>(l - 1)];
        if (!rangee.is_array() || rangee.size() != kColonnes)
            return FauteRangees{Sorte::Forme, l, 0, 0};
    }
    return std::nullopt;
}

std::optional<std::int64_t> entierDe(const Json& v, Ecriture e) {
    return e == Ecriture::Souple ? lecture::entierSatureSouple(v) : lecture::entierSature(v);
}

// Calls lire(ligne, colonne, value) on each pit in order until it finds a fault.
template <class F> std::optional<FauteRangees> parcourir(const Json& v, F&& lire) {
    if (std::optional<FauteRangees> f = forme(v)) return f;
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c)
            if (std::optional<FauteRangees> f =
                    lire(l, c, v[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(c - 1)]))
                return f;
    return std::nullopt;
}

} // namespace

std::optional<FauteRangees> lireGraines(const Json& v, Ecriture e, T_Tableau& t) {
    std::int64_t total = 0;
    std::optional<FauteRangees> f =
        parcourir(v, [&](int l, int c, const Json& x) -> std::optional<FauteRangees> {
            const std::optional<std::int64_t> n = entierDe(x, e);
            if (!n) return FauteRangees{Sorte::PasEntier, l, c, 0};
            if (*n < 0) return FauteRangees{Sorte::Negatif, l, c, *n};
            if (*n > kGrainesTotal) return FauteRangees{Sorte::TropDeGraines, l, c, *n};
            t(l, c) = static_cast<std::int32_t>(*n);
            total += *n;
            return std::nullopt;
        });
    if (!f && total > kGrainesTotal) f = FauteRangees{Sorte::TropEnTout, 0, 0, total};
    return f;
}

std::optional<FauteRangees> lireProprietaires(const Json& v, Ecriture e, T_Fosses& fosses) {
    return parcourir(v, [&](int l, int c, const Json& x) -> std::optional<FauteRangees> {
        const std::optional<std::int64_t> n = entierDe(x, e);
        if (!n || *n < kPersonne || *n > kNord) return FauteRangees{Sorte::CodeInconnu, l, c, 0};
        // Each side owns pits of its home row only: Nord's code in row 1, Sud's in row 2.
        const auto code = static_cast<std::uint8_t>(*n);
        if (code != kPersonne && code != codeDe(l == 2))
            return FauteRangees{Sorte::CodeInterdit, l, c, code};
        fosses(l, c) = code;
        return std::nullopt;
    });
}

} // namespace nolvara
