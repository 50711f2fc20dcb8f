// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A moment as the files write it: UTC, to the second, in ISO 8601's one form
// "2026-12-17T22:13:06Z", from year 1970 to 9999. Without Qt: the formats are read by the tools
// too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nolvara {

inline constexpr std::int64_t kInstantMax = 253'402'300'799; // 9999-12-31T23:59:59Z

// The text of secondes since 1970 UTC; none outside 0 to kInstantMax.
std::optional<std::string> texteInstant(std::int64_t secondes);

// The seconds of a text of exactly that form, every part in its range (the day in its month, a
// leap year's 29 February); none for anything else.
std::optional<std::int64_t> lireInstant(std::string_view texte);

} // namespace nolvara
