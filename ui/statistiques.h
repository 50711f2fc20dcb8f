// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: for each opponent and match length, the matches won and lost and the
// rounds won, lost and drawn, and a reset that asks first.
#pragma once

#include "memoire/statistiques.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTableWidget;

namespace nolvara {

class TFormStatistiques : public QDialog {
    Q_OBJECT
public:
    explicit TFormStatistiques(QWidget* parent = nullptr);

    QTableWidget* tableau;
    QPushButton* boutonRemettre; // "Remettre à zéro"
    QPushButton* boutonFermer;

    // Shows s; remise runs once the player has confirmed a reset.
    void montrer(const Statistiques& s, std::function<void()> remise);

protected:
    void changeEvent(QEvent* e) override;

private:
    void remplir();
    void demanderRemise();
    void retraduire();

    Statistiques stats_;
    std::function<void()> remise_;
};

// An opponent as the window names it: "L'ordinateur, profondeur 4, difficulté 100%", "Une
// deuxième personne", "Une personne en réseau".
QString nomAdversaire(const Adversaire& a);

} // namespace nolvara
