// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The lines as written and read: every message round-trips, and hostile lines are refused with
// their reason.
#include "reseau/protocole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nolvara::reseau {
namespace {

// A 32-character lowercase hex identifier. The cases below expect a 31-character copy or one with
// uppercase letters to be refused under "partie".
const std::string kId = "0123456789abcdef0123456789abcdef";

// Turns either outcome of a read into one string, so a failed EXPECT_EQ prints the refusal's code
// and field, or the message written again as a line. Two refusals compare equal only when both
// reason and field match.
std::string lu(const LigneLue& l) {
    if (const auto* r = std::get_if<RefusLigne>(&l))
        return "refus " + std::string(code(r->raison)) + " [" + r->champ + "]";
    return "message " + ligne(std::get<Message>(l));
}

// One message of every kind, with edge values: a move count of zero and of kCoupsMax, fingerprints
// of zero and all ones, and an error reason no Raison has. Each must be written as one line and
// read back equal.
TEST(Protocole, ChaqueMessageSEcritPuisSeRelitPareil) {
    // "raison-de-demain-2" has no Raison code (raisonDuCode returns nullopt for such names), yet
    // it must round-trip as an Erreur. Reading an erreur line therefore does not require a known
    // reason.
    const std::vector<Message> messages = {
        message::Bonjour{"1.0.0", 1, std::nullopt},
        message::Bonjour{"1.0.0", 1, message::Reprise{kId, 12, 0xfedcba9876543210u}},
        message::Ouverture{kId, false, 5, 0, 0x14816acc6838796fu},
        message::Ouverture{kId, true, 99, kCoupsMax, 0},
        message::Coup{1, 1, 0},
        message::Coup{kCoupsMax, 6, ~std::uint64_t{0}},
        message::Annuler{0},
        message::Annuler{41},
        message::ReponseAnnuler{true},
        message::ReponseAnnuler{false},
        message::Abandon{},
        message::Depart{},
        message::Ping{},
        message::Occupe{},
        message::Erreur{"hors-tour"},
        message::Erreur{"raison-de-demain-2"},
    };
    for (const Message& m : messages) {
        const std::string l = ligne(m);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l.back(), '\n');
        // find returns the last index only when no earlier newline exists, so this checks that the
        // single newline is the one at the end.
        EXPECT_EQ(l.find('\n'), l.size() - 1) << l;
        // Strictly under kLigneMax, the newline included.
        EXPECT_LT(l.size(), kLigneMax);
        // The reader takes a line already cut at its newline, so the trailing '\n' is removed
        // before reading.
        const LigneLue r = lireLigne(std::string_view(l).substr(0, l.size() - 1));
        ASSERT_TRUE(std::holds_alternative<Message>(r)) << l << " : " << lu(r);
        // Message equality covers every field, including the optional Reprise and the full 64-bit
        // fingerprints.
        EXPECT_EQ(std::get<Message>(r), m) << l;
    }
}

// The lines as the documents show them, byte for byte.
TEST(Protocole, LignesDesDocuments) {
    // These pin field order and spelling byte for byte. "programme":"nolvara" is written by ligne
    // itself; Bonjour is not given it. "reprise" is left out when the optional is empty.
    EXPECT_EQ(ligne(message::Bonjour{"1.0.0", 1, std::nullopt}),
              R"({"type":"bonjour","programme":"nolvara","version":"1.0.0","protocole":1})"
              "\n");
    // Fingerprints are always 16 lowercase hex digits with leading zeros: 0xff is written as
    // "00000000000000ff".
    EXPECT_EQ(ligne(message::Bonjour{"1.0.0", 1, message::Reprise{kId, 7, 0x00000000000000ffu}}),
              R"({"type":"bonjour","programme":"nolvara","version":"1.0.0","protocole":1,)"
              R"("reprise":{"partie":"0123456789abcdef0123456789abcdef","coups":7,)"
              R"("empreinte":"00000000000000ff"}})"
              "\n");
    EXPECT_EQ(ligne(message::Ouverture{kId, true, 3, 0, 0x14816acc6838796fu}),
              R"({"type":"ouverture","partie":"0123456789abcdef0123456789abcdef","commence":true,)"
              R"("manches_pour_gagner":3,"coups":0,"empreinte":"14816acc6838796f"})"
              "\n");
    // numero 3, colonne 4, and fingerprint 0xa padded to "000000000000000a".
    EXPECT_EQ(ligne(message::Coup{3, 4, 0xa}),
              R"({"type":"coup","numero":3,"colonne":4,"empreinte":"000000000000000a"})"
              "\n");
    EXPECT_EQ(ligne(message::Annuler{2}), R"({"type":"annuler","coups":2})"
                                          "\n");
    EXPECT_EQ(ligne(message::ReponseAnnuler{true}), R"({"type":"reponse_annuler","accepte":true})"
                                                    "\n");
    EXPECT_EQ(ligne(message::Erreur{"silence"}), R"({"type":"erreur","raison":"silence"})"
                                                 "\n");
    // Blanks between the tokens are JSON's own, and read.
    EXPECT_EQ(lireLigne(" { \"type\" : \"ping\" }\r"), LigneLue(message::Ping{}));
}

