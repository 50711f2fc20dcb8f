// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: the matches of one opponent played to different lengths are counted
// apart, and shown apart, each row with its length as the settings window names it, in both
// languages; what is painted tells the rows apart.
#include "banc.h"

#include "ui/statistiques.h"

#include <QHeaderView>
#include <QTableWidget>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// The pixels painted in a cell of the table.
QImage cellule(const QImage& vue, const QTableWidget& t, int ligne, int colonne) {
    const QRect r = t.visualItemRect(t.item(ligne, colonne));
    const qreal dpr = vue.devicePixelRatio();
    return vue.copy(QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toRect());
}

} // namespace

class TestStatistiques : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TFormStatistiques* fenetre = nullptr;

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        banc->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(banc->form1));
        fenetre = banc->form1->fenetreStatistiques;
    }
    void cleanup() { banc.reset(); }

    void deuxLongueurs_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QStringList>("attendus"); // the header, then the two rows' lengths
        QTest::newRow("français") << QStringLiteral("fr")
                                  << QStringList{"Partie", "Jusqu'à la fin", "En 3 manches gagnées",
                                                 "Une deuxième personne"};
        QTest::newRow("anglais") << QStringLiteral("en")
                                 << QStringList{"Match", "To the end", "First to 3 rounds",
                                                "A second person"};
    }

    void deuxLongueurs() {
        QFETCH(QString, langue);
        QFETCH(QStringList, attendus);
        banc->form1->choisirLangue(langue);
        Statistiques s;
        Adversaire personne;
        s.bilans[personne] = Bilan{1, 0, 5, 2, 0};
        personne.manchesPourGagner = 3;
        s.bilans[personne] = Bilan{0, 1, 2, 3, 1};
        fenetre->montrer(s, {});
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QTableWidget& t = *fenetre->tableau;

        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.horizontalHeaderItem(1)->text(), attendus[0]);
        for (int ligne = 0; ligne < 2; ++ligne) {
            QCOMPARE(t.item(ligne, 0)->text(), attendus[3]);
            QCOMPARE(t.item(ligne, 1)->text(), attendus[1 + ligne]);
        }
        QCOMPARE(t.item(0, 2)->text(), QStringLiteral("1"));
        QCOMPARE(t.item(1, 2)->text(), QStringLiteral("0"));

        // Every column shows whole, and each length in its cell; the painted rows are alike
        // where they name the opponent and differ where they name the length.
        QVERIFY(t.horizontalHeader()->length() <= t.viewport()->width());
        const QFontMetrics fm = t.fontMetrics();
        for (int ligne = 0; ligne < 2; ++ligne)
            QVERIFY(fm.horizontalAdvance(t.item(ligne, 1)->text()) < t.columnWidth(1));
        const QImage vue = t.viewport()->grab().toImage();
        QCOMPARE(cellule(vue, t, 0, 0), cellule(vue, t, 1, 0));
        QVERIFY(cellule(vue, t, 0, 1) != cellule(vue, t, 1, 1));
        fenetre->close();
        banc->form1->choisirLangue(QStringLiteral("fr"));
    }
};

QTEST_MAIN(TestStatistiques)
#include "test_statistiques.moc"
