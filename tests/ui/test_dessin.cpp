// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window's layout and the drawing of the board, read back pixel by pixel.
#include "banc.h"

#include "ui/apparence.h"
#include "ui/dessin.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace nolvara;
using namespace nolvara::test;

namespace {

const QColor marron(128, 0, 0), jaune(255, 255, 0), rouge(255, 0, 0), cyan(0, 255, 255),
    blanc(255, 255, 255);

// A point inside the circle of a pit, below its count.
QPoint dansLeTrou(int ligne, int colonne) {
    return {140 * colonne + 140, 140 * ligne + 125};
}

bool sombre(QColor c) {
    return c.red() < 96 && c.green() < 96 && c.blue() < 96;
}

// Whether text of the window-text colour was drawn in the box.
bool texteDans(const QImage& img, QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (sombre(img.pixelColor(x, y))) return true;
    return false;
}

} // namespace

class TestDessin : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;
    Partie m; // the match drawn, an opening for two by default

    // The board of m, drawn as the window draws it, with its font.
    QImage dessin(bool patientez = false) {
        QImage img(1300, 609, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        VuePlateau v;
        v.partie = m;
        v.patientez = patientez;
        dessinerPlateau(p, Form2->PaintBox1->font(), v);
        return img;
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form2 = banc->form2;
        m = Partie{};
    }
    void cleanup() { banc.reset(); }

    void disposition() {
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Nolvara"));
        QCOMPARE(Form2->minimumSize(), QSize(1298, 799));
        QCOMPARE(Form2->maximumSize(), QSize(1298, 799));
        QCOMPARE(Form2->font().pixelSize(), 12);
        QCOMPARE(Form2->PaintBox1->geometry(), QRect(24, 65, 1300, 609));
        QCOMPARE(Form2->Label1->pos(), QPoint(160, 24));
        QCOMPARE(Form2->Label1->font().pixelSize(), 23);
        QVERIFY(Form2->Label1->text().isEmpty());
        QCOMPARE(Form2->Button1->geometry(), QRect(40, 680, 153, 49));
        QCOMPARE(Form2->Button1->text(), QStringLiteral("Aide"));
        QVERIFY(!Form2->Button1->autoDefault());
        QVERIFY(!Form2->isVisible());
        // The controls beyond them: in the strip right of "Aide", as high as it, after it in
        // the focus order.
        const struct {
            QPushButton* b;
            const char* texte;
        } boutons[] = {{Form2->boutonAnnuler, "Annuler"},
                       {Form2->boutonRetablir, "Rétablir"},
                       {Form2->boutonConseil, "Conseil"}};
        QWidget* avant = Form2->Button1;
        for (const auto& b : boutons) {
            QCOMPARE(b.b->text(), QString::fromUtf8(b.texte));
            QCOMPARE(b.b->y(), 680);
            QCOMPARE(b.b->height(), 49);
            QVERIFY(b.b->x() > avant->geometry().right());
            QVERIFY(!b.b->autoDefault());
            QWidget* suivant = avant->nextInFocusChain();
            while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
            QCOMPARE(suivant, static_cast<QWidget*>(b.b));
            avant = b.b;
        }
        const QRect ligne = Form2->ligneConseil->geometry();
        QVERIFY(ligne.left() > Form2->boutonConseil->geometry().right());
        QVERIFY(Form2->rect().contains(ligne));
        QVERIFY(!ligne.intersects(Form2->PaintBox1->geometry()));

        // The status line follows its text and stays 31 pixels high.
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(Form2->Label1->text(), QString::fromStdString(texteManche(banc->partie())));
        QCOMPARE(Form2->Label1->pos(), QPoint(160, 24));
        QCOMPARE(Form2->Label1->height(), 31);
        QVERIFY(Form2->Label1->width() >= Form2->Label1->sizeHint().width());
        // Return does not click "Aide", Escape does not close the window.
        QTest::keyClick(Form2, Qt::Key_Return);
        QTest::keyClick(Form2, Qt::Key_Escape);
        QVERIFY(banc->ouverts.empty());
        QVERIFY(Form2->isVisible());
    }

    // The window's own paint, at rest.
    void plateau() {
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) {
            p.TableauJeu.score_nord = 7;
            p.TableauJeu.score_sud = 12;
        });
        const QImage img = Form2->PaintBox1->grab().toImage();
        QCOMPARE(img.size(), QSize(1300, 609));
        const struct {
            QPoint p;
            QColor c;
        } points[] = {
            {{600, 500}, marron},  // middle of the body
            {{900, 60}, marron},   // just under the top edge of the middle
            {{50, 300}, marron},   // left end
            {{1200, 300}, marron}, // right end
            {{90, 287}, jaune},    // Nord's store
            {{1065, 287}, jaune},  // Sud's store
        };
        for (const auto& pt : points) QCOMPARE(img.pixelColor(pt.p), pt.c);
        // The ends are discs: their corners are not drawn.
        QVERIFY(img.pixelColor(30, 80) != marron);
        QVERIFY(img.pixelColor(1230, 80) != marron);
        QVERIFY(img.pixelColor(1270, 300) != marron);
        // Nothing below the body.
        QVERIFY(img.pixelColor(600, 580) != marron);

        // The texts, in the window-text colour on their cells.
        const QRect textes[] = {{85, 352, 60, 30},  {1065, 352, 60, 30}, // Joueur2, Joueur1
                                {130, 272, 28, 30}, {1105, 272, 28, 30}, // the stores' counts
                                {275, 212, 14, 30}, {975, 352, 14, 30},  // two pits' counts
                                {500, 52, 120, 30}};                     // the turn
        for (const QRect& r : textes)
            QVERIFY2(texteDans(img, r), qPrintable(QString("%1,%2").arg(r.x()).arg(r.y())));
        // The outline of a pit is maroon, two pixels wide around the fill.
        bool bord = false;
        for (int x = 228; x <= 233; ++x) bord = bord || img.pixelColor(x, 230) == marron;
        QVERIFY(bord);
        QCOMPARE(img.pixelColor(240, 230), rouge);
    }

    // Every count is drawn in its own cell: each cell holds what the same text drawn alone with
    // the same font gives, on a position where no two pits or stores hold the same count.
    void nombresDessines() {
        T_TableauJeu& TableauJeu = m.TableauJeu;
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) TableauJeu.Tableau(l, c) = l == 1 ? c + 1 : 19 - c;
        TableauJeu.Tableau(1, 1) = 0;
        TableauJeu.score_nord = 21;
        TableauJeu.score_sud = 9;
        m.TableauFosses(1, 4) = kPersonne;
        const QImage img = dessin();
        const auto cellule = [&](int x, int y, int nombre, QColor fond) {
            const QString texte = QString::number(nombre);
            const QFontMetrics fm(policeComic(27));
            const QRect r(x, y, fm.horizontalAdvance(texte), fm.height());
            QImage seul(img.size(), img.format());
            seul.fill(Qt::transparent);
            QPainter p(&seul);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.fillRect(r, fond);
            p.setFont(policeComic(27));
            p.setPen(Qt::black);
            p.drawText(QPoint(x, y + fm.ascent()), texte);
            p.end();
            return img.copy(r) == seul.copy(r);
        };
        QVERIFY2(cellule(130, 270, 21, jaune), "Nord's store");
        QVERIFY2(cellule(1105, 270, 9, jaune), "Sud's store");
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) {
                const QColor fond = l == 1 ? (c == 4 ? blanc : rouge) : jaune;
                QVERIFY2(cellule(140 * c + 135, 140 * l + 70, TableauJeu.Tableau(l, c), fond),
                         qPrintable(QString("row %1, column %2").arg(l).arg(c)));
            }
    }

    // Under a palette whose window text is light (a dark desktop), the board's texts stay dark
    // on their light fills; the status line keeps following the palette.
    void paletteSombre() {
        QPalette sombre = Form2->palette();
        sombre.setColor(QPalette::WindowText, Qt::white);
        sombre.setColor(QPalette::Window, QColor(40, 40, 40));
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) { p.TableauJeu.Tableau(2, 2) = 8; });
        Form2->setPalette(sombre);
        const QImage img = Form2->PaintBox1->grab().toImage();
        const QColor label = Form2->Label1->palette().color(QPalette::WindowText);
        Form2->setPalette(QPalette());
        const auto plusSombre = [&](QRect r) {
            int min = 255;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    min = std::min(min, qGray(img.pixel(x, y)));
            return min;
        };
        QVERIFY(plusSombre({415, 352, 14, 30}) < 64);  // the count of a yellow pit
        QVERIFY(plusSombre({1105, 272, 14, 30}) < 64); // a store
        QVERIFY(plusSombre({500, 52, 120, 30}) < 64);  // "A J1 de jouer"
        QCOMPARE(label, QColor(Qt::white));
    }

    void couleursDesTrous_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("cpu");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("ligneCyan"); // 0: no aqua pit
        QTest::newRow("deux joueurs") << 2 << false << 4 << 0;
        QTest::newRow("ordinateur au nord") << 1 << false << 4 << 1;
        QTest::newRow("ordinateur au sud") << 1 << true << 4 << 2;
        QTest::newRow("avant son premier coup") << 1 << true << 0 << 0;
        QTest::newRow("sur un trou de personne") << 1 << false << 3 << 1;
    }
    void couleursDesTrous() {
        QFETCH(int, nb);
        QFETCH(bool, cpu);
        QFETCH(int, colonne);
        QFETCH(int, ligneCyan);
        m.nbJoueurs = nb;
        m.joueurCPU = cpu;
        m.colonneCPU = colonne;
        const std::uint8_t codes[2][6] = {{2, 2, 0, 2, 2, 2}, {1, 0, 1, 1, 1, 1}};
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) m.TableauFosses(l, c) = codes[l - 1][c - 1];
        m.TableauJeu.Tableau(2, 4) = 0; // an empty pit keeps its colour

        const QImage img = dessin();
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) {
                const std::uint8_t code = m.TableauFosses(l, c);
                const QColor attendue = l == ligneCyan && c == colonne ? cyan
                                        : code == 2                    ? rouge
                                        : code == 1                    ? jaune
                                                                       : blanc;
                QCOMPARE(img.pixelColor(dansLeTrou(l, c)), attendue);
            }
    }

    void caseDuTour_data() {
        QTest::addColumn<bool>("f");
        QTest::addColumn<bool>("j");
        QTest::addColumn<int>("code26"); // owner of row 2, column 6
        QTest::addColumn<int>("cpu6");   // 1: the computer (Sud) last played column 6
        QTest::addColumn<QColor>("attendue");
        QTest::newRow("A J1 de jouer") << false << true << 1 << 0 << jaune;
        QTest::newRow("A J2 de jouer") << false << false << 1 << 0 << rouge;
        QTest::newRow("Patientez, dernier trou jaune") << true << false << 1 << 0 << jaune;
        QTest::newRow("Patientez, dernier trou blanc") << true << true << 0 << 0 << blanc;
        QTest::newRow("Patientez, dernier trou cyan") << true << true << 1 << 1 << cyan;
    }
    void caseDuTour() {
        QFETCH(bool, f);
        QFETCH(bool, j);
        QFETCH(int, code26);
        QFETCH(int, cpu6);
        QFETCH(QColor, attendue);
        m.joueur = j;
        m.TableauFosses(2, 6) = static_cast<std::uint8_t>(code26);
        if (cpu6) {
            m.nbJoueurs = 1;
            m.joueurCPU = true;
            m.colonneCPU = 6;
        }
        const QImage img = dessin(f);
        // The top-left corner of the text's cell, above the letters.
        QCOMPARE(img.pixelColor(501, 51), attendue);
        if (f) QCOMPARE(img.pixelColor(dansLeTrou(2, 6)), attendue);
    }

    // The pictures kept between paints give the very pixels that stroking every shape gives,
    // whatever the scale, and wherever the board lies on the device.
    void fondGarde_data() {
        QTest::addColumn<double>("facteur");
        QTest::addColumn<double>("dpr");
        QTest::addColumn<QPoint>("decalage"); // of the board on the device, in logical pixels
        QTest::addColumn<bool>("garde");      // whether the pictures serve
        QTest::newRow("à l'origine") << 1.0 << 1.0 << QPoint(0, 0) << true;
        QTest::newRow("dans la fenêtre") << 1.0 << 1.0 << QPoint(24, 65) << true;
        QTest::newRow("écran de 1366 × 768") << 0.8 << 1.0 << QPoint(19, 52) << true;
        QTest::newRow("réduit") << 0.6 << 1.0 << QPoint(14, 39) << true;
        QTest::newRow("densité 2, réduit de moitié") << 0.5 << 2.0 << QPoint(12, 33) << true;
        QTest::newRow("écran de 640 × 480, traits fins")
            << 0.4783 << 1.0 << QPoint(11, 31) << false;
        QTest::newRow("densité 2") << 1.0 << 2.0 << QPoint(24, 65) << false;
        QTest::newRow("densité 1,25, au quart de pixel") << 0.8 << 1.25 << QPoint(19, 53) << false;
    }
    void fondGarde() {
        QFETCH(double, facteur);
        QFETCH(double, dpr);
        QFETCH(QPoint, decalage);
        QFETCH(bool, garde);
        const QFont police = Form2->PaintBox1->font();
        const QSize taille = (QSizeF(1300, 609) * dpr).toSize();
        QTransform appareil;
        const auto image = [&](const VuePlateau& v, FondPlateau* fond) {
            QImage img(taille, QImage::Format_ARGB32_Premultiplied);
            img.setDevicePixelRatio(dpr);
            img.fill(QColor(239, 239, 239));
            QPainter p(&img);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.translate(decalage);
            p.scale(facteur, facteur);
            appareil = p.deviceTransform();
            dessinerPlateau(p, police, v, fond);
            return img;
        };
        // Every fill on every pit, the stores' counts, the waiting text and the rings; one set of
        // pictures for all, as a window keeps them.
        VuePlateau v;
        v.partie.nbJoueurs = 1;
        v.partie.joueurCPU = false;
        v.partie.colonneCPU = 2;
        const std::uint8_t codes[2][6] = {{2, 0, 2, 1, 2, 2}, {1, 1, 0, 2, 1, 1}};
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) v.partie.TableauFosses(l, c) = codes[l - 1][c - 1];
        v.partie.TableauJeu.score_nord = 17;
        v.partie.TableauJeu.score_sud = 23;
        VuePlateau coup = v;
        coup.patientez = true;
        coup.dernierCoup = {2, 3};
        coup.selection = {1, 6};
        coup.conseil = {2, 1};
        FondPlateau fond;
        for (const VuePlateau& vue : {VuePlateau{}, v, coup, VuePlateau{}}) {
            const QImage avecFond = image(vue, &fond);
            // Where the pictures don't serve, both paints stroke alike.
            if (garde) QVERIFY(avecFond == image(vue, nullptr));
        }
        QCOMPARE(fond.pour(appareil) != nullptr, garde);
    }
};

QTEST_MAIN(TestDessin)
#include "test_dessin.moc"
