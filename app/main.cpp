// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Nolvara: the settings window opens; its OK plays a match in the board window.
#include "cpu/choix.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char* argv[]) {
    using namespace nolvara;
    // The computer's choices differ from run to run from the first match on.
    semerGenerateur();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nolvara"));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nolvara.Nolvara"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.nolvara.Nolvara")));

    auto form1 = std::make_unique<TForm1>();
    Form1 = form1.get();
    Form2 = new TForm2(Form1); // hidden until a match starts; owned by the settings window
    Form1->show();
    const int code = QApplication::exec();

    Form2 = nullptr;
    Form1 = nullptr;
    return code;
}
