// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window's choices, as kept between runs in nolvara.conf: an INI text of one
// section, as QSettings writes it.
//
//   [General]
//   commencer=true
//   difficulte=100
//   langue=fr
//   manchesPourGagner=0
//   nbJoueurs=2
//   profondeur=4
//   seSouvenir=true
//   vitesse=0
//
// It is read strictly: the [General] header first, then lines key=value of these keys, each
// once, and blank lines; nothing else. An absent key keeps its default.
#pragma once

#include "memoire/erreur.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace nolvara {

// The speeds the settings window offers, from "Lente" to "Instantanée".
inline constexpr int kNbVitesses = 4;

// The settings window's choices.
struct Preferences {
    bool seSouvenir = false;
    int profondeur = 4;                    // 1 to 10
    int difficulte = 100;                  // 0 to 100
    int nbJoueurs = 2;                     // 1 or 2
    bool commencer = true;                 // "Commencer"
    int vitesse = 0;                       // 0 ("Lente") to kNbVitesses - 1
    QString langue = QStringLiteral("fr"); // "fr", "en", "pt_BR"...
    int manchesPourGagner = 0;             // the match's length, one of kLongueursDePartie
    friend bool operator==(const Preferences&, const Preferences&) = default;
};

// What a settings text gives: the choices, and the first fault met. A text that is not a settings
// file at all (AutreFormat) gives the defaults; a key unknown (ChampInconnu) or a value out of its
// range (ChampInvalide), both naming the key, keep the default for that key and the valid values
// of the others.
struct PreferencesLues {
    Preferences valeur;
    std::optional<Erreur> erreur;
};

PreferencesLues lireTextePreferences(std::string_view texte);

// The text of p; refused (ChampInvalide, naming the key) when a value is out of its range, as the
// reader would refuse it.
Resultat<std::string> textePreferences(const Preferences& p);

} // namespace nolvara
