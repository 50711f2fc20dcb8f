// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/commun/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long>& compteur() {
    static std::atomic<long> n{0};
    return n;
}

} // namespace

long nolvara::test::allocations() {
    return compteur();
}

void* operator new(std::size_t n) {
    ++compteur();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC 12, once it inlines these into a call site, sees the pointer as coming from operator new
// and not from malloc, which it does here: a false -Wmismatched-new-delete.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
