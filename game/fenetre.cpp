// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/fenetre.h"

namespace nolvara {
namespace {

// Used while nothing is installed: each call returns at once, and animer() keeps its default of
// true.
class FenetreMuette final : public Fenetre {
public:
    void message(const std::string&) override {}
    void repeindre() override {}
    void traiterEvenements() override {}
    void pause(int) override {}
    void fermer() override {}
    void texteLabel(const std::string&) override {}
};

FenetreMuette muette;
Fenetre* courante = &muette;

} // namespace

Fenetre& fenetre() {
    return *courante;
}

Fenetre* installerFenetre(Fenetre* f) {
    // The silent window comes back as nullptr, so installing the returned value again restores it
    // as well.
    Fenetre* avant = courante == &muette ? nullptr : courante;
    courante = f ? f : &muette;
    return avant;
}

} // namespace nolvara
