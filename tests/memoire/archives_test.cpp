// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The matches kept once ended, in a temporary folder afresh for each test: kept through the queue
// of writes, listed newest first with what a list shows, the 201st pushing out the oldest, a
// damaged file left out of the list and set aside when opened, a review's values written back;
// and, through the memory between runs, a match kept when its board closes, only when asked.
#include "essais/enregistrements.h"
#include "memoire/archives.h"
#include "memoire/souvenirs.h"
#include "ui/textes.h"

#include "tests/commun/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace nolvara {
namespace {

using test::contenu;
using test::poser;

Partie reglagesDeMatch(int nbJoueurs, bool joueurCPU, int profondeur, int manchesPourGagner = 0) {
    Partie r;
    r.nbJoueurs = nbJoueurs;
    r.joueurCPU = joueurCPU;
    r.profondeur = profondeur;
    r.difficulte = 60;
    r.manchesPourGagner = manchesPourGagner;
    return r;
}

Session session(const Partie& reglages, std::uint32_t graine, std::size_t nbCoups) {
    std::mt19937 rng(graine);
    const test::Enregistrement e = test::partieAuHasard(reglages, rng, nbCoups);
    return *Session::reprendre(e.reglages, e.coups);
}

// A match conceded by camp some moves in.
Session abandonnee(const Partie& reglages, std::uint32_t graine, bool camp) {
    Session s = session(reglages, graine, 20);
    s.abandonner(camp);
    return s;
}

const QRegularExpression kNom(QStringLiteral("^[0-9]{8}-[0-9]{6}-[0-9a-f]{4}\\.nolvara$"));

} // namespace

