// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/resume_revue.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace nolvara {

// One decimal, then the point swapped for the translated separator: 12.04 becomes "12.0", then
// "12,0" with the untranslated source text.
QString texteMoyenne(double perte) {
    return QString::number(perte, 'f', 1)
        .replace(QLatin1Char('.'),
                 ResumeRevue::tr(",", "the decimal separator of the average loss"));
}

ResumeRevue::ResumeRevue(QWidget* parent) : QWidget(parent) {
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);
    // There is one title fewer than columns, each placed one grid column to the right of its
    // index, so column 0 of the header row stays empty.
    for (int j = 0; j + 1 < NbColonnes; ++j) {
        titres_[j] = new QLabel(this);
        grille->addWidget(titres_[j], 0, j + 1, Qt::AlignRight);
    }
    // Row 1 is Sud and row 2 is Nord, matching the resume(i == 0) lookup in montrer.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < NbColonnes; ++j) {
            cellules_[i][j] = new QLabel(this);
            grille->addWidget(cellules_[i][j], i + 1, j,
                              j == Camp ? Qt::AlignLeft : Qt::AlignRight);
        }
    // The side column takes the spare width, pushing the numbers to the right.
    grille->setColumnStretch(Camp, 1);
    retraduire();
    // Starts with a dash in every number cell until an analysis is given.
    montrer(nullptr);
}

void ResumeRevue::retraduire() {
    titres_[0]->setText(tr("Imprécisions ?!"));
    titres_[1]->setText(tr("Erreurs ?"));
    titres_[2]->setText(tr("Gaffes ??"));
    titres_[3]->setText(tr("Perte moyenne"));
    cellules_[0][Camp]->setText(tr("Sud"));
    cellules_[1][Camp]->setText(tr("Nord"));
}

void ResumeRevue::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QWidget::changeEvent(e);
}

void ResumeRevue::montrer(const Analyse* a) {
    for (int i = 0; i < 2; ++i) {
        // Without an analysis each number cell shows "—"; row 0 takes the resume for true.
        const ResumeCamp* r = a ? &a->resume(i == 0) : nullptr;
        const std::size_t nombres[] = {r ? r->imprecisions : 0, r ? r->erreurs : 0,
                                       r ? r->gaffes : 0};
        // The three counts fill the three columns from Imprecisions on, in the order imprecisions,
        // errors, blunders.
        for (int j = 0; j < 3; ++j)
            cellules_[i][Imprecisions + j]->setText(r ? QString::number(nombres[j])
                                                      : QStringLiteral("—"));
        cellules_[i][PerteMoyenne]->setText(r ? texteMoyenne(r->perteMoyenne)
                                              : QStringLiteral("—"));
    }
}

} // namespace nolvara
