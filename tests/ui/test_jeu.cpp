// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window in play: the press test and its refusals, the turn flow of both modes, the
// round and match ends, the busy guards, closing, "Aide", and the Qt window layer itself.
#include "banc.h"

#include "cpu/choix.h"
#include "game/manche.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// The position after a move, as the rules give it without showing anything.
struct Coup {
    T_TableauJeu jeu;
    bool joueur_suivant;
    std::int32_t gagne;
};
Coup simuler(bool j, int ligne, int colonne) {
    Coup c{{}, j, 0};
    bool bon = false;
    c.jeu = jouerMuet(TableauFosses, j, TableauJeu, colonne, ligne, c.joueur_suivant, bon, c.gagne,
                      true);
    return c;
}

bool finDePartie(const std::string& m) {
    return m.find("par élimination ! ") != std::string::npos ||
           m.find("par domination ! ") != std::string::npos;
}
bool refus(const std::string& m) {
    return m == kMsgPasUnTrou || m == kMsgTrouVide || m == kMsgPasAVous;
}

} // namespace

class TestJeu : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;

private slots:
    void init() { banc = std::make_unique<Banc>(); }
    void cleanup() { banc.reset(); }

    void ouverture() {
        TableauFosses = T_Fosses{};
        score_sud = 3;
        score_nord = 4;
        colonneCPU = 5;
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(TableauJeu, positionInitiale());
        QCOMPARE(TableauFosses, fossesInitiales());
        QCOMPARE(score_sud, 0);
        QCOMPARE(score_nord, 0);
        QCOMPARE(colonneCPU, 5); // kept from the previous match
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0"));
        QVERIFY(joueur);
        // Showing the window again from a message box or another program resets nothing.
        TableauJeu.Tableau(1, 1) = 9;
        QApplication::setActiveWindow(Form2);
        QCoreApplication::processEvents();
        QCOMPARE(TableauJeu.Tableau(1, 1), 9);
    }

    void presses() {
        const struct Cas {
            const char* nom;
            QPoint point;
            Qt::MouseButton bouton;
            bool joueurAuTrait;
            int videL, videC;         // a pit emptied first (0: none)
            int personneL, personneC; // a pit given to nobody first (0: none)
            const char* message;      // nullptr: the move is played
            int ligne, colonne;       // the pit played
        } cas[] = {
            {"à 40 pixels, au-dessus",
             {280, 190},
             Qt::LeftButton,
             false,
             0,
             0,
             0,
             0,
             nullptr,
             1,
             1},
            {"à 40 pixels, en biais", {304, 262}, Qt::LeftButton, false, 0, 0, 0, 0, nullptr, 1, 1},
            {"à 41 pixels", {280, 189}, Qt::LeftButton, false, 0, 0, 0, 0, kMsgPasUnTrou, 0, 0},
            {"sur le grenier", {137, 287}, Qt::LeftButton, true, 0, 0, 0, 0, kMsgPasUnTrou, 0, 0},
            {"sur le corps", {600, 500}, Qt::LeftButton, true, 0, 0, 0, 0, kMsgPasUnTrou, 0, 0},
            {"sur Joueur2", {110, 370}, Qt::LeftButton, true, 0, 0, 0, 0, kMsgPasUnTrou, 0, 0},
            {"hors du plateau", {1280, 600}, Qt::LeftButton, true, 0, 0, 0, 0, kMsgPasUnTrou, 0, 0},
            {"trou vide de l'adversaire", centreTrou(1, 3), Qt::LeftButton, true, 1, 3, 0, 0,
             kMsgTrouVide, 0, 0},
            {"trou plein de personne", centreTrou(2, 1), Qt::LeftButton, true, 0, 0, 2, 1,
             kMsgPasAVous, 0, 0},
            {"trou vide de personne", centreTrou(2, 1), Qt::LeftButton, true, 2, 1, 2, 1,
             kMsgTrouVide, 0, 0},
            {"trou de l'adversaire", centreTrou(2, 2), Qt::LeftButton, false, 0, 0, 0, 0,
             kMsgPasAVous, 0, 0},
            {"bouton droit", centreTrou(2, 3), Qt::RightButton, true, 0, 0, 0, 0, nullptr, 2, 3},
            {"bouton du milieu", centreTrou(1, 5), Qt::MiddleButton, false, 0, 0, 0, 0, nullptr, 1,
             5},
        };
        QVERIFY(banc->ouvrir(2));
        for (const Cas& c : cas) {
            inittableau();
            TableauFosses = fossesInitiales();
            joueur = c.joueurAuTrait;
            if (c.videL) TableauJeu.Tableau(c.videL, c.videC) = 0;
            if (c.personneL) TableauFosses(c.personneL, c.personneC) = 0;
            banc->messages.clear();
            const T_TableauJeu avant = TableauJeu;
            const Coup attendu =
                c.message ? Coup{avant, joueur, 0} : simuler(joueur, c.ligne, c.colonne);

            banc->presser(c.point, c.bouton);

            QVERIFY2(!feu, c.nom);
            if (c.message) {
                QVERIFY2(banc->messages == std::vector<std::string>{c.message}, c.nom);
                QVERIFY2(TableauJeu == avant, c.nom);
                QVERIFY2(joueur == c.joueurAuTrait, c.nom);
            } else {
                QVERIFY2(banc->messages.empty(), c.nom);
                QVERIFY2(TableauJeu == attendu.jeu, c.nom);
                QVERIFY2(joueur == attendu.joueur_suivant, c.nom);
            }
        }
    }

    void refusEnSuite() {
        QVERIFY(banc->ouvrir(2));
        TableauJeu.Tableau(1, 4) = 0;
        banc->presserTrou(1, 4); // empty and not Sud's: the seeds are tested first
        banc->presserTrou(1, 5);
        banc->presser({5, 5});
        QTest::mouseClick(Form2, Qt::LeftButton, Qt::NoModifier, {5, 5}); // outside PaintBox1
        QCOMPARE(banc->messages,
                 (std::vector<std::string>{kMsgTrouVide, kMsgPasAVous, kMsgPasUnTrou}));
    }

    void pressesIgnorees() {
        QVERIFY(banc->ouvrir(2));
        feu = true; // a move is being shown
        banc->presserTrou(2, 1);
        QCOMPARE(TableauJeu, positionInitiale());
        QVERIFY(banc->messages.empty());
        QVERIFY(feu);

        // The computer's turn, in a one-player match.
        feu = false;
        nbJoueurs = 1;
        joueurCPU = true;
        banc->presserTrou(2, 1);
        banc->presser({0, 0});
        QCOMPARE(TableauJeu, positionInitiale());
        QVERIFY(banc->messages.empty());
    }

    // A press let through after the move, while the round's end is being reported and feu is
    // already clear, is dropped: it is never played inside the earlier press.
    void presseEntreDeuxCoupsAbandonnee() {
        QVERIFY(banc->ouvrir(2));
        poser(kRang1Fin, kRang2Fin, 20, 16);
        banc->surMessage = [&](const std::string&) {
            QVERIFY(!feu);
            QCoreApplication::postEvent(
                Form2->PaintBox1,
                new QMouseEvent(QEvent::MouseButtonPress, QPointF(centreTrou(2, 1)),
                                QPointF(Form2->PaintBox1->mapToGlobal(centreTrou(2, 1))),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        };
        banc->presserTrou(2, 6);
        QCoreApplication::processEvents();
        QCOMPARE(manche, 2);
        QCOMPARE(TableauJeu, positionInitiale());
        QCOMPARE(banc->messages.size(), std::size_t{1});
    }

    void finDeManche_data() {
        QTest::addColumn<int>("sud");
        QTest::addColumn<int>("nord");
        QTest::addColumn<bool>("commencer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("fossesSud");
        QTest::addColumn<int>("fossesNord");
        QTest::addColumn<bool>("ouvreur");
        QTest::newRow("Sud gagne plus de trous")
            << 20 << 16 << false << "Joueur 1 a gagné la manche : 32 contre : 16" << 6 << 4 << true;
        QTest::newRow("Nord gagne plus de trous")
            << 8 << 28 << true << "Joueur 2 a gagné la manche : 28 contre : 20" << 5 << 6 << false;
        QTest::newRow("égalité, Nord garde la main")
            << 12 << 24 << false << "Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 " << 6
            << 6 << false;
        QTest::newRow("égalité, Sud garde la main")
            << 12 << 24 << true << "Egalité dans la manche :  24 pour Joueur 1 et Joueur 2 " << 6
            << 6 << true;
    }
    void finDeManche() {
        QFETCH(int, sud);
        QFETCH(int, nord);
        QFETCH(bool, commencer);
        QFETCH(QString, message);
        QFETCH(int, fossesSud);
        QFETCH(int, fossesNord);
        QFETCH(bool, ouvreur);
        QVERIFY(banc->ouvrir(2));
        joueurQuiCommence = commencer;
        poser(kRang1Fin, kRang2Fin, sud, nord);

        banc->presserTrou(2, 6);

        QCOMPARE(banc->messages, std::vector<std::string>{message.toStdString()});
        QVERIFY(Form2->isVisible());
        QCOMPARE(manche, 2);
        QCOMPARE(TableauJeu, positionInitiale());
        QCOMPARE(joueur, ouvreur);
        QCOMPARE(Form2->Label1->text(), QString::fromStdString(texteManche()));
        QVERIFY(banc->peintures.aJour());
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(TableauFosses(2, c), std::uint8_t(c > 6 - fossesSud ? kSud : kPersonne));
            QCOMPARE(TableauFosses(1, c), std::uint8_t(c > 6 - fossesNord ? kNord : kPersonne));
        }
        // The next round goes on with the side that opens it.
        banc->messages.clear();
        const int c = premierCoup();
        const Coup attendu = simuler(joueur, ligneDe(joueur), c);
        banc->presserTrou(ligneDe(joueur), c);
        QVERIFY(banc->messages.empty());
        QCOMPARE(TableauJeu, attendu.jeu);
    }

    void mancheEntiereADeux() {
        QVERIFY(banc->ouvrir(2));
        int coups = 0;
        while (manche == 1 && coups < 1000) {
            const int c = premierCoup();
            QVERIFY(c != 0);
            banc->presserTrou(ligneDe(joueur), c);
            ++coups;
        }
        QCOMPARE(manche, 2);
        QVERIFY(!banc->messages.empty());
        for (const std::string& m : banc->messages) QVERIFY(!refus(m));
        QCOMPARE(TableauJeu, positionInitiale());
        QCOMPARE(joueur, joueurQuiCommence);
        QCOMPARE(Form2->Label1->text(), QString::fromStdString(texteManche()));
        if (!Form2->isVisible()) QVERIFY(finDePartie(banc->messages.back()));
    }

    void finDePartieFermeLaFenetre() {
        QVERIFY(banc->ouvrir(2));
        poser(kRang1Fin, kRang2Fin, 32, 4);
        bool visibleAuDernierMessage = false;
        banc->surMessage = [&](const std::string&) {
            visibleAuDernierMessage = Form2->isVisible();
        };
        banc->presserTrou(2, 6);
        QCOMPARE(banc->messages,
                 (std::vector<std::string>{"Joueur 1 a gagné la manche : 44 contre : 4",
                                           "Sud a gagné par domination ! "}));
        QVERIFY(visibleAuDernierMessage);
        QVERIFY(!Form2->isVisible());
        QVERIFY(!feu);
        QCOMPARE(manche, 2);
        QCOMPARE(score_sud, 1);
    }

    void unJoueurLOrdinateurOuvreEtJoueJusquAuBout() {
        semerGenerateur(7);
        int pendantOuverture = 0;
        banc->surPause = [&] {
            if (manche == 1 && colonneCPU != 0 && pendantOuverture++ == 0) {
                banc->presserTrou(1, 1); // Nord's pit: ignored, no message
                banc->presserTrou(2, colonneCPU);
            }
        };
        QVERIFY(banc->ouvrir(1, true));
        QVERIFY(pendantOuverture > 0);
        QVERIFY(colonneCPU >= 1 && colonneCPU <= 6);
        QVERIFY(TableauJeu != positionInitiale());
        QVERIFY(!joueur);
        QVERIFY(banc->messages.empty());
        QVERIFY(banc->peintures.aJour());
        banc->surPause = nullptr;

        int coups = 0;
        while (Form2->isVisible() && coups < 2000) {
            QVERIFY(joueur != joueurCPU);
            const int c = premierCoup();
            QVERIFY(c != 0);
            banc->presserTrou(ligneDe(joueur), c);
            ++coups;
        }
        QVERIFY(!Form2->isVisible());
        QVERIFY(!banc->messages.empty());
        QVERIFY(finDePartie(banc->messages.back()));
        for (const std::string& m : banc->messages) QVERIFY(!refus(m));
    }

    void lOrdinateurJoueSixFoisDeSuite() {
        semerGenerateur(1);
        QVERIFY(banc->ouvrir(1, false));
        // Sud owns only row 2, column 6; Nord's row is empty.
        for (int c = 1; c <= 5; ++c) TableauFosses(2, c) = kPersonne;
        const int rang1[6] = {0, 0, 0, 0, 0, 0}, rang2[6] = {4, 4, 4, 4, 0, 1};
        poser(rang1, rang2, 16, 15);
        std::vector<int> colonnes;
        banc->surPause = [&] {
            if (!joueur && (colonnes.empty() || colonnes.back() != colonneCPU))
                colonnes.push_back(colonneCPU);
        };
        // Sud's seed reaches Nord's row; each of Nord's moves then leaves Sud nothing to play
        // until the last one relays back into row 2.
        banc->presserTrou(2, 6);
        QCOMPARE(colonnes, (std::vector<int>{6, 5, 4, 3, 2, 1}));
        const int fin1[6] = {0, 0, 0, 0, 0, 0}, fin2[6] = {0, 5, 5, 5, 1, 1};
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(TableauJeu.Tableau(1, c), fin1[c - 1]);
            QCOMPARE(TableauJeu.Tableau(2, c), fin2[c - 1]);
        }
        QVERIFY(joueur);
        QVERIFY(!feu);
        QVERIFY(banc->messages.empty());
        QVERIFY(banc->peintures.aJour());
    }

    void lOrdinateurOuvreLaMancheSuivante() {
        semerGenerateur(3);
        QVERIFY(banc->ouvrir(1, false));
        poser(kRang1Fin, kRang2Fin, 8, 28); // Nord earns more pits
        banc->presserTrou(2, 6);
        QCOMPARE(manche, 2);
        QCOMPARE(banc->messages,
                 std::vector<std::string>{"Joueur 2 a gagné la manche : 28 contre : 20"});
        QVERIFY(colonneCPU >= 2 && colonneCPU <= 6); // Nord owns columns 6 down to 2
        QVERIFY(TableauJeu != positionInitiale());
        QVERIFY(joueur);
        QVERIFY(banc->peintures.aJour());
    }

    // The computer's move ends the round and Sud earns more pits: the person opens the next
    // round, and the computer waits.
    void apresLaMancheFinieParLOrdinateur() {
        semerGenerateur(4);
        QVERIFY(banc->ouvrir(1, false));
        poserFinParNord();
        banc->presserTrou(2, 6);
        QCOMPARE(banc->messages,
                 std::vector<std::string>{"Joueur 1 a gagné la manche : 32 contre : 16"});
        QCOMPARE(colonneCPU, 2);
        QCOMPARE(manche, 2);
        QVERIFY(joueur);
        QCOMPARE(TableauJeu, positionInitiale());
        // The board names the person, who is to open the round, and not the computer.
        QVERIFY(banc->peintures.aJour());
    }

    void fermetureImmediateHorsTraitement() {
        QVERIFY(banc->ouvrir(2));
        QVERIFY(Form2->close());
        QVERIFY(!Form2->isVisible());
    }

    // Where "Aide" looks for the rules, in a tree laid out like an install.
    void cheminDesRegles() {
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        QDir r(racine.path());
        QVERIFY(r.mkpath("games") && r.mkpath("share/nolvara") && r.mkpath("ailleurs"));
        const QString programme = r.filePath("games"), ailleurs = r.filePath("ailleurs");
        const auto creer = [](const QString& chemin) {
            QFile f(chemin);
            return f.open(QIODevice::WriteOnly);
        };
        // Neither here nor installed: the name in the current directory.
        QCOMPARE(cheminRegles(ailleurs, programme), r.filePath("ailleurs/regles.pdf"));
        QVERIFY(creer(r.filePath("share/nolvara/regles.pdf")));
        QCOMPARE(cheminRegles(ailleurs, programme), r.filePath("share/nolvara/regles.pdf"));
        // The copy in the current directory goes first.
        QVERIFY(creer(r.filePath("ailleurs/regles.pdf")));
        QCOMPARE(cheminRegles(ailleurs, programme), r.filePath("ailleurs/regles.pdf"));
    }

    void aide() {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString avant = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        QVERIFY(banc->ouvrir(2));
        QFile f(dossier.filePath("regles.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        // During a move as well: feu does not guard the button, nor F1.
        banc->surPause = [&] {
            if (banc->ouverts.size() == 1) QTest::mouseClick(Form2->Button1, Qt::LeftButton);
            if (banc->ouverts.size() == 2) banc->touche(Qt::Key_F1);
        };
        const Coup attendu = simuler(true, 2, 1);
        banc->presserTrou(2, 1);
        QDir::setCurrent(avant);

        const QUrl regles = QUrl::fromLocalFile(QFileInfo(f).absoluteFilePath());
        QCOMPARE(banc->ouverts, (std::vector<QUrl>{regles, regles, regles}));
        QCOMPARE(TableauJeu, attendu.jeu); // the move went on
        QVERIFY(banc->messages.empty());
    }

    // The window layer itself, without the test replacements.
    void boiteDeMessage() {
        crochetsFenetre().message = nullptr;
        QVERIFY(banc->ouvrir(2));
        QSignalSpy ouvertures(Form2, &TForm2::ouvertureTerminee);
        QString titre, texte;
        int boutons = -1;
        bool modale = false;
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b) return;
            titre = b->windowTitle();
            texte = b->text();
            boutons = static_cast<int>(b->buttons().size());
            modale = b->isModal();
            b->button(QMessageBox::Ok)->click();
        });
        banc->presserTrou(1, 1);
        QCOMPARE(titre, QStringLiteral("Nolvara"));
        QCOMPARE(texte, QString::fromUtf8(kMsgPasAVous));
        QCOMPARE(boutons, 1);
        QVERIFY(modale);
        QVERIFY(!feu);
        // Coming back from the box does not open the match again.
        QCoreApplication::processEvents();
        QCOMPARE(ouvertures.count(), 0);
        QCOMPARE(TableauFosses, fossesInitiales());
    }

    void pauseQuiLaissePasserLesEvenements() {
        crochetsFenetre().pause = nullptr;
        QVERIFY(banc->ouvrir(2));
        bool passe = false;
        QTimer::singleShot(0, [&] { passe = true; });
        feu = true;
        fenetre().pause(20);
        QVERIFY(passe);
        feu = false;
    }
};

QTEST_MAIN(TestJeu)
#include "test_jeu.moc"
