// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The review window on whole matches: stepped by keys and by rounds, the board painted as the
// board window paints it, the list "Coups" and the graph found by screen readers, a click on the
// graph, the marks and values of the analysis, the depth changed and the window closed while it
// runs, the record refused, "Jouer d'ici" and "Enregistrer…"; "Revoir" on the board.
#include "banc.h"

#include "tests/commun/matchs.h"
#include "ui/analyse_revue.h"
#include "ui/apparence.h"
#include "ui/echelle.h"
#include "ui/graphique.h"
#include "ui/liste_coups.h"
#include "ui/plateau_revue.h"
#include "ui/resume_revue.h"
#include "ui/revue.h"

#include <QAccessible>
#include <QFileDialog>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSemaphore>
#include <QSpinBox>
#include <QTranslator>
#include <QTreeView>

#include <atomic>

using namespace nolvara;
using namespace nolvara::test;

namespace {

EnregistrementPartie enregistrementDuMatch(const MatchJoue& m) {
    EnregistrementPartie e;
    e.reglages = m.reglages;
    e.coups = m.coups;
    e.partie = m.partie;
    return e;
}

// The record of the match a session plays, as far as it went.
EnregistrementPartie enregistrementDeLaSession(const Session& s) {
    EnregistrementPartie e;
    e.reglages = s.reglages();
    e.coups.assign(s.coups().begin(), s.coups().end());
    e.partie = s.partie();
    return e;
}

// A whole match of ten rounds won between a computer that looks ahead and one that plays
// loosely: some hundred moves, with marks on both sides.
const MatchJoue& matchEntier() {
    static const MatchJoue m = [] {
        ReglagesMatch r;
        r.profSud = 4;
        r.profNord = 1;
        r.diffNord = 60;
        r.graine = 7;
        r.manchesPourGagner = 10;
        return matchEntreOrdinateurs(r);
    }();
    return m;
}

// Long enough that its analysis at depth 10 lasts a good second.
const MatchJoue& matchLong2000() {
    static const MatchJoue m = matchLong(2000, 2026);
    return m;
}

// The accessible object named nom under i, depth first.
QAccessibleInterface* trouver(QAccessibleInterface* i, const QString& nom) {
    if (!i) return nullptr;
    if (i->text(QAccessible::Name) == nom) return i;
    for (int k = 0; k < i->childCount(); ++k)
        if (QAccessibleInterface* r = trouver(i->child(k), nom)) return r;
    return nullptr;
}

// The first legal pit of the side to move, pressed where the board window draws it at its
// factor.
void jouerPremierCoup(Banc& banc) {
    const Partie& p = banc.partie();
    const QPoint c = centreTrou(ligneDe(p.joueur), premierCoup(p));
    const double f = banc.form2->facteur();
    banc.presser({aLEchelle(c.x(), f), aLEchelle(c.y(), f)});
}

} // namespace

class TestRevue : public QObject {
    Q_OBJECT

    std::unique_ptr<FenetreRevue> revue;
    std::vector<ValeursGardees> valeurs; // emitted, in order
    // As the window opened, before any event: whether values showed, and an analysis ran.
    bool valeursALOuverture = false, analyseALOuverture = false;

    // Opens e at depth profondeur; active, so that it takes the keys, unless another window
    // (a modal board) holds them.
    void ouvrir(const EnregistrementPartie& e, int profondeur = 10, bool actif = true) {
        revue->choisirProfondeur(profondeur);
        QCOMPARE(revue->ouvrir(e), QString());
        valeursALOuverture = revue->analyseAffichee() != nullptr;
        analyseALOuverture = revue->analyse->enCours();
        QVERIFY(QTest::qWaitForWindowExposed(revue.get()));
        if (!actif) return;
        QApplication::setActiveWindow(revue.get());
        QVERIFY(QTest::qWaitForWindowActive(revue.get()));
    }
    // The analysis at the depth shown, waited for.
    bool analysee(int ms = 30000) {
        QElapsedTimer t;
        t.start();
        while (!revue->analyseAffichee() && t.elapsed() < ms) QTest::qWait(10);
        return revue->analyseAffichee() != nullptr;
    }
    void touche(Qt::Key k, QWidget* ou = nullptr) {
        QTest::keyClick(ou ? ou : QApplication::focusWidget(), k);
    }
    const Partie& montree() const { return revue->plateau->surface()->vue().partie; }

