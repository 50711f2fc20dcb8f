// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/statistiques.h"

#include "game/manche.h"
#include "memoire/lecture_json.h"
#include "memoire/sauvegarde.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nolvara {
namespace {

using fichier::echouer;
using fichier::Json;
using lecture::Objet;

// The format name written at the root of the text; the same constant is passed to fichier::racine
// on reading, so the two cannot drift apart.
constexpr const char* kFormatStatistiques = "nolvara-statistiques";
// Each opponent the settings window can give, in matches of each length it offers.
constexpr std::size_t kAdversairesMax =
    (kProfondeurReglageMax * 101 + 2) * std::size(kLongueursDePartie);
// Ten values for each opponent at most.
constexpr fichier::Limites kLimitesStatistiques{kTailleStatistiquesMax, 6,
                                                12 * kAdversairesMax + 100};

using sortie = nlohmann::ordered_json;

// The counts of a Bilan, in the order they are written.
constexpr std::array<std::pair<const char*, std::int64_t Bilan::*>, 5> kComptes = {{
    {"parties_gagnees", &Bilan::partiesGagnees},
    {"parties_perdues", &Bilan::partiesPerdues},
    {"manches_gagnees", &Bilan::manchesGagnees},
    {"manches_perdues", &Bilan::manchesPerdues},
    {"manches_nulles", &Bilan::manchesNulles},
}};

// Adds n to a count that saturates at kCompteMax. n is first clamped to 0..kCompteMax, so a
// negative n adds nothing, and the sum is at most 2'000'000'000'000, which cannot overflow. For
// example, 999'999'999'999 plus 5 gives 1'000'000'000'000.
void ajouter(std::int64_t& compte, std::int64_t n) {
    compte = std::min(kCompteMax, compte + std::clamp<std::int64_t>(n, 0, kCompteMax));
}

// Reads one entry of "adversaires" into its key and its counts, naming the entry's path in any
// refusal. The version decides whether the match length must be present.
std::pair<Adversaire, Bilan> lireAdversaire(const Json& v, const std::string& chemin,
                                            std::int64_t version) {
    Objet o(v, chemin);
    const Json& sorte = o.champ("adversaire");
    Adversaire a;
    // Only "ordinateur" carries a depth and a difficulty. "personne" keeps the default Adversaire,
    // and any other value is refused.
    if (sorte == "ordinateur") {
        a.ordinateur = true;
        a.profondeur = static_cast<std::int32_t>(o.entier("profondeur", 1, kProfondeurReglageMax));
        a.difficulte = static_cast<std::int32_t>(o.entier("difficulte", 0, 100));
    } else if (sorte == "reseau") {
        a.reseau = true;
    } else if (sorte != "personne") {
        echouer(CodeErreur::ChampInvalide, o.chemin("adversaire"));
    }
    // A version 1 entry leaves manchesPourGagner at 0, meaning played to the rules' end. From
    // version 2 the length must also be one of kLongueursDePartie, not just in range.
    if (version >= 2) {
        a.manchesPourGagner =
            static_cast<std::int32_t>(o.entier("manches_pour_gagner", 0, kManchesPourGagnerMax));
        if (std::find(std::begin(kLongueursDePartie), std::end(kLongueursDePartie),
                      a.manchesPourGagner) == std::end(kLongueursDePartie))
            echouer(CodeErreur::ChampInvalide, o.chemin("manches_pour_gagner"));
    }
    Bilan b;
    // Each count is read in the order of kComptes and bounded to 0..kCompteMax.
    for (const auto& [nom, compte] : kComptes) b.*compte = o.entier(nom, 0, kCompteMax);
    o.fin();
    return {a, b};
}

} // namespace

// One player means the computer at the settings' depth and difficulty. Two means a default
// Adversaire, a person at this screen. Any other count gives none. The match length is filled in
// later by compter.
std::optional<Adversaire> adversaireDe(const Partie& p) {
    if (p.nbJoueurs == 1) return Adversaire{true, p.profondeur, p.difficulte};
    if (p.nbJoueurs == 2) return Adversaire{};
    return std::nullopt;
}

