// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Both windows on a screen too small for them at 1:1 (the screen comes from the test's offscreen
// configuration, and QT_SCALE_FACTOR may shrink it further): each window, with its frame, is
// shrunk by one factor just enough to fit, stays centred and fixed, and the board scales as a
// whole, drawing, presses and fonts alike.
#include "banc.h"
#include "liste_partie.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// The largest factor, to a thousandth, at which a client area of size taille with the window's
// frame fits the available area.
double facteurAttendu(const QWidget& w, QSize taille) {
    const QRect zone = w.screen()->availableGeometry();
    const QSize cadre = w.frameGeometry().size() - w.size();
    for (int milliemes = 1000; milliemes > 0; --milliemes) {
        const double f = milliemes / 1000.0;
        if (std::lround(taille.width() * f) + cadre.width() <= zone.width() &&
            std::lround(taille.height() * f) + cadre.height() <= zone.height())
            return f;
    }
    return 0;
}

void verifierAjuste(const QWidget& w, QSize taille, double facteur) {
    const QRect zone = w.screen()->availableGeometry();
    QVERIFY2(zone.contains(w.frameGeometry()), "the window and its frame are on the screen");
    QCOMPARE(facteur, facteurAttendu(w, taille));
    QCOMPARE(w.size(),
             QSize(std::lround(taille.width() * facteur), std::lround(taille.height() * facteur)));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(qAbs(w.frameGeometry().center().x() - zone.center().x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - zone.center().y()) <= 1);
}

} // namespace

