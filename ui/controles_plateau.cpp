// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controles_plateau.h"

#include "ui/apparence.h"
#include "ui/echelle.h"
#include "ui/paintbox.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace nolvara {

ControlesPlateau creerControles(QWidget& f, Disposition& d) {
    // Buttons take the focus from Tab only, never from a click, so the keys go on reaching the
    // board; autoDefault off keeps a focused button from becoming the one Return presses.
    const auto bouton = [&](QRect r) {
        auto* b = new QPushButton(&f);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        d.placer(b, r);
        return b;
    };
    // Labels show plain text, centred vertically, in Segoe at 15 pixels at scale 1; the
    // Disposition rescales both their font and their place.
    const auto ligne = [&](QRect r, Qt::Alignment a) {
        auto* l = new QLabel(&f);
        l->setAlignment(a | Qt::AlignVCenter);
        l->setTextFormat(Qt::PlainText);
        d.police(l, policeSegoe, 15);
        d.placer(l, r);
        return l;
    };
    // Every rectangle is in window pixels at scale 1; the Disposition only records it here and
    // applies it later at the screen's factor.
    ControlesPlateau c{};
    c.aide = bouton({40, 680, 153, 49});
    c.plateau = new TPaintBox(&f);
    d.placer(c.plateau, {24, 65, 1300, 609});
    c.statut = new QLabel(&f);
    d.police(c.statut, policeSegoe, 23);
    // The status line is placed by its corner alone and sized to its text, never less than 31
    // pixels tall at scale 1.
    d.placerAuTexte(c.statut, {160, 24}, 31);
    c.annuler = bouton({213, 680, 120, 49});
    c.retablir = bouton({345, 680, 120, 49});
    c.conseil = bouton({477, 680, 120, 49});
    c.abandonner = bouton({1154, 680, 120, 49});
    c.revoir = bouton({1154, 739, 120, 49});
    c.ligneInfo = ligne({617, 680, 525, 49}, Qt::AlignLeft);
    // After the longest status line.
    c.ligneCamp = ligne({664, 24, 610, 31}, Qt::AlignRight);
    // The board, made second, would otherwise come second in the Tab order; these calls put it
    // after Revoir, which follows Abandonner.
    QWidget::setTabOrder(c.abandonner, c.revoir);
    QWidget::setTabOrder(c.revoir, c.plateau);
    return c;
}

void traduire(const ControlesPlateau& c) {
    // The board window's words, under its name.
    using Q = QCoreApplication;
    // Every text is looked up in the board window's translation context, whatever function sets
    // it.
    c.aide->setText(Q::translate("nolvara::TForm2", "Aide"));
    c.annuler->setText(Q::translate("nolvara::TForm2", "Annuler"));
    c.retablir->setText(Q::translate("nolvara::TForm2", "Rétablir"));
    c.conseil->setText(Q::translate("nolvara::TForm2", "Conseil"));
    c.abandonner->setText(Q::translate("nolvara::TForm2", "Abandonner"));
    c.revoir->setText(Q::translate("nolvara::TForm2", "Revoir"));
}

void activer(const ControlesPlateau& c, const BoutonsPlateau& b) {
    // Aide is not listed in BoutonsPlateau and stays enabled.
    c.annuler->setEnabled(b.annuler);
    c.retablir->setEnabled(b.retablir);
    c.conseil->setEnabled(b.conseil);
    c.abandonner->setEnabled(b.abandonner);
    c.revoir->setEnabled(b.revoir);
}

} // namespace nolvara
