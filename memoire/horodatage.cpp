// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/horodatage.h"

#include <cstdio>

namespace nolvara {
namespace {

// Seconds in one day; instants are split into whole days since 1970 and the seconds within the
// day.
constexpr std::int64_t kJour = 86'400;

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
constexpr bool bissextile(std::int64_t a) {
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

// Requires m from 1 to 12. lireInstant checks the month before its call here reaches this, so the
// table is never indexed out of range.
constexpr int joursDuMois(std::int64_t a, int m) {
    constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && bissextile(a) ? 29 : jours[m - 1];
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil), and back.
constexpr std::int64_t joursDepuis1970(std::int64_t a, int m, int j) {
    // Counts the year from March, so 29 February is the last day of the shifted year. January 2000
    // counts as year 1999.
    a -= m <= 2;
    // Splits into 400-year eras of 146'097 days each. The era is rounded down for negative years
    // too.
    const std::int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const std::int64_t ae = a - ere * 400;
    const std::int64_t aj = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + j - 1;
    const std::int64_t ej = ae * 365 + ae / 4 - ae / 100 + aj;
    // Traced for 2000-03-01: ere 5, ae 0, aj 0, ej 0, so 5 × 146'097 − 719'468 = 11'017, as
    // checked below.
    return ere * 146'097 + ej - 719'468;
}

struct Date {
    std::int64_t annee;
    int mois, jour;
};

// The inverse of joursDepuis1970. Traced for 11'016: ere 4, ej 146'096, ae 399, aj 365, mp 11,
// which gives day 29, month 2, year 399 + 1600 + 1 = 2000.
constexpr Date dateDe(std::int64_t jours) {
    jours += 719'468;
    const std::int64_t ere = (jours >= 0 ? jours : jours - 146'096) / 146'097;
    const std::int64_t ej = jours - ere * 146'097;
    const std::int64_t ae = (ej - ej / 1460 + ej / 36'524 - ej / 146'096) / 365;
    const std::int64_t aj = ej - (365 * ae + ae / 4 - ae / 100);
    const std::int64_t mp = (5 * aj + 2) / 153;
    const int jour = static_cast<int>(aj - (153 * mp + 2) / 5 + 1);
    const int mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {ae + ere * 400 + (mois <= 2), mois, jour};
}

static_assert(joursDepuis1970(1970, 1, 1) == 0);
static_assert(joursDepuis1970(2000, 3, 1) == 11'017);
static_assert(dateDe(11'016).mois == 2 && dateDe(11'016).jour == 29);

// The number written by the n digits at debut of t; none unless they are all digits.
std::optional<int> chiffres(std::string_view t, std::size_t debut, std::size_t n) {
    // Safe from overflow here because it is called with at most four digits. The caller must
    // ensure debut + n does not pass t.size().
    int v = 0;
    for (std::size_t i = debut; i < debut + n; ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        v = v * 10 + (t[i] - '0');
    }
    return v;
}

} // namespace

std::optional<std::string> texteInstant(std::int64_t secondes) {
    // Keeping within kInstantMax keeps the year at four digits, so the text is always exactly 20
    // characters.
    if (secondes < 0 || secondes > kInstantMax) return std::nullopt;
    const Date d = dateDe(secondes / kJour);
    const std::int64_t s = secondes % kJour;
    // Holds 20 characters plus the terminating NUL that snprintf writes. The NUL is left out of
    // the returned string.
    char t[21];
    std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02dZ", static_cast<int>(d.annee), d.mois,
                  d.jour, static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return std::string(t, 20);
}

std::optional<std::int64_t> lireInstant(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SSZ
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    const std::optional<int> a = chiffres(t, 0, 4), m = chiffres(t, 5, 2), j = chiffres(t, 8, 2),
                             h = chiffres(t, 11, 2), mi = chiffres(t, 14, 2),
                             s = chiffres(t, 17, 2);
    if (!a || !m || !j || !h || !mi || !s) return std::nullopt;
    // The month range is tested before joursDuMois is called, and the || chain stops there. A year
    // below 1970 is refused; four digits already cap it at 9999, so the result never exceeds
    // kInstantMax.
    if (*a < 1970 || *m < 1 || *m > 12 || *j < 1 || *j > joursDuMois(*a, *m) || *h > 23 ||
        *mi > 59 || *s > 59)
        return std::nullopt;
    return joursDepuis1970(*a, *m, *j) * kJour + *h * 3600 + *mi * 60 + *s;
}

} // namespace nolvara