class TestEchelle : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form1 = banc->form1;
        Form2 = banc->form2;
    }
    void cleanup() { banc.reset(); }

    void fenetreDesReglages() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        const double f = Form1->facteur();
        verifierAjuste(*Form1, {638, 452}, f);
        QCOMPARE(Form1->Button1->geometry(), aLEchelle(QRect(504, 376, 97, 33), f));
    }

    // The list "Partie :" still shows each length whole at the window's factor.
    void listePartieALEchelle() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        verifierListePartie(*Form1);
    }

    void fenetreDuPlateau() {
        QVERIFY(banc->ouvrir(2));
        const double f = Form2->facteur();
        QVERIFY(f < 1);
        verifierAjuste(*Form2, {1298, 799}, f);
        // Every control and font at the same factor.
        QCOMPARE(Form2->PaintBox1->geometry(), aLEchelle(QRect(24, 65, 1300, 609), f));
        QCOMPARE(Form2->Button1->geometry(), aLEchelle(QRect(40, 680, 153, 49), f));
        QCOMPARE(Form2->Label1->pos(), QPoint(aLEchelle(160, f), aLEchelle(24, f)));
        QCOMPARE(Form2->Label1->font().pixelSize(), aLEchelle(23, f));
        QCOMPARE(Form2->Button1->font().pixelSize(), aLEchelle(12, f));
        QVERIFY(Form2->Label1->width() >= Form2->Label1->sizeHint().width());
        QVERIFY(Form2->rect().contains(Form2->ligneConseil->geometry()));
    }

    // The line over the network fits its place whatever the screen, in both languages, with an
    // IPv6 address: the side played always shows from its first word, the address shortened
    // first.
    void ligneDuCampTient() {
        QVERIFY(banc->ouvrir(2));
        const QString ipv6 = QStringLiteral("fd12:3456:789a:bcde:f012:3456:789a:bcde");
        for (const char* langue : {"fr", "en"}) {
            Form1->choisirLangue(QString::fromLatin1(langue));
            for (EtatLiaison e : {EtatLiaison::EnJeu, EtatLiaison::AttenteHote,
                                  EtatLiaison::NouvelEssai, EtatLiaison::Injoignable}) {
                for (bool sud : {true, false}) {
                    Form2->setCamp(LigneCamp{sud, ipv6, e});
                    const QLabel* l = Form2->ligneCamp;
                    const QString t = l->text();
                    QVERIFY2(l->fontMetrics().horizontalAdvance(t) <= l->contentsRect().width(),
                             qPrintable(t));
                    QVERIFY2(t.startsWith(QStringLiteral("Vous jouez")) ||
                                 t.startsWith(QStringLiteral("You play")),
                             qPrintable(t));
                }
            }
            // A short address is shown whole.
            Form2->setCamp(LigneCamp{true, QStringLiteral("10.0.0.2"), EtatLiaison::EnJeu});
            QVERIFY(Form2->ligneCamp->text().endsWith(QStringLiteral("10.0.0.2")));
        }
        Form1->choisirLangue(QStringLiteral("fr"));
        // A host that resumes its match knows nobody yet.
        Form2->setCamp(LigneCamp{true, QString(), EtatLiaison::AttenteHote});
        QCOMPARE(Form2->ligneCamp->text(),
                 QStringLiteral("Vous jouez Sud (Joueur 1), en attente de votre adversaire"));
        Form2->setCamp(std::nullopt);
    }

    // The board is drawn at the window's factor, and a press on a drawn pit plays that pit.
    void plateauALEchelle() {
        QVERIFY(banc->ouvrir(2));
        const double f = Form2->facteur();
        const auto ecran = [f](QPoint p) {
            return QPoint(aLEchelle(p.x(), f), aLEchelle(p.y(), f));
        };
        const QImage img = Form2->PaintBox1->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const auto couleur = [&](QPoint logique) {
            return img.pixelColor((QPointF(ecran(logique)) * dpr).toPoint());
        };
        QCOMPARE(couleur({600, 500}), QColor(128, 0, 0));
        QCOMPARE(couleur(centreTrou(1, 2) + QPoint(0, 35)), QColor(255, 0, 0));
        QCOMPARE(couleur(centreTrou(2, 3) + QPoint(0, 35)), QColor(255, 255, 0));

        const ResultatCoup attendu = jouer(fossesInitiales(), true, positionInitiale(), 3, 2, true);
        banc->presser(ecran(centreTrou(2, 3)));
        QVERIFY(banc->messages.empty());
        QCOMPARE(banc->partie().TableauJeu, attendu.tableau);
        // Just outside the press zone of a pit, as at 1:1.
        banc->presser(ecran(centreTrou(1, 1) + QPoint(0, -45)));
        QCOMPARE(banc->messages, std::vector<std::string>{texte({Message::Sorte::PasUnTrou})});
    }

    // The board window is centred, with its frame, every time it is shown, wherever it was
    // left.
    void centreeAChaqueOuverture() {
        const QRect zone = Form2->screen()->availableGeometry();
        for (int fois = 0; fois < 2; ++fois) {
            QVERIFY(banc->ouvrir(2));
            QVERIFY(qAbs(Form2->frameGeometry().center().x() - zone.center().x()) <= 1);
            QVERIFY(qAbs(Form2->frameGeometry().center().y() - zone.center().y()) <= 1);
            Form2->move(zone.topLeft() + QPoint(3, 5));
            QTRY_COMPARE(Form2->pos(), zone.topLeft() + QPoint(3, 5));
            Form2->close();
        }
    }

    // "Parties…" and "Revoir" at the windows' factor: in their place, inside their window,
    // clear of every other control.
    void ajoutsALEchelle() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(banc->ouvrir(2));
        const struct {
            QWidget* fenetre;
            QWidget* bouton;
            QRect place;
            double f;
        } ajouts[] = {{Form1, Form1->boutonParties, {504, 120, 97, 33}, Form1->facteur()},
                      {Form2, Form2->boutonRevoir, {1154, 739, 120, 49}, Form2->facteur()}};
        for (const auto& a : ajouts) {
            QCOMPARE(a.bouton->geometry(), aLEchelle(a.place, a.f));
            QVERIFY(a.fenetre->rect().contains(a.bouton->geometry()));
            for (QWidget* w : a.fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != a.bouton && w->isVisible() && !w->isWindow() && w != Form2->PaintBox1)
                    QVERIFY2(!a.bouton->geometry().intersects(w->geometry()),
                             w->metaObject()->className());
        }
        // The board's drawing ends at 65 + 609.
        QVERIFY(Form2->boutonRevoir->geometry().top() >= aLEchelle(674, Form2->facteur()));
    }

    // Above one device pixel per logical pixel the board is drawn at the device's resolution:
    // its details are finer than a picture drawn at 1:1 and enlarged.
    void netALaResolutionDeLEcran() {
        QVERIFY(banc->ouvrir(2));
        const QImage img = Form2->PaintBox1->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        if (dpr < 2) QSKIP("needs QT_SCALE_FACTOR=2");
        // Along a line through "Joueur2", two neighbouring device pixels that an enlarged
        // picture would have made equal differ.
        const double f = Form2->facteur() * dpr;
        const int y = static_cast<int>(365 * f);
        int fins = 0;
        for (int x = static_cast<int>(85 * f); x < static_cast<int>(200 * f); x += 2)
            fins += img.pixel(x, y) != img.pixel(x + 1, y);
        QVERIFY(fins > 4);
    }
};

QTEST_MAIN(TestEchelle)
#include "test_echelle.moc"
