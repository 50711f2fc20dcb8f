// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Nolvara: the settings window opens; its OK plays a match in the board window.
#include "app/programme.h"
#include "cpu/choix.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    using namespace nolvara;
    // The computer's choices differ from run to run from the first match on.
    std::mt19937 generateur = generateurDeLHorloge();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nolvara"));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nolvara.Nolvara"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.nolvara.Nolvara")));

    Programme programme(std::move(generateur), Depot::standard());
    programme.demarrer();
    return QApplication::exec();
}
