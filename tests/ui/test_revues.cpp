// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program opens the review of a match, and what comes back from it: the match that
// just ended, kept or not, first in "Parties…" and reviewed from there, its values kept with it;
// a record file, and one that does not read; "Revoir" on the board; "Jouer d'ici" over a match
// in progress.
#include "banc.h"

#include "app/ouverture_fichier.h"
#include "memoire/archives.h"
#include "ui/parties.h"
#include "ui/plateau_revue.h"
#include "ui/revue.h"
#include "ui/revue_partie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

using namespace nolvara;
using namespace nolvara::test;

class TestRevues : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    std::vector<QString> messagesReglages; // the settings window's message boxes

    FenetreRevue& revue() { return *banc->programme().revues->revue(); }
    FenetreParties& parties() { return *banc->form1->fenetreParties; }
    const Partie& montree() { return revue().plateau->surface()->vue().partie; }

    // A match of two persons in three rounds won, each playing its first pit, to its end.
    void jouerUnMatch() {
        Partie p;
        p.nbJoueurs = 2;
        p.manchesPourGagner = 3;
        // Its seeds are not what is tested here: shown at once.
        banc->form1->choixVitesse->setCurrentIndex(banc->form1->choixVitesse->count() - 1);
        banc->programme().nouvellePartie(p);
        QTRY_VERIFY(banc->form2->isVisible());
        QVERIFY(banc->jusquAuRepos());
        for (int n = 0; banc->form2->isVisible() && n < 2000; ++n)
            banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        QVERIFY(!banc->form2->isVisible());
        QVERIFY(finie(banc->partie()));
        banc->programme().souvenirs.attendre();
    }
    // The analysis of the review, waited for.
    bool analysee() {
        QElapsedTimer t;
        t.start();
        while (!revue().analyseAffichee() && t.elapsed() < 30000) QTest::qWait(10);
        return revue().analyseAffichee() != nullptr;
    }
    void fin() {
        QApplication::setActiveWindow(&revue());
        QVERIFY(QTest::qWaitForWindowActive(&revue()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>(5);
        messagesReglages.clear();
        connect(banc->form1, &TForm1::messageAffiche, banc->form1,
                [this](const QString& t) { messagesReglages.push_back(t); });
        banc->form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(banc->form1));
    }
    void cleanup() { banc.reset(); }

    // The match just played heads the list, kept with "Se souvenir" or not; "Revoir" opens its
    // review, whose end is the board the match ended on, and its values come back with it: into
    // the kept file, and into the line of the match just played.
    void laDerniereSeRevoit_data() {
        QTest::addColumn<bool>("souvenir");
        QTest::newRow("gardée") << true;
        QTest::newRow("non gardée") << false;
    }
    void laDerniereSeRevoit() {
        QFETCH(bool, souvenir);
        if (souvenir) QTest::mouseClick(banc->form1->caseSouvenir, Qt::LeftButton);
        QCOMPARE(banc->programme().souvenirs.actif(), souvenir);
        jouerUnMatch();
        const Session& s = banc->arbitre->session();
        const std::vector<CoupEnregistre> coups(s.coups().begin(), s.coups().end());
        const Partie finale = banc->partie();

        QTest::mouseClick(banc->form1->boutonParties, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&parties()));
        QCOMPARE(parties().lignes().size(), std::size_t{1}); // listed once, kept or not
        const QString id = parties().lignes()[0].id;
        QCOMPARE(id.isEmpty(), !souvenir);
        QVERIFY(parties().liste->topLevelItem(0)->text(0).contains(
            QStringLiteral("(la dernière jouée)")));
        QTest::mouseClick(parties().boutonRevoir, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&revue()));
        QCOMPARE(revue().revue()->enregistrement.coups, coups);
        fin();
        QCOMPARE(revue().position(), coups.size());
        QCOMPARE(montree().TableauJeu, finale.TableauJeu);
        QCOMPARE(montree().score_sud, finale.score_sud);

        QVERIFY(analysee());
        const ValeursGardees v = valeursAGarder(*revue().analyseAffichee());
        if (souvenir) {
            banc->programme().souvenirs.attendre();
            const auto lu = banc->programme().souvenirs.archives().lire(id);
            QVERIFY(lu.valeur);
            QVERIFY(lu.valeur->analyse);
            QCOMPARE(*lu.valeur->analyse, v);
        }
        // Reopened, the values show at once.
        revue().close();
        parties().revoirSelection();
        QVERIFY(revue().isVisible());
        QVERIFY(revue().analyseAffichee());
        QVERIFY(messagesReglages.empty());
    }

    // A record file opens its review at the opening; one that does not read is said over the
    // settings window, and nothing opens.
    void unFichier() {
        jouerUnMatch();
        const EnregistrementPartie e = enregistrementDe(banc->arbitre->session());
        QTemporaryDir d;
        const QString chemin = d.filePath(QStringLiteral("une partie.nolvara"));
        QCOMPARE(ecrireFichierPartie(e, chemin), QString());
        banc->programme().revues->ouvrirFichier(chemin);
        QVERIFY(QTest::qWaitForWindowExposed(&revue()));
        QCOMPARE(revue().position(), std::size_t{0});
        QCOMPARE(revue().revue()->enregistrement.coups, e.coups);
        fin();
        QCOMPARE(montree().TableauJeu, e.partie.TableauJeu);
        revue().close();

        const QString abime = d.filePath(QStringLiteral("abîmée.nolvara"));
        QFile f(abime);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"version\": 3, \"coups\": ");
        f.close();
        banc->programme().revues->ouvrirFichier(abime);
        QCOMPARE(messagesReglages.size(), std::size_t{1});
        QVERIFY(messagesReglages[0].startsWith(QStringLiteral("La partie du fichier ") + abime));
        QVERIFY(!revue().isVisible());
    }

    // "Revoir" on the board opens the match as far as it went, over the board; "Jouer d'ici"
    // then leaves that match as a close leaves it and plays the record's first moves on the
    // board, which undoes back through them.
    void duPlateauEtJouerDIci() {
        QVERIFY(banc->ouvrir(2));
        for (int i = 0; i < 6; ++i)
            banc->presserTrou(ligneDe(banc->partie().joueur), premierCoup(banc->partie()));
        const std::size_t n = banc->arbitre->session().coups().size();
        QCOMPARE(n, std::size_t{6});
        QTest::mouseClick(banc->form2->boutonRevoir, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&revue()));
        QCOMPARE(revue().revue()->enregistrement.coups.size(), n);
        QVERIFY(banc->form2->isVisible());

        revue().allerA(4);
        QTest::mouseClick(revue().boutonJouerDIci, Qt::LeftButton);
        QVERIFY(!revue().isVisible());
        QTRY_VERIFY(banc->form2->isVisible());
        QVERIFY(banc->jusquAuRepos());
        QCOMPARE(banc->arbitre->session().coups().size(), std::size_t{4});
        QCOMPARE(banc->partie().TableauJeu, revue().revue()->positions[4].TableauJeu);
        QVERIFY(banc->form2->boutonAnnuler->isEnabled());
        QTest::mouseClick(banc->form2->boutonAnnuler, Qt::LeftButton);
        QVERIFY(banc->jusquAuRepos());
        QCOMPARE(banc->arbitre->session().coups().size(), std::size_t{3});
        QCOMPARE(banc->partie().TableauJeu, revue().revue()->positions[3].TableauJeu);
    }
};

QTEST_MAIN(TestRevues)
#include "test_revues.moc"
