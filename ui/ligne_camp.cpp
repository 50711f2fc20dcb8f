// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ligne_camp.h"

namespace nolvara {

QString texteCampAjuste(const LigneCamp& l, const QFontMetrics& fm, int largeur) {
    const QString entier = texteCamp(l.sud, l.adversaire, l.etat);
    if (fm.horizontalAdvance(entier) <= largeur) return entier;
    // The address, shortened in its middle to the room the rest leaves it.
    const int reste = fm.horizontalAdvance(texteCamp(l.sud, QStringLiteral(" "), l.etat));
    const QString adresse = fm.elidedText(l.adversaire, Qt::ElideMiddle, largeur - reste);
    const QString court = texteCamp(l.sud, adresse, l.etat);
    if (!adresse.isEmpty() && fm.horizontalAdvance(court) <= largeur) return court;
    // Not even so: the end goes.
    return fm.elidedText(texteCamp(l.sud, QStringLiteral("…"), l.etat), Qt::ElideRight, largeur);
}

} // namespace nolvara
