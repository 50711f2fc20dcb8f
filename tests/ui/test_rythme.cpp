// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace a player sets: the speed of the moves, the skip to a move's end, the double click, the
// close that closes at once, play from the keyboard and the buttons' own keys, and the ring on
// the last move's pit.
#include "banc.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <QApplication>
#include <QPushButton>
#include <QWindow>

using namespace nolvara;
using namespace nolvara::test;

namespace {

ResultatCoup simuler(const T_TableauJeu& jeu, const T_Fosses& f, bool camp, int colonne) {
    return jouer(f, camp, jeu, colonne, ligneDe(camp), true);
}

const QColor marron(128, 0, 0);

// Whether the thin ring of the last move is drawn around the pit.
bool anneauDernierCoup(const QImage& img, int ligne, int colonne) {
    const QColor c = img.pixelColor(centreTrou(ligne, colonne) + QPoint(55, 0));
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

// The seeds a move sows, relays included: one pause each.
int graines(const T_TableauJeu& jeu, const T_Fosses& f, bool camp, int colonne) {
    struct Compte {
        int n = 0;
        void graine(const T_TableauJeu&) { ++n; }
    } compte;
    jouer(f, camp, jeu, colonne, ligneDe(camp), true, compte);
    return compte.n;
}

} // namespace

class TestRythme : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;

    const Partie& partie() const { return banc->partie(); }

    void nouveauBanc() {
        banc.reset(); // the one board window goes before the next is made
        banc = std::make_unique<Banc>(11);
        Form2 = banc->form2;
    }

    // The match and the messages after a press on row 2, column 3 from the opening, the
    // computer answering in a one-player match; geste, when set, runs during the given pause of
    // the person's move or of the computer's.
    struct Issue {
        Partie partie;
        std::vector<std::string> messages;
        int pausesPersonne = 0, pausesOrdinateur = 0;
    };
    Issue jouerUnCoup(int nb, bool ordinateur, int aLaPause, const std::function<void()>& geste) {
        nouveauBanc();
        if (!banc->ouvrir(nb, false, 3)) return {};
        Issue r;
        banc->pasAPas = true;
        banc->surPause = [&] {
            const Partie& p = banc->affichee();
            ++(nb == 1 && p.joueur == p.joueurCPU ? r.pausesOrdinateur : r.pausesPersonne);
        };
        bool fait = false;
        banc->enPause = [&] {
            const Partie& p = banc->affichee();
            const bool deLOrdinateur = nb == 1 && p.joueur == p.joueurCPU;
            const int n = ordinateur ? r.pausesOrdinateur : r.pausesPersonne;
            if (!geste || fait || deLOrdinateur != ordinateur || n != aLaPause) return;
            fait = true;
            geste();
        };
        banc->presserTrou(2, 3);
        r.partie = partie();
        r.messages = banc->messages;
        return r;
    }

private slots:
    void init() { nouveauBanc(); }
    void cleanup() { banc.reset(); }

