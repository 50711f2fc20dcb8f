// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The allocations made so far by the test program that links allocations.cpp, which replaces
// operator new to count them.
#pragma once

namespace nolvara::test {

long allocations();

} // namespace nolvara::test
