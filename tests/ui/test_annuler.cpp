// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking moves back and playing them again: "Annuler" and "Rétablir", their keys, and what each
// step restores, across the computer's replies and across round ends.
#include "banc.h"

#include <QPushButton>

using namespace nolvara;
using namespace nolvara::test;

class TestAnnuler : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;

    const Partie& maintenant() const { return banc->partie(); }
    void jouer() { banc->presserTrou(ligneDe(maintenant().joueur), premierCoup(maintenant())); }
    // The buttons' states: Annuler, Rétablir.
    bool boutons(bool annuler, bool retablir) const {
        return Form2->boutonAnnuler->isEnabled() == annuler &&
               Form2->boutonRetablir->isEnabled() == retablir;
    }
    bool montre(const Partie& p) const {
        QCoreApplication::processEvents(); // the repaint a restore asked for
        return maintenant() == p && banc->peintures.aJour() &&
               Form2->Label1->text() == QString::fromStdString(texteManche(p));
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>(21);
        Form2 = banc->form2;
    }
    void cleanup() { banc.reset(); }

    // Undo and redo walk the moments at which a person was to move; the buttons, the keys and
    // the states are checked at each step. Steps: a move (m), undo by button (a) or by Ctrl+Z
    // (z), redo by button (r), Ctrl+Shift+Z (R) or Ctrl+Y (y).
    void pasAPas_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("commencer");
        QTest::addColumn<QString>("pas");
        QTest::newRow("deux joueurs, un coup à la fois") << 2 << true << "mmmaaazrRyaa";
        QTest::newRow("deux joueurs, un nouveau coup efface la suite") << 2 << true << "mmaamrRm";
        QTest::newRow("contre l'ordinateur, la réponse avec le coup") << 1 << true << "mmaarymzz";
        QTest::newRow("l'ordinateur ouvre : son premier coup reste") << 1 << false << "mazza";
    }
    void pasAPas() {
        QFETCH(int, nb);
        QFETCH(bool, commencer);
        QFETCH(QString, pas);
        QVERIFY(banc->ouvrir(nb, !commencer, 2));
        std::vector<Partie> passe{maintenant()}, futur;
        QVERIFY(boutons(false, false));
        for (const QChar p : pas) {
            const char c = p.toLatin1();
            if (c == 'm') {
                jouer();
                passe.push_back(maintenant());
                futur.clear();
            } else if (c == 'a' || c == 'z') {
                if (c == 'a')
                    QTest::mouseClick(Form2->boutonAnnuler, Qt::LeftButton);
                else
                    banc->touche(Qt::Key_Z, Qt::ControlModifier);
                if (passe.size() > 1) {
                    futur.push_back(passe.back());
                    passe.pop_back();
                }
            } else {
                if (c == 'r')
                    QTest::mouseClick(Form2->boutonRetablir, Qt::LeftButton);
                else if (c == 'R')
                    banc->touche(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                else
                    banc->touche(Qt::Key_Y, Qt::ControlModifier);
                if (!futur.empty()) {
                    passe.push_back(futur.back());
                    futur.pop_back();
                }
            }
            QVERIFY2(montre(passe.back()), qPrintable(QStringLiteral("après « %1 »").arg(p)));
            QVERIFY2(boutons(passe.size() > 1, !futur.empty()), qPrintable(QString(p)));
            QVERIFY(nb == 2 || maintenant().joueur != maintenant().joueurCPU);
        }
        QVERIFY(banc->messages.empty());
    }

    // Taking back the move that ended a round restores the round as it was, Label1 included,
    // and shows no message again; redo goes to the new round, silently too.
    void finDeManche_data() {
        QTest::addColumn<int>("nb");
        QTest::newRow("deux joueurs") << 2;
        QTest::newRow("contre l'ordinateur") << 1;
    }
    void finDeManche() {
        QFETCH(int, nb);
        QVERIFY(banc->ouvrir(nb, false));
        banc->modifier([&](Partie& p) {
            p.joueurQuiCommence = false;
            if (nb == 1)
                poserFinParNord(p);
            else
                p.TableauJeu = position(kRang1Fin, kRang2Fin, 16, 20);
        });
        banc->presserTrou(2, 1); // refused: nothing to take back
        banc->messages.clear();
        const Partie avant = maintenant();
        banc->presserTrou(2, 6);
        QCOMPARE(maintenant().manche, 2);
        QCOMPARE(banc->messages.size(), std::size_t{1});
        const Partie apres = maintenant();

        banc->touche(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(montre(avant));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0"));
        banc->touche(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(montre(apres));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Manche n° 2, Score : Nord : 0, Sud : 1"));
        QCOMPARE(banc->messages.size(), std::size_t{1});
        QVERIFY(boutons(true, false));
    }

    // While a move is shown, undo, redo and advice do nothing, and their buttons are off.
    void pendantUnCoup() {
        QVERIFY(banc->ouvrir(2));
        jouer();
        const Partie apresPremier = maintenant();
        bool vu = false;
        banc->pasAPas = true;
        banc->enPause = [&] {
            if (vu) return;
            vu = true;
            QVERIFY(!Form2->boutonAnnuler->isEnabled());
            QVERIFY(!Form2->boutonRetablir->isEnabled());
            QVERIFY(!Form2->boutonConseil->isEnabled());
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(Form2->windowHandle(), Qt::Key_H);
            banc->arbitre->annuler();
            banc->form2->presentation().conseiller(4);
        };
        const Partie p = maintenant();
        const int c = premierCoup(p);
        const ResultatCoup attendu =
            nolvara::jouer(p.TableauFosses, p.joueur, p.TableauJeu, c, ligneDe(p.joueur), true);
        banc->presserTrou(ligneDe(p.joueur), c);
        QVERIFY(vu);
        QCOMPARE(maintenant().TableauJeu, attendu.tableau);
        QCOMPARE(Form2->PaintBox1->vue().conseil, Trou{});
        QVERIFY(boutons(true, false));
        banc->arbitre->annuler();
        QVERIFY(montre(apresPremier));
    }

    // The keyboard's ring starts afresh on the match that undo or redo brings back: it does not
    // stay at its column on the other side's row, where Return would play it.
    void anneauApresAnnuler_data() {
        QTest::addColumn<bool>("retablir");
        QTest::newRow("annuler") << false;
        QTest::newRow("rétablir") << true;
    }
    void anneauApresAnnuler() {
        QFETCH(bool, retablir);
        QVERIFY(banc->ouvrir(2));
        jouer();
        if (retablir) banc->touche(Qt::Key_Z, Qt::ControlModifier);
        banc->touche(Qt::Key_Right);
        QVERIFY(Form2->PaintBox1->vue().selection != Trou{});
        banc->touche(Qt::Key_Z,
                     retablir ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        const Partie restaure = maintenant();
        QCOMPARE(Form2->PaintBox1->vue().selection, Trou{});
        banc->touche(Qt::Key_Return);
        QCOMPARE(maintenant(), restaure);
        QVERIFY(banc->messages.empty());
        // The next arrow shows the ring on the restored side's row.
        banc->touche(Qt::Key_Right);
        QCOMPARE(Form2->PaintBox1->vue().selection.ligne, std::int8_t(ligneDe(restaure.joueur)));
    }

    // A new match starts with nothing to take back.
    void nouvellePartie() {
        QVERIFY(banc->ouvrir(2));
        jouer();
        jouer();
        banc->arbitre->annuler();
        Form2->close();
        QVERIFY(banc->ouvrir(2));
        QVERIFY(boutons(false, false));
        banc->arbitre->annuler();
        banc->arbitre->retablir();
        QCOMPARE(maintenant().TableauJeu, positionInitiale());
        QCOMPARE(Form2->PaintBox1->vue().dernierCoup, Trou{});
    }
};

QTEST_MAIN(TestAnnuler)
#include "test_annuler.moc"
