// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the windows: French from the start whatever the system's locale, English
// chosen in the settings window and applied at once to both windows, and back; plurals; the
// rules document in the language chosen; and every English text fitting where the French one
// is shown, measured with the fonts in use.
#include "banc.h"

#include "cpu/minimax.h"
#include "game/manche.h"
#include "game/phrase.h"
#include "ui/apparence.h"
#include "ui/dessin.h"
#include "ui/textes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <functional>

using namespace nolvara;
using namespace nolvara::test;

class TestLangue : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;

    // As a person chooses: the list opened and an item picked.
    void choisir(const QString& nom) {
        const int i = Form1->choixLangue->findText(nom);
        QVERIFY(i >= 0);
        Form1->choixLangue->setCurrentIndex(i);
        emit Form1->choixLangue->activated(i);
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form1 = banc->form1;
        Form2 = banc->form2;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
    void cleanup() { banc.reset(); }

    // The test runs under an English locale (CTest sets LANG and LANGUAGE): French all the same.
    void francaisAuDepart() {
        QCOMPARE(Form1->langue(), QStringLiteral("fr"));
        QCOMPARE(Form1->choixLangue->currentText(), QStringLiteral("Français"));
        QCOMPARE(Form1->Label3->text(), QStringLiteral("Profondeur"));
        QCOMPARE(Form2->Button1->text(), QStringLiteral("Aide"));
        QCOMPARE(texteTrait(true), QStringLiteral("A J1 de jouer"));
    }

    // The list: after the speed list in the focus order, in the free space below it.
    void liste() {
        QCOMPARE(Form1->labelLangue->text(), QStringLiteral("Langue :"));
        QCOMPARE(Form1->labelLangue->pos(), QPoint(40, 330));
        QCOMPARE(Form1->choixLangue->geometry(), QRect(40, 350, 153, 25));
        QCOMPARE(Form1->choixLangue->count(), 2);
        QWidget* suivant = Form1->choixVitesse->nextInFocusChain();
        while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
        QCOMPARE(suivant, static_cast<QWidget*>(Form1->choixLangue));
        for (QWidget* w :
             {static_cast<QWidget*>(Form1->labelLangue), static_cast<QWidget*>(Form1->choixLangue)})
            for (QWidget* autre : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (autre != w && autre != Form1->labelLangue && autre != Form1->choixLangue &&
                    autre->isVisible())
                    QVERIFY2(!w->geometry().intersects(autre->geometry()),
                             qPrintable(autre->metaObject()->className()));
    }

    // English applies at once to both windows, the board's status line and message boxes
    // included, and French comes back the same way.
    void lesDeuxFenetres() {
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(1, 1); // a refusal
        Form2->close();
        choisir(QStringLiteral("English"));
        QCOMPARE(Form1->langue(), QStringLiteral("en"));
        const struct {
            QString texte;
            const char* attendu;
        } textes[] = {
            {Form1->Label3->text(), "Depth"},
            {Form1->Label4->text(), "Difficulty:"},
            {Form1->RadioGroup1->title(), "Players"},
            {Form1->RadioGroup1Items[0]->text(), "1 player"},
            {Form1->RadioGroup1Items[1]->text(), "2 players"},
            {Form1->choixVitesse->itemText(0), "Slow"},
            {Form1->choixVitesse->itemText(3), "Instant"},
            {Form1->labelLangue->text(), "Language:"},
            {Form2->Button1->text(), "Help"},
            {Form2->boutonAnnuler->text(), "Undo"},
            {Form2->boutonRetablir->text(), "Redo"},
            {Form2->boutonConseil->text(), "Hint"},
            {texteJoueur(true), "Player1"},
            {texteJoueur(false), "Player2"},
            {texteTrait(true), "Player 1 to move"},
            {texteTrait(false), "Player 2 to move"},
            {textePatientez(), "Please wait ..."},
        };
        for (const auto& t : textes) QCOMPARE(t.texte, QString::fromUtf8(t.attendu));
        // Labels follow their new texts.
        QCOMPARE(Form1->Label3->size(), Form1->Label3->sizeHint());

        banc->messages.clear();
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Round 1, Score: North 0, South 0"));
        banc->presserTrou(1, 1);
        QCOMPARE(banc->messages,
                 std::vector<std::string>{"You cannot play here: this pit is not yours!"});
        banc->touche(Qt::Key_H);
        QVERIFY(Form2->ligneConseil->text().startsWith(QStringLiteral("Hint: pit ")));
        Form2->close();

        choisir(QStringLiteral("Français"));
        QCOMPARE(Form1->Label3->text(), QStringLiteral("Profondeur"));
        QCOMPARE(Form2->boutonConseil->text(), QStringLiteral("Conseil"));
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0"));
        QCOMPARE(texteMessage({Message::Sorte::MancheJ2, 20, 28}),
                 QStringLiteral("Joueur 2 a gagné la manche : 28 contre : 20"));
    }

    // The board window's texts change under an open board too: the status line, the advice.
    void plateauOuvert() {
        QVERIFY(banc->ouvrir(2));
        banc->touche(Qt::Key_H);
        Form1->choisirLangue(QStringLiteral("en"));
        QCoreApplication::processEvents(); // the change of language reaches the windows
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Round 1, Score: North 0, South 0"));
        QVERIFY(Form2->ligneConseil->text().startsWith(QStringLiteral("Hint: pit ")));
        Form1->choisirLangue(QStringLiteral("fr"));
        QCoreApplication::processEvents();
        QVERIFY(Form2->ligneConseil->text().startsWith(QStringLiteral("Conseil : trou ")));
    }

    void pluriels_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("valeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("fr +4") << "fr" << 4
                               << "Conseil : trou 3 (avance attendue : +4 graines, profondeur 6)";
        QTest::newRow("fr +1") << "fr" << 1
                               << "Conseil : trou 3 (avance attendue : +1 graine, profondeur 6)";
        QTest::newRow("fr 0") << "fr" << 0
                              << "Conseil : trou 3 (avance attendue : 0 graine, profondeur 6)";
        QTest::newRow("fr -8") << "fr" << -8
                               << "Conseil : trou 3 (avance attendue : -8 graines, profondeur 6)";
        QTest::newRow("en +1") << "en" << 1 << "Hint: pit 3 (expected lead: +1 seed, depth 6)";
        QTest::newRow("en 0") << "en" << 0 << "Hint: pit 3 (expected lead: 0 seeds, depth 6)";
        QTest::newRow("en -1") << "en" << -1 << "Hint: pit 3 (expected lead: -1 seed, depth 6)";
        QTest::newRow("en gagnée") << "en" << int(kGain) << "Hint: pit 3 (round won, depth 6)";
    }
    void pluriels() {
        QFETCH(QString, langue);
        QFETCH(int, valeur);
        QFETCH(QString, attendu);
        Form1->choisirLangue(langue);
        QCOMPARE(texteConseil({3, valeur}, 6), attendu);
        Form1->choisirLangue(QStringLiteral("fr"));
    }

    // The windows' French, from Qt Linguist with its French plural forms, is the French of the
    // game without Qt, to the letter: every message box, the status line, the board's words.
    void memeFrancais() {
        QCOMPARE(Form1->langue(), QStringLiteral("fr"));
        using S = Message::Sorte;
        for (const S sorte :
             {S::PasUnTrou, S::TrouVide, S::PasAVous, S::Infini, S::MancheJ1, S::MancheJ2,
              S::Egalite, S::NordParElimination, S::SudParElimination, S::SudParDomination,
              S::NordParDomination, S::SudAuxManches, S::NordAuxManches})
            for (int sud = 0; sud <= 3; ++sud)
                for (const int nord : {0, 1, 2, 11}) {
                    const Message m{sorte, sud, nord};
                    QCOMPARE(texteMessage(m), QString::fromStdString(texte(m)));
                }
        Partie p;
        p.manche = 12;
        p.score_nord = 10;
        p.score_sud = 1;
        QCOMPARE(texteStatut(p), QString::fromStdString(texteManche(p)));
        for (const Texte t :
             {Texte::Joueur1, Texte::Joueur2, Texte::TraitJ1, Texte::TraitJ2, Texte::Patientez})
            QCOMPARE(traduction(t), QString::fromStdString(francais(t)));
        QCOMPARE(texteJoueur(false), QStringLiteral("Joueur2"));
    }

    // "Aide" opens the rules in the language chosen.
    void reglesDansLaLangue() {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        for (const char* nom : {"regles.pdf", "rules.pdf"}) {
            QFile f(dossier.filePath(QString::fromUtf8(nom)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString avant = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        QVERIFY(banc->ouvrir(2));
        Form1->choisirLangue(QStringLiteral("en"));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        Form1->choisirLangue(QStringLiteral("fr"));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QDir::setCurrent(avant);
        QCOMPARE(banc->ouverts,
                 (std::vector<QUrl>{QUrl::fromLocalFile(dossier.filePath("rules.pdf")),
                                    QUrl::fromLocalFile(dossier.filePath("regles.pdf"))}));
    }

    // The widths of the texts in each language, with the fonts in use, written down.
    void largeurs() {
        struct Texte {
            const char* quoi;
            QFont police;
            std::function<QString()> texte;
        };
        const QFont comic = policeComic(27), segoe = policeSegoe(12);
        const Texte textes[] = {
            {"turn (board)", comic, [] { return texteTrait(true); }},
            {"waiting (board)", comic, [] { return textePatientez(); }},
            {"Joueur1 (board)", comic, [] { return texteJoueur(true); }},
            {"status line", policeSegoe(23), [] { return texteStatut(Partie{}); }},
            {"Aide", segoe, [this] { return Form2->Button1->text(); }},
            {"Rétablir", segoe, [this] { return Form2->boutonRetablir->text(); }},
            {"Difficulté :", segoe, [this] { return Form1->Label4->text(); }},
            {"Commencer", segoe, [this] { return Form1->CheckBox1->text(); }},
            {"Vitesse", segoe, [this] { return Form1->labelVitesse->text(); }},
        };
        for (const Texte& t : textes) {
            int largeur[2];
            QString mots[2];
            for (int i = 0; i < 2; ++i) {
                Form1->choisirLangue(i ? QStringLiteral("en") : QStringLiteral("fr"));
                QCoreApplication::processEvents();
                mots[i] = t.texte();
                largeur[i] = QFontMetrics(t.police).horizontalAdvance(mots[i]);
            }
            qInfo("%-16s %4d px « %s »  %4d px « %s »", t.quoi, largeur[0], qPrintable(mots[0]),
                  largeur[1], qPrintable(mots[1]));
        }
        Form1->choisirLangue(QStringLiteral("fr"));
    }

    // Every English text fits the room the French one has, with the fonts in use: the buttons'
    // and the check box's own boxes, the labels up to the next control, the board's texts on
    // the board without touching a pit, a store or the other texts.
    void toutTient() {
        Form1->choisirLangue(QStringLiteral("en"));
        QCoreApplication::processEvents();
        const auto largeur = [](const QFont& f, const QString& s) {
            return QFontMetrics(f).horizontalAdvance(s);
        };
        // Buttons: the text and the style's margins inside the button.
        for (QPushButton* b : {Form2->Button1, Form2->boutonAnnuler, Form2->boutonRetablir,
                               Form2->boutonConseil, Form1->Button1})
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->text()));
        // The check box, its indicator included, in its 97 × 17.
        QVERIFY(Form1->CheckBox1->sizeHint().width() <= Form1->CheckBox1->width());
        // The radio items in their group; the labels short of the control on their right.
        for (QRadioButton* r : Form1->RadioGroup1Items)
            QVERIFY(r->geometry().right() < Form1->RadioGroup1->width());
        QVERIFY(Form1->Label4->geometry().right() < Form1->Label2->x());
        QVERIFY(Form1->labelVitesse->geometry().right() < Form1->RadioGroup1->x());
        QVERIFY(Form1->labelLangue->geometry().right() < Form1->RadioGroup1->x());
        QVERIFY(Form1->RadioGroup1->fontMetrics().horizontalAdvance(Form1->RadioGroup1->title()) <
                Form1->RadioGroup1->width() - 20);

        // The board's texts, in their font, at their places: "Player1" and "Player2" on the
        // board's ends between the store above and the edge; the turn across the board's top,
        // above the pits.
        const QFont comic = policeComic(27);
        const int hauteur = QFontMetrics(comic).height();
        const QRect joueur2(85, 350, largeur(comic, texteJoueur(false)), hauteur);
        const QRect joueur1(1065, 350, largeur(comic, texteJoueur(true)), hauteur);
        for (const QRect& r : {joueur2, joueur1}) {
            // Inside the disc of the board's end it is drawn on.
            const QPoint centre = r.x() < 600 ? QPoint(250, 300) : QPoint(1000, 300);
            for (const QPoint coin : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                QVERIFY(QLineF(coin, centre).length() < 250);
            // Short of the pits' circles (x 230..1030).
            QVERIFY(r.right() < 230 || r.left() > 1030);
        }
        for (bool sud : {true, false}) {
            const QRect trait(500, 50, largeur(comic, texteTrait(sud)), hauteur);
            QVERIFY(trait.right() < 1000); // the board's straight middle
            QVERIFY(trait.bottom() < 180); // above the pits of row 1
            const QRect attente(500, 50, largeur(comic, textePatientez()), hauteur);
            QVERIFY(attente.right() < 1000);
        }
        // The status line, at 23 pixels, within the window.
        const Partie p;
        QVERIFY(160 + largeur(policeSegoe(23), texteStatut(p)) < 1298);
        Form1->choisirLangue(QStringLiteral("fr"));
    }
};

QTEST_MAIN(TestLangue)
#include "test_langue.moc"
