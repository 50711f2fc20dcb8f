// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that play a column, on the layouts players use: the top row's six keys by their
// place, with or without Shift, whatever they print; the keypad's digits; and only digits where
// the platform gives no XKB keycodes (Qt's offscreen platform gives none).
#include "ui/touches.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

using namespace nolvara;

namespace {

// What each layout's top-row keys 1 to 6 give, without and with Shift.
struct Clavier {
    const char* nom;
    Qt::Key simple[6];
    Qt::Key maj[6];
};
const Clavier kClaviers[] = {
    {"fr",
     {Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
      Qt::Key_Minus},
     {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6}},
    {"be",
     {Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe, Qt::Key_ParenLeft,
      Qt::Key_section},
     {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6}},
    {"de",
     {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6},
     {Qt::Key_Exclam, Qt::Key_QuoteDbl, Qt::Key_section, Qt::Key_Dollar, Qt::Key_Percent,
      Qt::Key_Ampersand}},
    {"us",
     {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6},
     {Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent,
      Qt::Key_AsciiCircum}},
};

bool estUnChiffre(Qt::Key k) {
    return k >= Qt::Key_0 && k <= Qt::Key_9;
}

} // namespace

class TestTouches : public QObject {
    Q_OBJECT

private slots:
    void rangeeDuHaut_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<bool>("xkb");
        QTest::addColumn<int>("colonne");
        for (const Clavier& d : kClaviers) {
            for (int i = 0; i < 6; ++i) {
                const quint32 code = 10 + i;
                for (const auto& [niveau, k] : {std::pair{"", d.simple[i]}, {"Maj+", d.maj[i]}}) {
                    const QByteArray ligne =
                        QByteArray(d.nom) + " " + niveau + QByteArray::number(i + 1);
                    // By its keycode under X11 and Wayland, whatever it gives.
                    QTest::newRow(ligne + " XKB") << int(k) << code << true << i + 1;
                    // Elsewhere by its digit only.
                    QTest::newRow(ligne + " sans XKB")
                        << int(k) << quint32{0} << false << (estUnChiffre(k) ? i + 1 : 0);
                }
            }
        }
        // The keypad's digits (XKB keycodes 87 to 89 and 83 to 85).
        const quint32 pave[6] = {87, 88, 89, 83, 84, 85};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(("pavé " + QByteArray::number(i + 1)).constData())
                << int(Qt::Key_1 + i) << pave[i] << true << i + 1;
        // Neither the next keys of the row nor the letters below it.
        QTest::newRow("7 XKB") << int(Qt::Key_7) << quint32{16} << true << 0;
        QTest::newRow("fr è XKB") << int(Qt::Key_Egrave) << quint32{16} << true << 0;
        QTest::newRow("Echap XKB") << int(Qt::Key_Escape) << quint32{9} << true << 0;
        QTest::newRow("A XKB") << int(Qt::Key_A) << quint32{24} << true << 0;
        QTest::newRow("0 sans XKB") << int(Qt::Key_0) << quint32{0} << false << 0;
        // A scan code that is not an XKB keycode says nothing of the key's place.
        QTest::newRow("é, code d'une autre plateforme")
            << int(Qt::Key_Eacute) << quint32{11} << false << 0;
    }
    void rangeeDuHaut() {
        QFETCH(int, touche);
        QFETCH(quint32, code);
        QFETCH(bool, xkb);
        QFETCH(int, colonne);
        QCOMPARE(colonneDeLaTouche(touche, code, xkb), colonne);
    }

    // The platform decides: Qt's offscreen one gives no XKB keycodes, so its events are read
    // by their digits.
    void evenementOffscreen() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QVERIFY(!scanCodesXkb());
        const QKeyEvent trois(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier);
        QCOMPARE(colonneDeLaTouche(trois), 3);
        const QKeyEvent e(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, 11, 0xe9, 0,
                          QStringLiteral("é"));
        QCOMPARE(colonneDeLaTouche(e), 0);
    }
};

QTEST_MAIN(TestTouches)
#include "test_touches.moc"
