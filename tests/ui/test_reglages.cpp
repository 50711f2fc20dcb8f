// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window: its controls, the difficulty slider, what OK writes and the match it
// opens, the focus order and the end of the program when it closes.
#include "banc.h"
#include "liste_partie.h"

#include "cpu/choix.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

using namespace nolvara;
using namespace nolvara::test;

// Qt Test fixture in which init and cleanup rebuild the bench around every slot, so each test
// starts from the defaults that controles checks and sees no match, widget state or seed left by
// another test.
class TestReglages : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    // Borrowed from the bench in init; it is valid only while banc lives, so after cleanup resets
    // banc it dangles until the next init assigns it again.
    TForm1* Form1 = nullptr;

    // Clicks OK and, once the board window's opening is over, records the match it shows and
    // closes the window as the user would.
    struct Ouverture {
        // True only when the board window signalled the end of its opening; the other fields hold
        // their defaults otherwise and mean nothing then.
        bool vue = false;
        // Copy of the bench's match taken at the end of opening, before close can touch it, so
        // callers read the match exactly as OK produced it.
        Partie partie;
        // Read from the board view at opening; okOuvreLaPartie expects it false in every case
        // where the computer has not moved first.
        bool patientez = true;
        // Whether the board window was the active modal widget at that moment; okOuvreLaPartie
        // requires this for every row.
        bool plateauModal = false;
    };
    Ouverture cliquerOK() {
        Ouverture o;
        // The spy must exist before the click, or a signal emitted while mouseClick is still
        // running would be missed.
        QSignalSpy ouverte(banc->form2, &TForm2::ouvertureTerminee);
        QTest::mouseClick(banc->form1->Button1, Qt::LeftButton);
        // wait only watches for a new emission, so it can time out even though the signal already
        // came during the click; the count check keeps that case, and only a signal that never
        // arrived returns with vue false.
        if (!ouverte.wait(10000) && ouverte.count() == 0) return o;
        o = {true, banc->partie(), banc->form2->PaintBox1->vue().patientez,
             QApplication::activeModalWidget() == banc->form2};
        // Closed here so the settings window is in front again; vitesse and longueur call this
        // several times in a row.
        banc->form2->close();
        return o;
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form1 = banc->form1;
        // Showing and waiting for exposure gives the geometry, sizeHint and focus checks a
        // laid-out window.
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
    // Destroying the bench takes both windows and the match with it, so nothing survives into the
    // next slot.
    void cleanup() { banc.reset(); }

    void fenetre() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Nolvara"));
        // Equal minimum, maximum and current sizes fix the window at 638 by 452.
        QCOMPARE(Form1->minimumSize(), QSize(638, 452));
        QCOMPARE(Form1->maximumSize(), QSize(638, 452));
        QCOMPARE(Form1->size(), QSize(638, 452));
        QCOMPARE(Form1->font().pixelSize(), 12);
        QCOMPARE(Form1->Label1->font().pixelSize(), 21);
        // Centred on the screen.
        const QRect zone = Form1->screen()->availableGeometry();
        // One pixel of slack absorbs the integer halving of an odd width or height, which can put
        // the two centres one pixel apart.
        QVERIFY(qAbs(Form1->geometry().center().x() - zone.center().x()) <= 1);
        QVERIFY(qAbs(Form1->geometry().center().y() - zone.center().y()) <= 1);
    }

    void controles() {
        // Labels take the size of their text.
        const struct {
            QLabel* label;
            QPoint pos;
            const char* texte;
        } labels[] = {{Form1->Label1, {256, 24}, "Nolvara"},
                      {Form1->Label3, {256, 88}, "Profondeur"},
                      {Form1->Label4, {40, 179}, "Difficulté :"},
                      {Form1->Label2, {112, 179}, "100%"}};
        for (const auto& l : labels) {
            QCOMPARE(l.label->text(), QString::fromUtf8(l.texte));
            QCOMPARE(l.label->pos(), l.pos);
            // Matching sizeHint proves each label was resized to its text rather than left at a
            // designed width.
            QCOMPARE(l.label->size(), l.label->sizeHint());
        }
        const struct {
            QWidget* w;
            QRect geometrie;
        } controles[] = {{Form1->SpinEdit1, {240, 109, 121, 24}},
                         {Form1->TrackBar1, {160, 179, 449, 45}},
                         {Form1->RadioGroup1, {216, 264, 185, 105}},
                         {Form1->CheckBox1, {240, 392, 97, 17}},
                         {Form1->Button1, {504, 376, 97, 33}}};
        // Geometry is in parent coordinates, as the expected rectangles are.
        for (const auto& c : controles) QCOMPARE(c.w->geometry(), c.geometrie);

        QCOMPARE(Form1->SpinEdit1->minimum(), 1);
        QCOMPARE(Form1->SpinEdit1->maximum(), 10);
        QCOMPARE(Form1->SpinEdit1->singleStep(), 1);
        QCOMPARE(Form1->SpinEdit1->value(), 4);
        QCOMPARE(Form1->TrackBar1->orientation(), Qt::Horizontal);
        QCOMPARE(Form1->TrackBar1->minimum(), 0);
        QCOMPARE(Form1->TrackBar1->maximum(), 100);
        QCOMPARE(Form1->TrackBar1->value(), 100);
        QCOMPARE(Form1->RadioGroup1->title(), QStringLiteral("NbJoueurs"));
        QCOMPARE(Form1->RadioGroup1Items[0]->text(), QStringLiteral("1 joueur"));
        QCOMPARE(Form1->RadioGroup1Items[1]->text(), QStringLiteral("2 joueurs"));
        // Index 1 is "2 joueurs"; together with depth 4, the slider at 100 and "Commencer" ticked,
        // this is the starting state the later tests assume.
        QCOMPARE(Form1->RadioGroup1ItemIndex(), 1);
        QCOMPARE(Form1->CheckBox1->text(), QStringLiteral("Commencer"));
        QVERIFY(Form1->CheckBox1->isChecked());
        QCOMPARE(Form1->Button1->text(), QStringLiteral("OK"));
        QVERIFY(!Form1->Button1->isDefault());
        // Neither default nor auto-default, so Return pressed elsewhere in the window does not
        // press OK by itself.
        QVERIFY(!Form1->Button1->autoDefault());
    }

    void ordreDuFocus() {
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // QTRY because focus settles after activation; the first stop is the selected radio
        // button, item 1.
        QTRY_COMPARE(QApplication::focusWidget(), Form1->RadioGroup1Items[1]);
        const QWidget* attendus[] = {
            Form1->Button1,      Form1->CheckBox1,   Form1->TrackBar1,    Form1->SpinEdit1,
            Form1->choixVitesse, Form1->choixLangue, Form1->caseSouvenir, Form1->boutonStatistiques,
            Form1->boutonReseau, Form1->choixPartie, Form1->boutonParties};
        // Each Tab from whatever has focus must land on the next listed widget, eleven stops after
        // the group.
        for (const QWidget* w : attendus) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w);
        }
        // Back into the group, on its selected item.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Only the parent is checked: Tab re-enters an exclusive radio group on its checked
        // button.
        QCOMPARE(QApplication::focusWidget()->parentWidget(), Form1->RadioGroup1);
    }

    void reglette() {
        const int positions[] = {0, 75, 100};
        for (int p : positions) {
            // setValue emits the slider's change, so both the settings and the label follow it; 75
            // gives difficulte 75 and the text "75%".
            Form1->TrackBar1->setValue(p);
            QCOMPARE(Form1->reglages().difficulte, p);
            QCOMPARE(Form1->Label2->text(), QString::number(p) + QStringLiteral("%"));
            // Checked at each position because the label's width changes with the number of
            // digits, "0%" being narrower than "100%".
            QCOMPARE(Form1->Label2->size(), Form1->Label2->sizeHint());
        }
        // The keyboard moves it too.
        Form1->TrackBar1->setFocus();
        // After the loop the value is 100; one Left is one single step down, giving 99.
        QTest::keyClick(Form1->TrackBar1, Qt::Key_Left);
        QCOMPARE(Form1->reglages().difficulte, 99);
        QCOMPARE(Form1->Label2->text(), QStringLiteral("99%"));
    }

    void okOuvreLaPartie_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("commencer");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("texteProfondeur");
        QTest::addColumn<int>("nbJoueursAttendu");
        QTest::addColumn<bool>("joueurCPUAttendu");
        QTest::addColumn<int>("difficulteAttendue");
        QTest::addColumn<int>("profondeurAttendue");
        // Two players leave the computer's side and depth as an earlier match left them (set
        // below); the difficulty is the slider's, which writes it whenever it moves.
        QTest::newRow("réglages du départ") << 1 << true << 100 << "4" << 2 << true << 100 << 3;
        // With two players the computer side stays true and the depth stays 3, both from the
        // earlier one-player match, even though "6" is typed and "Commencer" is cleared.
        QTest::newRow("deux joueurs, sans commencer")
            << 1 << false << 30 << "6" << 2 << true << 30 << 3;
        // With one player the computer takes the side that does not start: commencer true gives
        // joueurCPU false, and the typed depth, 10, is used.
        QTest::newRow("un joueur qui commence")
            << 0 << true << 40 << "10" << 1 << false << 40 << 10;
        QTest::newRow("un joueur, l'ordinateur commence")
            << 0 << false << 0 << "2" << 1 << true << 0 << 2;
        // An empty field reaches the match as 1, the lower limit, as in profondeurTapee's "vide"
        // row.
        QTest::newRow("profondeur vide") << 0 << true << 55 << "" << 1 << false << 55 << 1;
    }
    void okOuvreLaPartie() {
        QFETCH(int, item);
        QFETCH(bool, commencer);
        QFETCH(int, position);
        QFETCH(QString, texteProfondeur);
        QFETCH(int, nbJoueursAttendu);
        QFETCH(bool, joueurCPUAttendu);
        QFETCH(int, difficulteAttendue);
        QFETCH(int, profondeurAttendue);

        // An earlier match, against the computer playing Joueur 1 at depth 3 and 7 %, left the
        // pit of the computer's last move, rounds, scores and owners behind.
        Form1->RadioGroup1Items[0]->setChecked(true);
        Form1->CheckBox1->setChecked(false);
        Form1->TrackBar1->setValue(7);
        Form1->SpinEdit1->setValue(3);
        QSignalSpy ouverte(banc->form2, &TForm2::ouvertureTerminee);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        // The computer, as Joueur 1, moves first in this earlier match, which is what gives
        // colonneCPU a pit from 1 to 6.
        QVERIFY(ouverte.wait(10000));
        const int colonneAvant = banc->partie().colonneCPU;
        QVERIFY(colonneAvant >= 1 && colonneAvant <= 6);
        // Dirtying the live match proves the next OK resets round, scores and owners rather than
        // inheriting values that already look fresh.
        banc->modifier([](Partie& p) {
            p.score_sud = 2;
            p.score_nord = 5;
            p.manche = 9;
            p.TableauFosses = T_Fosses{};
        });
        banc->form2->close();

        Form1->RadioGroup1Items[item]->setChecked(true);
        Form1->CheckBox1->setChecked(commencer);
        Form1->TrackBar1->setValue(position);
        // Writing the line edit directly puts the raw text there, so the empty row reaches OK with
        // an empty field.
        Form1->SpinEdit1->findChild<QLineEdit*>()->setText(texteProfondeur);
        const Ouverture o = cliquerOK();
        QVERIFY(o.vue);
        QVERIFY(o.plateauModal);
        const Partie& p = o.partie;
        QCOMPARE(p.joueurQuiCommence, commencer);
        QCOMPARE(p.manche, 1);
        QCOMPARE(p.nbJoueurs, nbJoueursAttendu);
        QCOMPARE(p.joueurCPU, joueurCPUAttendu);
        QCOMPARE(p.difficulte, difficulteAttendue);
        QCOMPARE(p.profondeur, profondeurAttendue);
        QCOMPARE(p.score_sud, 0);
        QCOMPARE(p.score_nord, 0);
        // Pit owners are back to their initial layout after the T_Fosses{} set above.
        QCOMPARE(p.TableauFosses, fossesInitiales());
        QCOMPARE(banc->form2->Label1->text(),
                 QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0"));
        QCOMPARE(Form1->Label2->text(), QString::number(position) + QStringLiteral("%"));
        // Only the row with one player and "Commencer" cleared takes this branch.
        if (nbJoueursAttendu == 1 && joueurCPUAttendu) {
            // The computer, as Joueur 1, has made its first move before any press.
            QVERIFY(p.TableauJeu != positionInitiale());
            QVERIFY(!p.joueur);
            QVERIFY(p.colonneCPU >= 1 && p.colonneCPU <= 6);
        } else {
            // Every match opens with Joueur 1 to move; the computer's last pit carries over.
            QVERIFY(p.joueur);
            QCOMPARE(p.TableauJeu, positionInitiale());
            QCOMPARE(p.colonneCPU, colonneAvant);
            QVERIFY(!o.patientez);
        }
        // cliquerOK closed the board, and neither opening raised a message box.
        QVERIFY(!banc->form2->isVisible());
        QVERIFY(banc->messages.empty());
    }

    // The depth as a person types it into the focused field before clicking OK: a value out of
    // 1 to 10 goes to the nearer limit, an empty field gives 1, and the field shows it.
    void profondeurTapee_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("attendue");
        QTest::newRow("vide") << "" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("25") << "25" << 10;
        QTest::newRow("11") << "11" << 10;
        QTest::newRow("-3") << "-3" << 1;
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("lettres refusées") << "x8" << 8;
    }
    void profondeurTapee() {
        QFETCH(QString, tape);
        QFETCH(int, attendue);
        // One player, so the typed depth is the one used; with two players the earlier depth would
        // carry over.
        Form1->RadioGroup1Items[0]->setChecked(true);
        QApplication::setActiveWindow(Form1);
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        auto* champ = Form1->SpinEdit1->findChild<QLineEdit*>();
        Form1->SpinEdit1->setFocus();
        QTRY_VERIFY(Form1->SpinEdit1->hasFocus());
        // Ctrl+A then Delete empties the field, so the typed text replaces "4" instead of joining
        // it.
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(champ, Qt::Key_Delete);
        // Typing key by key lets the spin box refuse characters: in "x8" the x is dropped and 8
        // remains.
        QTest::keyClicks(champ, tape);
        const Ouverture o = cliquerOK();
        QVERIFY(o.vue);
        QCOMPARE(o.partie.profondeur, attendue);
        // After OK the field shows the depth used, so "25" becomes "10".
        QCOMPARE(Form1->SpinEdit1->text(), QString::number(attendue));
    }

    // The animation speed: a choice in free space, "Lente" at start, that the board window
    // takes at each OK and that holds from one match to the next.
    void vitesse() {
        QCOMPARE(Form1->choixVitesse->count(), 4);
        const char* noms[] = {"Lente", "Normale", "Rapide", "Instantanée"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Form1->choixVitesse->itemText(i), QString::fromUtf8(noms[i]));
        QCOMPARE(Form1->choixVitesse->currentIndex(), 0);
        QCOMPARE(Form1->labelVitesse->text(), QStringLiteral("Vitesse de l'animation :"));
        const QWidget* lies[] = {Form1->Label1,      Form1->Label3,    Form1->SpinEdit1,
                                 Form1->Label4,      Form1->Label2,    Form1->TrackBar1,
                                 Form1->RadioGroup1, Form1->CheckBox1, Form1->Button1};
        for (const QWidget* w : {static_cast<QWidget*>(Form1->choixVitesse),
                                 static_cast<QWidget*>(Form1->labelVitesse)}) {
            // Inside the window and clear of every original control, so the added choice covers
            // nothing.
            QVERIFY(Form1->rect().contains(w->geometry()));
            for (const QWidget* l : lies) QVERIFY(!w->geometry().intersects(l->geometry()));
        }

        // The first OK uses the starting choice, index 0.
        cliquerOK();
        QCOMPARE(banc->form2->lecture().vitesse(), Vitesse::Lente);
        Form1->choixVitesse->setCurrentIndex(3);
        cliquerOK();
        QCOMPARE(banc->form2->lecture().vitesse(), Vitesse::Instantanee);
        // A third OK with no change shows the choice holds from one match to the next.
        cliquerOK();
        QCOMPARE(banc->form2->lecture().vitesse(), Vitesse::Instantanee);
        QCOMPARE(Form1->choixVitesse->currentIndex(), 3);
    }

    // The match's length: a list in free space, "Jusqu'à la fin" at start, that the match
    // opened by OK is played to.
    void longueur() {
        QCOMPARE(Form1->labelPartie->text(), QStringLiteral("Partie :"));
        QCOMPARE(Form1->labelPartie->pos(), QPoint(40, 100));
        QCOMPARE(Form1->choixPartie->geometry(), QRect(40, 120, 192, 25));
        const char* noms[] = {"Jusqu'à la fin", "En 3 manches gagnées", "En 5 manches gagnées",
                              "En 10 manches gagnées"};
        QCOMPARE(Form1->choixPartie->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Form1->choixPartie->itemText(i), QString::fromUtf8(noms[i]));
        QCOMPARE(Form1->choixPartie->currentIndex(), 0);
        const QWidget* lies[] = {Form1->Label1,      Form1->Label3,    Form1->SpinEdit1,
                                 Form1->Label4,      Form1->Label2,    Form1->TrackBar1,
                                 Form1->RadioGroup1, Form1->CheckBox1, Form1->Button1};
        for (const QWidget* w : {static_cast<QWidget*>(Form1->choixPartie),
                                 static_cast<QWidget*>(Form1->labelPartie)}) {
            QVERIFY(Form1->rect().contains(w->geometry()));
            for (const QWidget* l : lies) QVERIFY(!w->geometry().intersects(l->geometry()));
        }
        // Index 0, "Jusqu'à la fin", gives 0 rounds to win.
        QCOMPARE(cliquerOK().partie.manchesPourGagner, 0);
        const int longueurs[] = {0, 3, 5, 10};
        // Visited out of order, 2, 1, 3, so a result that merely followed the previous one would
        // fail; index 2 must give 5.
        for (int i : {2, 1, 3}) {
            Form1->choixPartie->setCurrentIndex(i);
            QCOMPARE(cliquerOK().partie.manchesPourGagner, longueurs[i]);
        }
    }

    // Every length in the list shows whole, in both languages.
    void longueursEntieres() { verifierListePartie(*Form1); }

    // "Réseau…": a button in the free space above "Statistiques".
    void boutonReseau() {
        QCOMPARE(Form1->boutonReseau->text(), QStringLiteral("Réseau…"));
        QCOMPARE(Form1->boutonReseau->geometry(), QRect(504, 280, 97, 33));
        QVERIFY(!Form1->boutonReseau->geometry().intersects(Form1->RadioGroup1->geometry()));
        // Between the group and OK, which starts at y 376, while this button ends at y 313.
        QVERIFY(!Form1->boutonReseau->geometry().intersects(Form1->Button1->geometry()));
    }

    void reseme_apres_la_partie() {
        banc->programme().reflexion.generateur().seed(42);
        std::mt19937 reference(42);
        cliquerOK();
        // Both generators start from 42; if OK had not reseeded, the next draw would equal the
        // reference's first draw.
        QVERIFY(banc->programme().reflexion.generateur()() != reference());
    }

    void fermerLesReglagesTermineLeProgramme() {
        // A zero-delay timer queues the close, so it runs inside the event loop that exec starts.
        QTimer::singleShot(0, Form1, &QWidget::close);
        QTimer garde;
        // Exit code 1 makes the comparison fail instead of passing.
        connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        garde.start(20000); // only so that a fault cannot hang the run
        // Closing the settings window must end the loop with code 0.
        QCOMPARE(QApplication::exec(), 0);
    }
};

// Creates the QApplication that the windows and fenetre's screen lookup need, then runs each slot
// between init and cleanup.
QTEST_MAIN(TestReglages)
#include "test_reglages.moc"
