// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the items of the list "Partie :" fit whole in the list, in French and in English, at
// the factor the settings window has on the test's screen.
#pragma once

#include "ui/Unit1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace nolvara::test {

// The columns of device pixels where avec and sans differ, within champ: [first, last], or
// {-1, -1} when none does.
inline std::pair<int, int> colonnesDifferentes(const QImage& avec, const QImage& sans,
                                               const QRect& champ) {
    std::pair<int, int> r{-1, -1};
    for (int x = champ.left(); x <= champ.right(); ++x)
        for (int y = champ.top(); y <= champ.bottom(); ++y)
            if (avec.pixel(x, y) != sans.pixel(x, y)) {
                if (r.first < 0) r.first = x;
                r.second = x;
                break;
            }
    return r;
}

// Each item, with the list's font, is narrower than the field the list shows its item in; and as
// painted, the item shown is drawn whole there (the pixels that its text changes span its whole
// width) and ends short of the field's edge, where a cut text would stop.
inline void verifierListePartie(TForm1& f) {
    QComboBox& liste = *f.choixPartie;
    const QString langueAvant = f.langue();
    const int indexAvant = liste.currentIndex();
    for (const char* langue : {"fr", "en"}) {
        f.choisirLangue(QString::fromLatin1(langue));
        QCoreApplication::processEvents();
        QStyleOptionComboBox option;
        option.initFrom(&liste);
        option.editable = false;
        option.frame = liste.hasFrame();
        option.subControls = QStyle::SC_All;
        const QRect champ = liste.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, &liste);
        for (int i = 0; i < liste.count(); ++i) {
            const QString texte = liste.itemText(i);
            const QByteArray quoi = (texte + QStringLiteral(" (") + QString::fromLatin1(langue) +
                                     QStringLiteral(", liste de ") +
                                     QString::number(liste.width()) + QStringLiteral(" px)"))
                                        .toUtf8();
            const int largeur = liste.fontMetrics().horizontalAdvance(texte);
            // The label is drawn one pixel inside the field on either side.
            QVERIFY2(largeur <= champ.width() - 2, quoi.constData());

            liste.setCurrentIndex(i);
            const QImage avec = liste.grab().toImage();
            liste.setItemText(i, QString());
            const QImage sans = liste.grab().toImage();
            liste.setItemText(i, texte);
            const qreal dpr = avec.devicePixelRatio();
            const QRect champEcran(
                QPointF(QPointF(champ.topLeft()) * dpr).toPoint(),
                QPointF(QPointF(champ.bottomRight() + QPoint(1, 1)) * dpr).toPoint() -
                    QPoint(1, 1));
            const auto [debut, fin] = colonnesDifferentes(avec, sans, champEcran);
            QVERIFY2(debut >= 0, quoi.constData());
            // Glyphs may stand a pixel short of their advance at either end.
            QVERIFY2(fin - debut + 1 >= (largeur - 3) * dpr, quoi.constData());
            QVERIFY2(fin < champEcran.right() - dpr, quoi.constData());
        }
    }
    liste.setCurrentIndex(indexAvant);
    f.choisirLangue(langueAvant);
    QCoreApplication::processEvents();
}

} // namespace nolvara::test
