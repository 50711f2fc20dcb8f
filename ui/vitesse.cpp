// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/vitesse.h"

#include <QCoreApplication>

namespace nolvara {

namespace {

// The context of the speeds' names, for Qt Linguist.
class Vitesses {
    Q_DECLARE_TR_FUNCTIONS(Vitesses)
};

} // namespace

QString nomVitesse(Vitesse v) {
    switch (v) {
    case Vitesse::Lente:
        return Vitesses::tr("Lente");
    case Vitesse::Normale:
        return Vitesses::tr("Normale");
    case Vitesse::Rapide:
        return Vitesses::tr("Rapide");
    case Vitesse::Instantanee:
        break;
    }
    return Vitesses::tr("Instantanée");
}

} // namespace nolvara
