// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/vitesse.h"

namespace nolvara {

QString nomVitesse(Vitesse v) {
    switch (v) {
    case Vitesse::Lente:
        return QStringLiteral("Lente");
    case Vitesse::Normale:
        return QStringLiteral("Normale");
    case Vitesse::Rapide:
        return QStringLiteral("Rapide");
    case Vitesse::Instantanee:
        break;
    }
    return QStringLiteral("Instantanée");
}

} // namespace nolvara
