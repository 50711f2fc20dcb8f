// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A window layer that records what the rules asked of it, for tests and tools.
#pragma once

#include "game/fenetre.h"
#include "game/globals.h"

#include <string>
#include <vector>

namespace nolvara::test {

class FenetreEnregistreuse : public Fenetre {
public:
    struct Vue {
        T_TableauJeu tableau; // TableauJeu when the repaint was asked for
        bool feu;
    };
    std::vector<std::string> messages;
    std::vector<Vue> vues;
    std::vector<int> pauses;
    std::vector<std::string> labels;
    int evenements = 0;
    int fermetures = 0;

    FenetreEnregistreuse() { precedente_ = installerFenetre(this); }
    ~FenetreEnregistreuse() override { installerFenetre(precedente_); }
    FenetreEnregistreuse(const FenetreEnregistreuse&) = delete;
    FenetreEnregistreuse& operator=(const FenetreEnregistreuse&) = delete;

    void message(const std::string& texte) override { messages.push_back(texte); }
    void repeindre() override { vues.push_back({TableauJeu, feu}); }
    void traiterEvenements() override { ++evenements; }
    void pause(int ms) override { pauses.push_back(ms); }
    void fermer() override { ++fermetures; }
    void texteLabel(const std::string& texte) override { labels.push_back(texte); }

private:
    Fenetre* precedente_ = nullptr;
};

// Puts every game global back to its value at program start.
inline void remettreGlobales() {
    globales = Globales{};
}

} // namespace nolvara::test
