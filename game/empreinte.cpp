// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/empreinte.h"

namespace nolvara {
namespace {

// Each byte is XORed into h, then h is multiplied by the prime, wrapping modulo 2^64 as unsigned
// arithmetic does, so the order of the calls shapes the digest.
struct Fnv1a {
    std::uint64_t h = 0xcbf29ce484222325u;

    void octet(std::uint8_t o) {
        h ^= o;
        h *= 0x100000001b3u;
    }
    void entier(std::int32_t v) {
        // The value is made unsigned so that shifting a negative one is defined, and its bytes go
        // lowest first whatever the host's byte order: 1 gives 01 00 00 00.
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) octet(static_cast<std::uint8_t>(u >> (8 * i)));
    }
};

} // namespace

std::uint64_t empreinte(const Partie& p) {
    Fnv1a f;
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c) f.entier(p.TableauJeu.Tableau(l, c));
    f.entier(p.TableauJeu.score_nord);
    f.entier(p.TableauJeu.score_sud);
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c) f.octet(p.TableauFosses(l, c));
    f.octet(p.joueur ? 1 : 0);
    f.entier(p.manche);
    f.entier(p.score_nord);
    f.entier(p.score_sud);
    return f.h;
}

} // namespace nolvara