    QTranslator francais_; // its plurals, as the settings window installs them

private slots:
    void initTestCase() {
        QVERIFY(francais_.load(QStringLiteral(":/traductions/nolvara_fr")));
        QCoreApplication::installTranslator(&francais_);
    }
    void init() {
        revue = std::make_unique<FenetreRevue>();
        valeurs.clear();
        connect(revue.get(), &FenetreRevue::valeursTrouvees, this,
                [this](const ValeursGardees& v) { valeurs.push_back(v); });
    }
    void cleanup() { revue.reset(); }

    // The arrows one move, Home and End the opening and the end, from the list or a button;
    // the board, the list's line and the graph's line follow.
    void parLesTouches() {
        const MatchJoue& m = matchEntier();
        ouvrir(enregistrementDuMatch(m));
        const PartieRevue& r = *revue->revue();
        const std::size_t n = m.coups.size();
        QVERIFY(n > 60);
        QCOMPARE(revue->position(), std::size_t{0});
        QCOMPARE(montree(), ouvrirPartie(m.reglages, false).partie);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(revue->listeCoups));
        touche(Qt::Key_Left);
        QCOMPARE(revue->position(), std::size_t{0});
        for (std::size_t k = 1; k <= n; ++k) {
            touche(Qt::Key_Right);
            QCOMPARE(revue->position(), k);
            QCOMPARE(montree(), r.positions[k]);
            QCOMPARE(revue->plateau->surface()->vue().dernierCoup, r.positions[k].dernierCoup);
            QCOMPARE(revue->modele->positionDe(revue->listeCoups->currentIndex()), k);
            QCOMPARE(revue->graphique->position(), k);
        }
        touche(Qt::Key_Right);
        QCOMPARE(revue->position(), n);
        touche(Qt::Key_Home);
        QCOMPARE(revue->position(), std::size_t{0});
        // From a button as well.
        revue->boutonEnregistrer->setFocus();
        touche(Qt::Key_End);
        QCOMPARE(revue->position(), n);
        // The end shows the match as it ended, the last move ringed.
        QCOMPARE(montree(), m.partie);
        QVERIFY(finie(montree()));
        QCOMPARE(revue->plateau->surface()->vue().dernierCoup, m.partie.dernierCoup);
        QVERIFY(m.partie.dernierCoup.ligne != 0);
        // The depth's field keeps its own keys.
        revue->choixProfondeur->setFocus();
        touche(Qt::Key_Home);
        QCOMPARE(revue->position(), n);
    }

    // Page Up and Page Down go round by round: to the next round's opening, to the opening of
    // the round shown or, from there, of the one before.
    void parManches() {
        const MatchJoue& m = matchEntier();
        ouvrir(enregistrementDuMatch(m));
        const PartieRevue& r = *revue->revue();
        const std::vector<std::size_t>& d = r.debutsManches;
        QCOMPARE(d.size(), static_cast<std::size_t>(m.partie.manche - 1));
        for (std::size_t i = 0; i < d.size(); ++i) {
            QCOMPARE(r.coups[d[i]].manche, static_cast<std::int32_t>(i + 1));
            QVERIFY(i == 0 || r.coups[d[i] - 1].manche == static_cast<std::int32_t>(i));
            // A round opens with four seeds in each pit.
            QCOMPARE(r.positions[d[i]].TableauJeu.Tableau, positionInitiale().Tableau);
        }
        for (std::size_t i = 1; i < d.size(); ++i) {
            touche(Qt::Key_PageDown);
            QCOMPARE(revue->position(), d[i]);
            QCOMPARE(montree().manche, static_cast<std::int32_t>(i + 1));
        }
        touche(Qt::Key_PageDown);
        QCOMPARE(revue->position(), m.coups.size());
        touche(Qt::Key_PageDown);
        QCOMPARE(revue->position(), m.coups.size());
        // Within a round, back to its opening first.
        revue->allerA(d[3] + 2);
        touche(Qt::Key_PageUp);
        QCOMPARE(revue->position(), d[3]);
        touche(Qt::Key_PageUp);
        QCOMPARE(revue->position(), d[2]);
        revue->allerA(1);
        touche(Qt::Key_PageUp);
        QCOMPARE(revue->position(), std::size_t{0});
        // A round's line in the list opens it.
        const QModelIndex manche = revue->modele->index(4, 0);
        QVERIFY(revue->modele->estManche(manche));
        QCOMPARE(manche.data().toString(), QStringLiteral("Manche 5"));
        revue->listeCoups->setCurrentIndex(manche);
        QCOMPARE(revue->position(), d[4]);
    }

    // The review's board is the board window's drawing: at the same factor, the same pixels as
    // the board window shows after the same moves.
    void memesPixelsQueLePlateau() {
        Banc banc(5);
        QVERIFY(banc.ouvrir(2));
        for (int i = 0; i < 14; ++i) jouerPremierCoup(banc);
        const Session& s = banc.arbitre->session();
        QCOMPARE(s.coups().size(), std::size_t{14});
        ouvrir(enregistrementDeLaSession(s), 10, false);
        revue->allerA(14);
        QCOMPARE(montree(), banc.affichee());

        TPaintBox& ici = *revue->plateau->surface();
        TPaintBox& la = *banc.form2->PaintBox1;
        const double f = revue->plateau->facteur();
        QVERIFY(f > 0.3 && f < 1);
        // The board window's surface as it is at that factor: its size, its font.
        const QRect avant = la.geometry();
        la.setFacteur(f);
        la.resize(ici.size());
        la.setFont(policeSegoe(aLEchelle(12, f)));
        const QImage attendue = la.grab().toImage();
        la.setFacteur(1);
        la.setGeometry(avant);
        la.setFont(QFont());
        const QImage vue = ici.grab().toImage();
        QCOMPARE(vue.size(), attendue.size());
        QVERIFY(vue == attendue);
        // And the ring of the last move is on it: the drawing without it differs.
        VuePlateau sans = ici.vue();
        sans.dernierCoup = {};
        ici.montrer(sans);
        QVERIFY(ici.grab().toImage() != attendue);
    }

    // Opened over the board, which is modal, the review takes the keys and clicks, whichever
    // window it belongs to.
    void pardessusLePlateau() {
        Banc banc(4);
        QVERIFY(banc.ouvrir(2));
        for (int i = 0; i < 3; ++i) jouerPremierCoup(banc);
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(banc.form2));
        revue = std::make_unique<FenetreRevue>(banc.form1);
        const auto avantLeBanc = qScopeGuard([this] { revue.reset(); }); // a child of its window
        ouvrir(enregistrementDeLaSession(banc.arbitre->session()));
        QTest::keyClick(revue->windowHandle(), Qt::Key_End);
        QCOMPARE(revue->position(), std::size_t{3});
        QTest::mouseClick(revue->graphique, Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(revue->graphique->abscisse(1)),
                                 revue->graphique->height() / 2));
        QCOMPARE(revue->position(), std::size_t{1});
        revue->close();
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(banc.form2));
    }

    // Screen readers find the list and the graph by their names, and the board's pits.
    void accessibles() {
        ouvrir(enregistrementDuMatch(matchEntier()));
        QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(revue.get());
        QAccessibleInterface* liste = trouver(fenetre, QStringLiteral("Coups"));
        QVERIFY(liste);
        QCOMPARE(liste->object(), static_cast<QObject*>(revue->listeCoups));
        QAccessibleInterface* graphique =
            trouver(fenetre, QStringLiteral("Graphique de la partie"));
        QVERIFY(graphique);
        QCOMPARE(graphique->object(), static_cast<QObject*>(revue->graphique));
        QVERIFY(trouver(fenetre, QStringLiteral("Plateau")));
        QVERIFY(analysee());
        revue->allerA(5);
        QVERIFY(graphique->text(QAccessible::Description).startsWith(QStringLiteral("Coup 5 sur")));
        // A mark is read as its word.
        const Analyse& a = *revue->analyseAffichee();
        const auto marque = std::find_if(a.coups.begin(), a.coups.end(), [](const CoupAnalyse& c) {
            return c.marque == Marque::Gaffe;
        });
        QVERIFY(marque != a.coups.end());
        const QModelIndex i =
            revue->modele->indexDe(marque->numero).siblingAtColumn(ModeleCoups::ColonneMarque);
        QCOMPARE(i.data().toString(), QStringLiteral("??"));
        QCOMPARE(i.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Gaffe"));
    }

    // A click on the graph shows the move under it.
    void clicSurLeGraphique() {
        const MatchJoue& m = matchEntier();
        ouvrir(enregistrementDuMatch(m));
        GraphiquePartie& g = *revue->graphique;
        for (std::size_t k : {std::size_t{37}, std::size_t{0}, m.coups.size(), std::size_t{80}}) {
            const QPoint ou(static_cast<int>(std::lround(g.abscisse(k))), g.height() / 2);
            QTest::mouseClick(&g, Qt::LeftButton, Qt::NoModifier, ou);
            QCOMPARE(revue->position(), k);
            QCOMPARE(montree(), revue->revue()->positions[k]);
            QCOMPARE(revue->modele->positionDe(revue->listeCoups->currentIndex()), k);
        }
        // What is painted: the position's line moves with it.
        const QImage a = g.grab().toImage();
        revue->allerA(20);
        QVERIFY(g.grab().toImage() != a);
    }

    // The marks, the values and the summary are the analysis's at the depth chosen, and the
    // values found are given back once.
    void commeLAnalyse_data() {
        QTest::addColumn<int>("profondeur");
        QTest::newRow("profondeur 3") << 3;
        QTest::newRow("profondeur 10") << 10;
    }
    void commeLAnalyse() {
        QFETCH(int, profondeur);
        const MatchJoue& m = matchEntier();
        ouvrir(enregistrementDuMatch(m), profondeur);
        QVERIFY(analyseALOuverture);
        QVERIFY(!valeursALOuverture);
        QVERIFY(analysee());
        const ResultatAnalyse attendu = analyser(m.reglages, m.coups, {profondeur, 1});
        QVERIFY(attendu.faite());
        const Analyse& a = *revue->analyseAffichee();
        QCOMPARE(a.profondeur, profondeur);
        QCOMPARE(a.coups.size(), attendu.analyse.coups.size());
        std::size_t marques = 0;
        for (std::size_t i = 0; i < a.coups.size(); ++i) {
            const CoupAnalyse& c = attendu.analyse.coups[i];
            const QModelIndex ligne = revue->modele->indexDe(i + 1);
            const auto texte = [&](int colonne) {
                return ligne.siblingAtColumn(colonne).data().toString();
            };
            QCOMPARE(texte(ModeleCoups::ColonneNumero), QString::number(i + 1));
            QCOMPARE(texte(ModeleCoups::ColonneCamp),
                     c.camp ? QStringLiteral("Sud") : QStringLiteral("Nord"));
            QCOMPARE(texte(ModeleCoups::ColonneTrou), QString::number(c.colonne));
            QCOMPARE(texte(ModeleCoups::ColonneValeur), texteValeur(c.valeur));
            QCOMPARE(texte(ModeleCoups::ColonneMeilleure), texteValeur(c.meilleure));
            QCOMPARE(texte(ModeleCoups::ColonneMarque), QString::fromLatin1(symbole(c.marque)));
            marques += c.marque != Marque::Aucune;
        }
        QVERIFY(marques > 0);
        const ResumeCamp* camps[] = {&attendu.analyse.sud, &attendu.analyse.nord};
        for (int i = 0; i < 2; ++i) {
            const auto texte = [&](ResumeRevue::Colonne c) {
                return revue->resume->cellule(i == 0, c)->text();
            };
            QCOMPARE(texte(ResumeRevue::Imprecisions), QString::number(camps[i]->imprecisions));
            QCOMPARE(texte(ResumeRevue::Erreurs), QString::number(camps[i]->erreurs));
            QCOMPARE(texte(ResumeRevue::Gaffes), QString::number(camps[i]->gaffes));
            QCOMPARE(texte(ResumeRevue::PerteMoyenne),
                     QString::number(camps[i]->perteMoyenne, 'f', 1).replace('.', ','));
        }
        QCOMPARE(revue->graphique->echelle() % 4, 0);
        QCOMPARE(revue->avancement->value(), revue->avancement->maximum());
        QCOMPARE(valeurs.size(), std::size_t{1});
        QCOMPARE(valeurs[0], valeursAGarder(attendu.analyse));
    }

    // A record that keeps values at the depth chosen shows them at once, without analysing;
    // values that do not fit its moves are analysed afresh.
    void valeursGardees() {
        const MatchJoue& m = matchEntier();
        const ResultatAnalyse a = analyser(m.reglages, m.coups, {4, 1});
        EnregistrementPartie e = enregistrementDuMatch(m);
        e.analyse = valeursAGarder(a.analyse);
        ouvrir(e, 4);
        QVERIFY(valeursALOuverture);
        QVERIFY(!analyseALOuverture);
        QCOMPARE(revue->analyseAffichee()->coups.size(), m.coups.size());
        QCOMPARE(valeursAGarder(*revue->analyseAffichee()), *e.analyse);
        QCOMPARE(revue->resume->cellule(false, ResumeRevue::Gaffes)->text(),
                 QString::number(a.analyse.nord.gaffes));
        QTest::qWait(50);
        QVERIFY(valeurs.empty());
        // At another depth they are looked for.
        revue->choisirProfondeur(2);
        QVERIFY(!revue->analyseAffichee());
        QVERIFY(revue->analyse->enCours());
        QVERIFY(analysee());
        // Back at the kept depth, at once.
        revue->choisirProfondeur(4);
        QVERIFY(revue->analyseAffichee());
        QVERIFY(!revue->analyse->enCours());

        // One move's values too few: the record's values are not used.
        e.analyse->valeurs[5].pop_back();
        revue->close();
        ouvrir(e, 4);
        QVERIFY(!valeursALOuverture);
        QVERIFY(analyseALOuverture);
        QVERIFY(analysee());
        QCOMPARE(valeursAGarder(*revue->analyseAffichee()), valeursAGarder(a.analyse));
    }

    // A new depth stops the analysis that runs, whose answer never comes, and starts its own.
    void profondeurChangee() {
        ouvrir(enregistrementDuMatch(matchLong2000()), 10);
        QTRY_VERIFY_WITH_TIMEOUT(revue->analyse->faits() > 0, 10000);
        QVERIFY(revue->analyse->faits() < 2000);
        QElapsedTimer t;
        t.start();
        revue->choisirProfondeur(1);
        QVERIFY(t.elapsed() < 250); // nothing waited for
        QVERIFY(revue->analyse->enCours());
        QVERIFY(analysee());
        QCOMPARE(revue->analyseAffichee()->profondeur, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!revue->analyse->filActif(), 2000);
        QTest::qWait(100);
        QCOMPARE(valeurs.size(), std::size_t{1});
        QCOMPARE(valeurs[0].profondeur, 1);
    }

    // Closing the window stops the analysis at once: the close waits for nothing, the thread
    // ends within moments, and no values come.
    void fermetureArrete() {
        ouvrir(enregistrementDuMatch(matchLong2000()), 10);
        QTRY_VERIFY_WITH_TIMEOUT(revue->analyse->faits() > 0, 10000);
        QElapsedTimer t;
        t.start();
        revue->close();
        const qint64 fermeture = t.elapsed();
        QVERIFY2(fermeture < 250, qPrintable(QString::number(fermeture)));
        QVERIFY(!revue->analyse->enCours());
        const std::size_t faits = revue->analyse->faits();
        QVERIFY(faits < 2000);
        while (revue->analyse->filActif() && t.elapsed() < 1000) QTest::qWait(1);
        QVERIFY(!revue->analyse->filActif());
        qInfo("fermée en %lld ms, analyse finie %lld ms après, à %zu coups sur 2000", fermeture,
              t.elapsed(), faits);
        QTest::qWait(100);
        QVERIFY(valeurs.empty());
        // Nothing waits for its thread: held before it starts, the close still returns at once,
        // and the thread, let go, analyses nothing.
        QSemaphore tenu;
        std::atomic<bool> lache{false};
        revue->analyse->avantAnalyse = [&tenu, &lache] {
            tenu.acquire();
            lache = true;
        };
        ouvrir(enregistrementDuMatch(matchLong2000()), 10);
        QVERIFY(revue->analyse->filActif());
        t.restart();
        revue->close();
        QVERIFY(t.elapsed() < 250);
        QVERIFY(revue->analyse->filActif());
        tenu.release();
        QTRY_VERIFY_WITH_TIMEOUT(!revue->analyse->filActif(), 1000);
        QVERIFY(lache);
        QCOMPARE(revue->analyse->faits(), std::size_t{0});
        revue->analyse->avantAnalyse = {};
        // Escape closes it as well.
        ouvrir(enregistrementDuMatch(matchLong2000()), 10);
        QTRY_VERIFY_WITH_TIMEOUT(revue->analyse->faits() > 0, 10000);
        touche(Qt::Key_Escape);
        QVERIFY(!revue->isVisible());
        QVERIFY(!revue->analyse->enCours());
        QTRY_VERIFY_WITH_TIMEOUT(!revue->analyse->filActif(), 1000);
    }

    // The status line says the round, the score and the move, and at the end how the match
    // ended, a concession included; a record without a move shows its opening.
    void ligneDeStatut() {
        const MatchJoue& m = matchEntier();
        EnregistrementPartie e = enregistrementDuMatch(m);
        ouvrir(e);
        QCOMPARE(revue->ligneStatut->text(),
                 QStringLiteral("Manche n° 1, Score : Nord : 0, Sud : 0 — début de la partie, %1 "
                                "coups en tout")
                     .arg(m.coups.size()));
        revue->allerA(m.coups.size());
        QVERIFY(revue->ligneStatut->text().endsWith(
            QStringLiteral("coup %1 sur %1 — Gagnée par Sud").arg(m.coups.size())));
        QVERIFY(sudGagne(m.partie));
        revue->allerA(m.coups.size() - 1);
        QVERIFY(revue->ligneStatut->text().endsWith(
            QStringLiteral("coup %1 sur %2").arg(m.coups.size() - 1).arg(m.coups.size())));

        e.coups.resize(12);
        e.partie = revue->revue()->positions[12];
        e.partie.issue = IssuePartie::AbandonSud;
        ouvrir(e);
        revue->allerA(12);
        QVERIFY(revue->ligneStatut->text().endsWith(QStringLiteral("— Abandonnée par Sud")));
        QVERIFY(revue->boutonJouerDIci->isEnabled()); // the moves may go on

        e.coups.clear();
        e.partie = ouvrirPartie(e.reglages, false).partie;
        ouvrir(e);
        QCOMPARE(revue->revue()->nbCoups(), std::size_t{0});
        QCOMPARE(revue->modele->rowCount(), 0);
        touche(Qt::Key_End);
        QCOMPARE(revue->position(), std::size_t{0});
        QCOMPARE(montree(), e.partie);
        QVERIFY(analysee());
        QCOMPARE(revue->resume->cellule(true, ResumeRevue::PerteMoyenne)->text(),
                 QStringLiteral("0,0"));
    }

    // A record that does not play again is refused with its reason, and nothing shows.
    void refuse_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("faute"); // 0: a refused pit, 1: the wrong side, 2: after the end
        QTest::addColumn<QString>("texte");
        QTest::newRow("trou refusé")
            << 7 << 0
            << QStringLiteral("Cette partie ne peut pas être revue : la règle refuse son coup n° 7 "
                              "(manche 1).");
        QTest::newRow("mauvais camp")
            << 3 << 1
            << QStringLiteral("Cette partie ne peut pas être revue : son coup n° 3 (manche 1) est "
                              "joué par le camp qui n'a pas le trait.");
        QTest::newRow("après la fin") << -1 << 2
                                      << QStringLiteral("Cette partie ne peut pas être revue : son "
                                                        "coup n° %1 vient après la fin de la "
                                                        "partie.");
    }
    void refuse() {
        QFETCH(int, numero);
        QFETCH(int, faute);
        QFETCH(QString, texte);
        const MatchJoue& m = matchEntier();
        EnregistrementPartie e = enregistrementDuMatch(m);
        if (faute == 0) {
            // A pit of the mover that is empty at that move.
            const Partie p = preparerRevue(e)->positions[static_cast<std::size_t>(numero - 1)];
            int vide = 1;
            while (p.TableauJeu.Tableau(ligneDe(p.joueur), vide) != 0) ++vide;
            QVERIFY(vide <= kColonnes);
            e.coups[static_cast<std::size_t>(numero - 1)].colonne = static_cast<std::uint8_t>(vide);
        } else if (faute == 1) {
            e.coups[static_cast<std::size_t>(numero - 1)].camp ^= true;
        } else {
            e.coups.push_back(e.coups.back());
            texte = texte.arg(e.coups.size());
        }
        QStringList dits;
        connect(revue.get(), &FenetreRevue::messageAffiche, this,
                [&dits](const QString& t) { dits << t; });
        QCOMPARE(revue->ouvrir(e), texte);
        QCOMPARE(dits, QStringList{texte});
        QVERIFY(revue->boiteOuverte());
        QCOMPARE(revue->boiteOuverte()->textFormat(), Qt::PlainText);
        revue->boiteOuverte()->close();
        QVERIFY(!revue->isVisible());
        QVERIFY(!revue->revue());
    }

    // "Jouer d'ici" gives the match of the first k moves for the players the settings window
    // has now: it plays on from there, and undo goes back through the record's moves. The record
    // is not changed.
    void jouerDIci_data() {
        QTest::addColumn<int>("nbJoueurs");
        QTest::newRow("deux personnes") << 2;
        QTest::newRow("contre l'ordinateur") << 1;
    }
    void jouerDIci() {
        QFETCH(int, nbJoueurs);
        const MatchJoue& m = matchEntier();
        const EnregistrementPartie e = enregistrementDuMatch(m);
        Partie joueurs;
        joueurs.nbJoueurs = nbJoueurs;
        joueurs.joueurCPU = false; // against the computer, it plays Nord
        joueurs.profondeur = 3;
        joueurs.difficulte = 80;
        revue->reglagesActuels = [&] { return joueurs; };
        std::optional<Session> s;
        connect(revue.get(), &FenetreRevue::partieAJouer, this, [&s](const Session& x) { s = x; });
        ouvrir(e);
        const std::size_t k = revue->revue()->debutsManches[2] + 5;
        revue->allerA(k);
        QVERIFY(revue->boutonJouerDIci->isEnabled());
        QTest::mouseClick(revue->boutonJouerDIci, Qt::LeftButton);
        QVERIFY(s);
        QVERIFY(!revue->isVisible());
        QCOMPARE(revue->revue()->enregistrement.coups, m.coups);

        QCOMPARE(s->coups().size(), k);
        const Partie& p = s->partie();
        const Partie& la = revue->revue()->positions[k];
        QCOMPARE(p.TableauJeu, la.TableauJeu);
        QCOMPARE(p.TableauFosses, la.TableauFosses);
        QCOMPARE(p.joueur, la.joueur);
        QCOMPARE(p.manche, la.manche);
        QCOMPARE(p.score_sud, la.score_sud);
        QCOMPARE(p.score_nord, la.score_nord);
        QCOMPARE(p.manchesPourGagner, m.reglages.manchesPourGagner);
        QCOMPARE(p.nbJoueurs, nbJoueurs);
        for (std::size_t i = 0; i < k; ++i) {
            QCOMPARE(s->coups()[i].camp, m.coups[i].camp);
            QCOMPARE(s->coups()[i].colonne, m.coups[i].colonne);
            QCOMPARE(s->coups()[i].parOrdinateur, nbJoueurs == 1 && !m.coups[i].camp);
        }
        QCOMPARE(s->joueur(true), SorteJoueur::Personne);
        QCOMPARE(s->joueur(false),
                 nbJoueurs == 1 ? SorteJoueur::Ordinateur : SorteJoueur::Personne);
        if (nbJoueurs == 1) {
            QCOMPARE(p.profondeur, 3);
            QCOMPARE(p.difficulte, 80);
        }

        // Plays on to a person's move, the computer's first if it is to move.
        const auto jouer = [&s] {
            const Partie& q = s->partie();
            return s->jouer(trouDe(q.joueur, premierCoup(q))).has_value();
        };
        while (s->attente() == Session::Attente::Ordinateur) QVERIFY(jouer());
        const std::size_t avant = s->coups().size();
        QVERIFY(avant >= k);
        QVERIFY(jouer());
        QCOMPARE(s->coups().size(), avant + 1);
        // Undo takes the new move back, then goes on through the record's.
        QVERIFY(s->annuler());
        QCOMPARE(s->coups().size(), avant);
        QVERIFY(s->annuler());
        const std::size_t n = s->coups().size();
        QVERIFY(n < k);
        QVERIFY(nbJoueurs == 2 || m.coups[n].camp);
        QCOMPARE(s->partie().TableauJeu, revue->revue()->positions[n].TableauJeu);
    }

    // At the end of a match that ended there is nothing to play on.
    void pasDeJeuApresLaFin() {
        const MatchJoue& m = matchEntier();
        bool emise = false;
        connect(revue.get(), &FenetreRevue::partieAJouer, this, [&emise] { emise = true; });
        ouvrir(enregistrementDuMatch(m));
        touche(Qt::Key_End);
        QVERIFY(!revue->boutonJouerDIci->isEnabled());
        revue->jouerDIci();
        QVERIFY(!emise);
        touche(Qt::Key_Left);
        QVERIFY(revue->boutonJouerDIci->isEnabled());
    }

    // "Enregistrer…" hands the record with the values shown to the program's writer; its error
    // is said as plain text.
    void enregistrer() {
        const MatchJoue& m = matchEntier();
        std::vector<std::pair<EnregistrementPartie, QString>> ecrits;
        QString erreur;
        revue->enregistrer = [&](const EnregistrementPartie& e, const QString& chemin) {
            ecrits.emplace_back(e, chemin);
            return erreur;
        };
        ouvrir(enregistrementDuMatch(m), 3);
        QVERIFY(revue->boutonEnregistrer->isEnabled());
        QVERIFY(analysee());
        revue->enregistrerSous(QStringLiteral("/tmp/une.nolvara"));
        QCOMPARE(ecrits.size(), std::size_t{1});
        QCOMPARE(ecrits[0].second, QStringLiteral("/tmp/une.nolvara"));
        QCOMPARE(ecrits[0].first.coups, m.coups);
        QCOMPARE(ecrits[0].first.partie, m.partie);
        QVERIFY(ecrits[0].first.analyse);
        QCOMPARE(ecrits[0].first.analyse->profondeur, 3);
        QVERIFY(!revue->boiteOuverte());

        erreur = QStringLiteral("<b>disque plein</b>");
        revue->enregistrerSous(QStringLiteral("/plein/deux.nolvara"));
        QVERIFY(revue->boiteOuverte());
        QCOMPARE(revue->boiteOuverte()->text(),
                 QStringLiteral("La partie n'a pas pu être enregistrée dans /plein/deux.nolvara : "
                                "<b>disque plein</b>"));
        QCOMPARE(revue->boiteOuverte()->textFormat(), Qt::PlainText);
        revue->boiteOuverte()->close();

        // The button opens a dialog for a ".nolvara" file.
        QTest::mouseClick(revue->boutonEnregistrer, Qt::LeftButton);
        QFileDialog* d = revue->findChild<QFileDialog*>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(d->defaultSuffix(), QStringLiteral("nolvara"));
        QVERIFY(d->nameFilters().join(' ').contains(QStringLiteral("*.nolvara")));
        d->reject();
    }

    // In a window of the size it opens at, on the test's screen, every part shows: the list's
    // columns whole, the board at a factor that reads, the window and its frame on the screen.
    void tientALEcran() {
        ouvrir(enregistrementDuMatch(matchEntier()));
        const QRect zone = revue->screen()->availableGeometry();
        QVERIFY(zone.contains(revue->frameGeometry()));
        QVERIFY(revue->listeCoups->header()->length() <= revue->listeCoups->viewport()->width());
        QVERIFY(revue->plateau->facteur() >= 0.35);
        QVERIFY(revue->graphique->height() >= revue->graphique->minimumSizeHint().height());
        for (QWidget* w : revue->findChildren<QWidget*>())
            if (w->isVisible() && w->parentWidget() == revue.get())
                QVERIFY2(revue->rect().contains(w->geometry()), w->metaObject()->className());
        qInfo("fenêtre %d×%d sur %d×%d, plateau au facteur %.3f", revue->width(), revue->height(),
              zone.width(), zone.height(), revue->plateau->facteur());
    }

    // "Revoir" on the board: below "Abandonner", clear of every other control, after it in the
    // focus order; it asks for the match as far as it went. Over the network, not before the
    // match has ended.
    void revoirSurLePlateau() {
        Banc banc(3);
        QVERIFY(banc.ouvrir(2));
        TForm2& f = *banc.form2;
        QPushButton* b = f.boutonRevoir;
        QCOMPARE(b->text(), QStringLiteral("Revoir"));
        QCOMPARE(b->geometry(), aLEchelle(QRect(1154, 739, 120, 49), f.facteur()));
        QVERIFY(f.rect().contains(b->geometry()));
        for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != b && w->isVisible() && !w->isWindow() && w != f.PaintBox1)
                QVERIFY2(!b->geometry().intersects(w->geometry()), w->metaObject()->className());
        QVERIFY(!b->geometry().intersects(f.PaintBox1->geometry().intersected(
            QRect(0, 0, f.width(), aLEchelle(674, f.facteur())))));
        QWidget* suivant = f.boutonAbandonner->nextInFocusChain();
        while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
        QCOMPARE(suivant, static_cast<QWidget*>(b));
        suivant = b->nextInFocusChain();
        while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
        QCOMPARE(suivant, static_cast<QWidget*>(f.PaintBox1));

        for (int i = 0; i < 2; ++i) jouerPremierCoup(banc);
        QVERIFY(b->isEnabled());
        int demandes = 0;
        connect(&f, &TForm2::revoirDemande, this, [&demandes] { ++demandes; });
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(demandes, 1);
        const EnregistrementPartie e = enregistrementDeLaSession(banc.arbitre->session());
        QCOMPARE(e.coups.size(), std::size_t{2});
        const Partie la = banc.partie();
        f.close();
        ouvrir(e);
        touche(Qt::Key_End);
        QCOMPARE(montree(), la);
        revue->close();

        // Against a friend over the network, while the match goes on.
        Partie reglages;
        reglages.nbJoueurs = 2;
        banc.programme().jouer(Session(reglages, SorteJoueur::Personne, SorteJoueur::Distant));
        QTRY_VERIFY(f.isVisible());
        QVERIFY(!b->isEnabled());
        f.close();
    }
};

QTEST_MAIN(TestRevue)
#include "test_revue.moc"
