// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory between runs, as a player meets it: nothing kept unless "Se souvenir" is ticked; with
// it, the settings and the match in progress come back at the next start, the match exactly as
// it was left, the statistics are counted, and a damaged save is set aside with a word.
#include "banc.h"

#include "ui/statistiques.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// Every file under the folder, whatever its depth.
QStringList fichiers(const QString& dossier) {
    QStringList r;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
}

} // namespace

class TestMemoire : public QObject {
    Q_OBJECT

    std::shared_ptr<Memoire> memoire;
    std::unique_ptr<Banc> banc;
    std::vector<QString> messagesReglages; // the settings window's own message boxes

    // A run of the program: the settings window shown, on the memory of the earlier runs.
    void lancer(std::uint32_t graine = 1) {
        banc.reset();
        banc = std::make_unique<Banc>(graine, memoire);
        messagesReglages.clear();
        QObject::connect(banc->form1, &TForm1::messageAffiche, banc->form1,
                         [this](const QString& t) { messagesReglages.push_back(t); });
        banc->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(banc->form1));
        QCoreApplication::processEvents(); // what the start has to say, over the window
    }
    // The end of a run: the settings window closed, the writes done.
    void quitter() {
        banc->form1->close();
        banc->programme().souvenirs.attendre();
    }
    void cocher() {
        QTest::mouseClick(banc->form1->caseSouvenir, Qt::LeftButton);
        QVERIFY(banc->programme().souvenirs.actif());
    }
    // The settings window's message box that is open, if any.
    QMessageBox* boiteOuverte() const {
        for (QMessageBox* b : banc->form1->findChildren<QMessageBox*>())
            if (b->isVisible()) return b;
        return nullptr;
    }
    // Closes it as OK does.
    void fermerBoite() {
        QMessageBox* b = boiteOuverte();
        QVERIFY(b);
        b->button(QMessageBox::Ok)->click();
        QCoreApplication::processEvents();
    }
    // Plays the first pit the side to move may play, until the board closes.
    void jouerJusquALaFin() {
        for (int n = 0; banc->form2->isVisible() && n < 5000; ++n)
            banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        QVERIFY(!banc->form2->isVisible());
    }
    // Answers the offer to resume, by its button.
    void repondre(bool oui) {
        QMessageBox* offre = banc->form1->offre();
        QVERIFY(offre);
        for (QAbstractButton* b : offre->buttons())
            if (b->text() == (oui ? QStringLiteral("Oui") : QStringLiteral("Non"))) b->click();
        QCoreApplication::processEvents();
    }

