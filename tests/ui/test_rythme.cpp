// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace a player sets: the speed of the moves, the skip to a move's end, the close that closes
// at once, play from the keyboard, and the ring on the last move's pit.
#include "banc.h"

#include "cpu/choix.h"

#include <QApplication>
#include <QPushButton>

using namespace nolvara;
using namespace nolvara::test;

namespace {

T_TableauJeu simuler(const T_TableauJeu& jeu, bool camp, int colonne, bool& suivant,
                     std::int32_t& gagne) {
    bool bon = false;
    suivant = camp;
    return jouerMuet(TableauFosses, camp, jeu, colonne, ligneDe(camp), suivant, bon, gagne, true);
}

const QColor marron(128, 0, 0);

// Whether the thin ring of the last move is drawn around the pit.
bool anneauDernierCoup(const QImage& img, int ligne, int colonne) {
    const QColor c = img.pixelColor(centreTrou(ligne, colonne) + QPoint(55, 0));
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

} // namespace

class TestRythme : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;

    // The whole game state and the messages after a press on row 2, column 3 from the opening,
    // the computer answering in a one-player match; geste, when set, runs at the given pause of
    // the person's move or of the computer's.
    struct Issue {
        Globales globales;
        std::vector<std::string> messages;
        int pausesPersonne = 0, pausesOrdinateur = 0;
    };
    Issue jouerUnCoup(int nb, bool ordinateur, int aLaPause, const std::function<void()>& geste) {
        banc.reset(); // the one board window goes before the next is made
        banc = std::make_unique<Banc>();
        semerGenerateur(11);
        if (!banc->ouvrir(nb, false, 3)) return {};
        Issue r;
        banc->surPause = [&] {
            int& n = nb == 1 && joueur == joueurCPU ? r.pausesOrdinateur : r.pausesPersonne;
            ++n;
            if (geste && n == aLaPause && ordinateur == (&n == &r.pausesOrdinateur)) geste();
        };
        banc->presserTrou(2, 3);
        r.globales = globales;
        r.messages = banc->messages;
        return r;
    }

private slots:
    void init() { banc = std::make_unique<Banc>(); }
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
        Form2->setVitesse(static_cast<Vitesse>(vitesse));
        semerGenerateur(2);
        QVERIFY(banc->ouvrir(1, false, 2));
        const T_TableauJeu depart = TableauJeu;
        int pausesOrdinateur = 0, imagesPendantLesCoups = 0;
        banc->surPause = [&] { pausesOrdinateur += joueur == joueurCPU; };
        const std::size_t peinturesAvant = banc->peintures.liste.size();
        banc->presserTrou(2, 3);
        for (std::size_t i = peinturesAvant; i < banc->peintures.liste.size(); ++i)
            imagesPendantLesCoups += banc->peintures.liste[i].feu;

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
        bool suivant = false;
        std::int32_t gagne = 0;
        const T_TableauJeu apres = simuler(depart, true, 3, suivant, gagne);
        QVERIFY(!suivant);
        const T_TableauJeu reponse = simuler(apres, false, colonneCPU, suivant, gagne);
        QCOMPARE(TableauJeu, reponse);
        QCOMPARE(joueur, suivant);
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
            // With "Aide" holding the focus: Space goes to the board all the same.
            Form2->Button1->setFocus();
            if (geste == 0) banc->presserTrou(2, 1);
            if (geste == 1) banc->presser({5, 5});
            if (geste == 2) banc->touche(Qt::Key_Space);
        });
        QVERIFY(avec.globales == sans.globales);
        QCOMPARE(avec.messages, sans.messages);
        QVERIFY(banc->ouverts.empty());
        // The move skipped stops at that pause; the other is shown seed by seed.
        QCOMPARE(ordinateur ? avec.pausesOrdinateur : avec.pausesPersonne, aLaPause);
        QCOMPARE(ordinateur ? avec.pausesPersonne : avec.pausesOrdinateur,
                 ordinateur ? sans.pausesPersonne : sans.pausesOrdinateur);
        QVERIFY(banc->peintures.aJour());
    }

    // A close asked for during a move ends it at once: the move's result stands, no pause and
    // no message box follow, no further computer move is played, and the window is closed when
    // the press returns.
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
        semerGenerateur(5);
        QVERIFY(banc->ouvrir(nb, false));
        int colonne = 2;
        if (finDeManche) {
            poser(kRang1Fin, kRang2Fin, 20, 16);
            colonne = 6;
        }
        bool suivant = false;
        std::int32_t gagne = 0;
        T_TableauJeu attendu = simuler(TableauJeu, true, colonne, suivant, gagne);
        int pausesALaFermeture = -1;
        std::size_t messagesALaFermeture = 0;
        T_TableauJeu avantLeCoup = TableauJeu;
        int colonneALaFermeture = 0;
        banc->surPause = [&] {
            const bool tourOrdinateur = nb == 1 && joueur == joueurCPU;
            if (pausesALaFermeture >= 0 || tourOrdinateur != (nb == 1)) return;
            pausesALaFermeture = banc->pauses;
            messagesALaFermeture = banc->messages.size();
            colonneALaFermeture = colonneCPU;
            if (parLeSysteme)
                Form2->windowHandle()->close();
            else
                Form2->close();
            QVERIFY(Form2->isVisible()); // the move being computed goes to its end first
        };
        if (nb == 1) avantLeCoup = attendu;
        banc->presserTrou(2, colonne);

        QVERIFY(pausesALaFermeture > 0);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(banc->pauses, pausesALaFermeture);
        QCOMPARE(banc->messages.size(), messagesALaFermeture);
        QVERIFY(!feu);
        if (nb == 1) {
            // The computer's move being shown stands, and no other follows it.
            QCOMPARE(colonneCPU, colonneALaFermeture);
            attendu = simuler(avantLeCoup, false, colonneCPU, suivant, gagne);
        }
        if (finDeManche)
            QCOMPARE(manche, 2);
        else
            QCOMPARE(TableauJeu, attendu);

        // Nothing is left pending: the next opening is a fresh match.
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(TableauJeu, positionInitiale());
        banc->presserTrou(2, 1);
        QVERIFY(banc->pauses > pausesALaFermeture);
    }

    // The keys 1 to 6 play the mover's columns from the left, Left and Right move a ring over
    // the mover's pits and Return plays it; refusals are those of a press. They reach the board
    // while "Aide" holds the focus.
    void touches_data() {
        QTest::addColumn<bool>("sud");
        QTest::addColumn<QList<int>>("touches");
        QTest::addColumn<int>("vide");     // a column of the mover emptied first (0: none)
        QTest::addColumn<int>("personne"); // a column of the mover given to nobody (0: none)
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("colonne"); // the column played
        using L = QList<int>;
        QTest::newRow("3 pour Sud") << true << L{Qt::Key_3} << 0 << 0 << "" << 3;
        QTest::newRow("5 pour Nord") << false << L{Qt::Key_5} << 0 << 0 << "" << 5;
        QTest::newRow("pavé numérique")
            << true << L{int(Qt::KeypadModifier) | Qt::Key_4} << 0 << 0 << "" << 4;
        QTest::newRow("trou vide") << true << L{Qt::Key_2} << 2 << 0 << kMsgTrouVide << 0;
        QTest::newRow("trou de personne") << false << L{Qt::Key_1} << 0 << 1 << kMsgPasAVous << 0;
        QTest::newRow("droite, droite, Entrée")
            << true << L{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 0 << 0 << "" << 2;
        QTest::newRow("la flèche part d'un trou jouable")
            << false << L{Qt::Key_Right, Qt::Key_Return} << 0 << 1 << "" << 2;
        QTest::newRow("gauche fait le tour")
            << true << L{Qt::Key_Left, Qt::Key_Left, Qt::Key_Return} << 0 << 0 << "" << 5;
        QTest::newRow("l'anneau sur un trou vide")
            << true << L{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << 3 << 0
            << kMsgTrouVide << 0;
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
        joueur = sud;
        const int ligne = ligneDe(sud);
        if (vide) TableauJeu.Tableau(ligne, vide) = 0;
        if (personne) TableauFosses(ligne, personne) = kPersonne;
        const T_TableauJeu avant = TableauJeu;
        bool suivant = false;
        std::int32_t gagne = 0;
        const T_TableauJeu attendu = colonne ? simuler(avant, sud, colonne, suivant, gagne) : avant;
        Form2->Button1->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->Button1));

        for (int t : touches)
            banc->touche(t & ~Qt::KeyboardModifierMask,
                         Qt::KeyboardModifiers(t & Qt::KeyboardModifierMask));

        QCOMPARE(banc->messages, message.isEmpty()
                                     ? std::vector<std::string>{}
                                     : std::vector<std::string>{message.toStdString()});
        QCOMPARE(TableauJeu, attendu);
        QCOMPARE(joueur, colonne ? suivant : sud);
        QVERIFY(banc->ouverts.empty()); // nothing clicked "Aide"
        QVERIFY(!feu);
    }

    // Keys are ignored when presses are: on the computer's turn, and while a move is shown.
    void touchesIgnorees() {
        QVERIFY(banc->ouvrir(2));
        feu = true;
        banc->touche(Qt::Key_3);
        banc->touche(Qt::Key_Right);
        banc->touche(Qt::Key_Return);
        QCOMPARE(TableauJeu, positionInitiale());
        feu = false;
        nbJoueurs = 1;
        joueurCPU = true;
        banc->touche(Qt::Key_1);
        QCOMPARE(TableauJeu, positionInitiale());
        QVERIFY(banc->messages.empty());

        // During a move, a second move's key is dropped.
        nbJoueurs = 2;
        bool suivant = false;
        std::int32_t gagne = 0;
        const T_TableauJeu attendu = simuler(TableauJeu, true, 4, suivant, gagne);
        banc->surPause = [&] { banc->touche(Qt::Key_6); };
        banc->touche(Qt::Key_4);
        QCOMPARE(TableauJeu, attendu);
        QVERIFY(banc->messages.empty());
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
        semerGenerateur(9);
        QVERIFY(banc->ouvrir(nb, false));
        QImage img = Form2->PaintBox1->grab().toImage();
        for (int l = 1; l <= 2; ++l)
            for (int c = 1; c <= 6; ++c) QVERIFY(!anneauDernierCoup(img, l, c));

        banc->presserTrou(2, 4);
        img = Form2->PaintBox1->grab().toImage();
        const Trou dernier = nb == 1 ? Trou{1, static_cast<std::int8_t>(colonneCPU)} : Trou{2, 4};
        QCOMPARE(Form2->dernierCoup(), dernier);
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