namespace {

// Counts finale against a, from the side camp.
bool compter(Statistiques& s, const Partie& finale, Adversaire a, bool camp) {
    // When this returns false, s is left untouched, so no empty Bilan is created.
    if (!finie(finale)) return false;
    // A length the settings window cannot give would make the statistics unwritable.
    if (std::find(std::begin(kLongueursDePartie), std::end(kLongueursDePartie),
                  finale.manchesPourGagner) == std::end(kLongueursDePartie))
        return false;
    a.manchesPourGagner = finale.manchesPourGagner;
    const bool sudGagne = nolvara::sudGagne(finale);
    const std::int64_t sud = finale.score_sud, nord = finale.score_nord;
    // The round that ended the match is counted: manche already names the next.
    const std::int64_t jouees = std::max<std::int64_t>(0, std::int64_t{finale.manche} - 1);
    // The map's operator[] creates a zero Bilan the first time an opponent is met.
    Bilan& b = s.bilans[a];
    // camp true is Sud, so the match is won when the counted side's truth matches sudGagne.
    ajouter(camp == sudGagne ? b.partiesGagnees : b.partiesPerdues, 1);
    ajouter(b.manchesGagnees, camp ? sud : nord);
    ajouter(b.manchesPerdues, camp ? nord : sud);
    ajouter(b.manchesNulles, jouees - sud - nord);
    return true;
}

} // namespace

// If either side is a person facing a Distant player, the match is counted against a network
// opponent from that person's side. Otherwise the Partie overload decides.
bool compterPartie(Statistiques& s, const Session& session) {
    for (bool camp : {true, false})
        if (session.joueur(!camp) == SorteJoueur::Distant &&
            session.joueur(camp) == SorteJoueur::Personne)
            return compter(s, session.partie(), Adversaire{false, 0, 0, true}, camp);
    return compterPartie(s, session.partie());
}

bool compterPartie(Statistiques& s, const Partie& finale) {
    const std::optional<Adversaire> a = adversaireDe(finale);
    if (!a || !finie(finale)) return false;
    // An opponent the settings window cannot give would make the statistics unwritable.
    if (a->ordinateur && (a->profondeur < 1 || a->profondeur > kProfondeurReglageMax ||
                          a->difficulte < 0 || a->difficulte > 100))
        return false;
    // Against the computer the person plays the other side; two persons count for Joueur 1.
    return compter(s, finale, *a, finale.nbJoueurs == 1 ? !finale.joueurCPU : true);
}

Resultat<std::string> ecrireStatistiques(const Statistiques& s) {
    // A refusal raised by echouer inside the lambda comes back in the Resultat instead of
    // escaping.
    return fichier::proteger<std::string>([&] {
        sortie liste = sortie::array();
        for (const auto& [a, b] : s.bilans) {
            sortie o = sortie::object();
            // ordinateur is tested before reseau, so an Adversaire with both flags is written as
            // the computer.
            o["adversaire"] = a.ordinateur ? "ordinateur" : a.reseau ? "reseau" : "personne";
            if (a.ordinateur) {
                o["profondeur"] = a.profondeur;
                o["difficulte"] = a.difficulte;
            }
            o["manches_pour_gagner"] = a.manchesPourGagner;
            for (const auto& [nom, compte] : kComptes) o[nom] = b.*compte;
            // What is written is read back: an opponent or a count out of range is refused here.
            const std::string chemin = lecture::sousChemin("/adversaires", liste.size());
            if (lireAdversaire(Json(o), chemin, kVersionStatistiques).first != a)
                echouer(CodeErreur::ChampInvalide, chemin);
            liste.push_back(std::move(o));
        }
        sortie j;
        j["format"] = kFormatStatistiques;
        j["version"] = kVersionStatistiques;
        j["adversaires"] = std::move(liste);
        // One-space indentation and a final newline.
        return j.dump(1) + '\n';
    });
}

Resultat<Statistiques> lireStatistiques(std::string_view texte) {
    return fichier::proteger<Statistiques>([&] {
        const Json j = fichier::analyser(texte, kLimitesStatistiques);
        // Accepts versions 1 to kVersionStatistiques; a later version is refused.
        Objet o = fichier::racine(j, kFormatStatistiques, 1, kVersionStatistiques);
        const std::int64_t version = j.at("version").get<std::int64_t>();
        const Json& liste =
            lecture::tableau(o.champ("adversaires"), "/adversaires", kAdversairesMax, false);
        o.fin();
        Statistiques s;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const std::string chemin = lecture::sousChemin("/adversaires", i);
            auto [a, b] = lireAdversaire(liste[i], chemin, version);
            // emplace keeps the first entry for a key, so a second entry with the same opponent is
            // refused by its path rather than silently merged.
            if (!s.bilans.emplace(a, b).second) echouer(CodeErreur::ChampInvalide, chemin);
        }
        return s;
    });
}

} // namespace nolvara