class TestArchives : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    std::unique_ptr<Ecritures> ecritures_;
    QString donnees() const { return dossier_->path() + "/donnees/nolvara"; }
    QString parties() const { return donnees() + "/parties"; }
    Depot depot() const { return Depot(donnees(), dossier_->path() + "/config/nolvara.conf"); }
    Archives archives(std::size_t max = kPartiesGardeesMax) {
        Archives a(depot(), *ecritures_, max);
        a.activer(true);
        return a;
    }
    QStringList fichiers() const {
        return QDir(parties()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init() {
        dossier_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier_->isValid());
        ecritures_ = std::make_unique<Ecritures>();
    }

    void cleanup() { ecritures_.reset(); }

    // Kept and listed newest first, each with its opponent, its result from the side counted,
    // rounds, moves, and a name that says when it ended.
    void ajoutEtListe() {
        Archives a = archives();
        const std::string id(32, 'c');
        struct Cas {
            EnregistrementPartie e;
            Adversaire adversaire;
            bool camp;
        };
        const std::vector<Cas> cas = {
            {enregistrementDe(session(reglagesDeMatch(2, false, 1), 1, kCoupsMax), {},
                              1'766'009'586),
             Adversaire{}, true},
            {enregistrementDe(abandonnee(reglagesDeMatch(1, true, 3, 5), 2, false), {},
                              1'766'009'000),
             Adversaire{true, 3, 60, false, 5}, false},
            {enregistrementDe(abandonnee(reglagesDeMatch(2, false, 4, 3), 3, true),
                              LienReseau{false, id, "10.0.0.2", 47731}, 1'766'100'000),
             Adversaire{false, 0, 0, true, 3}, false},
        };
        for (const Cas& c : cas) QVERIFY(!a.ajouter(c.e));
        ecritures_->attendre();
        QCOMPARE(fichiers().size(), 3);
        for (const QString& f : fichiers()) QVERIFY2(kNom.match(f).hasMatch(), qPrintable(f));

        const std::vector<PartieGardee> liste = a.lister();
        QCOMPARE(liste.size(), std::size_t{3});
        const int ordre[] = {2, 0, 1};
        for (std::size_t i = 0; i < 3; ++i) {
            const Cas& c = cas[static_cast<std::size_t>(ordre[i])];
            const PartieGardee& g = liste[i];
            QCOMPARE(g.fin, *c.e.fin);
            QVERIFY(g.adversaire == c.adversaire);
            QCOMPARE(g.camp, c.camp);
            QVERIFY(g.issue == c.e.partie.issue);
            QCOMPARE(g.manchesSud, c.e.partie.score_sud);
            QCOMPARE(g.manchesNord, c.e.partie.score_nord);
            QCOMPARE(g.coups, c.e.coups.size());
            QVERIFY(!g.profondeurAnalyse);
            // The time in the name is the end's, UTC.
            QVERIFY(QFileInfo(g.chemin).fileName().startsWith(
                QDateTime::fromSecsSinceEpoch(*c.e.fin, Qt::UTC).toString("yyyyMMdd-HHmmss-")));
            const Lu<std::optional<EnregistrementPartie>> lu = a.lire(g.chemin);
            QVERIFY(!lu.probleme);
            QVERIFY(lu.valeur && *lu.valeur == c.e);
        }
        // The rounds of a match ended by the rules: the last one counted; of one conceded, the
        // one it was conceded in.
        QCOMPARE(liste[1].manches, cas[0].e.partie.manche - 1);
        QCOMPARE(liste[2].manches, cas[1].e.partie.manche);
    }

    // Two matches that end in the same second are two files.
    void memeSeconde() {
        Archives a = archives();
        for (std::uint32_t g = 1; g <= 2; ++g)
            QVERIFY(!a.ajouter(
                enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), g, true), {}, 1'000)));
        // The same match twice: its mark taken, the next.
        const EnregistrementPartie e =
            enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 3, true), {}, 1'000);
        QVERIFY(!a.ajouter(e));
        ecritures_->attendre();
        QVERIFY(!a.ajouter(e));
        ecritures_->attendre();
        QCOMPARE(fichiers().size(), 4);
        QCOMPARE(a.lister().size(), std::size_t{4});
    }

    // Without an end's time, the match is kept at the clock's time.
    void sansFin() {
        Depot d = depot();
        d.setHorloge([] { return QDateTime(QDate(2026, 12, 17), QTime(22, 13, 6), Qt::UTC); });
        Archives a(d, *ecritures_);
        a.activer(true);
        QVERIFY(!a.ajouter(enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 4, false))));
        ecritures_->attendre();
        QCOMPARE(fichiers().size(), 1);
        QVERIFY(fichiers()[0].startsWith("20261217-221306-"));
        QCOMPARE(a.lister()[0].fin,
                 QDateTime(QDate(2026, 12, 17), QTime(22, 13, 6), Qt::UTC).toSecsSinceEpoch());
    }

    // The 201st pushes out the oldest; files of other names and files set aside stay.
    void deuxCentUnieme() {
        Archives a = archives();
        const std::string texte =
            ecrireEnregistrement(
                enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 5, true), {}, 0))
                .valeur();
        QStringList attendus;
        for (int i = 0; i < 200; ++i) {
            const QString nom = Archives::nomDe(1'700'000'000 + i * 60, texte);
            poser(parties() + "/" + nom, QByteArray::fromStdString(texte));
            attendus << nom;
        }
        poser(parties() + "/ma-partie.nolvara", QByteArray::fromStdString(texte));
        poser(parties() + "/19990101-000000-0000.nolvara.illisible-2026-01-01-000000", "abîmée");
        QCOMPARE(a.lister().size(), std::size_t{201});
        const QString deuxiemePlusAncienne = attendus[1];

        const EnregistrementPartie nouvelle =
            enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 6, false), {}, 1'800'000'000);
        QVERIFY(!a.ajouter(nouvelle));
        ecritures_->attendre();
        attendus.removeFirst();
        attendus << Archives::nomDe(1'800'000'000, ecrireEnregistrement(nouvelle).valeur());
        attendus << "19990101-000000-0000.nolvara.illisible-2026-01-01-000000"
                 << "ma-partie.nolvara";
        attendus.sort();
        QCOMPARE(fichiers(), attendus);
        QCOMPARE(a.lister().front().fin, std::int64_t{1'800'000'000});

        // A clock set back: the match just written is never the one to go.
        const EnregistrementPartie ancienne =
            enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 7, false), {}, 1'000);
        QVERIFY(!a.ajouter(ancienne));
        ecritures_->attendre();
        QVERIFY(QFileInfo::exists(parties() + "/" +
                                  Archives::nomDe(1'000, ecrireEnregistrement(ancienne).valeur())));
        QVERIFY(!QFileInfo::exists(parties() + "/" + deuxiemePlusAncienne));
        QCOMPARE(fichiers().size(), 202);
    }

    // Inactive, nothing is listed, written or removed.
    void inactif() {
        Archives a(depot(), *ecritures_);
        const EnregistrementPartie e =
            enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 8, true), {}, 1'000);
        const QString chemin =
            parties() + "/" + Archives::nomDe(1'000, ecrireEnregistrement(e).valeur());
        poser(chemin, QByteArray::fromStdString(ecrireEnregistrement(e).valeur()));
        QVERIFY(!a.ajouter(e));
        QVERIFY(!a.supprimer(chemin));
        QVERIFY(!a.enregistrerAnalyse(chemin, e, ValeursGardees{1, {}}));
        ecritures_->attendre();
        QVERIFY(a.lister().empty());
        QCOMPARE(fichiers(), QStringList{QFileInfo(chemin).fileName()});
    }

    // A damaged file is left out of the list, where it stays; opened, it is set aside and said.
    void fichierAbime() {
        Archives a = archives();
        const EnregistrementPartie e =
            enregistrementDe(abandonnee(reglagesDeMatch(2, false, 1), 9, true), {}, 1'000);
        QVERIFY(!a.ajouter(e));
        ecritures_->attendre();
        const QString abimee = parties() + "/20270101-000000-abcd.nolvara";
        poser(abimee, "{\"format\":\"nolvara-partie\",\"version\":3}");
        QVERIFY(QDir().mkpath(parties() + "/dossier.nolvara"));
        QCOMPARE(a.lister().size(), std::size_t{1});
        QVERIFY(QFileInfo::exists(abimee));

        const Lu<std::optional<EnregistrementPartie>> lu = a.lire(abimee);
        QVERIFY(!lu.valeur);
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::ChampManquant);
        QVERIFY(!QFileInfo::exists(abimee));
        QVERIFY2(lu.probleme->miseDeCote.startsWith(abimee + ".illisible-"),
                 qPrintable(lu.probleme->miseDeCote));
        const QString m = messagePartieGardee(*lu.probleme);
        QVERIFY2(m.startsWith("La partie gardée n'a pas pu être lue : il manque un champ "
                              "(/reglages)."),
                 qPrintable(m));
        QVERIFY(m.endsWith("Le fichier a été mis de côté : " + lu.probleme->miseDeCote + "."));
        // Gone: nothing to read, nothing to say.
        const Lu<std::optional<EnregistrementPartie>> absent = a.lire(abimee);
        QVERIFY(!absent.valeur && !absent.probleme);
    }

    // A review's values are written back into the kept match, at one depth; never into a file
    // that is not a kept match's, nor into one removed before their turn came.
    void analyseEnregistree() {
        Archives a = archives();
        const EnregistrementPartie e =
            enregistrementDe(abandonnee(reglagesDeMatch(1, false, 2), 10, true), {}, 5'000);
        QVERIFY(!a.ajouter(e));
        ecritures_->attendre();
        const QString chemin = a.lister().front().chemin;
        ValeursGardees v{6, {}};
        {
            const Session s = *Session::reprendre(e.reglages, e.coups);
            for (std::size_t i = 0; i < e.coups.size(); ++i) {
                const Partie& p = s.partieApres(i);
                v.valeurs.emplace_back(
                    static_cast<std::size_t>(
                        coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur).nb_coups),
                    static_cast<std::int32_t>(i));
            }
        }
        QVERIFY(!a.enregistrerAnalyse(chemin, e, v));
        ecritures_->attendre();
        EnregistrementPartie attendu = e;
        attendu.analyse = v;
        QVERIFY(*a.lire(chemin).valeur == attendu);
        QCOMPARE(a.lister().front().profondeurAnalyse, std::optional<int>(6));
        // Another depth replaces it.
        v.profondeur = 3;
        QVERIFY(!a.enregistrerAnalyse(chemin, e, v));
        ecritures_->attendre();
        QCOMPARE(a.lire(chemin).valeur->analyse->profondeur, 3);

        // Values that do not fit the match: refused, the file as it was.
        const QByteArray avant = contenu(chemin);
        ValeursGardees fausses = v;
        fausses.valeurs.pop_back();
        const std::optional<Erreur> refus = a.enregistrerAnalyse(chemin, e, fausses);
        QVERIFY(refus);
        QCOMPARE(refus->code, CodeErreur::ChampInvalide);
        ecritures_->attendre();
        QCOMPARE(contenu(chemin), avant);

        // Elsewhere than among the kept matches: nothing written.
        const QString ailleurs = dossier_->path() + "/ailleurs.nolvara";
        poser(ailleurs, avant);
        QVERIFY(!a.enregistrerAnalyse(ailleurs, e, v));
        QVERIFY(!a.supprimer(ailleurs));
        // Removed, then its values: it stays removed.
        QVERIFY(a.supprimer(chemin));
        QVERIFY(!a.enregistrerAnalyse(chemin, e, v));
        ecritures_->attendre();
        QVERIFY(!QFileInfo::exists(chemin));
        QCOMPARE(contenu(ailleurs), avant);
        QVERIFY(a.lister().empty());
    }

    // Only a ".nolvara" file right in the folder is a kept match's.
    void contient_data() {
        QTest::addColumn<QString>("relatif");
        QTest::addColumn<bool>("garde");
        QTest::newRow("une partie") << "parties/20261217-221306-3fa2.nolvara" << true;
        QTest::newRow("un autre nom") << "parties/ma-partie.nolvara" << true;
        QTest::newRow("par un détour") << "parties/../parties/x.nolvara" << true;
        QTest::newRow("sans nom") << "parties/.nolvara" << false;
        QTest::newRow("autre extension") << "parties/x.json" << false;
        QTest::newRow("dans un sous-dossier") << "parties/a/x.nolvara" << false;
        QTest::newRow("à côté") << "x.nolvara" << false;
        QTest::newRow("la sauvegarde") << "partie.json" << false;
    }

    void contient() {
        QFETCH(QString, relatif);
        QFETCH(bool, garde);
        QCOMPARE(archives().contient(donnees() + "/" + relatif), garde);
    }

    // Through the memory between runs: a match that ended, or was conceded, is kept when its
    // board closes, the match in progress is not; unticked, nothing is.
    void souvenirs() {
        Preferences p;
        p.seSouvenir = true;
        Souvenirs s(depot());
        s.activer(true, p);
        std::vector<std::pair<Fichier, Erreur>> echecs;
        connect(&s, &Souvenirs::echec, this,
                [&](Fichier f, const Erreur& e) { echecs.emplace_back(f, e); });
        s.finDePartie(session(reglagesDeMatch(2, false, 1), 11, kCoupsMax));
        s.finDePartie(abandonnee(reglagesDeMatch(1, true, 2), 12, false));
        const std::string id(32, 'e');
        s.finDePartie(abandonnee(reglagesDeMatch(2, false, 2), 13, true),
                      LienReseau{true, id, {}, 47731});
        Session aLaMain(reglagesDeMatch(2, false, 1));
        aLaMain.poser(session(reglagesDeMatch(2, false, 1), 15, 10).partie());
        aLaMain.abandonner(true);
        s.finDePartie(aLaMain);
        s.finDePartie(session(reglagesDeMatch(2, false, 1), 14, 10));
        s.attendre();
        const std::vector<PartieGardee> liste = s.archives().lister();
        QCOMPARE(liste.size(), std::size_t{3});
        int enReseau = 0;
        for (const PartieGardee& g : liste) {
            QVERIFY(g.issue != IssuePartie::Continue);
            enReseau += g.adversaire.reseau;
        }
        QCOMPARE(enReseau, 1);
        QVERIFY(QFileInfo::exists(s.depot().cheminPartie()));
        QTest::qWait(10);
        QVERIFY(echecs.empty());

        s.activer(false, p);
        s.finDePartie(abandonnee(reglagesDeMatch(2, false, 1), 16, true));
        s.attendre();
        QCOMPARE(fichiers().size(), 3);
        QVERIFY(s.archives().lister().empty());
    }

    // A match that cannot be kept is said once, as a failure of the kept matches.
    void souvenirsEchec() {
        Preferences p;
        p.seSouvenir = true;
        Souvenirs s(depot());
        s.activer(true, p);
        std::vector<std::pair<Fichier, Erreur>> echecs;
        connect(&s, &Souvenirs::echec, this,
                [&](Fichier f, const Erreur& e) { echecs.emplace_back(f, e); });
        poser(parties(), "occupé");
        s.finDePartie(abandonnee(reglagesDeMatch(2, false, 1), 17, true));
        s.finDePartie(abandonnee(reglagesDeMatch(2, false, 1), 18, true));
        s.attendre();
        QTRY_COMPARE(echecs.size(), std::size_t{1});
        QTest::qWait(10);
        QCOMPARE(echecs.size(), std::size_t{1});
        QVERIFY(echecs[0].first == Fichier::PartiesGardees);
        const Erreur e = echecs[0].second;
        QCOMPARE(e.code, CodeErreur::EcritureImpossible);
        QCOMPARE(QString::fromStdString(e.detail), parties() + " : " + qt_error_string(ENOTDIR));
        QVERIFY(messageEcriturePartiesGardees(e).startsWith(
            "Les parties gardées n'ont pas pu être enregistrées : le fichier ne peut pas être "
            "écrit ("));
        QCOMPARE(contenu(parties()), QByteArray("occupé"));
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestArchives)
#include "archives_test.moc"