    void vitesses_data() {
        QTest::addColumn<int>("vitesse");
        QTest::addColumn<int>("duree"); // of each pause; 0: no pause at all
        QTest::newRow("Lente") << int(Vitesse::Lente) << 500;
        QTest::newRow("Normale") << int(Vitesse::Normale) << 250;
        QTest::newRow("Rapide") << int(Vitesse::Rapide) << 80;
        QTest::newRow("Instantanée") << int(Vitesse::Instantanee) << 0;
    }
    void vitesses() {
        QFETCH(int, vitesse);
        QFETCH(int, duree);
        banc->form1->choixVitesse->setCurrentIndex(vitesse);
        banc->programme().reflexion.generateur().seed(2);
        QVERIFY(banc->ouvrir(1, false, 2));
        const Partie depart = partie();
        int pausesOrdinateur = 0, imagesPendantLesCoups = 0;
        banc->surPause = [&] { pausesOrdinateur += !banc->affichee().joueur; };
        const std::size_t peinturesAvant = banc->peintures.liste.size();
        banc->presserTrou(2, 3);
        for (std::size_t i = peinturesAvant; i < banc->peintures.liste.size(); ++i)
            imagesPendantLesCoups += banc->peintures.liste[i].patientez;

        // The computer's reply at the same pace.
        if (duree == 0) {
            QCOMPARE(banc->pauses, 0);
            QVERIFY(imagesPendantLesCoups <= 2); // each move shown once, at its end
        } else {
            QVERIFY(banc->pauses > 4);
            QVERIFY(pausesOrdinateur > 0);
            QCOMPARE(banc->durees, std::vector<int>(banc->pauses, duree));
        }
        // Whatever the pace, the same moves.
        const ResultatCoup apres = simuler(depart.TableauJeu, depart.TableauFosses, true, 3);
        QCOMPARE(apres.joueur_suivant, std::optional<bool>(false));
        const ResultatCoup reponse =
            simuler(apres.tableau, depart.TableauFosses, false, partie().colonneCPU);
        QCOMPARE(partie().TableauJeu, reponse.tableau);
        QCOMPARE(partie().joueur, *reponse.joueur_suivant);
        QVERIFY(banc->peintures.aJour());
    }

