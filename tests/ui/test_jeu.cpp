// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window in play: the press test and its refusals, the turn flow of both modes, the
// round and match ends, the presses that are dropped, closing, "Aide", and the message boxes.
#include "banc.h"

#include "ui/regles.h"

#include <QComboBox>
#include <QScopeGuard>

#include <atomic>

#include "cpu/choix.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// The move of the side to move in p from column c, as the rules give it.
ResultatCoup simuler(const Partie& p, int ligne, int colonne) {
    return jouer(p.TableauFosses, p.joueur, p.TableauJeu, colonne, ligne, true);
}

bool finDePartie(const std::string& m) {
    return m.find("par élimination ! ") != std::string::npos ||
           m.find("par domination ! ") != std::string::npos;
}
bool refus(const std::string& m) {
    for (Refus r : {Refus::PasUnTrou, Refus::TrouVide, Refus::PasAVous})
        if (m == texte(messageDeRefus(r))) return true;
    return false;
}

const std::string kPasUnTrou = texte({Message::Sorte::PasUnTrou});
const std::string kTrouVide = texte({Message::Sorte::TrouVide});
const std::string kPasAVous = texte({Message::Sorte::PasAVous});

} // namespace

class TestJeu : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;

    const Partie& partie() const { return banc->partie(); }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form2 = banc->form2;
    }
    void cleanup() { banc.reset(); }

    void ouverture() {
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(partie().TableauJeu, positionInitiale());
        QCOMPARE(partie().TableauFosses, fossesInitiales());
        QCOMPARE(partie().score_sud, 0);
        QCOMPARE(partie().score_nord, 0);
        QCOMPARE(Form2->Label1->text(), QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0"));
        QVERIFY(partie().joueur);
        QVERIFY(banc->peintures.aJour());
        // Showing the window again from a message box or another program resets nothing.
        banc->modifier([](Partie& p) { p.TableauJeu.Tableau(1, 1) = 9; });
        QApplication::setActiveWindow(Form2);
        QCoreApplication::processEvents();
        QCOMPARE(partie().TableauJeu.Tableau(1, 1), 9);
    }

    void presses() {
        const struct Cas {
            const char* nom;
            QPoint point;
            Qt::MouseButton bouton;
            bool joueurAuTrait;
            int videL, videC;           // a pit emptied first (0: none)
            int personneL, personneC;   // a pit given to nobody first (0: none)
            const std::string* message; // nullptr: the move is played
            int ligne, colonne;         // the pit played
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
            {"à 41 pixels", {280, 189}, Qt::LeftButton, false, 0, 0, 0, 0, &kPasUnTrou, 0, 0},
            {"sur le grenier", {137, 287}, Qt::LeftButton, true, 0, 0, 0, 0, &kPasUnTrou, 0, 0},
            {"sur le corps", {600, 500}, Qt::LeftButton, true, 0, 0, 0, 0, &kPasUnTrou, 0, 0},
            {"sur Joueur2", {110, 370}, Qt::LeftButton, true, 0, 0, 0, 0, &kPasUnTrou, 0, 0},
            {"hors du plateau", {1280, 600}, Qt::LeftButton, true, 0, 0, 0, 0, &kPasUnTrou, 0, 0},
            {"trou vide de l'adversaire", centreTrou(1, 3), Qt::LeftButton, true, 1, 3, 0, 0,
             &kTrouVide, 0, 0},
            {"trou plein de personne", centreTrou(2, 1), Qt::LeftButton, true, 0, 0, 2, 1,
             &kPasAVous, 0, 0},
            {"trou vide de personne", centreTrou(2, 1), Qt::LeftButton, true, 2, 1, 2, 1,
             &kTrouVide, 0, 0},
            {"trou de l'adversaire", centreTrou(2, 2), Qt::LeftButton, false, 0, 0, 0, 0,
             &kPasAVous, 0, 0},
            {"bouton droit", centreTrou(2, 3), Qt::RightButton, true, 0, 0, 0, 0, nullptr, 2, 3},
            {"bouton du milieu", centreTrou(1, 5), Qt::MiddleButton, false, 0, 0, 0, 0, nullptr, 1,
             5},
        };
        QVERIFY(banc->ouvrir(2));
        for (const Cas& c : cas) {
            banc->modifier([&](Partie& p) {
                p.TableauJeu = positionInitiale();
                p.TableauFosses = fossesInitiales();
                p.joueur = c.joueurAuTrait;
                if (c.videL) p.TableauJeu.Tableau(c.videL, c.videC) = 0;
                if (c.personneL) p.TableauFosses(c.personneL, c.personneC) = kPersonne;
            });
            banc->messages.clear();
            const Partie avant = partie();

            banc->presser(c.point, c.bouton);

            QVERIFY2(Form2->etat() == TForm2::Etat::Repos, c.nom);
            if (c.message) {
                QVERIFY2(banc->messages == std::vector<std::string>{*c.message}, c.nom);
                QVERIFY2(partie() == avant, c.nom);
            } else {
                const ResultatCoup attendu = simuler(avant, c.ligne, c.colonne);
                QVERIFY2(banc->messages.empty(), c.nom);
                QVERIFY2(partie().TableauJeu == attendu.tableau, c.nom);
                QVERIFY2(partie().joueur == *attendu.joueur_suivant, c.nom);
            }
            QVERIFY2(banc->peintures.aJour(), c.nom);
        }
    }

    void refusEnSuite() {
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) { p.TableauJeu.Tableau(1, 4) = 0; });
        banc->presserTrou(1, 4); // empty and not Sud's: the seeds are tested first
        banc->presserTrou(1, 5);
        banc->presser({5, 5});
        QTest::mouseClick(Form2, Qt::LeftButton, Qt::NoModifier, {5, 5}); // outside PaintBox1
        banc->jusquAuRepos();
        QCOMPARE(banc->messages, (std::vector<std::string>{kTrouVide, kPasAVous, kPasUnTrou}));
    }

    // A press made while the round's end is being reported is dropped: it is never played
    // after it.
    void presseSousUneBoiteAbandonnee() {
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 16, 20); });
        banc->surMessage = [&](const std::string&) {
            QCoreApplication::postEvent(
                Form2->PaintBox1,
                new QMouseEvent(QEvent::MouseButtonPress, QPointF(centreTrou(2, 1)),
                                QPointF(Form2->PaintBox1->mapToGlobal(centreTrou(2, 1))),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        };
        banc->presserTrou(2, 6);
        QCoreApplication::processEvents();
        QCOMPARE(partie().manche, 2);
        QCOMPARE(partie().TableauJeu, positionInitiale());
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
        banc->modifier([&](Partie& p) {
            p.joueurQuiCommence = commencer;
            p.TableauJeu = position(kRang1Fin, kRang2Fin, nord, sud);
        });

        banc->presserTrou(2, 6);

        QCOMPARE(banc->messages, std::vector<std::string>{message.toStdString()});
        QVERIFY(Form2->isVisible());
        QCOMPARE(partie().manche, 2);
        QCOMPARE(partie().TableauJeu, positionInitiale());
        QCOMPARE(partie().joueur, ouvreur);
        QCOMPARE(Form2->Label1->text(), QString::fromStdString(texteManche(partie())));
        QVERIFY(banc->peintures.aJour());
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(partie().TableauFosses(2, c),
                     std::uint8_t(c > 6 - fossesSud ? kSud : kPersonne));
            QCOMPARE(partie().TableauFosses(1, c),
                     std::uint8_t(c > 6 - fossesNord ? kNord : kPersonne));
        }
        // The next round goes on with the side that opens it.
        banc->messages.clear();
        const Partie avant = partie();
        const int c = premierCoup(avant);
        banc->presserTrou(ligneDe(avant.joueur), c);
        QVERIFY(banc->messages.empty());
        QCOMPARE(partie().TableauJeu, simuler(avant, ligneDe(avant.joueur), c).tableau);
    }

    void mancheEntiereADeux() {
        QVERIFY(banc->ouvrir(2));
        int coups = 0;
        while (partie().manche == 1 && coups < 1000) {
            const int c = premierCoup(partie());
            QVERIFY(c != 0);
            banc->presserTrou(ligneDe(partie().joueur), c);
            ++coups;
        }
        QCOMPARE(partie().manche, 2);
        QVERIFY(!banc->messages.empty());
        for (const std::string& m : banc->messages) QVERIFY(!refus(m));
        if (!Form2->isVisible()) {
            QVERIFY(finDePartie(banc->messages.back()));
            return;
        }
        QCOMPARE(partie().TableauJeu, positionInitiale());
        QCOMPARE(partie().joueur, partie().joueurQuiCommence);
        QCOMPARE(Form2->Label1->text(), QString::fromStdString(texteManche(partie())));
    }

    void finDePartieFermeLaFenetre() {
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 4, 32); });
        QSignalSpy fermee(Form2, &TForm2::fermee);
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
        QCOMPARE(fermee.count(), 1);
        QCOMPARE(partie().manche, 2);
        QCOMPARE(partie().score_sud, 1);
        QCOMPARE(partie().issue, IssuePartie::SudParDomination);
        // The window closed on the final position, still being carried out.
        QVERIFY(banc->peintures.liste.back().patientez);
        QCOMPARE(banc->peintures.liste.back().partie.TableauJeu.score_sud, 44);
    }

    void unJoueurLOrdinateurOuvreEtJoueJusquAuBout() {
        banc->programme().reflexion.generateur().seed(7);
        banc->pasAPas = true;
        int pendantOuverture = 0;
        // Presses during the computer's first move: on Nord's pit and on the column it plays.
        banc->enPause = [&] {
            if (pendantOuverture++ > 0) return;
            QTest::mouseClick(Form2->PaintBox1, Qt::LeftButton, Qt::NoModifier, centreTrou(1, 1));
        };
        QVERIFY(banc->ouvrir(1, true));
        QVERIFY(pendantOuverture > 0);
        QVERIFY(partie().colonneCPU >= 1 && partie().colonneCPU <= 6);
        QVERIFY(partie().TableauJeu != positionInitiale());
        QVERIFY(!partie().joueur);
        QVERIFY(banc->messages.empty());
        QVERIFY(banc->peintures.aJour());
        banc->enPause = nullptr;
        banc->pasAPas = false;

        int coups = 0;
        while (Form2->isVisible() && coups < 2000) {
            QVERIFY(partie().joueur != partie().joueurCPU);
            const int c = premierCoup(partie());
            QVERIFY(c != 0);
            banc->presserTrou(ligneDe(partie().joueur), c);
            ++coups;
        }
        QVERIFY(!Form2->isVisible());
        QVERIFY(!banc->messages.empty());
        QVERIFY(finDePartie(banc->messages.back()));
        for (const std::string& m : banc->messages) QVERIFY(!refus(m));
    }

    void lOrdinateurJoueSixFoisDeSuite() {
        QVERIFY(banc->ouvrir(1, false));
        // Sud owns only row 2, column 6; Nord's row is empty.
        banc->modifier([](Partie& p) {
            for (int c = 1; c <= 5; ++c) p.TableauFosses(2, c) = kPersonne;
            const Rang rang1 = {0, 0, 0, 0, 0, 0}, rang2 = {4, 4, 4, 4, 0, 1};
            p.TableauJeu = position(rang1, rang2, 15, 16);
        });
        std::vector<int> colonnes;
        banc->surPause = [&] {
            const Partie& p = banc->affichee();
            if (!p.joueur && (colonnes.empty() || colonnes.back() != p.colonneCPU))
                colonnes.push_back(p.colonneCPU);
        };
        // Sud's seed reaches Nord's row; each of Nord's moves then leaves Sud nothing to play
        // until the last one relays back into row 2.
        banc->presserTrou(2, 6);
        QCOMPARE(colonnes, (std::vector<int>{6, 5, 4, 3, 2, 1}));
        const Rang fin1 = {0, 0, 0, 0, 0, 0}, fin2 = {0, 5, 5, 5, 1, 1};
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(partie().TableauJeu.Tableau(1, c), fin1[c - 1]);
            QCOMPARE(partie().TableauJeu.Tableau(2, c), fin2[c - 1]);
        }
        QVERIFY(partie().joueur);
        QVERIFY(banc->messages.empty());
        QVERIFY(banc->peintures.aJour());
    }

    void lOrdinateurOuvreLaMancheSuivante() {
        QVERIFY(banc->ouvrir(1, false));
        // Nord earns more pits.
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 28, 8); });
        banc->presserTrou(2, 6);
        QCOMPARE(partie().manche, 2);
        QCOMPARE(banc->messages,
                 std::vector<std::string>{"Joueur 2 a gagné la manche : 28 contre : 20"});
        QVERIFY(partie().colonneCPU >= 2 && partie().colonneCPU <= 6); // Nord owns 6 down to 2
        QVERIFY(partie().TableauJeu != positionInitiale());
        QVERIFY(partie().joueur);
        QVERIFY(banc->peintures.aJour());
    }

    // The computer's move ends the round and Sud earns more pits: the person opens the next
    // round, and the computer waits.
    void apresLaMancheFinieParLOrdinateur() {
        QVERIFY(banc->ouvrir(1, false));
        banc->modifier([](Partie& p) { poserFinParNord(p); });
        banc->presserTrou(2, 6);
        QCOMPARE(banc->messages,
                 std::vector<std::string>{"Joueur 1 a gagné la manche : 32 contre : 16"});
        QCOMPARE(partie().colonneCPU, 2);
        QCOMPARE(partie().manche, 2);
        QVERIFY(partie().joueur);
        QCOMPARE(partie().TableauJeu, positionInitiale());
        // The board names the person, who is to open the round, and not the computer.
        QVERIFY(banc->peintures.aJour());
    }

    // A press made while the computer chooses its move is dropped, and the computer's move that
    // follows is shown whole, seed by seed.
    void presseDuranteLaRechercheAbandonnee() {
        // The search makes the press, then waits (a while at most) until the window has had it.
        QSemaphore recue;
        struct Filtre : QObject {
            QSemaphore& s;
            explicit Filtre(QSemaphore& r) : s(r) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::MouseButtonPress) s.release();
                return false;
            }
        } filtre(recue);
        std::atomic<int> recherches = 0;
        banc->programme().reflexion.avantRecherche = [&] {
            ++recherches;
            QCoreApplication::postEvent(Form2->PaintBox1,
                                        new QMouseEvent(QEvent::MouseButtonPress,
                                                        QPointF(centreTrou(2, 1)),
                                                        QPointF(centreTrou(2, 1)), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
            recue.tryAcquire(1, 2000);
        };
        QVERIFY(banc->ouvrir(1, false));
        Form2->PaintBox1->installEventFilter(&filtre);
        banc->pasAPas = true;
        const Partie depart = partie();
        const ResultatCoup coup = simuler(depart, 2, 3);
        banc->presserTrou(2, 3);
        QCOMPARE(recherches, 1);
        // Every seed of both moves shown, the person's and the computer's, and nothing else
        // played.
        struct Compte {
            int n = 0;
            void graine(const T_TableauJeu&) { ++n; }
        } personne, ordinateur;
        jouer(depart.TableauFosses, true, depart.TableauJeu, 3, 2, true, personne);
        jouer(depart.TableauFosses, false, coup.tableau, partie().colonneCPU, 1, true, ordinateur);
        QCOMPARE(banc->pauses, personne.n + ordinateur.n);
        QCOMPARE(
            partie().TableauJeu,
            jouer(depart.TableauFosses, false, coup.tableau, partie().colonneCPU, 1, true).tableau);
        QVERIFY(partie().joueur);
        QVERIFY(banc->messages.empty());
    }

    void fermetureHorsDUnCoup() {
        QVERIFY(banc->ouvrir(2));
        QVERIFY(Form2->close());
        QVERIFY(!Form2->isVisible());
        QCOMPARE(Form2->etat(), TForm2::Etat::Fermee);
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
        // Neither here nor installed: none, and the two places it was looked for.
        QCOMPARE(cheminRegles(ailleurs, programme, QStringLiteral("regles.pdf")), QString());
        QCOMPARE(placesDesRegles(ailleurs, programme, QStringLiteral("regles.pdf")),
                 (QStringList{r.filePath("ailleurs/regles.pdf"),
                              r.filePath("share/nolvara/regles.pdf")}));
        QVERIFY(creer(r.filePath("share/nolvara/regles.pdf")));
        QCOMPARE(cheminRegles(ailleurs, programme, QStringLiteral("regles.pdf")),
                 r.filePath("share/nolvara/regles.pdf"));
        // The copy in the current directory goes first.
        QVERIFY(creer(r.filePath("ailleurs/regles.pdf")));
        QCOMPARE(cheminRegles(ailleurs, programme, QStringLiteral("regles.pdf")),
                 r.filePath("ailleurs/regles.pdf"));
    }

    // Neither here nor installed: a box says where the rules were looked for, and nothing opens.
    void aideSansRegles() {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString avant = QDir::currentPath();
        QDir::setCurrent(dossier.path());
        const auto revenir = qScopeGuard([&] { QDir::setCurrent(avant); });
        QVERIFY(banc->ouvrir(2));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QMessageBox* b = Form2->findChild<QMessageBox*>();
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->textFormat(), Qt::PlainText);
        const QStringList places = placesDesRegles(
            dossier.path(), QCoreApplication::applicationDirPath(), QStringLiteral("regles.pdf"));
        QCOMPARE(b->text(), QStringLiteral("La règle du jeu est introuvable. Elle a été cherchée "
                                           "ici :\n") +
                                places.join(QLatin1Char('\n')));
        QVERIFY(banc->ouverts.empty());
        b->button(QMessageBox::Ok)->click();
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
        // During a move as well, the button and F1; the move goes on.
        banc->pasAPas = true;
        banc->enPause = [&] {
            if (banc->ouverts.size() == 1) QTest::mouseClick(Form2->Button1, Qt::LeftButton);
            if (banc->ouverts.size() == 2) QTest::keyClick(Form2->windowHandle(), Qt::Key_F1);
        };
        const ResultatCoup attendu = simuler(partie(), 2, 1);
        banc->presserTrou(2, 1);
        QDir::setCurrent(avant);

        const QUrl regles = QUrl::fromLocalFile(QFileInfo(f).absoluteFilePath());
        QCOMPARE(banc->ouverts, (std::vector<QUrl>{regles, regles, regles}));
        QCOMPARE(partie().TableauJeu, attendu.tableau);
        QVERIFY(banc->messages.empty());
    }

    // The message box as the player sees it: titled "Nolvara", one OK, modal to the board
    // window; the flow goes on once it is closed, and comes back to nothing else.
    void boiteDeMessage() {
        banc->fermerLesBoites = false;
        QVERIFY(banc->ouvrir(2));
        QSignalSpy ouvertures(Form2, &TForm2::ouvertureTerminee);
        QTest::mouseClick(Form2->PaintBox1, Qt::LeftButton, Qt::NoModifier, centreTrou(1, 1));
        QMessageBox* b = Form2->boiteOuverte();
        QVERIFY(b);
        QCOMPARE(b->windowTitle(), QStringLiteral("Nolvara"));
        QCOMPARE(b->text(), QString::fromStdString(kPasAVous));
        QCOMPARE(b->buttons().size(), 1);
        QVERIFY(b->button(QMessageBox::Ok));
        QCOMPARE(b->windowModality(), Qt::WindowModal);
        QCOMPARE(b->parentWidget(), static_cast<QWidget*>(Form2));
        QCOMPARE(Form2->etat(), TForm2::Etat::Message);
        // The press returned with the box up: nothing waited on it.
        b->button(QMessageBox::Ok)->click();
        QVERIFY(banc->jusquAuRepos());
        QCOMPARE(ouvertures.count(), 0);
        QCOMPARE(partie().TableauFosses, fossesInitiales());
        QVERIFY(Form2->boiteOuverte() == nullptr);
    }

    // A move is shown by a timer: the press returns at once and the window keeps taking events
    // while the seeds go by, at the real pace of the chosen speed.
    void unCoupNeBloquePas() {
        int pauses = 0;
        Form2->lecture().dureeReelle = [&](int ms) {
            ++pauses;
            return ms;
        };
        banc->form1->choixVitesse->setCurrentIndex(2); // "Rapide"
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(Form2->lecture().vitesse(), Vitesse::Rapide);
        bool passe = false;
        QTimer::singleShot(0, [&] { passe = true; });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(Form2->PaintBox1, Qt::LeftButton, Qt::NoModifier, centreTrou(2, 1));
        // Back from the press with the move still to show, its first seed on the board.
        QCOMPARE(Form2->etat(), TForm2::Etat::Lecture);
        QVERIFY(Form2->lecture().pauseEnCours());
        QVERIFY(!passe);
        QTRY_VERIFY(passe);
        QVERIFY(Form2->PaintBox1->vue().patientez);
        // Three seeds at the real pace, the window taking events all along; then Space shows the
        // rest of the move at once.
        QTRY_VERIFY(pauses >= 4); // three pauses over
        QVERIFY(t.elapsed() >= 80 * 3);
        QVERIFY(Form2->lecture().enCours());
        banc->touche(Qt::Key_Space);
        QCOMPARE(Form2->etat(), TForm2::Etat::Repos);
    }
};

QTEST_MAIN(TestJeu)
#include "test_jeu.moc"
