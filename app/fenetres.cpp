// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/fenetres.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace nolvara {
namespace {

void mettreDevant(QWidget* w) {
    // Only the minimised bit is cleared, so a maximised or full-screen window stays so.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

} // namespace

void mettreAuPremierPlan() {
    std::fputs("nolvara : un autre lancement avec les mêmes dossiers a demandé ces fenêtres.\n",
               stderr);
    // The modal box is left out of the loop and brought forward last, to end on top.
    QWidget* modale = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != modale) mettreDevant(w);
    if (modale) mettreDevant(modale);
}

void fermerCommeUnePersonne(QWidget& reglages, QWidget* plateau,
                            const std::function<void()>& ensuite) {
    // plateau may be null or hidden; it is closed only when shown.
    if (plateau && plateau->isVisible()) plateau->close();
    reglages.close();
    if (ensuite)
        ensuite();
    else
        QCoreApplication::exit(0);
}

} // namespace nolvara
