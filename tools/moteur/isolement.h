// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What finPartie and match run inside: a window that records, and the game globals kept aside.
#pragma once

#include "game/fenetre.h"
#include "game/globals.h"

#include <optional>
#include <string>
#include <vector>

namespace nolvara::moteur {

// The board window as finPartie and a shown move see it: message texts in order and the last
// status line; the pause costs nothing.
class Enregistreur final : public Fenetre {
public:
    std::vector<std::string> messages;
    std::optional<std::string> label;

    void message(const std::string& texte) override { messages.push_back(texte); }
    void repeindre() override {}
    void traiterEvenements() override {}
    void pause(int) override {}
    void fermer() override {}
    void texteLabel(const std::string& texte) override { label = texte; }
};

// Installs a window and keeps every game global; puts all of it back when the request is over,
// whichever way it ends, so that no request sees what an earlier one left.
class Isolement {
public:
    explicit Isolement(Fenetre* f) : avant_(globales), precedente_(installerFenetre(f)) {}
    ~Isolement() {
        installerFenetre(precedente_);
        globales = avant_;
    }
    Isolement(const Isolement&) = delete;
    Isolement& operator=(const Isolement&) = delete;

private:
    const Globales avant_;
    Fenetre* precedente_;
};

} // namespace nolvara::moteur
