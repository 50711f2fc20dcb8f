// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Conceding with "Abandonner", and closing the board while the computer thinks: a close never
// waits for a search, and a search dropped never plays.
#include "banc.h"

#include <QPushButton>
#include <QSemaphore>

#include <atomic>

using namespace nolvara;
using namespace nolvara::test;

class TestAbandon : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;

    // Clicks "Abandonner" and answers its question; gives the question's text.
    QString abandonner(bool oui) {
        QString question;
        banc->fermerLesBoites = false;
        banc->surMessage = [&](const std::string& m) {
            question = QString::fromStdString(m);
            QMessageBox* b = Form2->boiteOuverte();
            if (!b) return;
            // "Non" is what Return gives.
            QCOMPARE(b->defaultButton()->text(), QStringLiteral("Non"));
            for (QAbstractButton* bouton : b->buttons())
                if (bouton->text() == (oui ? QStringLiteral("Oui") : QStringLiteral("Non")))
                    QMetaObject::invokeMethod(bouton, &QAbstractButton::click,
                                              Qt::QueuedConnection);
        };
        QTest::mouseClick(Form2->boutonAbandonner, Qt::LeftButton);
        banc->jusquAuRepos();
        banc->surMessage = {};
        banc->fermerLesBoites = true;
        return question;
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>(3);
        Form2 = banc->form2;
    }
    void cleanup() { banc.reset(); }

    // In the free strip below the board, clear of the binding controls, after the other buttons
    // in the focus order and before "Revoir" and the board; only while a person is to move.
    void leBouton() {
        QVERIFY(banc->ouvrir(2));
        QPushButton* b = Form2->boutonAbandonner;
        QCOMPARE(b->text(), QStringLiteral("Abandonner"));
        QVERIFY(Form2->rect().contains(b->geometry()));
        for (const QWidget* w : std::initializer_list<const QWidget*>{
                 Form2->Button1, Form2->Label1, Form2->boutonAnnuler, Form2->boutonRetablir,
                 Form2->boutonConseil, Form2->ligneConseil})
            QVERIFY(!b->geometry().intersects(w->geometry()));
        QVERIFY(!b->geometry().intersects(Form2->PaintBox1->geometry().intersected(
            QRect(0, 0, 1298, 674)))); // the drawn board ends at 65 + 609
        QCOMPARE(Form2->boutonConseil->nextInFocusChain(), static_cast<QWidget*>(b));
        QWidget* suivant = b->nextInFocusChain();
        while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
        // "Revoir", below it, comes between it and the board.
        QCOMPARE(suivant, static_cast<QWidget*>(Form2->boutonRevoir));
        QVERIFY(b->isEnabled());
        // Not during a move.
        banc->pasAPas = true;
        bool vu = false;
        banc->enPause = [&] { vu = vu || !b->isEnabled(); };
        banc->presserTrou(2, 3);
        QVERIFY(vu);
        QVERIFY(b->isEnabled());
    }

    // "Non" changes nothing; "Oui" ends the match as lost by the side to move, or by the person
    // against the computer, whoever is to move, and closes the board.
    void ouiEtNon_data() {
        QTest::addColumn<int>("nb");
        QTest::addColumn<bool>("personneSud");
        QTest::addColumn<int>("coups"); // before conceding
        QTest::newRow("deux joueurs, au trait d'ouverture") << 2 << true << 0;
        QTest::newRow("deux joueurs, un coup joué") << 2 << true << 1;
        QTest::newRow("la personne joue Sud") << 1 << true << 1;
        QTest::newRow("la personne joue Nord") << 1 << false << 1;
    }
    void ouiEtNon() {
        QFETCH(int, nb);
        QFETCH(bool, personneSud);
        QFETCH(int, coups);
        QVERIFY(banc->ouvrir(nb, !personneSud, 2));
        for (int i = 0; i < coups; ++i)
            banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        const Partie avant = banc->partie();
        const std::size_t record = banc->arbitre->session().coups().size();

        QCOMPARE(abandonner(false), QStringLiteral("Abandonner la partie ?"));
        QVERIFY(Form2->isVisible());
        QCOMPARE(banc->partie(), avant);
        QCOMPARE(Form2->etat(), TForm2::Etat::Repos);

        QSignalSpy fermee(Form2, &TForm2::fermee);
        abandonner(true);
        QVERIFY(!Form2->isVisible());
        QCOMPARE(fermee.count(), 1);
        Partie attendue = avant;
        const bool perdant = nb == 2 ? avant.joueur : personneSud;
        attendue.issue = perdant ? IssuePartie::AbandonSud : IssuePartie::AbandonNord;
        QCOMPARE(banc->partie(), attendue);
        QCOMPARE(banc->arbitre->session().coups().size(), record);
        // Nothing else said: no message of the rules' end.
        QCOMPARE(banc->messages,
                 (std::vector<std::string>{"Abandonner la partie ?", "Abandonner la partie ?"}));
    }

    // Closing while the computer thinks closes at once; the search, once over, plays nothing.
    void fermerPendantLaRecherche() {
        QSemaphore feu;
        std::atomic<bool> enRecherche = false, liberee = false;
        banc->programme().reflexion.avantRecherche = [&] {
            enRecherche = true;
            feu.tryAcquire(1, 10000);
            liberee = true;
        };
        QVERIFY(banc->ouvrir(1, false, 10));
        QTest::mouseClick(Form2->PaintBox1, Qt::LeftButton, Qt::NoModifier, centreTrou(2, 3));
        QTRY_VERIFY(enRecherche);
        QCOMPARE(Form2->etat(), TForm2::Etat::Attente);
        const Partie avant = banc->partie();
        Form2->close();
        QVERIFY(!Form2->isVisible());
        QVERIFY(!liberee); // closed while the search was still held: nothing waited for it
        feu.release();
        QTRY_VERIFY(liberee);
        QTest::qWait(50); // the search's answer, had it been taken, would have arrived
        QVERIFY(!banc->programme().reflexion.occupee());
        QCOMPARE(banc->partie(), avant);
        QCOMPARE(banc->arbitre->session().attente(), Session::Attente::Ordinateur);
    }
};

QTEST_MAIN(TestAbandon)
#include "test_abandon.moc"
