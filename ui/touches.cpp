// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/touches.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace nolvara {

namespace {

// The XKB keycode of the top row's key 1 (evdev's KEY_1 plus 8); 2 to 6 follow it.
constexpr quint32 kCodeTouche1 = 10;

} // namespace

bool scanCodesXkb() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("xcb") || p.startsWith(QLatin1String("wayland"));
}

int colonneDeLaTouche(int touche, quint32 scanCode, bool codesXkb) {
    if (codesXkb && scanCode >= kCodeTouche1 && scanCode < kCodeTouche1 + 6)
        return static_cast<int>(scanCode - kCodeTouche1) + 1;
    if (touche >= Qt::Key_1 && touche <= Qt::Key_6) return touche - Qt::Key_0;
    return 0;
}

int colonneDeLaTouche(const QKeyEvent& e) {
    return colonneDeLaTouche(e.key(), e.nativeScanCode(), scanCodesXkb());
}

} // namespace nolvara
