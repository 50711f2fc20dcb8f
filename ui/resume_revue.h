// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A review's summary: for each side, its imprecisions, mistakes and blunders, and its average
// loss per move, in a small table; a dash in each until the values are found.
#pragma once

#include "analyse/analyse.h"

#include <QWidget>

class QLabel;

namespace nolvara {

class ResumeRevue : public QWidget {
    Q_OBJECT
public:
    enum Colonne { Camp, Imprecisions, Erreurs, Gaffes, PerteMoyenne, NbColonnes };

    explicit ResumeRevue(QWidget* parent = nullptr);

    // The sides' counts from a; none: dashes.
    void montrer(const Analyse* a);
    // The cell of camp (true: Sud, the first line) in colonne.
    QLabel* cellule(bool camp, Colonne colonne) const { return cellules_[camp ? 0 : 1][colonne]; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void retraduire();

    QLabel* titres_[NbColonnes - 1];
    QLabel* cellules_[2][NbColonnes];
};

// An average loss as the summary writes it, to a tenth, with the language's decimal separator.
QString texteMoyenne(double perte);

} // namespace nolvara