// Each line must be refused with its exact reason and field. The field stays empty when the line
// fails before a field can be named, as for LigneTropLongue and PasDuJson.
TEST(Protocole, LignesHostiles) {
    const std::string coupDebut = R"({"type":"coup","numero":1,"colonne":)";
    const std::string empreinteOk = R"(,"empreinte":"0000000000000000"})";
    std::string presqueTrop = R"({"type":"ping")";
    // The prefix is 14 bytes, followed by kLigneMax - 16 blanks and "}", giving kLigneMax - 1
    // bytes. That length is checked just below and read as a ping at the end of the test.
    presqueTrop += std::string(kLigneMax - 2 - presqueTrop.size(), ' ') + "}";
    ASSERT_EQ(presqueTrop.size(), kLigneMax - 1);
    // One blank more makes exactly kLigneMax bytes, which must already be refused as too long.
    const std::string trop = presqueTrop + " ";
    std::string profond;
    // 2000 open brackets must come back as PasDuJson. The cases below also refuse "x":[[1]] and
    // "x":{"y":{}} as not JSON, while a "reprise" object one level deep is read.
    for (int i = 0; i < 2000; ++i) profond += "[";
    // 65 bytes, one more than the 64 to which a reported field name is cut (300 'k's are reported
    // as 64). Used to show over-long strings in x, version and raison are invalid.
    const std::string longue(65, 'a');
    struct Cas {
        std::string ligne;
        Raison raison;
        // The field named in the refusal; a field inside reprise is named with a dot, as
        // "reprise.chemin".
        std::string champ;
    };
    const std::vector<Cas> cas = {
        {trop, Raison::LigneTropLongue, ""},
        {std::string(1'000'000, 'x'), Raison::LigneTropLongue, ""},
        {"{\"type\":\"ping\",\"x\":\"\xff\"}", Raison::PasDuJson, ""},
        {"{\"type\":\"ping\",\"x\":\"\xc0\xaf\"}", Raison::PasDuJson, ""},         // overlong '/'
        {"{\"type\":\"ping\",\"x\":\"\xed\xa0\x80\"}", Raison::PasDuJson, ""},     // a surrogate
        {"{\"type\":\"ping\",\"x\":\"\xf4\x90\x80\x80\"}", Raison::PasDuJson, ""}, // > U+10FFFF
        {"{\"type\":\"ping\",\"x\":\"\xe2\x82\"}", Raison::PasDuJson, ""},         // cut short
        {R"({"type":"ping","x":"\ud800"})", Raison::PasDuJson, ""},
        {"", Raison::PasDuJson, ""},
        {"bonjour", Raison::PasDuJson, ""},
        {"{", Raison::PasDuJson, ""},
        {R"({"type":"ping"} {"type":"ping"})", Raison::PasDuJson, ""},
        {R"({"type":"ping"},)", Raison::PasDuJson, ""},
        {std::string("{\"type\":\"ping\"}\0", 16), Raison::PasDuJson, ""},
        {std::string("{\"type\":\"ping\"}\0{\"type\":\"abandon\"}", 35), Raison::PasDuJson, ""},
        {profond, Raison::PasDuJson, ""},
        {R"({"type":"ping","x":[[1]]})", Raison::PasDuJson, ""},
        {R"({"type":"ping","x":{"y":{}}})", Raison::PasDuJson, ""},
        {R"({"type":"ping","type":"ping"})", Raison::PasDuJson, ""},
        {R"({"type":"coup","numero":1,"numero":2,"colonne":1,"empreinte":"0000000000000000"})",
         Raison::PasDuJson, ""},
        {coupDebut + "1e400" + empreinteOk, Raison::PasDuJson, ""},
        {"[]", Raison::MessageInconnu, ""},
        {"3", Raison::MessageInconnu, ""},
        {R"("ping")", Raison::MessageInconnu, ""},
        {"null", Raison::MessageInconnu, ""},
        {"{}", Raison::MessageInconnu, "type"},
        {R"({"type":3})", Raison::MessageInconnu, "type"},
        {R"({"type":null})", Raison::MessageInconnu, "type"},
        {R"({"type":"Ping"})", Raison::MessageInconnu, "type"},
        {R"({"type":"annonce"})", Raison::MessageInconnu, "type"},
        {R"({"type":"fichier","chemin":"/etc/passwd"})", Raison::MessageInconnu, "type"},
        {R"({"type":"ping","x":1})", Raison::MessageInvalide, "x"},
        {R"({"type":"ping","x":")" + longue + R"("})", Raison::MessageInvalide, "x"},
        {R"({"type":"ping",")" + std::string(300, 'k') + R"(":1})", Raison::MessageInvalide,
         std::string(64, 'k')},
        {R"({"type":"ping","\u0001é":1})", Raison::MessageInvalide, "é"},
        {R"({"type":"abandon","camp":"sud"})", Raison::MessageInvalide, "camp"},
        {R"({"type":"coup","colonne":1,"empreinte":"0000000000000000"})", Raison::MessageInvalide,
         "numero"},
        {R"({"type":"coup","numero":1,"empreinte":"0000000000000000"})", Raison::MessageInvalide,
         "colonne"},
        {R"({"type":"coup","numero":1,"colonne":1})", Raison::MessageInvalide, "empreinte"},
        {coupDebut + "0" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "7" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "-1" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "3.0" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "\"3\"" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "true" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "null" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "[3]" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "18446744073709551619" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {coupDebut + "18446744073709551616" + empreinteOk, Raison::MessageInvalide, "colonne"},
        {R"({"type":"coup","numero":0,"colonne":1,"empreinte":"0000000000000000"})",
         Raison::MessageInvalide, "numero"},
        {R"({"type":"coup","numero":1000001,"colonne":1,"empreinte":"0000000000000000"})",
         Raison::MessageInvalide, "numero"},
        {R"({"type":"coup","numero":-0,"colonne":1,"empreinte":"0000000000000000"})",
         Raison::MessageInvalide, "numero"},
        {coupDebut + R"(1,"empreinte":"000000000000000A"})", Raison::MessageInvalide, "empreinte"},
        {coupDebut + R"(1,"empreinte":"000000000000000"})", Raison::MessageInvalide, "empreinte"},
        {coupDebut + R"(1,"empreinte":"00000000000000000"})", Raison::MessageInvalide, "empreinte"},
        {coupDebut + R"(1,"empreinte":"0x00000000000000"})", Raison::MessageInvalide, "empreinte"},
        {coupDebut + R"(1,"empreinte":0})", Raison::MessageInvalide, "empreinte"},
        {R"({"type":"bonjour","programme":"autre","version":"1","protocole":1})",
         Raison::MessageInvalide, "programme"},
        {R"({"type":"bonjour","programme":"nolvara","protocole":1})", Raison::MessageInvalide,
         "version"},
        {R"({"type":"bonjour","programme":"nolvara","version":"","protocole":1})",
         Raison::MessageInvalide, "version"},
        {R"({"type":"bonjour","programme":"nolvara","version":")" + longue + R"(","protocole":1})",
         Raison::MessageInvalide, "version"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1\n","protocole":1})",
         Raison::MessageInvalide, "version"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1"})", Raison::MessageInvalide,
         "protocole"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1","protocole":"1"})",
         Raison::MessageInvalide, "protocole"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1","protocole":1,"reprise":7})",
         Raison::MessageInvalide, "reprise"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1","protocole":1,)"
         R"("reprise":{"partie":"0123456789abcdef0123456789abcde","coups":0,)"
         R"("empreinte":"0000000000000000"}})",
         Raison::MessageInvalide, "reprise.partie"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1","protocole":1,)"
         R"("reprise":{"partie":"0123456789abcdef0123456789abcdef","coups":0,)"
         R"("empreinte":"0000000000000000","chemin":"/tmp"}})",
         Raison::MessageInvalide, "reprise.chemin"},
        {R"({"type":"bonjour","programme":"nolvara","version":"1","protocole":1,)"
         R"("reprise":{"partie":"0123456789abcdef0123456789abcdef",)"
         R"("empreinte":"0000000000000000"}})",
         Raison::MessageInvalide, "reprise.coups"},
        {R"({"type":"ouverture","partie":"0123456789abcdef0123456789abcdef","commence":true,)"
         R"("manches_pour_gagner":100,"coups":0,"empreinte":"0000000000000000"})",
         Raison::MessageInvalide, "manches_pour_gagner"},
        {R"({"type":"ouverture","partie":"0123456789ABCDEF0123456789abcdef","commence":true,)"
         R"("manches_pour_gagner":0,"coups":0,"empreinte":"0000000000000000"})",
         Raison::MessageInvalide, "partie"},
        {R"({"type":"ouverture","partie":"0123456789abcdef0123456789abcdef","commence":1,)"
         R"("manches_pour_gagner":0,"coups":0,"empreinte":"0000000000000000"})",
         Raison::MessageInvalide, "commence"},
        {R"({"type":"annuler","coups":-1})", Raison::MessageInvalide, "coups"},
        {R"({"type":"annuler"})", Raison::MessageInvalide, "coups"},
        {R"({"type":"reponse_annuler","accepte":"oui"})", Raison::MessageInvalide, "accepte"},
        {R"({"type":"erreur","raison":"Hors-Tour"})", Raison::MessageInvalide, "raison"},
        {R"({"type":"erreur","raison":"rm -rf"})", Raison::MessageInvalide, "raison"},
        {R"({"type":"erreur","raison":""})", Raison::MessageInvalide, "raison"},
        {R"({"type":"erreur","raison":")" + longue + R"("})", Raison::MessageInvalide, "raison"},
    };
    // Compared through lu so both sides print readably. Only 200 bytes of the line are shown,
    // since one case is a million bytes long.
    for (const Cas& c : cas) {
        const LigneLue r = lireLigne(c.ligne);
        EXPECT_EQ(lu(r), lu(RefusLigne{c.raison, c.champ})) << c.ligne.substr(0, 200);
    }
    // Just under the limit is read.
    EXPECT_EQ(lireLigne(presqueTrop), LigneLue(message::Ping{}));
}

// A greeting of another version says nothing else that this version could read: only its
// number is, so that it is answered as such.
TEST(Protocole, UnSalutDUneAutreVersion) {
    // A bonjour whose protocole differs from kProtocole still reads as a Bonjour even when its
    // other fields are missing, mistyped or unknown. Examples include a programme of 7, a
    // protocole of -3, and the largest 64-bit unsigned value.
    for (const std::string& l : {
             std::string(R"({"type":"bonjour","protocole":2,"programme":7,"nouveau":[1]})"),
             std::string(R"({"type":"bonjour","protocole":0})"),
             std::string(R"({"type":"bonjour","protocole":-3,"version":"x"})"),
             std::string(R"({"type":"bonjour","protocole":18446744073709551615})"),
         }) {
        const LigneLue r = lireLigne(l);
        ASSERT_TRUE(std::holds_alternative<Message>(r)) << l << " : " << lu(r);
        const auto* b = std::get_if<message::Bonjour>(&std::get<Message>(r));
        ASSERT_NE(b, nullptr) << l;
        // The test only requires that the number read is not kProtocole, not what -3 or the huge
        // value become.
        EXPECT_NE(b->protocole, kProtocole) << l;
    }
}

TEST(Protocole, CodesDesRaisons) {
    // The loop relies on Raison values running without gaps from 0 to Inconnue. Each must map to a
    // code and back, and each code must be accepted as an erreur reason.
    for (int i = 0; i <= static_cast<int>(Raison::Inconnue); ++i) {
        const auto r = static_cast<Raison>(i);
        EXPECT_EQ(raisonDuCode(code(r)), r) << code(r);
        EXPECT_EQ(
            lireLigne(std::string(R"({"type":"erreur","raison":")") + std::string(code(r)) + "\"}"),
            LigneLue(message::Erreur{std::string(code(r))}));
    }
    EXPECT_EQ(raisonDuCode("raison-de-demain"), std::nullopt);
}

TEST(Protocole, Utf8EtNoms) {
    // Valid text may mix ASCII, two-, three- and four-byte characters.
    EXPECT_TRUE(utf8Valide("Sud a gagné, 𝄞 €"));
    // The cases refuse a lone continuation byte, a lead byte with nothing after it, overlong
    // three- and four-byte forms, the lead byte 0xf5, a surrogate, and a code point past U+10FFFF.
    EXPECT_FALSE(utf8Valide("\x80"));
    EXPECT_FALSE(utf8Valide("\xc3"));
    EXPECT_FALSE(utf8Valide("\xe0\x80\xaf"));     // overlong
    EXPECT_FALSE(utf8Valide("\xf0\x80\x80\xaf")); // overlong
    EXPECT_FALSE(utf8Valide("\xf5\x80\x80\x80"));
    EXPECT_FALSE(utf8Valide("\xed\xa0\x80"));     // a surrogate
    EXPECT_FALSE(utf8Valide("\xf4\x90\x80\x80")); // past U+10FFFF

    // Newline, ESC and tab are removed, but the printable "[31m" that followed ESC is kept.
    EXPECT_EQ(nomAffichable("salon\n\x1b[31m\tpc"), "salon[31mpc");
    // An invalid byte is dropped, not replaced.
    EXPECT_EQ(nomAffichable("a\xffz"), "az");
    // Cut on a character's boundary: 33 'é' are 66 bytes.
    std::string e;
    for (int i = 0; i < 33; ++i) e += "é";
    // 33 two-byte characters (66 bytes) come back as 64 bytes, which is 32 whole characters.
    EXPECT_EQ(nomAffichable(e).size(), 64u);
    EXPECT_TRUE(utf8Valide(nomAffichable(e)));
    // Anything after the cut changes nothing.
    EXPECT_EQ(nomAffichable(e + "x"), nomAffichable(e));
}

TEST(Protocole, EmpreintesEtIdentifiants) {
    // Always 16 lowercase digits, zero-padded.
    EXPECT_EQ(enHex(0x14816acc6838796fu), "14816acc6838796f");
    EXPECT_EQ(enHex(0), "0000000000000000");
    EXPECT_EQ(depuisHex("ffffffffffffffff"), ~std::uint64_t{0});
    // depuisHex accepts exactly 16 lowercase digits: uppercase and short strings give nullopt.
    EXPECT_EQ(depuisHex("FFFFFFFFFFFFFFFF"), std::nullopt);
    EXPECT_EQ(depuisHex("fff"), std::nullopt);
    const std::string a = nouvelIdentifiant(), b = nouvelIdentifiant();
    EXPECT_NE(a, b);
    // Each identifier must be kIdentifiantLongueur characters, all lowercase hex.
    for (const std::string& id : {a, b}) {
        ASSERT_EQ(id.size(), kIdentifiantLongueur);
        for (const char c : id) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    }
}

TEST(Protocole, Annonces) {
    const Annonce a{47731, kId, "salon"};
    // An announcement is written without a trailing newline, unlike ligne, and an empty name still
    // round-trips.
    const std::string d = ecrireAnnonce(a);
    EXPECT_EQ(d, R"({"type":"annonce","programme":"nolvara","protocole":1,"port":47731,)"
                 R"("partie":"0123456789abcdef0123456789abcdef","nom":"salon"})");
    EXPECT_EQ(lireAnnonce(d), a);
    EXPECT_EQ(lireAnnonce(ecrireAnnonce({1, kId, ""})), (Annonce{1, kId, ""}));
    // A name too long or with control characters is written as it can be shown.
    EXPECT_EQ(lireAnnonce(ecrireAnnonce({2, kId, std::string(100, 'n') + "\n"}))->nom,
              std::string(64, 'n'));

    const std::string corps = R"("partie":"0123456789abcdef0123456789abcdef","nom":"salon")";
    // Each of these is refused: port 0 or 65536 (port 1 is accepted above), protocol 2, another
    // programme, a type other than annonce, an extra field, a length past kAnnonceMax, a control
    // character in the name, invalid UTF-8, and an empty string.
    for (const std::string& h : {
             std::string(R"({"type":"annonce","programme":"nolvara","protocole":1,"port":0,)") +
                 corps + "}",
             std::string(R"({"type":"annonce","programme":"nolvara","protocole":1,"port":65536,)") +
                 corps + "}",
             std::string(R"({"type":"annonce","programme":"nolvara","protocole":2,"port":1,)") +
                 corps + "}",
             std::string(R"({"type":"annonce","programme":"autre","protocole":1,"port":1,)") +
                 corps + "}",
             std::string(R"({"type":"ping","programme":"nolvara","protocole":1,"port":1,)") +
                 corps + "}",
             std::string(R"({"type":"annonce","programme":"nolvara","protocole":1,"port":1,)") +
                 corps + R"(,"commande":"x"})",
             std::string(R"({"type":"annonce","programme":"nolvara","protocole":1,"port":1,)") +
                 corps + std::string(kAnnonceMax, ' ') + "}",
             std::string(R"({"type":"annonce","programme":"nolvara","protocole":1,"port":1,)") +
                 R"("partie":"0123456789abcdef0123456789abcdef","nom":"\u0007"})",
             std::string("\xff"),
             std::string(),
         })
        EXPECT_EQ(lireAnnonce(h), std::nullopt) << h.substr(0, 200);
}

} // namespace
} // namespace nolvara::reseau
