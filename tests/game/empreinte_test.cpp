// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/empreinte.h"
#include "game/tour.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nolvara {
namespace {

// FNV-1a over bytes written out by hand, the way another program would compute it.
std::uint64_t fnv(const std::vector<std::uint8_t>& octets) {
    // The standard 64-bit FNV-1a offset basis and prime: each byte is XORed in and then
    // multiplied, wrapping modulo 2^64, so the digest depends on byte order as well as byte
    // values.
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const std::uint8_t o : octets) {
        h ^= o;
        h *= 0x100000001b3u;
    }
    return h;
}

// Appends v least significant byte first, so 0x01020304 becomes 04 03 02 01 and -2, converted to
// uint32, becomes fe ff ff ff.
void ajouter(std::vector<std::uint8_t>& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

TEST(Empreinte, OuvertureOctetParOctet) {
    std::vector<std::uint8_t> o;
    // Expected byte stream for the opening: twelve pits of 4 seeds as 32-bit words, then two zero
    // captured-seed counts, then twelve one-byte owners.
    for (int i = 0; i < 12; ++i) ajouter(o, 4);
    ajouter(o, 0);
    ajouter(o, 0);
    for (int i = 0; i < 6; ++i) o.push_back(2);
    for (int i = 0; i < 6; ++i) o.push_back(1);
    // One byte for the side to move, then the round number 1 and two zero round tallies as 32-bit
    // words: 48 + 8 + 12 + 1 + 12 = 81 bytes.
    o.push_back(1);
    ajouter(o, 1);
    ajouter(o, 0);
    ajouter(o, 0);
    ASSERT_EQ(o.size(), 81u);
    const Partie ouverture = ouvrirPartie(Partie{}, false).partie;
    EXPECT_EQ(empreinte(ouverture), fnv(o));
    // The values the protocol's documents give as their examples.
    EXPECT_EQ(empreinte(ouverture), 0x14816acc6838796fu);
    // Only who moves and who starts change here, yet the digest still differs from the opening's.
    Partie nord;
    nord.joueur = nord.joueurQuiCommence = false;
    EXPECT_EQ(empreinte(ouvrirPartie(nord, false).partie), 0xb9ebbe05ff065cd0u);
    EXPECT_EQ(empreinte(jouerTour(ouverture, Trou{2, 3}, {}, false).partie), 0x2732fd7e41460924u);
}

TEST(Empreinte, NegatifsEtOrdreDesOctets) {
    Partie p;
    p.manche = 0x01020304;
    p.score_sud = -2;
    std::vector<std::uint8_t> o;
    for (int i = 0; i < 12; ++i) ajouter(o, 4);
    ajouter(o, 0);
    ajouter(o, 0);
    for (int i = 0; i < 6; ++i) o.push_back(2);
    for (int i = 0; i < 6; ++i) o.push_back(1);
    o.push_back(1);
    // manche lands before the two round tallies, and score_sud comes after the zero score_nord, so
    // this pins both the field order and the little-endian encoding.
    o.insert(o.end(), {0x04, 0x03, 0x02, 0x01});
    ajouter(o, 0);
    // score_sud = -2 is encoded as its two's-complement 32-bit word.
    o.insert(o.end(), {0xfe, 0xff, 0xff, 0xff});
    EXPECT_EQ(empreinte(p), fnv(o));
}

TEST(Empreinte, SeulsLesChampsDuControleComptent) {
    const Partie base = ouvrirPartie(Partie{}, false).partie;
    using Changement = std::function<void(Partie&)>;
    const std::vector<std::pair<std::string, Changement>> comptent = {
        {"trou (1,1)", [](Partie& p) { p.TableauJeu.Tableau(1, 1) = 5; }},
        {"trou (2,6)", [](Partie& p) { p.TableauJeu.Tableau(2, 6) = 0; }},
        {"deux trous échangés",
         [](Partie& p) {
             p.TableauJeu.Tableau(1, 3) = 7;
             p.TableauJeu.Tableau(2, 3) = 1;
         }},
        {"graines de Nord", [](Partie& p) { p.TableauJeu.score_nord = 4; }},
        {"graines de Sud", [](Partie& p) { p.TableauJeu.score_sud = 4; }},
        {"propriétaire (1,6)", [](Partie& p) { p.TableauFosses(1, 6) = kPersonne; }},
        {"propriétaire (2,1)", [](Partie& p) { p.TableauFosses(2, 1) = kPersonne; }},
        {"camp au trait", [](Partie& p) { p.joueur = false; }},
        {"manche", [](Partie& p) { p.manche = 2; }},
        {"manches de Nord", [](Partie& p) { p.score_nord = 1; }},
        {"manches de Sud", [](Partie& p) { p.score_sud = 1; }},
    };
    const std::uint64_t e = empreinte(base);
    // Each change starts from a fresh copy of base, so one change never leaks into the next case.
    for (const auto& [nom, changer] : comptent) {
        Partie p = base;
        changer(p);
        EXPECT_NE(empreinte(p), e) << nom;
    }
    // Captured seeds are not pits: the same numbers in other places give another digest.
    Partie a = base, b = base;
    // The same value in Nord's or Sud's field must give different digests, so the fields are
    // hashed in place rather than summed.
    a.TableauJeu.score_nord = 4;
    b.TableauJeu.score_sud = 4;
    EXPECT_NE(empreinte(a), empreinte(b));
    Partie c = base, d = base;
    c.score_nord = 1;
    d.score_sud = 1;
    EXPECT_NE(empreinte(c), empreinte(d));

    const std::vector<std::pair<std::string, Changement>> comptentPas = {
        {"dernier coup",
         [](Partie& p) {
             p.dernierCoup = {2, 3};
         }},
        {"colonne de l'ordinateur", [](Partie& p) { p.colonneCPU = 4; }},
        {"qui commence la manche suivante", [](Partie& p) { p.joueurQuiCommence = false; }},
        {"issue", [](Partie& p) { p.issue = IssuePartie::AbandonSud; }},
        {"réglages",
         [](Partie& p) {
             p.nbJoueurs = 1;
             p.joueurCPU = true;
             p.profondeur = 7;
             p.difficulte = 50;
             p.manchesPourGagner = 3;
         }},
    };
    // These fields may change freely without altering the digest: e stays the same.
    for (const auto& [nom, changer] : comptentPas) {
        Partie p = base;
        changer(p);
        EXPECT_EQ(empreinte(p), e) << nom;
    }
}

} // namespace
} // namespace nolvara
