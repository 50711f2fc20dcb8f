// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The message lines: written from a Message, read back to one or refused with a reason.
#include "reseau/protocole.h"

#include "reseau/champs.h"

#include <array>
#include <exception>
#include <utility>

#ifndef NOLVARA_VERSION
#error "NOLVARA_VERSION is set by reseau/CMakeLists.txt"
#endif

namespace nolvara::reseau {
namespace {

using lecture::Json;
using lecture::Objet;

// Both code() and raisonDuCode() scan this table. A Raison added to the enum needs an entry here
// and a larger array size, or code() gives it "inconnue". Inconnue's own entry means the code
// "inconnue" reads back as Raison::Inconnue.
constexpr std::array<std::pair<Raison, std::string_view>, 18> kCodes{{
    {Raison::LigneTropLongue, "ligne-trop-longue"},
    {Raison::PasDuJson, "pas-du-json"},
    {Raison::MessageInconnu, "message-inconnu"},
    {Raison::MessageInvalide, "message-invalide"},
    {Raison::HorsTour, "hors-tour"},
    {Raison::CoupRefuse, "coup-refuse"},
    {Raison::EmpreinteDifferente, "empreinte-differente"},
    {Raison::AnnulationInvalide, "annulation-invalide"},
    {Raison::Flot, "flot"},
    {Raison::PasDeSalut, "pas-de-salut"},
    {Raison::Silence, "silence"},
    {Raison::AutreVersion, "autre-version"},
    {Raison::AutrePartie, "autre-partie"},
    {Raison::Occupe, "occupe"},
    {Raison::Depart, "depart"},
    {Raison::ConnexionPerdue, "connexion-perdue"},
    {Raison::Injoignable, "injoignable"},
    {Raison::Inconnue, "inconnue"},
}};

// A line of a type this program does not know, or that is no message at all.
struct Inconnu {
    // lireMessage throws an Inconnu, and lireLigne catches it and returns refus unchanged.
    RefusLigne refus;
};

// A fault of the reading as the reason that refuses the line.
RefusLigne refusDe(const lecture::Echec& e) {
    using lecture::Faute;
    // A size fault refuses with no field. A field that is missing, unknown, of the wrong type or
    // out of range names that field through nomDuChamp. Every fault of the text itself ends as
    // pas-du-json, as does a Faute no case names, through the return after the switch.
    switch (e.faute) {
    case Faute::TropGros:
        return {Raison::LigneTropLongue, {}};
    case Faute::Manquant:
    case Faute::Inconnu:
    case Faute::MauvaisType:
    case Faute::HorsBornes:
        return {Raison::MessageInvalide, nomDuChamp(e.chemin)};
    case Faute::PasUtf8:
    case Faute::Nul:
    case Faute::Syntaxe:
    case Faute::NombreTropGrand:
    case Faute::TropImbrique:
    case Faute::TropDeValeurs:
    case Faute::CleEnDouble:
        break;
    }
    return {Raison::PasDuJson, {}};
}

// The version is read first. A greeting of another protocol returns straight after it, so its
// other fields are never checked against this version's rules.
message::Bonjour lireBonjour(Objet& c) {
    message::Bonjour b;
    b.protocole = versionDe(c);
    if (b.protocole != kProtocole) return b;
    verifierProgramme(c);
    b.version = chaineDe(c, "version");
    if (const Json* v = c.facultatif("reprise")) {
        // The nested object gets its own path under "reprise", so a fault inside it names a field
        // within reprise. r.fin() closes that object the way c.fin() closes the message.
        Objet r(*v, c.chemin("reprise"));
        message::Reprise reprise;
        reprise.partie = hexDe(r, "partie", kIdentifiantLongueur);
        reprise.coups = r.naturel("coups", 0, kCoupsMax);
        reprise.empreinte = empreinteDe(r, "empreinte");
        r.fin();
        b.reprise = std::move(reprise);
    }
    return b;
}

// Anything that is not an object, or has no string "type", is message-inconnu before any field is
// read. The type key is taken through c.champ first, so c.fin() counts it as read.
Message lireMessage(const Json& j) {
    if (!j.is_object()) throw Inconnu{{Raison::MessageInconnu, {}}};
    const auto t = j.find("type");
    if (t == j.end() || !t->is_string()) throw Inconnu{{Raison::MessageInconnu, "type"}};
    const auto& type = t->get_ref<const std::string&>();
    Objet c(j, "");
    c.champ("type");
    Message m;
    if (type == "bonjour") {
        message::Bonjour b = lireBonjour(c);
        // A greeting of another version returns before c.fin(), so fields this version does not
        // know are not refused; the caller is left with its protocole.
        if (b.protocole != kProtocole) return b;
        m = std::move(b);
    } else if (type == "ouverture") {
        message::Ouverture o;
        o.partie = hexDe(c, "partie", kIdentifiantLongueur);
        o.commence = c.booleen("commence");
        o.manchesPourGagner =
            static_cast<std::int32_t>(c.naturel("manches_pour_gagner", 0, kManchesPourGagnerMax));
        o.coups = c.naturel("coups", 0, kCoupsMax);
        o.empreinte = empreinteDe(c, "empreinte");
        m = std::move(o);
    } else if (type == "coup") {
        message::Coup coup;
        coup.numero = c.naturel("numero", 1, kCoupsMax);
        // A column is only accepted from 1 to 6.
        coup.colonne = static_cast<std::uint8_t>(c.naturel("colonne", 1, 6));
        coup.empreinte = empreinteDe(c, "empreinte");
        m = coup;
    } else if (type == "annuler") {
        m = message::Annuler{c.naturel("coups", 0, kCoupsMax)};
    } else if (type == "reponse_annuler") {
        m = message::ReponseAnnuler{c.booleen("accepte")};
    } else if (type == "abandon") {
        m = message::Abandon{};
    } else if (type == "depart") {
        m = message::Depart{};
    } else if (type == "ping") {
        m = message::Ping{};
    } else if (type == "occupe") {
        m = message::Occupe{};
    } else if (type == "erreur") {
        // The reason may be a code this program does not know, but only lowercase letters, digits
        // and '-' are let through. Any other byte goes to c.refuser with the field "raison".
        const std::string& r = chaineDe(c, "raison");
        for (const char x : r)
            if (!((x >= 'a' && x <= 'z') || (x >= '0' && x <= '9') || x == '-'))
                c.refuser("raison");
        m = message::Erreur{r};
    } else {
        throw Inconnu{{Raison::MessageInconnu, "type"}};
    }
    c.fin();
    return m;
}

// One overload for each alternative of Message, for std::visit. Digests are written with enHex,
// the form empreinteDe reads back. Every greeting carries kProgramme, and "reprise" appears only
// when the greeting has one.
struct Ecrire {
    sortie operator()(const message::Bonjour& b) const {
        sortie j{{"type", "bonjour"},
                 {"programme", kProgramme},
                 {"version", b.version},
                 {"protocole", b.protocole}};
        if (b.reprise)
            j["reprise"] = sortie{{"partie", b.reprise->partie},
                                  {"coups", b.reprise->coups},
                                  {"empreinte", enHex(b.reprise->empreinte)}};
        return j;
    }
    sortie operator()(const message::Ouverture& o) const {
        return {{"type", "ouverture"},    {"partie", o.partie},
                {"commence", o.commence}, {"manches_pour_gagner", o.manchesPourGagner},
                {"coups", o.coups},       {"empreinte", enHex(o.empreinte)}};
    }
    sortie operator()(const message::Coup& c) const {
        return {{"type", "coup"},
                {"numero", c.numero},
                {"colonne", c.colonne},
                {"empreinte", enHex(c.empreinte)}};
    }
    sortie operator()(const message::Annuler& a) const {
        return {{"type", "annuler"}, {"coups", a.coups}};
    }
    sortie operator()(const message::ReponseAnnuler& r) const {
        return {{"type", "reponse_annuler"}, {"accepte", r.accepte}};
    }
    sortie operator()(const message::Abandon&) const { return {{"type", "abandon"}}; }
    sortie operator()(const message::Depart&) const { return {{"type", "depart"}}; }
    sortie operator()(const message::Ping&) const { return {{"type", "ping"}}; }
    sortie operator()(const message::Occupe&) const { return {{"type", "occupe"}}; }
    sortie operator()(const message::Erreur& e) const {
        return {{"type", "erreur"}, {"raison", e.raison}};
    }
};

} // namespace

// A Raison missing from the table gives "inconnue" rather than nothing.
std::string_view code(Raison r) {
    for (const auto& [raison, c] : kCodes)
        if (raison == r) return c;
    return "inconnue";
}

// Only an exact match of a listed code is found; any other string gives nullopt.
std::optional<Raison> raisonDuCode(std::string_view c) {
    for (const auto& [raison, x] : kCodes)
        if (x == c) return raison;
    return std::nullopt;
}

std::string ligne(const Message& m) {
    // The newline added here is the one lireLigne expects to be gone already.
    return enTexte(std::visit(Ecrire{}, m)) + '\n';
}

LigneLue lireLigne(std::string_view l) {
    try {
        // The limit is kLigneMax - 1 because the line arrives without the newline that kLigneMax
        // counts: a full 4096-byte line is 4095 bytes here. A failure returned in j.echec and one
        // thrown as Echec both go through refusDe.
        const lecture::Analyse j = lecture::analyser(l, limitesDuTexte(kLigneMax - 1));
        if (j.echec) return refusDe(*j.echec);
        return lireMessage(j.valeur);
    } catch (const lecture::Echec& e) {
        return refusDe(e);
    } catch (const Inconnu& i) {
        return i.refus;
    } catch (const std::exception&) {
        // Nothing above throws anything else but memory running out: refused all the same.
        return RefusLigne{Raison::PasDuJson, {}};
    }
}

std::string_view versionProgramme() {
    // NOLVARA_VERSION comes from the build; the #error above stops compilation when it is not set.
    return NOLVARA_VERSION;
}

} // namespace nolvara::reseau