    // A press anywhere on the board or Space while a move is shown finishes that move at once:
    // the result, the messages and the computer's reply come out as without it; the reply is
    // shown seed by seed again.
    void sauter_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("ordinateur"); // during the computer's reply
        QTest::addColumn<int>("aLaPause");
        QTest::addColumn<int>("geste"); // 0: a press on a pit, 1: a press off the pits, 2: Space
        QTest::newRow("deux joueurs, clic sur un trou") << 2 << false << 1 << 0;
        QTest::newRow("deux joueurs, clic hors des trous, entre deux relais")
            << 2 << false << 7 << 1;
        QTest::newRow("deux joueurs, Espace") << 2 << false << 3 << 2;
        QTest::newRow("un joueur, Espace pendant le coup de la personne") << 1 << false << 2 << 2;
        QTest::newRow("un joueur, clic pendant la réponse de l'ordinateur") << 1 << true << 2 << 0;
    }
    void sauter() {
        QFETCH(int, nb);
        QFETCH(bool, ordinateur);
        QFETCH(int, aLaPause);
        QFETCH(int, geste);
        const Issue sans = jouerUnCoup(nb, ordinateur, aLaPause, nullptr);
        QVERIFY((ordinateur ? sans.pausesOrdinateur : sans.pausesPersonne) > aLaPause + 1);
        const Issue avec = jouerUnCoup(nb, ordinateur, aLaPause, [&] {
            QWidget* w = Form2->PaintBox1;
            if (geste == 0) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centreTrou(2, 1));
            if (geste == 1) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, {5, 5});
            if (geste == 2) QTest::keyClick(Form2->windowHandle(), Qt::Key_Space);
        });
        QVERIFY(avec.partie == sans.partie);
        QCOMPARE(avec.messages, sans.messages);
        QVERIFY(banc->ouverts.empty());
        // The move skipped stops at that pause; the other is shown seed by seed.
        QCOMPARE(ordinateur ? avec.pausesOrdinateur : avec.pausesPersonne, aLaPause);
        QCOMPARE(ordinateur ? avec.pausesPersonne : avec.pausesOrdinateur,
                 ordinateur ? sans.pausesPersonne : sans.pausesOrdinateur);
        QVERIFY(banc->peintures.aJour());
    }

    // The second click of a double click belongs to the first: the pit is played once and shown
    // seed by seed at the default speed, through the window system's own double click.
    void doubleClic() {
        QVERIFY(banc->ouvrir(2));
        const Partie depart = partie();
        const int seeds = graines(depart.TableauJeu, depart.TableauFosses, true, 3);
        QVERIFY(seeds > 4);
        banc->pasAPas = true;
        const QPoint p = centreTrou(2, 3) + Form2->PaintBox1->pos();
        QTest::mouseDClick(Form2->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        QVERIFY(banc->jusquAuRepos());
        QCOMPARE(banc->pauses, seeds);
        QCOMPARE(partie().TableauJeu,
                 simuler(depart.TableauJeu, depart.TableauFosses, true, 3).tableau);
        QVERIFY(banc->messages.empty());
    }

    // A close asked for during a move closes the window at once: the move being shown keeps its
    // result, no further pause or message box follows and no further computer move is played.
    void fermetureImmediate_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("parLeSysteme"); // the close button, else the program's close()
        QTest::addColumn<bool>("finDeManche");  // the move being shown ends the round
        QTest::newRow("pendant un coup") << 2 << true << false;
        QTest::newRow("pendant la réponse de l'ordinateur") << 1 << true << false;
        QTest::newRow("pendant la réponse, par le programme") << 1 << false << false;
        QTest::newRow("pendant un coup qui finit la manche") << 2 << true << true;
    }
    void fermetureImmediate() {
        QFETCH(int, nb);
        QFETCH(bool, parLeSysteme);
        QFETCH(bool, finDeManche);
        QVERIFY(banc->ouvrir(nb, false));
        int colonne = 2;
        if (finDeManche) {
            banc->modifier(
                [](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 16, 20); });
            colonne = 6;
        }
        const Partie depart = partie();
        const ResultatCoup coup = simuler(depart.TableauJeu, depart.TableauFosses, true, colonne);
        int pausesALaFermeture = -1;
        std::size_t messagesALaFermeture = 0;
        int colonneALaFermeture = 0;
        bool fermeeAussitot = false;
        banc->pasAPas = true;
        banc->enPause = [&] {
            const Partie& p = banc->affichee();
            const bool tourOrdinateur = nb == 1 && p.joueur == p.joueurCPU;
            if (pausesALaFermeture >= 0 || tourOrdinateur != (nb == 1)) return;
            pausesALaFermeture = banc->pauses;
            messagesALaFermeture = banc->messages.size();
            colonneALaFermeture = p.colonneCPU;
            if (parLeSysteme)
                Form2->windowHandle()->close();
            else
                Form2->close();
            fermeeAussitot = !Form2->isVisible();
        };
        banc->presserTrou(2, colonne);

        QVERIFY(pausesALaFermeture > 0);
        QVERIFY(fermeeAussitot);
        QCOMPARE(banc->pauses, pausesALaFermeture);
        QCOMPARE(banc->messages.size(), messagesALaFermeture);
        if (nb == 1) {
            // The computer's move being shown stands, and no other follows it.
            QCOMPARE(partie().colonneCPU, colonneALaFermeture);
            QCOMPARE(
                partie().TableauJeu,
                simuler(coup.tableau, depart.TableauFosses, false, colonneALaFermeture).tableau);
        } else if (finDeManche) {
            QCOMPARE(partie().manche, 2);
        } else {
            QCOMPARE(partie().TableauJeu, coup.tableau);
        }

        // Nothing is left pending: the next opening is a fresh match.
        banc->pasAPas = false;
        banc->enPause = nullptr;
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(partie().TableauJeu, positionInitiale());
        banc->presserTrou(2, 1);
        QVERIFY(banc->pauses > pausesALaFermeture);
    }

    // The keys 1 to 6 play the mover's columns from the left, Left and Right move a ring over
    // the mover's pits and Return plays it; refusals are those of a press.
    void touches_data() {
        QTest::addColumn<bool>("sud");
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<int>("vide");     // a column of the mover emptied first (0: none)
        QTest::addColumn<int>("personne"); // a column of the mover given to nobody (0: none)
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("colonne"); // the column played
        using L = QList<int>;
        const QString vide = QString::fromStdString(texte({Message::Sorte::TrouVide}));
        const QString pasAVous = QString::fromStdString(texte({Message::Sorte::PasAVous}));
        QTest::newRow("3 pour Sud") << true << L{Qt::Key_3} << 0 << 0 << "" << 3;
        QTest::newRow("5 pour Nord") << false << L{Qt::Key_5} << 0 << 0 << "" << 5;
        QTest::newRow("pavé numérique")
            << true << L{int(Qt::KeypadModifier) | Qt::Key_4} << 0 << 0 << "" << 4;
        // The digit an AZERTY keyboard gives with Shift; what it gives without, on a platform
        // without XKB keycodes (the window tests'), is no column.
        QTest::newRow("Maj+3") << true << L{int(Qt::ShiftModifier) | Qt::Key_3} << 0 << 0 << ""
                               << 3;
        QTest::newRow("& sans code de touche") << true << L{Qt::Key_Ampersand} << 0 << 0 << "" << 0;
        QTest::newRow("trou vide") << true << L{Qt::Key_2} << 2 << 0 << vide << 0;
        QTest::newRow("trou de personne") << false << L{Qt::Key_1} << 0 << 1 << pasAVous << 0;
        QTest::newRow("droite, droite, Entrée")
            << true << L{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 0 << 0 << "" << 2;
        QTest::newRow("la flèche part d'un trou jouable")
            << false << L{Qt::Key_Right, Qt::Key_Return} << 0 << 1 << "" << 2;
        QTest::newRow("gauche fait le tour")
            << true << L{Qt::Key_Left, Qt::Key_Left, Qt::Key_Return} << 0 << 0 << "" << 5;
        QTest::newRow("l'anneau sur un trou vide")
            << true << L{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 3 << 0
            << vide << 0;
        QTest::newRow("Entrée sans anneau") << true << L{Qt::Key_Return} << 0 << 0 << "" << 0;
        QTest::newRow("7 n'est pas une colonne") << true << L{Qt::Key_7} << 0 << 0 << "" << 0;
    }
    void touches() {
        QFETCH(bool, sud);
        QFETCH(QList<int>, touches);
        QFETCH(int, vide);
        QFETCH(int, personne);
        QFETCH(QString, message);
        QFETCH(int, colonne);
        QVERIFY(banc->ouvrir(2));
        const int ligne = ligneDe(sud);
        banc->modifier([&](Partie& p) {
            p.joueur = sud;
            if (vide) p.TableauJeu.Tableau(ligne, vide) = 0;
            if (personne) p.TableauFosses(ligne, personne) = kPersonne;
        });
        const Partie avant = partie();
        // The board holds the focus from the opening.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->PaintBox1));

        for (int t : touches)
            banc->touche(t & ~Qt::KeyboardModifierMask,
                         Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));

        QCOMPARE(banc->messages, message.isEmpty()
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{message.toStdString()});
        if (colonne) {
            const ResultatCoup r = simuler(avant.TableauJeu, avant.TableauFosses, sud, colonne);
            QCOMPARE(partie().TableauJeu, r.tableau);
            QCOMPARE(partie().joueur, *r.joueur_suivant);
        } else {
            QCOMPARE(partie().TableauJeu, avant.TableauJeu);
            QCOMPARE(partie().joueur, sud);
        }
        QVERIFY(banc->ouverts.empty()); // nothing clicked "Aide"
    }

    // A button that holds the focus (Tab) takes Space and Return as buttons do; the columns'
    // digits, which no button takes, still play.
    void boutonFocalise() {
        // The rules where "Aide" finds them.
        QTemporaryDir dossier;
        QFile regles(dossier.filePath(QStringLiteral("regles.pdf")));
        QVERIFY(regles.open(QIODevice::WriteOnly));
        const QString ici = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        const auto revenir = qScopeGuard([&] { QDir::setCurrent(ici); });
        QVERIFY(banc->ouvrir(2));
        const auto tabJusquA = [&](QWidget* w) {
            for (int i = 0; i < 6 && QApplication::focusWidget() != w; ++i)
                QTest::keyClick(Form2->windowHandle(), Qt::Key_Tab);
            return QApplication::focusWidget() == w;
        };
        QVERIFY(tabJusquA(Form2->boutonConseil));
        banc->touche(Qt::Key_Space);
        QVERIFY(!Form2->ligneConseil->text().isEmpty());
        QCOMPARE(partie().TableauJeu, positionInitiale());

        QVERIFY(tabJusquA(Form2->Button1));
        banc->touche(Qt::Key_Return);
        banc->touche(Qt::Key_Space);
        QCOMPARE(banc->ouverts.size(), std::size_t{2});
        QCOMPARE(partie().TableauJeu, positionInitiale());

        banc->touche(Qt::Key_4);
        QCOMPARE(partie().TableauJeu,
                 simuler(positionInitiale(), fossesInitiales(), true, 4).tableau);

        // A click on a button leaves the focus where it was: on the board, the keys play.
        QVERIFY(tabJusquA(Form2->PaintBox1));
        QTest::mouseClick(Form2->boutonConseil, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->PaintBox1));
        const Partie avant = partie();
        banc->touche(Qt::Key_Right);
        banc->touche(Qt::Key_Return);
        QVERIFY(partie().TableauJeu != avant.TableauJeu);
    }

    // Keys are ignored while a move is shown, Space aside, which skips it.
    void touchesIgnorees() {
        QVERIFY(banc->ouvrir(2));
        const ResultatCoup attendu = simuler(positionInitiale(), fossesInitiales(), true, 4);
        banc->pasAPas = true;
        banc->enPause = [&] {
            QTest::keyClick(Form2->windowHandle(), Qt::Key_6);
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Right);
            QTest::keyClick(Form2->windowHandle(), Qt::Key_Return);
        };
        banc->touche(Qt::Key_4);
        QCOMPARE(partie().TableauJeu, attendu.tableau);
        QCOMPARE(partie().joueur, false);
        QVERIFY(banc->messages.empty());
        QCOMPARE(Form2->PaintBox1->vue().selection, Trou{});
    }

    // The thin ring marks the pit the last move started from, in both modes, until the next
    // move; the pits' fills stay as they are.
    void anneauDuDernierCoup_data() {
        QTest::addColumn<int>("nb");
        QTest::newRow("deux joueurs") << 2;
        QTest::newRow("contre l'ordinateur") << 1;
    }
    void anneauDuDernierCoup() {
        QFETCH(int, nb);
        QVERIFY(banc->ouvrir(nb, false));
        QImage img = Form2->PaintBox1->grab().toImage();
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) QVERIFY(!anneauDernierCoup(img, l, c));

        banc->presserTrou(2, 4);
        img = Form2->PaintBox1->grab().toImage();
        const Trou dernier =
            nb == 1 ? Trou{1, static_cast<std::int8_t>(partie().colonneCPU)} : Trou{2, 4};
        QCOMPARE(Form2->PaintBox1->vue().dernierCoup, dernier);
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c)
                QCOMPARE(anneauDernierCoup(img, l, c), l == dernier.ligne && c == dernier.colonne);
        // Inside the ring, the pit keeps its fill: red for Nord, aqua for the computer's move.
        const QColor fond =
            img.pixelColor(centreTrou(dernier.ligne, dernier.colonne) + QPoint(0, 35));
        QCOMPARE(fond, nb == 1 ? QColor(0, 255, 255) : QColor(255, 255, 0));
        QCOMPARE(img.pixelColor(centreTrou(2, 4) + QPoint(70, 0)), marron);
    }
};

QTEST_MAIN(TestRythme)
#include "test_rythme.moc"
