// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/statistiques.h"

#include "ui/apparence.h"
#include "ui/boites.h"
#include "ui/textes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nolvara {

QString nomAdversaire(const Adversaire& a) {
    if (a.ordinateur)
        return TFormStatistiques::tr("L'ordinateur, profondeur %1, difficulté %2%")
            .arg(a.profondeur)
            .arg(a.difficulte);
    // A person is told apart only by reseau: over the network or at this screen.
    return a.reseau ? TFormStatistiques::tr("Une personne en réseau")
                    : TFormStatistiques::tr("Une deuxième personne");
}

TFormStatistiques::TFormStatistiques(QWidget* parent) : QDialog(parent) {

    setFont(policeSegoe(12));
    // Seven columns: the opponent, the match length, then the five counts; read-only, with no
    // selection and no row numbers.
    tableau = new QTableWidget(0, 7, this);
    tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau->setSelectionMode(QAbstractItemView::NoSelection);
    tableau->verticalHeader()->hide();
    tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    boutonRemettre = new QPushButton(this);
    boutonFermer = new QPushButton(this);
    boutonRemettre->setAutoDefault(false);
    // Close is the default button, so Return closes; the reset button does not become default when
    // it has the focus.
    boutonFermer->setDefault(true);
    connect(boutonRemettre, &QPushButton::clicked, this, &TFormStatistiques::demanderRemise);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::accept);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(boutonRemettre);
    boutons->addStretch();
    boutons->addWidget(boutonFermer);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(tableau);
    tout->addLayout(boutons);
    // It fills the still empty table, and so runs after the layout is set, whose margins remplir
    // reads.
    retraduire();
    resize(400, 300);
}

void TFormStatistiques::montrer(const Statistiques& s, std::function<void()> remise) {
    // The statistics are copied and the callback kept for a later reset; open() shows the dialog
    // without blocking.
    stats_ = s;
    remise_ = std::move(remise);
    remplir();
    open();
}

void TFormStatistiques::retraduire() {
    setWindowTitle(tr("Statistiques — Nolvara"));
    tableau->setHorizontalHeaderLabels({tr("Adversaire"),
                                        tr("Partie", "the column of the match's length, named as "
                                                     "in the settings window"),
                                        tr("Parties gagnées"), tr("Parties perdues"),
                                        tr("Manches gagnées"), tr("Manches perdues"),
                                        tr("Manches nulles")});
    boutonRemettre->setText(tr("Remettre à zéro"));
    boutonFermer->setText(tr("Fermer"));
    // Refilled, so that the opponent and length names follow the language.
    remplir();
}

void TFormStatistiques::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QDialog::changeEvent(e);
}

// One row an opponent and a match length: a second person first, then the computer by depth and
// difficulty; the lengths of one opponent side by side, as the settings window names them.
void TFormStatistiques::remplir() {
    // The rows are rebuilt from scratch, one for each entry of stats_.bilans, in its order.
    tableau->setRowCount(static_cast<int>(stats_.bilans.size()));
    int ligne = 0;
    for (const auto& [adversaire, bilan] : stats_.bilans) {
        const QString nom = nomAdversaire(adversaire);
        const qint64 nombres[] = {bilan.partiesGagnees, bilan.partiesPerdues, bilan.manchesGagnees,
                                  bilan.manchesPerdues, bilan.manchesNulles};
        tableau->setItem(ligne, 0, new QTableWidgetItem(nom));
        tableau->setItem(ligne, 1, new QTableWidgetItem(nomLongueur(adversaire.manchesPourGagner)));
        // The five counts go right-aligned into columns 2 to 6.
        for (int i = 0; i < 5; ++i) {
            auto* item = new QTableWidgetItem(QString::number(nombres[i]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tableau->setItem(ligne, i + 2, item);
        }
        ++ligne;
    }
    // With no rows there is nothing to reset.
    boutonRemettre->setEnabled(!stats_.bilans.empty());
    tableau->setCurrentItem(nullptr);
    // As wide as the table, so that every column shows.
    tableau->resizeColumnsToContents();
    // A header 520 wide, a frame of 1 and margins of 9 on each side give 540; anything under 400
    // becomes 400, and the height is kept.
    const int largeur = tableau->horizontalHeader()->length() + 2 * tableau->frameWidth() +
                        layout()->contentsMargins().left() + layout()->contentsMargins().right();
    resize(std::max(largeur, 400), height());
}

void TFormStatistiques::demanderRemise() {
    QAbstractButton* oui = nullptr;
    // question sets oui to the box's yes button.
    QMessageBox* q = question(this, tr("Remettre les statistiques à zéro ?"), false, &oui);
    connect(q, &QMessageBox::finished, this, [this, q, oui] {
        // Any other ending, a no or closing the box, leaves the statistics as they were; a yes
        // clears them, refills the table and then calls remise_, if it is set.
        if (q->clickedButton() != oui) return;
        stats_ = {};
        remplir();
        if (remise_) remise_();
    });
    q->open();
}

} // namespace nolvara
