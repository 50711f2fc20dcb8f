// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/clavier.h"

#include "ui/touches.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace nolvara {

// Each shortcut belongs to the window and fires wherever the focus lies inside it; Ctrl+Shift+Z
// and Ctrl+Y both call the same retablir.
void installerRaccourcis(QWidget& fenetre, const Gestes& g) {
    const auto raccourci = [&fenetre](QKeySequence touches, const std::function<void()>& f) {
        auto* r = new QShortcut(touches, &fenetre);
        r->setContext(Qt::WindowShortcut);
        QObject::connect(r, &QShortcut::activated, &fenetre, f);
    };
    raccourci(QKeySequence(Qt::Key_F1), g.aide);
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Z), g.annuler);
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), g.retablir);
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Y), g.retablir);
    raccourci(QKeySequence(Qt::Key_H), g.conseiller);
}

bool toucheDuPlateau(QKeyEvent& e, QWidget* focalise, const Gestes& g) {
    // Space and the arrows belong to a focused button, Return too; they reach here otherwise.
    if (e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    auto* bouton = qobject_cast<QPushButton*>(focalise);
    const int k = e.key();
    // Escape is accepted and nothing more, so it is swallowed here.
    if (k == Qt::Key_Escape) {
        e.accept(); // the board window has no key for closing
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Return clicks a focused button only when it is enabled; otherwise it plays the selected
        // pit.
        if (bouton && bouton->isEnabled())
            bouton->click();
        else
            g.jouerSelection();
    } else if (k == Qt::Key_Space) {
        g.sauter();
    } else if (k == Qt::Key_Left || k == Qt::Key_Right) {
        g.deplacerSelection(k == Qt::Key_Left ? -1 : 1);
    } else if (const int colonne = colonneDeLaTouche(e)) {
        g.jouerColonne(colonne);
    } else {
        return false;
    }
    return true;
}

} // namespace nolvara
