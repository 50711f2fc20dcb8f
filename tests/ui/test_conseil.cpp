// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's advice: "Conseil" and the key H, the column and value it gives against the
// search done the long way, its words, its ring, and what it leaves alone.
#include "banc.h"

#include "cpu/conseil.h"
#include "cpu/minimax.h"
#include "cpu/minimax_litteral.h"
#include "essais/positions.h"
#include "ui/textes.h"

#include <QLabel>
#include <QPushButton>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// Whether the advice's ring is drawn around the pit.
bool anneauConseil(const QImage& img, int ligne, int colonne) {
    const QColor c = img.pixelColor(centreTrou(ligne, colonne) + QPoint(0, 65));
    return c.green() > 150 && c.red() < 150;
}

} // namespace

class TestConseil : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form2 = banc->form2;
    }
    void cleanup() { banc.reset(); }

    void texte_data() {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("profondeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("avance") << 3 << 4 << 6
                                << "Conseil : trou 3 (avance attendue : +4 graines, profondeur 6)";
        QTest::newRow("retard") << 1 << -8 << 2
                                << "Conseil : trou 1 (avance attendue : -8 graines, profondeur 2)";
        QTest::newRow("égalité") << 6 << 0 << 1
                                 << "Conseil : trou 6 (avance attendue : 0 graine, profondeur 1)";
        QTest::newRow("une graine")
            << 2 << 1 << 10 << "Conseil : trou 2 (avance attendue : +1 graine, profondeur 10)";
        QTest::newRow("manche gagnée")
            << 4 << int(kGain) << 5 << "Conseil : trou 4 (manche gagnée, profondeur 5)";
        QTest::newRow("manche perdue")
            << 5 << int(kPerte) << 5 << "Conseil : trou 5 (manche perdue, profondeur 5)";
    }
    void texte() {
        QFETCH(int, colonne);
        QFETCH(int, valeur);
        QFETCH(int, profondeur);
        QFETCH(QString, attendu);
        const Conseil c{static_cast<std::uint8_t>(colonne), valeur};
        QCOMPARE(texteConseil(c, profondeur), attendu);
    }

    // On positions from play, for both sides, the column is the lowest of those the search done
    // the long way values best, and the value is its.
    void commeLaRechercheLitterale() {
        std::mt19937 rng(77);
        for (int k = 0; k < 40; ++k) {
            const Situation s = situationAleatoire(rng, 4 + k % 30);
            const int prof = 1 + k % 4;
            const ValeursCandidats v = valeursLitterales(s.fosses, s.trait, s.jeu, prof);
            if (v.coups.nb_coups == 0) continue;
            int meilleur = 0;
            for (int i = 1; i < v.coups.nb_coups; ++i)
                if (v.valeurs[i] > v.valeurs[meilleur]) meilleur = i;
            const Conseil c = conseiller(s.fosses, s.trait, s.jeu, prof);
            QCOMPARE(int(c.colonne), int(v.coups.coups[meilleur]));
            QCOMPARE(c.valeur, v.valeurs[meilleur]);
        }
    }

    // In the window: the side to move is advised at the settings' depth, the same way every
    // time, and nothing of the game changes; the ring and the line go with the next move.
    void dansLaFenetre_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("sud"); // the side to move
        QTest::addColumn<bool>("parTouche");
        QTest::newRow("deux joueurs, Sud") << 2 << true << false;
        QTest::newRow("deux joueurs, Nord, touche H") << 2 << false << true;
        QTest::newRow("contre l'ordinateur") << 1 << true << false;
    }
    void dansLaFenetre() {
        QFETCH(int, nb);
        QFETCH(bool, sud);
        QFETCH(bool, parTouche);
        QVERIFY(banc->ouvrir(nb));
        std::mt19937 rng(5);
        const Situation s = situationAleatoire(rng, 12, true);
        banc->modifier([&](Partie& p) {
            p.TableauJeu = s.jeu;
            p.joueur = sud;
            // Against the computer, the person plays the side to move.
            p.joueurCPU = !sud;
        });
        Form2->setProfondeurConseil(5);
        QVERIFY(Form2->boutonConseil->isEnabled());
        const Partie avant = banc->partie();
        const Conseil attendu = conseiller(avant.TableauFosses, sud, avant.TableauJeu, 5);

        for (int fois = 0; fois < 2; ++fois) {
            if (parTouche)
                banc->touche(Qt::Key_H);
            else
                QTest::mouseClick(Form2->boutonConseil, Qt::LeftButton);
            QVERIFY(banc->jusquAuRepos());
            QVERIFY(banc->partie() == avant);
            const Trou t = trouDe(sud, attendu.colonne);
            QCOMPARE(Form2->PaintBox1->vue().conseil, t);
            QCOMPARE(Form2->ligneConseil->text(), texteConseil(attendu, 5));
            const QImage img = Form2->PaintBox1->grab().toImage();
            for (int l = 1; l <= 2; ++l)
                for (int c = 1; c <= 6; ++c)
                    QCOMPARE(anneauConseil(img, l, c), l == t.ligne && c == t.colonne);
        }
        banc->presserTrou(ligneDe(sud), attendu.colonne);
        QCOMPARE(Form2->PaintBox1->vue().conseil, Trou{});
        QVERIFY(Form2->ligneConseil->text().isEmpty());
        QVERIFY(banc->messages.empty());
    }

    // The advice goes with an undo, and is off on the computer's turn and during a move.
    void quandIlNYEnAPas() {
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 1);
        banc->touche(Qt::Key_H);
        QVERIFY(Form2->PaintBox1->vue().conseil.ligne != 0);
        banc->touche(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form2->PaintBox1->vue().conseil, Trou{});
        QVERIFY(Form2->ligneConseil->text().isEmpty());

        // During a move.
        banc->pasAPas = true;
        bool vu = false;
        banc->enPause = [&] {
            vu = true;
            banc->form2->presentation().conseiller(4);
            QCOMPARE(Form2->PaintBox1->vue().conseil, Trou{});
        };
        banc->presserTrou(2, 1);
        QVERIFY(vu);
    }
};

QTEST_MAIN(TestConseil)
#include "test_conseil.moc"
