// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers of play over the network: the protocol's version, the bounds of what a peer may
// send, and the ports. docs/protocol.md gives the same.
#pragma once

#include <cstddef>
#include <cstdint>

namespace nolvara::reseau {

inline constexpr std::int64_t kProtocole = 1;
inline constexpr std::size_t kLigneMax = 4096;        // bytes, the newline included
inline constexpr std::size_t kChaineMax = 64;         // bytes, for every string a message carries
inline constexpr int kImbricationMax = 2;             // a greeting's "reprise" is the deepest value
inline constexpr std::uint64_t kCoupsMax = 1'000'000; // move numbers and record lengths
inline constexpr int kManchesPourGagnerMax = 99;
inline constexpr std::uint16_t kPortDefaut = 47731;  // TCP, where a host waits
inline constexpr std::uint16_t kPortAnnonce = 47732; // UDP, where hosts are announced
inline constexpr std::size_t kAnnonceMax = 512;      // bytes of a discovery datagram

} // namespace nolvara::reseau
