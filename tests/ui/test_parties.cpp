// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// "Parties…" in the settings window and the list of kept matches: the button's place and focus,
// the lines newest first after the match just played, what each line says, "Revoir",
// "Supprimer" (asked first), "Ouvrir un fichier…", and a record dropped on the settings window.
#include "banc.h"

#include "tests/commun/matchs.h"
#include "ui/parties.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>

using namespace nolvara;
using namespace nolvara::test;

namespace {

// A match of two persons that Sud won 3 rounds to 1, ended at fin.
EnregistrementPartie partie(std::int64_t fin, int nbJoueurs = 2,
                            IssuePartie issue = IssuePartie::SudAuxManches) {
    EnregistrementPartie e;
    e.reglages.nbJoueurs = nbJoueurs;
    e.reglages.profondeur = 6;
    e.reglages.difficulte = 80;
    e.reglages.manchesPourGagner = 3;
    e.partie = e.reglages;
    e.partie.score_sud = 3;
    e.partie.score_nord = 1;
    e.partie.issue = issue;
    e.fin = fin;
    return e;
}

constexpr std::int64_t kJour = 86'400;
constexpr std::int64_t kDebut = 1'800'000'000;

} // namespace

class TestParties : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm1* Form1 = nullptr;
    FenetreParties* fenetre = nullptr;
    std::vector<EnregistrementPartie> gardees;
    std::vector<QString> lues, supprimees;
    QString erreurSuppression;

    // The kept matches by their index as id.
    void brancher() {
        fenetre->lister = [this] {
            std::vector<EntreePartie> v;
            for (std::size_t i = 0; i < gardees.size(); ++i)
                if (!gardees[i].coups.empty() || gardees[i].fin)
                    v.push_back(entreeDe(gardees[i], QString::number(i)));
            return v;
        };
        fenetre->lire = [this](const QString& id) {
            lues.push_back(id);
            FenetreParties::Lecture l;
            if (id == QStringLiteral("1"))
                l.erreur = QStringLiteral("fichier abîmé");
            else
                l.enregistrement = gardees[id.toULong()];
            return l;
        };
        fenetre->supprimer = [this](const QString& id) {
            supprimees.push_back(id);
            if (!erreurSuppression.isEmpty()) return erreurSuppression;
            gardees[id.toULong()] = {};
            return QString();
        };
    }
    QString texte(int ligne, int colonne) const {
        return fenetre->liste->topLevelItem(ligne)->text(colonne);
    }
    // Answers the question that is up with its button bouton.
    void repondre(const QString& bouton) {
        QMessageBox* b = fenetre->boiteOuverte();
        QVERIFY(b);
        QCOMPARE(b->defaultButton()->text(), QStringLiteral("Non"));
        for (QAbstractButton* x : b->buttons())
            if (x->text() == bouton) return x->click();
        QFAIL("no such button");
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form1 = banc->form1;
        fenetre = Form1->fenetreParties;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        gardees = {partie(kDebut + 2 * kJour), partie(kDebut), partie(kDebut + 5 * kJour, 1),
                   partie(kDebut + kJour, 1, IssuePartie::AbandonSud)};
        lues.clear();
        supprimees.clear();
        erreurSuppression.clear();
        brancher();
    }
    void cleanup() { banc.reset(); }

    // At (504, 120), 97 × 33, clear of every other control, after the match's length in the
    // focus order; it opens the list.
    void bouton() {
        QPushButton* b = Form1->boutonParties;
        QCOMPARE(b->text(), QStringLiteral("Parties…"));
        QCOMPARE(b->geometry(), QRect(504, 120, 97, 33));
        for (QWidget* w : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != b && w->isVisible() && !w->isWindow())
                QVERIFY2(!b->geometry().intersects(w->geometry()), w->metaObject()->className());
        QVERIFY(Form1->rect().contains(b->geometry()));
        QWidget* suivant = Form1->choixPartie->nextInFocusChain();
        while (!(suivant->focusPolicy() & Qt::TabFocus)) suivant = suivant->nextInFocusChain();
        QCOMPARE(suivant, static_cast<QWidget*>(b));
        QVERIFY(!b->autoDefault());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("Parties — Nolvara"));
        QCOMPARE(fenetre->liste->topLevelItemCount(), 4);
    }

    // Newest first, after the match just played; each line as the statistics name its opponent,
    // its result from the person's side, Sud's rounds first, its length.
    void lignes() {
        EnregistrementPartie derniere = partie(kDebut + 3 * kJour, 2, IssuePartie::AbandonNord);
        fenetre->setDernierePartie(derniere);
        fenetre->montrer();
        QCOMPARE(fenetre->liste->topLevelItemCount(), 5);
        const std::int64_t fins[] = {kDebut + 3 * kJour, kDebut + 5 * kJour, kDebut + 2 * kJour,
                                     kDebut + kJour, kDebut};
        for (int i = 0; i < 5; ++i) QCOMPARE(fenetre->lignes()[std::size_t(i)].fin, fins[i]);
        QVERIFY(texte(0, 0).endsWith(QStringLiteral("(la dernière jouée)")));
        QCOMPARE(texte(1, 0), QDateTime::fromSecsSinceEpoch(fins[1]).toString("yyyy-MM-dd HH:mm"));
        QCOMPARE(texte(0, 1), QStringLiteral("Une deuxième personne"));
        QCOMPARE(texte(1, 1), QStringLiteral("L'ordinateur, profondeur 6, difficulté 80%"));
        QCOMPARE(texte(0, 2), QStringLiteral("Abandonnée par Nord"));
        QCOMPARE(texte(1, 2), QStringLiteral("Gagnée")); // the person played Sud
        QCOMPARE(texte(2, 2), QStringLiteral("Gagnée par Sud"));
        QCOMPARE(texte(3, 2), QStringLiteral("Abandonnée"));
        QCOMPARE(texte(1, 3), QStringLiteral("3 – 1"));
        QCOMPARE(texte(1, 4), QStringLiteral("En 3 manches gagnées"));
        QVERIFY(!fenetre->ligneVide->isVisible());
        // Every column shows whole.
        QVERIFY(fenetre->liste->header()->length() <= fenetre->liste->viewport()->width());

        // The match just played, also kept, is listed once, first, and deleted as the kept one.
        gardees.push_back(derniere);
        fenetre->remplir();
        QCOMPARE(fenetre->liste->topLevelItemCount(), 5);
        QCOMPARE(fenetre->lignes()[0].id, QStringLiteral("4"));
        QVERIFY(fenetre->boutonSupprimer->isEnabled());
        gardees.pop_back();
        fenetre->remplir();
        QVERIFY(!fenetre->boutonSupprimer->isEnabled()); // not on disk

        // Over the network, from the side played here.
        EnregistrementPartie reseau = partie(kDebut - kJour);
        reseau.reseau = LienReseau{false, "x", "h", 1};
        gardees.push_back(reseau);
        fenetre->remplir();
        QCOMPARE(texte(5, 1), QStringLiteral("Une personne en réseau"));
        QCOMPARE(texte(5, 2), QStringLiteral("Perdue")); // this side played Nord

        // Nothing kept, nothing played: said.
        fenetre->setDernierePartie(std::nullopt);
        gardees.clear();
        fenetre->remplir();
        QCOMPARE(fenetre->liste->topLevelItemCount(), 0);
        QVERIFY(fenetre->ligneVide->isVisible());
        QVERIFY(!fenetre->boutonRevoir->isEnabled());
    }

    // "Revoir" reads the line's record and gives it; the match just played needs no reading; a
    // record that cannot be read is said.
    void revoir() {
        const EnregistrementPartie derniere = partie(kDebut + 9 * kJour);
        fenetre->setDernierePartie(derniere);
        fenetre->montrer();
        std::vector<EnregistrementPartie> revus;
        connect(fenetre, &FenetreParties::revoir, this,
                [&revus](const EnregistrementPartie& e) { revus.push_back(e); });
        QTest::mouseClick(fenetre->boutonRevoir, Qt::LeftButton);
        QCOMPARE(revus.size(), std::size_t{1});
        QCOMPARE(revus[0].fin, derniere.fin);
        QVERIFY(lues.empty());
        fenetre->liste->setCurrentItem(fenetre->liste->topLevelItem(2)); // kDebut + 2 days: "0"
        QTest::mouseClick(fenetre->boutonRevoir, Qt::LeftButton);
        QCOMPARE(lues, std::vector<QString>{QStringLiteral("0")});
        QCOMPARE(revus.size(), std::size_t{2});
        QCOMPARE(revus[1].fin, gardees[0].fin);
        fenetre->liste->setCurrentItem(fenetre->liste->topLevelItem(4)); // "1", unreadable
        QTest::mouseClick(fenetre->boutonRevoir, Qt::LeftButton);
        QCOMPARE(revus.size(), std::size_t{2});
        QVERIFY(fenetre->boiteOuverte());
        QCOMPARE(fenetre->boiteOuverte()->text(),
                 QStringLiteral("La partie n'a pas pu être lue : fichier abîmé"));
        fenetre->boiteOuverte()->close();
    }

    // "Supprimer" asks first, "Non" the default: "Non" keeps the match, "Oui" deletes it; a
    // deletion that fails is said and the line stays.
    void supprimer() {
        fenetre->montrer();
        fenetre->liste->setCurrentItem(fenetre->liste->topLevelItem(1)); // kDebut + 2 days: "0"
        QTest::mouseClick(fenetre->boutonSupprimer, Qt::LeftButton);
        QVERIFY(fenetre->boiteOuverte());
        QCOMPARE(fenetre->boiteOuverte()->text(),
                 QStringLiteral("Supprimer la partie du %1 ?").arg(texte(1, 0)));
        repondre(QStringLiteral("Non"));
        QVERIFY(supprimees.empty());
        QCOMPARE(fenetre->liste->topLevelItemCount(), 4);

        QTest::mouseClick(fenetre->boutonSupprimer, Qt::LeftButton);
        repondre(QStringLiteral("Oui"));
        QCOMPARE(supprimees, std::vector<QString>{QStringLiteral("0")});
        QCOMPARE(fenetre->liste->topLevelItemCount(), 3);

        erreurSuppression = QStringLiteral("lecture seule");
        QTest::mouseClick(fenetre->boutonSupprimer, Qt::LeftButton);
        repondre(QStringLiteral("Oui"));
        QCOMPARE(supprimees.size(), std::size_t{2});
        QCOMPARE(fenetre->liste->topLevelItemCount(), 3);
        QVERIFY(fenetre->boiteOuverte());
        QCOMPARE(fenetre->boiteOuverte()->text(),
                 QStringLiteral("La partie n'a pas pu être supprimée : lecture seule"));
        fenetre->boiteOuverte()->close();
    }

    // "Ouvrir un fichier…": a dialog for ".nolvara" files, the file chosen given as it is.
    void ouvrirUnFichier() {
        fenetre->montrer();
        QStringList choisis;
        connect(fenetre, &FenetreParties::fichierChoisi, this,
                [&choisis](const QString& c) { choisis << c; });
        QTest::mouseClick(fenetre->boutonOuvrir, Qt::LeftButton);
        QFileDialog* d = fenetre->findChild<QFileDialog*>();
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QCOMPARE(d->fileMode(), QFileDialog::ExistingFile);
        QVERIFY(d->nameFilters().join(' ').contains(QStringLiteral("*.nolvara")));
        emit d->fileSelected(QStringLiteral("/tmp/une partie.nolvara"));
        QCOMPARE(choisis, QStringList{QStringLiteral("/tmp/une partie.nolvara")});
        d->reject();
    }

    // A ".nolvara" file dropped on the settings window asks for its review; other files are
    // not taken.
    void deposer_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QString>("attendu"); // empty: refused
        const QUrl partie = QUrl::fromLocalFile(QStringLiteral("/tmp/Une Partie.NOLVARA"));
        QTest::newRow("une partie")
            << QList<QUrl>{partie} << QStringLiteral("/tmp/Une Partie.NOLVARA");
        QTest::newRow("après un autre fichier")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")), partie}
            << QStringLiteral("/tmp/Une Partie.NOLVARA");
        QTest::newRow("un autre fichier")
            << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))} << QString();
        QTest::newRow("pas un fichier local")
            << QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.nolvara"))} << QString();
    }
    void deposer() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QString, attendu);
        QVERIFY(Form1->acceptDrops());
        QStringList deposes;
        connect(Form1, &TForm1::fichierDepose, this,
                [&deposes](const QString& c) { deposes << c; });
        QMimeData donnees;
        donnees.setUrls(urls);
        const QPoint ou(300, 420);
        QDragEnterEvent entree(ou, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form1, &entree);
        QCOMPARE(entree.isAccepted(), !attendu.isEmpty());
        QDropEvent depot(QPointF(ou), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form1, &depot);
        QCOMPARE(deposes, attendu.isEmpty() ? QStringList{} : QStringList{attendu});
    }

    // In English, the list and its words.
    void anglais() {
        Form1->choisirLangue(QStringLiteral("en"));
        QCoreApplication::processEvents(); // the windows hear of it through their queue
        fenetre->setDernierePartie(std::nullopt);
        fenetre->montrer();
        QCOMPARE(Form1->boutonParties->text(), QStringLiteral("Matches…"));
        QCOMPARE(fenetre->boutonRevoir->text(), QStringLiteral("Review"));
        QCOMPARE(fenetre->liste->headerItem()->text(1), QStringLiteral("Opponent"));
        QCOMPARE(texte(0, 2), QStringLiteral("Won"));
        QCOMPARE(texte(0, 4), QStringLiteral("First to 3 rounds"));
        QVERIFY(fenetre->liste->header()->length() <= fenetre->liste->viewport()->width());
        Form1->choisirLangue(QStringLiteral("fr"));
        QCoreApplication::processEvents();
        QCOMPARE(texte(0, 2), QStringLiteral("Gagnée"));
    }
};

QTEST_MAIN(TestParties)
#include "test_parties.moc"