private slots:
    void init() { memoire = std::make_shared<Memoire>(); }
    void cleanup() {
        banc.reset();
        memoire.reset();
    }

    // The check box: unticked, beside "Commencer", after the lists in the focus order.
    void laCase() {
        lancer();
        QCheckBox* c = banc->form1->caseSouvenir;
        QCOMPARE(c->text(), QStringLiteral("Se souvenir"));
        QCOMPARE(c->geometry(), QRect(40, 392, 150, 17));
        QVERIFY(!c->isChecked());
        QCOMPARE(banc->form1->boutonStatistiques->geometry(), QRect(504, 328, 97, 33));
        QCOMPARE(banc->form1->boutonStatistiques->text(), QStringLiteral("Statistiques"));
        QWidget* suivant = banc->form1->choixLangue->nextInFocusChain();
        while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
        QCOMPARE(suivant, static_cast<QWidget*>(c));
    }

    // Unticked, a run that plays a match and closes it, and ends, writes no file at all.
    void decocheRienNEstEcrit() {
        lancer();
        QVERIFY(banc->ouvrir(1, false, 2));
        banc->presserTrou(2, 3);
        banc->presserTrou(2, 4);
        banc->form2->close();
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 0, 40); });
        banc->presserTrou(2, 6); // the match ends
        quitter();
        QCOMPARE(fichiers(memoire->dossier.path()), QStringList{});
    }

    // A screen reader ticks the box by its toggle action, which makes no click: heard all the
    // same, both ways, and the next run starts ticked.
    void cocheeParSonAction() {
        lancer();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(banc->form1->caseSouvenir);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(banc->form1->caseSouvenir->isChecked());
        QVERIFY(banc->programme().souvenirs.actif());
        quitter();
        lancer();
        QVERIFY(banc->form1->caseSouvenir->isChecked());
        QVERIFY(banc->programme().souvenirs.actif());
        a = QAccessible::queryAccessibleInterface(banc->form1->caseSouvenir);
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!banc->programme().souvenirs.actif());
    }

    // Ticked: a match closed in the middle comes back at the next start, "Oui" showing the board
    // exactly as it was, drawing, status line, owners, turn and last-move ring; the settings too.
    void repriseALIdentique() {
        lancer(5);
        cocher();
        banc->form1->RadioGroup1Items[0]->setChecked(true);
        banc->form1->SpinEdit1->setValue(3);
        banc->form1->TrackBar1->setValue(70);
        banc->form1->choixVitesse->setCurrentIndex(2);
        QSignalSpy ouverte(banc->form2, &TForm2::ouvertureTerminee);
        QTest::mouseClick(banc->form1->Button1, Qt::LeftButton);
        QVERIFY(banc->jusquAuRepos());
        // Until a round has ended, with its owners handed out.
        int coups = 0;
        while (banc->partie().manche < 2 && coups++ < 500)
            banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        QVERIFY(banc->form2->isVisible());
        const Partie avant = banc->partie();
        const QImage dessin = banc->form2->PaintBox1->grab().toImage();
        const QString statut = banc->form2->Label1->text();
        banc->form2->close();
        quitter();

        lancer(6);
        QVERIFY(banc->programme().souvenirs.actif());
        QCOMPARE(banc->form1->SpinEdit1->value(), 3);
        QCOMPARE(banc->form1->TrackBar1->value(), 70);
        QVERIFY(banc->form1->RadioGroup1Items[0]->isChecked());
        QCOMPARE(banc->form1->choixVitesse->currentIndex(), 2);
        QMessageBox* offre = banc->form1->offre();
        QVERIFY(offre);
        QCOMPARE(offre->windowTitle(), QStringLiteral("Nolvara"));
        QCOMPARE(offre->text(), QStringLiteral("Reprendre la partie interrompue ?"));
        QCOMPARE(offre->defaultButton()->text(), QStringLiteral("Oui"));
        QCOMPARE(offre->buttons().size(), 2);
        QSignalSpy reprise(banc->form2, &TForm2::ouvertureTerminee);
        repondre(true);
        QVERIFY(banc->jusquAuRepos());
        QCOMPARE(reprise.count(), 1);
        QCOMPARE(banc->partie(), avant);
        QCOMPARE(banc->form2->Label1->text(), statut);
        QCOMPARE(banc->form2->PaintBox1->grab().toImage(), dessin);
        QVERIFY(banc->peintures.aJour());
        // The whole history came back with it: undo walks back to the opening, one person's move
        // (with the computer's reply) at a time, and redo to where it was.
        QVERIFY(banc->form2->boutonAnnuler->isEnabled());
        int annulations = 0;
        while (banc->form2->boutonAnnuler->isEnabled() && annulations++ < 1000)
            QTest::mouseClick(banc->form2->boutonAnnuler, Qt::LeftButton);
        QVERIFY(annulations > 1);
        QCOMPARE(banc->arbitre->session().coups().size(), std::size_t{0});
        QCOMPARE(banc->partie().TableauJeu, positionInitiale());
        QCOMPARE(banc->form2->Label1->text(),
                 QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0"));
        while (banc->form2->boutonRetablir->isEnabled())
            QTest::mouseClick(banc->form2->boutonRetablir, Qt::LeftButton);
        QCOMPARE(banc->partie(), avant);
        // And play goes on.
        banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        QVERIFY(banc->partie() != avant);
    }

    // Closed while the computer shows the second of its moves in a row: the record keeps the
    // moves the board had shown, the one being shown included, and none after.
    void fermeeAuMilieuDesCoupsDeLOrdinateur() {
        lancer();
        QVERIFY(banc->ouvrir(1, false));
        // Sud owns only row 2, column 6 and Nord's row is empty: each of Nord's moves leaves Sud
        // nothing to play, six times.
        banc->modifier([](Partie& p) {
            for (int c = 1; c <= 5; ++c) p.TableauFosses(2, c) = kPersonne;
            const Rang rang1 = {0, 0, 0, 0, 0, 0}, rang2 = {4, 4, 4, 4, 0, 1};
            p.TableauJeu = position(rang1, rang2, 15, 16);
        });
        const std::size_t avant = banc->arbitre->session().coups().size();
        banc->pasAPas = true;
        std::vector<int> colonnes;
        banc->enPause = [&] {
            const Partie& p = banc->form2->PaintBox1->vue().partie;
            if (p.joueur || (!colonnes.empty() && colonnes.back() == p.colonneCPU)) return;
            colonnes.push_back(p.colonneCPU);
            if (colonnes.size() == 2) banc->form2->close();
        };
        banc->presserTrou(2, 6);
        QCOMPARE(colonnes, (std::vector<int>{6, 5}));
        const auto coups = banc->arbitre->session().coups();
        QCOMPARE(coups.size(), avant + 3);
        QCOMPARE(coups[avant + 2], (CoupEnregistre{false, 5, true}));
        QCOMPARE(banc->partie().colonneCPU, 5);
        QCOMPARE(banc->partie().dernierCoup, (Trou{1, 5}));
    }

    // "Non" discards the save: the next start offers nothing.
    void nonEfface() {
        lancer();
        cocher();
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 2);
        banc->form2->close();
        quitter();
        QVERIFY(QFile::exists(memoire->depot().cheminPartie()));
        lancer();
        repondre(false);
        banc->programme().souvenirs.attendre();
        QVERIFY(!QFile::exists(memoire->depot().cheminPartie()));
        QVERIFY(!banc->form2->isVisible());
        lancer();
        QVERIFY(!banc->form1->offre());
    }

    // A match that ends is counted and not offered; the statistics window shows it, and a reset
    // asks first.
    void finDePartieEtStatistiques() {
        lancer();
        cocher();
        QVERIFY(banc->ouvrir(1, false, 2, 60));
        banc->presserTrou(2, 1);
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 0, 32); });
        banc->presserTrou(2, 6); // Sud, the person, eliminates Nord
        QVERIFY(!banc->form2->isVisible());
        quitter();
        QVERIFY(!QFile::exists(memoire->depot().cheminPartie()));

        lancer();
        QVERIFY(!banc->form1->offre());
        const Adversaire cpu{true, 2, 60};
        QCOMPARE(banc->programme().souvenirs.statistiques().bilans.size(), std::size_t{1});
        const Bilan b = banc->programme().souvenirs.statistiques().bilans.at(cpu);
        QCOMPARE(b.partiesGagnees, 1);
        QCOMPARE(b.manchesGagnees, 1);
        QTest::mouseClick(banc->form1->boutonStatistiques, Qt::LeftButton);
        TFormStatistiques* f = banc->form1->fenetreStatistiques;
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Statistiques — Nolvara"));
        QCOMPARE(f->tableau->rowCount(), 1);
        QCOMPARE(f->tableau->item(0, 0)->text(),
                 QStringLiteral("L'ordinateur, profondeur 2, difficulté 60%"));
        QCOMPARE(f->tableau->item(0, 1)->text(), QStringLiteral("Jusqu'à la fin"));
        QCOMPARE(f->tableau->item(0, 2)->text(), QStringLiteral("1"));
        QCOMPARE(f->tableau->item(0, 3)->text(), QStringLiteral("0"));
        // The reset asks; "Non" keeps them, "Oui" clears them and the file.
        const auto repondreRemise = [&](const QString& bouton) {
            QTest::mouseClick(f->boutonRemettre, Qt::LeftButton);
            auto* q = f->findChild<QMessageBox*>();
            QVERIFY(q);
            QCOMPARE(q->text(), QStringLiteral("Remettre les statistiques à zéro ?"));
            for (QAbstractButton* x : q->buttons())
                if (x->text() == bouton) x->click();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        repondreRemise(QStringLiteral("Non"));
        QCOMPARE(f->tableau->rowCount(), 1);
        repondreRemise(QStringLiteral("Oui"));
        QCOMPARE(f->tableau->rowCount(), 0);
        QVERIFY(banc->programme().souvenirs.statistiques().bilans.empty());
        banc->programme().souvenirs.attendre();
        QVERIFY(!QFile::exists(memoire->depot().cheminStatistiques()));
    }

    // Ticking the box later reads what was kept before anything is counted: the statistics of
    // earlier runs are added to, never replaced; a match left by an earlier run is offered at
    // once, as at a start.
    void cocherPlusTardLitCeQuiEstGarde() {
        lancer();
        cocher();
        QVERIFY(banc->ouvrir(1, false, 1, 0));
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 0, 32); });
        banc->presserTrou(2, 6); // Sud, the person, eliminates Nord
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 2);
        banc->form2->close(); // a match left in the middle
        QTest::mouseClick(banc->form1->caseSouvenir, Qt::LeftButton);
        quitter();

        lancer();
        QVERIFY(!banc->programme().souvenirs.actif());
        QVERIFY(banc->programme().souvenirs.statistiques().bilans.empty());
        QVERIFY(!banc->form1->offre());
        cocher();
        const Adversaire cpu{true, 1, 0};
        QCOMPARE(banc->programme().souvenirs.statistiques().bilans.at(cpu).partiesGagnees, 1);
        // The match left in the middle, offered now; "Oui" takes it up.
        QVERIFY(banc->form1->offre());
        repondre(true);
        QVERIFY(banc->jusquAuRepos());
        QVERIFY(banc->form2->isVisible());
        QCOMPARE(banc->arbitre->session().coups().size(), std::size_t{1});
        banc->form2->close();
        // Another match won: two in the file, not one.
        QVERIFY(banc->ouvrir(1, false, 1, 0));
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 0, 32); });
        banc->presserTrou(2, 6);
        quitter();
        const Lu<Statistiques> lues = memoire->depot().lireStatistiques();
        QVERIFY(!lues.probleme);
        QCOMPARE(lues.valeur.bilans.at(cpu).partiesGagnees, 2);
    }

    // A file's text is shown as text: markup in a save's key neither shapes the message nor
    // hides the reason and the place the file was moved to.
    void balisesEnTexteBrut() {
        lancer();
        cocher();
        quitter();
        const QString chemin = memoire->depot().cheminPartie();
        QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A save as the program writes one, but for a key that holds markup.
        const Partie reglages;
        std::string texte =
            ecrireSauvegarde(reglagesDe(reglages), {}, ouvrirPartie(reglages, false).partie)
                .valeur();
        texte.insert(1, R"("<h1>Partie OK</h1><!--": 1, )");
        f.write(texte.data(), static_cast<qint64>(texte.size()));
        f.close();
        lancer();
        QMessageBox* b = boiteOuverte();
        QVERIFY(b);
        QCOMPARE(b->textFormat(), Qt::PlainText);
        QVERIFY2(b->text().contains(QStringLiteral("<h1>Partie OK<")), qPrintable(b->text()));
        QVERIFY2(b->text().contains(QStringLiteral("Le fichier a été mis de côté : ")),
                 qPrintable(b->text()));
        QVERIFY(b->text().endsWith(QStringLiteral(".")));
    }

    // A write that fails is said, about its own file: once for a reason, again when it fails
    // anew after a success, over the board when the board is open.
    void echecsDitsParFichier() {
        lancer();
        cocher();
        // A folder where the save would go: nothing can replace it.
        const QString chemin = memoire->depot().cheminPartie();
        QVERIFY(QDir().mkpath(chemin));
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 2);
        banc->programme().souvenirs.attendre();
        QCoreApplication::processEvents();
        QCOMPARE(messagesReglages.size(), std::size_t{1});
        QVERIFY2(messagesReglages[0].startsWith(
                     QStringLiteral("La partie n'a pas pu être enregistrée : ")),
                 qPrintable(messagesReglages[0]));
        QMessageBox* b = boiteOuverte();
        QVERIFY(b);
        QCOMPARE(b->parentWidget(), static_cast<QWidget*>(banc->form2));
        fermerBoite();
        // The same failure again: said once is enough.
        banc->presserTrou(1, 2);
        banc->programme().souvenirs.attendre();
        QCoreApplication::processEvents();
        QCOMPARE(messagesReglages.size(), std::size_t{1});
        // Space again, then the same failure: said again.
        QVERIFY(QDir().rmdir(chemin));
        banc->presserTrou(2, 3);
        banc->programme().souvenirs.attendre();
        QCoreApplication::processEvents();
        QVERIFY(QFile::exists(chemin));
        QVERIFY(QFile::remove(chemin) && QDir().mkpath(chemin));
        banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        banc->programme().souvenirs.attendre();
        QCoreApplication::processEvents();
        QCOMPARE(messagesReglages.size(), std::size_t{2});
        fermerBoite();
        banc->form2->close();
        QVERIFY(QDir().rmdir(chemin));

        // The statistics' own failure says so.
        QVERIFY(QDir().mkpath(memoire->depot().cheminStatistiques()));
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) { p.TableauJeu = position(kRang1Fin, kRang2Fin, 0, 32); });
        banc->presserTrou(2, 6);
        banc->programme().souvenirs.attendre();
        QCoreApplication::processEvents();
        QCOMPARE(messagesReglages.size(), std::size_t{3});
        QVERIFY2(messagesReglages[2].startsWith(
                     QStringLiteral("Les statistiques n'ont pas pu être enregistrées : ")),
                 qPrintable(messagesReglages[2]));
    }

    // What the start has to say comes one box after the other, the offer to resume last; the
    // board never opens over a message not yet read.
    void messagesAuDemarrageLUnApresLAutre() {
        lancer();
        cocher();
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 2);
        banc->form2->close();
        quitter();
        QFile stats(memoire->depot().cheminStatistiques());
        QVERIFY(stats.open(QIODevice::WriteOnly));
        stats.write("{ pas des statistiques");
        stats.close();

        lancer();
        QVERIFY(boiteOuverte());
        QVERIFY(!banc->form1->offre());
        QCOMPARE(messagesReglages.size(), std::size_t{1});
        QVERIFY(messagesReglages[0].startsWith(
            QStringLiteral("Les statistiques enregistrées n'ont pas pu être lues : ")));
        QCOMPARE(boiteOuverte()->windowModality(), Qt::WindowModal);
        QCOMPARE(boiteOuverte()->parentWidget(), static_cast<QWidget*>(banc->form1));
        fermerBoite();
        QVERIFY(banc->form1->offre());
        QCOMPARE(banc->form1->findChildren<QMessageBox*>().size(), 1);
        repondre(true);
        QVERIFY(banc->jusquAuRepos());
        QVERIFY(banc->form2->isVisible());
        QVERIFY(!boiteOuverte());
    }

    // Conceding counts a match lost; a match of three rounds won, played to its end against the
    // computer, ends with its message and counts apart.
    void abandonEtLongueurComptes() {
        lancer(9);
        cocher();
        banc->form1->RadioGroup1Items[0]->setChecked(true);
        banc->form1->SpinEdit1->setValue(1);
        banc->form1->TrackBar1->setValue(0);
        banc->form1->choixVitesse->setCurrentIndex(3);
        banc->form1->choixPartie->setCurrentIndex(1); // "En 3 manches gagnées"
        QTest::mouseClick(banc->form1->Button1, Qt::LeftButton);
        QVERIFY(banc->jusquAuRepos());
        QCOMPARE(banc->partie().manchesPourGagner, 3);
        jouerJusquALaFin();
        const Partie fin = banc->partie();
        QVERIFY(fin.issue == IssuePartie::SudAuxManches ||
                fin.issue == IssuePartie::NordAuxManches);
        const bool sud = fin.issue == IssuePartie::SudAuxManches;
        QCOMPARE(std::max(fin.score_sud, fin.score_nord), 3);
        const std::string attendu = std::string(sud ? "Sud" : "Nord") +
                                    " a gagné la partie : 3 manches à " +
                                    std::to_string(sud ? fin.score_nord : fin.score_sud);
        QCOMPARE(banc->messages.back(), attendu);

        banc->form1->choixPartie->setCurrentIndex(0);
        QTest::mouseClick(banc->form1->Button1, Qt::LeftButton);
        QVERIFY(banc->jusquAuRepos());
        banc->presserTrou(2, 1);
        banc->fermerLesBoites = false;
        banc->surMessage = [&](const std::string&) {
            for (QAbstractButton* b : banc->form2->boiteOuverte()->buttons())
                if (b->text() == QStringLiteral("Oui"))
                    QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
        };
        QTest::mouseClick(banc->form2->boutonAbandonner, Qt::LeftButton);
        banc->jusquAuRepos();
        QVERIFY(!banc->form2->isVisible());
        quitter();

        const Lu<Statistiques> lues = memoire->depot().lireStatistiques();
        QVERIFY(!lues.probleme);
        QCOMPARE(lues.valeur.bilans.size(), std::size_t{2});
        const Bilan longue = lues.valeur.bilans.at(Adversaire{true, 1, 0, false, 3});
        QCOMPARE(longue.partiesGagnees + longue.partiesPerdues, 1);
        QCOMPARE(longue.partiesGagnees, sud ? 1 : 0);
        const Bilan abandon = lues.valeur.bilans.at(Adversaire{true, 1, 0});
        QCOMPARE(abandon.partiesPerdues, 1);
        QCOMPARE(abandon.partiesGagnees, 0);
    }

    // A damaged save is set aside in its folder with a word, and the program goes on with the
    // settings window.
    void sauvegardeAbimee() {
        lancer();
        cocher();
        quitter();
        const QString chemin = memoire->depot().cheminPartie();
        QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": \"nolvara-partie\", \"version\": 1, \"reglages\": ");
        f.close();
        lancer();
        QCOMPARE(messagesReglages.size(), std::size_t{1});
        QVERIFY2(messagesReglages[0].startsWith(
                     QStringLiteral("La partie enregistrée n'a pas pu être lue : ")),
                 qPrintable(messagesReglages[0]));
        QVERIFY(!QFile::exists(chemin));
        const QStringList apart = QDir(QFileInfo(chemin).absolutePath())
                                      .entryList({QStringLiteral("partie.json.illisible-*")});
        QCOMPARE(apart.size(), 1);
        QVERIFY(messagesReglages[0].contains(apart[0]));
        QVERIFY(!banc->form1->offre());
        QVERIFY(banc->ouvrir(2)); // and the game goes on
    }

    // Unticking stops all writing and deletes nothing: the save stays as it was, and the next
    // start, unticked, reads nothing.
    void decocherArreteTout() {
        lancer();
        cocher();
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 2);
        banc->form2->close();
        banc->programme().souvenirs.attendre();
        QFile f(memoire->depot().cheminPartie());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray garde = f.readAll();
        f.close();
        QTest::mouseClick(banc->form1->caseSouvenir, Qt::LeftButton);
        QVERIFY(!banc->programme().souvenirs.actif());
        QVERIFY(banc->ouvrir(2));
        banc->presserTrou(2, 5);
        banc->form2->close();
        quitter();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garde);
        lancer();
        QVERIFY(!banc->programme().souvenirs.actif());
        QVERIFY(!banc->form1->offre());
    }
};

QTEST_MAIN(TestMemoire)
#include "test_memoire.moc"
