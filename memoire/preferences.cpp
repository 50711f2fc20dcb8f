// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/preferences.h"

#include "game/manche.h"

#include "memoire/sauvegarde.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace nolvara {
namespace {

constexpr std::string_view kEntete = "[General]";

// A whole decimal number from min to max, and nothing else: no sign but '-', no blank.
bool entier(std::string_view v, int min, int max, int& valeur) {
    int x = 0;
    const auto [fin, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
    if (ec != std::errc{} || fin != v.data() + v.size() || x < min || x > max) return false;
    valeur = x;
    return true;
}

bool booleen(std::string_view v, bool& valeur) {
    if (v != "true" && v != "false") return false;
    valeur = v == "true";
    return true;
}

// A language code: "fr", "en", "pt_BR"; never a path or a translation file's other name.
bool langue(std::string_view v, QString& valeur) {
    const auto lettres = [](std::string_view s, char de, char a) {
        return std::all_of(s.begin(), s.end(), [=](char c) { return c >= de && c <= a; });
    };
    const std::string_view code = v.substr(0, v.find('_'));
    if (code.size() < 2 || code.size() > 3 || !lettres(code, 'a', 'z')) return false;
    if (code.size() < v.size()) {
        const std::string_view pays = v.substr(code.size() + 1);
        if (pays.size() != 2 || !lettres(pays, 'A', 'Z')) return false;
    }
    valeur = QString::fromLatin1(v.data(), static_cast<qsizetype>(v.size()));
    return true;
}

std::string texteBooleen(bool b) {
    return b ? "true" : "false";
}

// A key of the file: how its value is read (false: out of its range, the value left as it was)
// and written. In the order QSettings writes them.
struct Cle {
    std::string_view nom;
    bool (*lire)(std::string_view, Preferences&);
    std::string (*ecrire)(const Preferences&);
};

const Cle kCles[] = {
    {"commencer", [](std::string_view v, Preferences& p) { return booleen(v, p.commencer); },
     [](const Preferences& p) { return texteBooleen(p.commencer); }},
    {"difficulte",
     [](std::string_view v, Preferences& p) { return entier(v, 0, 100, p.difficulte); },
     [](const Preferences& p) { return std::to_string(p.difficulte); }},
    {"langue", [](std::string_view v, Preferences& p) { return langue(v, p.langue); },
     [](const Preferences& p) { return p.langue.toStdString(); }},
    {"manchesPourGagner",
     [](std::string_view v, Preferences& p) {
         int n = 0;
         if (!entier(v, 0, kManchesPourGagnerMax, n) ||
             std::find(std::begin(kLongueursDePartie), std::end(kLongueursDePartie), n) ==
                 std::end(kLongueursDePartie))
             return false;
         p.manchesPourGagner = n;
         return true;
     },
     [](const Preferences& p) { return std::to_string(p.manchesPourGagner); }},
    {"nbJoueurs", [](std::string_view v, Preferences& p) { return entier(v, 1, 2, p.nbJoueurs); },
     [](const Preferences& p) { return std::to_string(p.nbJoueurs); }},
    {"profondeur",
     [](std::string_view v, Preferences& p) {
         return entier(v, 1, kProfondeurReglageMax, p.profondeur);
     },
     [](const Preferences& p) { return std::to_string(p.profondeur); }},
    {"seSouvenir", [](std::string_view v, Preferences& p) { return booleen(v, p.seSouvenir); },
     [](const Preferences& p) { return texteBooleen(p.seSouvenir); }},
    {"vitesse",
     [](std::string_view v, Preferences& p) { return entier(v, 0, kNbVitesses - 1, p.vitesse); },
     [](const Preferences& p) { return std::to_string(p.vitesse); }},
};

bool blanche(std::string_view ligne) {
    return ligne.find_first_not_of(" \t") == std::string_view::npos;
}

// What may name a key at all; any other text before '=' is not a line of a settings file.
bool nomDeCle(std::string_view nom) {
    return !nom.empty() && std::all_of(nom.begin(), nom.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

} // namespace

PreferencesLues lireTextePreferences(std::string_view texte) {
    const PreferencesLues pasUnFichier{{}, Erreur{CodeErreur::AutreFormat, {}, 0}};
    PreferencesLues r;
    bool entete = false;
    std::array<bool, std::size(kCles)> lues{};
    for (std::size_t debut = 0; debut <= texte.size();) {
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        const std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (blanche(ligne)) continue;
        if (!entete) {
            if (ligne != kEntete) return pasUnFichier;
            entete = true;
            continue;
        }
        const std::size_t egal = ligne.find('=');
        if (egal == std::string_view::npos) return pasUnFichier;
        const std::string_view nom = ligne.substr(0, egal);
        if (!nomDeCle(nom)) return pasUnFichier;
        const auto cle = std::find_if(std::begin(kCles), std::end(kCles),
                                      [nom](const Cle& c) { return c.nom == nom; });
        if (cle == std::end(kCles)) {
            if (!r.erreur) r.erreur = Erreur{CodeErreur::ChampInconnu, std::string(nom), 0};
            continue;
        }
        // Twice the same key: which one was meant cannot be told.
        bool& lue = lues[static_cast<std::size_t>(cle - std::begin(kCles))];
        if (lue) return pasUnFichier;
        lue = true;
        if (!cle->lire(ligne.substr(egal + 1), r.valeur) && !r.erreur)
            r.erreur = Erreur{CodeErreur::ChampInvalide, std::string(nom), 0};
    }
    if (!entete) return pasUnFichier;
    return r;
}

Resultat<std::string> textePreferences(const Preferences& p) {
    std::string t(kEntete);
    t += '\n';
    for (const Cle& c : kCles) {
        const std::string valeur = c.ecrire(p);
        // What is written reads back: a value the reader refuses is not written.
        Preferences relue;
        if (!c.lire(valeur, relue)) return Erreur{CodeErreur::ChampInvalide, std::string(c.nom), 0};
        t += c.nom;
        t += '=';
        t += valeur;
        t += '\n';
    }
    return t;
}

} // namespace nolvara
