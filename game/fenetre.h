// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the rules need from the board window, and nothing more. The board window implements it;
// tests and headless tools put a recorder in its place. Silent moves never reach it.
#pragma once

#include <string>

namespace nolvara {

class Fenetre {
public:
    virtual ~Fenetre() = default;
    // A modal message box with one OK button; returns once it is dismissed.
    virtual void message(const std::string& texte) = 0;
    // Repaint the board now, synchronously.
    virtual void repeindre() = 0;
    // Let pending window events through.
    virtual void traiterEvenements() = 0;
    // The pause after each sown seed.
    virtual void pause(int millisecondes) = 0;
    // Whether the seeds of the move being shown are shown one by one; false drops the
    // intermediate pictures and pauses, and the move is shown at its end only.
    virtual bool animer() const { return true; }
    // Ask for the board window to close.
    virtual void fermer() = 0;
    // The status line (Label1).
    virtual void texteLabel(const std::string& texte) = 0;
};

// The window the rules talk to; without one installed, a window that ignores everything.
Fenetre& fenetre();
// Installs f (nullptr restores the one that ignores everything); returns the previous one.
Fenetre* installerFenetre(Fenetre* f);

} // namespace nolvara
