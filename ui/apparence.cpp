// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/apparence.h"

namespace nolvara {

QFont policeSegoe(int px) {
    QFont f;
    f.setFamilies({QStringLiteral("Segoe UI")});
    // The style hint lets font matching fall back to a sans-serif family where the named one is
    // missing.
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    return f;
}

QFont policeComic(int px) {
    QFont f;
    // Families are tried in this order, so Comic Neue is used only where Comic Sans MS is absent.
    f.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(px);
    return f;
}

} // namespace nolvara
