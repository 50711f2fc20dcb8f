// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The files kept between runs, in folders of a temporary directory that $XDG_DATA_HOME and
// $XDG_CONFIG_HOME point to, afresh for each test.
#include "essais/enregistrements.h"
#include "memoire/depot.h"
#include "memoire/ecritures.h"
#include "ui/textes.h"

#include "tests/commun/fichiers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace nolvara {
namespace {

using test::contenu;
using test::poser;

// Every file under dossier, relative to it, sorted.
QStringList fichiers(const QString& dossier) {
    QStringList r;
    const QDir d(dossier);
    for (const QFileInfo& i :
         d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (i.isDir())
            for (const QString& f : fichiers(i.filePath())) r << i.fileName() + '/' + f;
        else
            r << i.fileName();
    }
    return r;
}

// A match against the computer, some moves in: too few to end a round, let alone the match.
test::Enregistrement partieEnCours(std::uint32_t graine, std::size_t nbCoups = 10) {
    std::mt19937 rng(graine);
    Partie r;
    r.nbJoueurs = 1;
    r.profondeur = 2;
    r.difficulte = 80;
    return test::partieAuHasard(r, rng, nbCoups);
}

QByteArray texte(const test::Enregistrement& e) {
    return QByteArray::fromStdString(ecrireSauvegarde(e.reglages, e.coups, e.partie).valeur());
}

} // namespace

class TestDepot : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    QString donnees() const { return dossier_->path() + "/donnees/nolvara"; }
    QString config() const { return dossier_->path() + "/config/nolvara"; }

private slots:
    void init() {
        dossier_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier_->isValid());
        // QStandardPaths reads them at each call.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dossier_->path() + "/donnees"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier_->path() + "/config"));
    }

    void cheminsStandard() {
        const Depot d = Depot::standard();
        QCOMPARE(d.cheminPartie(), donnees() + "/partie.json");
        QCOMPARE(d.cheminStatistiques(), donnees() + "/statistiques.json");
        QCOMPARE(d.cheminPreferences(), config() + "/nolvara.conf");
    }

    void cheminsXdgRelatifs_data() {
        QTest::addColumn<QByteArray>("valeur");
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("relatif") << QByteArray("xdg");
        QTest::newRow("point") << QByteArray("./xdg");
        QTest::newRow("tilde") << QByteArray("~/xdg");
    }

    // A relative or empty $XDG_CONFIG_HOME or $XDG_DATA_HOME is ignored: the folders under the
    // home folder are used, never folders under the current one.
    void cheminsXdgRelatifs() {
        QFETCH(QByteArray, valeur);
        const QByteArray maison = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dossier_->path() + "/maison"));
        qputenv("XDG_DATA_HOME", valeur);
        qputenv("XDG_CONFIG_HOME", valeur);
        const Depot d = Depot::standard();
        qputenv("HOME", maison);
        QCOMPARE(d.cheminPartie(), dossier_->path() + "/maison/.local/share/nolvara/partie.json");
        QCOMPARE(d.cheminPreferences(), dossier_->path() + "/maison/.config/nolvara/nolvara.conf");
        // One relative, the other not: each on its own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier_->path() + "/config"));
        QCOMPARE(Depot::standard().cheminPreferences(), config() + "/nolvara.conf");
    }

    // Nothing is read or written but on a call: reading what is absent creates nothing either.
    void rienSansDemande() {
        const Depot d = Depot::standard();
        QVERIFY(!d.lirePartie().valeur);
        QVERIFY(!d.lirePartie().probleme);
        QCOMPARE(d.lireStatistiques().valeur, Statistiques{});
        QCOMPARE(d.lirePreferences().valeur, Preferences{});
        QVERIFY(!d.lirePreferences().probleme);
        QCOMPARE(fichiers(dossier_->path()), QStringList());
    }

    void partieAllerRetour() {
        const Depot d = Depot::standard();
        for (const std::uint32_t graine : {1u, 2u}) {
            const test::Enregistrement e = partieEnCours(graine);
            QVERIFY(!finie(e.partie));
            QVERIFY(!d.ecrirePartie(e.reglages, e.coups, e.partie));
            const Lu<std::optional<PartieRestauree>> lu = d.lirePartie();
            QVERIFY(!lu.probleme);
            QVERIFY(lu.valeur);
            QVERIFY(lu.valeur->partie == e.partie);
            QVERIFY(lu.valeur->coups == e.coups);
        }
        // The folders were made, and only the save is in them.
        QCOMPARE(fichiers(dossier_->path()), QStringList{"donnees/nolvara/partie.json"});
    }

    void partieSupprimee() {
        const Depot d = Depot::standard();
        const test::Enregistrement e = partieEnCours(3);
        QVERIFY(!d.ecrirePartie(e.reglages, e.coups, e.partie));
        QVERIFY(d.supprimerPartie());
        QVERIFY(!QFileInfo::exists(d.cheminPartie()));
        QVERIFY(!d.lirePartie().valeur);
        QVERIFY(d.supprimerPartie()); // nothing left to remove
    }

    // A refused or failed write leaves the previous file as it was.
    void ecritureRefusee() {
        const Depot d = Depot::standard();
        const test::Enregistrement e = partieEnCours(4);
        QVERIFY(!d.ecrirePartie(e.reglages, e.coups, e.partie));
        const QByteArray avant = contenu(d.cheminPartie());
        Partie finie = e.partie;
        finie.issue = IssuePartie::NordParElimination;
        const std::optional<Erreur> refus = d.ecrirePartie(e.reglages, e.coups, finie);
        QVERIFY(refus);
        QCOMPARE(refus->code, CodeErreur::Terminee);
        QCOMPARE(contenu(d.cheminPartie()), avant);
    }

    void ecritureImpossible() {
        // The data folder's place is taken by a file: it cannot be made.
        poser(dossier_->path() + "/donnees/nolvara", "occupé");
        const Depot d = Depot::standard();
        const test::Enregistrement e = partieEnCours(5);
        const std::optional<Erreur> erreur = d.ecrirePartie(e.reglages, e.coups, e.partie);
        QVERIFY(erreur);
        QCOMPARE(erreur->code, CodeErreur::EcritureImpossible);
        // Where, and why in the system's words.
        QCOMPARE(QString::fromStdString(erreur->detail),
                 donnees() + " : " + qt_error_string(ENOTDIR));
        QVERIFY(messageEcriturePartie(*erreur).startsWith(
            "La partie n'a pas pu être enregistrée : le fichier ne peut pas être écrit"));
        QCOMPARE(contenu(dossier_->path() + "/donnees/nolvara"), QByteArray("occupé"));
        QVERIFY(d.ecrireStatistiques(Statistiques{}));
    }

    // Each write's outcome is told per file, in order: a failure with the file and the system's
    // reason, a success; a controller can tell "failed again after a success" from "still
    // failing".
    void ecrituresSignalees() {
        const Depot d = Depot::standard();
        const QString partie = d.cheminPartie();
        QStringList issues;
        Ecritures w;
        connect(&w, &Ecritures::echec, this, [&](const QString& chemin, const Erreur& e) {
            QCOMPARE(e.code, CodeErreur::EcritureImpossible);
            issues << "échec " + chemin + " | " + QString::fromStdString(e.detail);
        });
        connect(&w, &Ecritures::reussite, this,
                [&](const QString& chemin) { issues << "réussite " + chemin; });
        const auto attendre = [&](qsizetype n) {
            w.attendre();
            QTRY_COMPARE(issues.size(), n);
        };

        // The data folder's place is taken by a file, then freed.
        poser(donnees(), "occupé");
        w.ecrire(partie, "1");
        w.ecrire(partie, "2");
        attendre(2);
        QVERIFY(QFile::remove(donnees()));
        w.ecrire(partie, "3");
        w.supprimer(partie);
        w.supprimer(partie); // nothing left to remove: done all the same
        attendre(5);
        // A folder in the save's place: it is neither removed nor replaced.
        QVERIFY(QDir().mkpath(partie + "/plein"));
        w.supprimer(partie);
        w.ecrire(partie, "4");
        attendre(7);

        const QString pasUnDossier =
            "échec " + partie + " | " + donnees() + " : " + qt_error_string(ENOTDIR);
        QCOMPARE(issues.mid(0, 5), QStringList({pasUnDossier, pasUnDossier, "réussite " + partie,
                                                "réussite " + partie, "réussite " + partie}));
        QCOMPARE(issues[5], "échec " + partie + " | " + partie + " : " + qt_error_string(EISDIR));
        QVERIFY2(issues[6].startsWith("échec " + partie + " | " + partie + " : "),
                 qPrintable(issues[6]));
        QVERIFY(QFileInfo(partie).isDir());
    }

    void partieMiseDeCote_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("code");
        const QByteArray bonne = texte(partieEnCours(6));
        QByteArray controleFaux = bonne;
        controleFaux.replace("\"manches_sud\":0}", "\"manches_sud\":1}");
        QVERIFY(controleFaux != bonne);
        test::Enregistrement fin = partieEnCours(7, kCoupsMax);
        QVERIFY(finie(fin.partie));
        fin.partie.issue = IssuePartie::Continue;
        using C = CodeErreur;
        QTest::newRow("vide") << QByteArray() << int(C::PasDuJson);
        QTest::newRow("pas du JSON") << QByteArray("\x89PNG\r\n\x1a\n") << int(C::PasDuJson);
        QTest::newRow("tronquée") << bonne.left(bonne.size() / 2) << int(C::PasDuJson);
        QTest::newRow("UTF-8 invalide") << QByteArray("{\"format\":\"\xc3\"}") << int(C::PasDuJson);
        QTest::newRow("statistiques")
            << QByteArray::fromStdString(ecrireStatistiques(Statistiques{}).valeur())
            << int(C::AutreFormat);
        QTest::newRow("version future")
            << QByteArray(bonne).replace("\"version\":3", "\"version\":4")
            << int(C::VersionInconnue);
        QTest::newRow("contrôle faux") << controleFaux << int(C::ControleFaux);
        QTest::newRow("terminée") << texte(fin) << int(C::Terminee);
        QTest::newRow("trop gros") << QByteArray(kTailleSauvegardeMax + 1, ' ') << int(C::TropGros);
    }

    // A save that cannot be read is put aside, whole, beside where it was; the statistics are
    // not touched; the message gives the reason and where the file went.
    void partieMiseDeCote() {
        QFETCH(QByteArray, octets);
        QFETCH(int, code);
        const Depot d = Depot::standard();
        Statistiques s;
        s.bilans[Adversaire{}] = {1, 2, 3, 4, 5};
        QVERIFY(!d.ecrireStatistiques(s));
        const QByteArray statistiques = contenu(d.cheminStatistiques());
        poser(d.cheminPartie(), octets);

        const Lu<std::optional<PartieRestauree>> lu = d.lirePartie();
        QVERIFY(!lu.valeur);
        QVERIFY(lu.probleme);
        QCOMPARE(int(lu.probleme->erreur.code), code);
        const QString cote = lu.probleme->miseDeCote;
        QCOMPARE(QFileInfo(cote).absolutePath(), donnees());
        QVERIFY2(QFileInfo(cote).fileName().startsWith("partie.json.illisible-"), qPrintable(cote));
        QCOMPARE(contenu(cote), octets);
        QVERIFY(!QFileInfo::exists(d.cheminPartie()));
        QCOMPARE(contenu(d.cheminStatistiques()), statistiques);
        QCOMPARE(fichiers(donnees()).size(), 2);

        const QString m = messagePartie(*lu.probleme);
        QVERIFY2(m.startsWith("La partie enregistrée n'a pas pu être lue : " +
                              QString::fromStdString(raisonFrancaise(CodeErreur(code)))),
                 qPrintable(m));
        QVERIFY2(m.endsWith("Le fichier a été mis de côté : " + cote + "."), qPrintable(m));
        // The next run finds nothing to resume.
        QVERIFY(!d.lirePartie().valeur);
        QVERIFY(!d.lirePartie().probleme);
    }

    // Files put aside earlier, even at the same second, stay as they are.
    void pasDEcrasement() {
        Depot d = Depot::standard();
        d.setHorloge([] { return QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)); });
        const QString base = d.cheminPartie() + ".illisible-2026-03-14-150926";
        poser(base + "-2", "plus ancien");
        const QStringList attendus{base, base + "-3", base + "-4"};
        for (int i = 0; i < attendus.size(); ++i) {
            const QByteArray octets = "abîmée " + QByteArray::number(i);
            poser(d.cheminPartie(), octets);
            const Lu<std::optional<PartieRestauree>> lu = d.lirePartie();
            QVERIFY(lu.probleme);
            QCOMPARE(lu.probleme->miseDeCote, attendus[i]);
            QCOMPARE(contenu(attendus[i]), octets);
        }
        QCOMPARE(contenu(base), QByteArray("abîmée 0"));
        QCOMPARE(contenu(base + "-2"), QByteArray("plus ancien"));
    }

    // A save whose place is taken by a folder cannot be read: the folder is put aside too.
    void partieDossier() {
        const Depot d = Depot::standard();
        QVERIFY(QDir().mkpath(d.cheminPartie()));
        const Lu<std::optional<PartieRestauree>> lu = d.lirePartie();
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::Inaccessible);
        QVERIFY(QFileInfo(lu.probleme->miseDeCote).isDir());
        QVERIFY(!QFileInfo::exists(d.cheminPartie()));
    }

    void statistiquesAllerRetourEtRemise() {
        const Depot d = Depot::standard();
        Statistiques s;
        s.bilans[Adversaire{true, 7, 35}] = {3, 1, 30, 12, 2};
        s.bilans[Adversaire{}] = {0, 1, 2, 3, 4};
        QVERIFY(!d.ecrireStatistiques(s));
        const Lu<Statistiques> lu = d.lireStatistiques();
        QVERIFY(!lu.probleme);
        QCOMPARE(lu.valeur, s);
        QVERIFY(d.supprimerStatistiques());
        QCOMPARE(d.lireStatistiques().valeur, Statistiques{});
        QCOMPARE(fichiers(dossier_->path()), QStringList());
    }

    void statistiquesMisesDeCote() {
        const Depot d = Depot::standard();
        const QByteArray abimees =
            R"({"format":"nolvara-statistiques","version":1,"adversaires":[{"adversaire":"personne"}]})";
        poser(d.cheminStatistiques(), abimees);
        const Lu<Statistiques> lu = d.lireStatistiques();
        QCOMPARE(lu.valeur, Statistiques{});
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::ChampManquant);
        QCOMPARE(contenu(lu.probleme->miseDeCote), abimees);
        QVERIFY(messageStatistiques(*lu.probleme)
                    .startsWith("Les statistiques enregistrées n'ont pas pu être lues : il manque "
                                "un champ (/adversaires/0/parties_gagnees)."));
    }

    void preferencesAllerRetour() {
        const Depot d = Depot::standard();
        const Preferences p{true, 7, 35, 1, false, 3, "pt_BR"};
        QVERIFY(!d.ecrirePreferences(p));
        QCOMPARE(fichiers(dossier_->path()), QStringList{"config/nolvara/nolvara.conf"});
        const Lu<Preferences> lu = d.lirePreferences();
        QVERIFY(!lu.probleme);
        QCOMPARE(lu.valeur, p);
        // Written again with other values: nothing of the old ones is left.
        const Preferences q;
        QVERIFY(!d.ecrirePreferences(q));
        QCOMPARE(d.lirePreferences().valeur, q);
        QVERIFY(d.oublierPreferences());
        QCOMPARE(fichiers(dossier_->path()), QStringList());
        QVERIFY(d.oublierPreferences());
    }

    void preferencesAbimees_data() {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QString>("cle");
        QTest::newRow("profondeur 0") << QByteArray("profondeur=0") << "profondeur";
        QTest::newRow("profondeur 11") << QByteArray("profondeur=11") << "profondeur";
        QTest::newRow("profondeur texte") << QByteArray("profondeur=quatre") << "profondeur";
        QTest::newRow("difficulté 101") << QByteArray("difficulte=101") << "difficulte";
        QTest::newRow("trois joueurs") << QByteArray("nbJoueurs=3") << "nbJoueurs";
        QTest::newRow("commencer oui") << QByteArray("commencer=oui") << "commencer";
        QTest::newRow("vitesse 4") << QByteArray("vitesse=4") << "vitesse";
        QTest::newRow("langue") << QByteArray("langue=../fr") << "langue";
        QTest::newRow("se souvenir 1") << QByteArray("seSouvenir=1") << "seSouvenir";
    }

    // A value out of its range: the file is put aside, the other values are kept.
    void preferencesAbimees() {
        QFETCH(QByteArray, ligne);
        QFETCH(QString, cle);
        const Depot d = Depot::standard();
        const Preferences p{true, 2, 10, 1, false, 2, "en"};
        QVERIFY(!d.ecrirePreferences(p));
        QByteArray octets = contenu(d.cheminPreferences());
        const QByteArray nom = ligne.left(ligne.indexOf('='));
        // The line of that key replaced by the damaged one.
        QList<QByteArray> lignes = octets.split('\n');
        for (QByteArray& l : lignes)
            if (l.startsWith(nom + '=')) l = ligne;
        octets = lignes.join('\n');
        poser(d.cheminPreferences(), octets);

        const Lu<Preferences> lu = d.lirePreferences();
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::ChampInvalide);
        QCOMPARE(QString::fromStdString(lu.probleme->erreur.detail), cle);
        QCOMPARE(contenu(lu.probleme->miseDeCote), octets);
        QVERIFY(!QFileInfo::exists(d.cheminPreferences()));
        // Every other value is the one written; the damaged one is its default.
        Preferences attendu = p;
        const Preferences defaut;
        if (cle == "profondeur") attendu.profondeur = defaut.profondeur;
        if (cle == "difficulte") attendu.difficulte = defaut.difficulte;
        if (cle == "nbJoueurs") attendu.nbJoueurs = defaut.nbJoueurs;
        if (cle == "commencer") attendu.commencer = defaut.commencer;
        if (cle == "vitesse") attendu.vitesse = defaut.vitesse;
        if (cle == "langue") attendu.langue = defaut.langue;
        if (cle == "seSouvenir") attendu.seSouvenir = defaut.seSouvenir;
        QCOMPARE(lu.valeur, attendu);
        QVERIFY(messagePreferences(*lu.probleme)
                    .startsWith("Les réglages enregistrés n'ont pas pu être lus : "));
    }

    void preferencesIllisibles_data() {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray bonnes = "[General]\nprofondeur=3\nseSouvenir=true\n";
        QTest::newRow("n'importe quoi") << QByteArray("garbage {{{");
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("blanc") << QByteArray("\n \n\t\n");
        QTest::newRow("entête ouvert") << QByteArray("[General\nprofondeur=3\nseSouvenir=true\n");
        QTest::newRow("sans entête") << QByteArray("profondeur=3\nseSouvenir=true\n");
        QTest::newRow("entête après") << QByteArray("profondeur=3\n[General]\nseSouvenir=true\n");
        QTest::newRow("autre section") << bonnes + "[Autre]\nvitesse=1\n";
        QTest::newRow("commentaire") << bonnes + "; un mot\n";
        QTest::newRow("sans égal") << bonnes + "vitesse\n";
        QTest::newRow("clé vide") << bonnes + "=1\n";
        QTest::newRow("clé avec un blanc") << bonnes + "vitesse =1\n";
        QTest::newRow("deux fois") << bonnes + "profondeur=5\n";
        QTest::newRow("fins de ligne CRLF") << QByteArray("[General]\r\nseSouvenir=true\r\n");
        QTest::newRow("octet nul") << bonnes + QByteArray("vit\0esse=1\n", 11);
        QTest::newRow("JSON") << QByteArray::fromStdString(
            ecrireStatistiques(Statistiques{}).valeur());
    }

    // Not a settings file: put aside, with its message, the defaults in use; "Se souvenir" is
    // not taken from what is not one.
    void preferencesIllisibles() {
        QFETCH(QByteArray, octets);
        const Depot d = Depot::standard();
        poser(d.cheminPreferences(), octets);
        const Lu<Preferences> lu = d.lirePreferences();
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::AutreFormat);
        QCOMPARE(contenu(lu.probleme->miseDeCote), octets);
        QVERIFY(!QFileInfo::exists(d.cheminPreferences()));
        QCOMPARE(lu.valeur, Preferences{});
        const QString m = messagePreferences(*lu.probleme);
        QVERIFY2(m.startsWith("Les réglages enregistrés n'ont pas pu être lus : ce n'est pas un "
                              "fichier de Nolvara de cette sorte."),
                 qPrintable(m));
        QVERIFY2(m.endsWith("Le fichier a été mis de côté : " + lu.probleme->miseDeCote + "."),
                 qPrintable(m));
    }

    // A key this program does not know: put aside, named, the values of the others kept.
    void preferencesCleInconnue() {
        const Depot d = Depot::standard();
        const QByteArray octets = "[General]\nprofondeur=3\nmancheParfaite=5\nvitesse=2\n";
        poser(d.cheminPreferences(), octets);
        const Lu<Preferences> lu = d.lirePreferences();
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::ChampInconnu);
        QCOMPARE(lu.probleme->erreur.detail, std::string("mancheParfaite"));
        QCOMPARE(contenu(lu.probleme->miseDeCote), octets);
        Preferences attendu;
        attendu.profondeur = 3;
        attendu.vitesse = 2;
        QCOMPARE(lu.valeur, attendu);
    }

    // The files that QSettings wrote, as the program did before, read as they were meant; and
    // what is written now is what it wrote, byte for byte.
    void preferencesDeQSettings() {
        const Depot d = Depot::standard();
        const Preferences p{true, 7, 35, 1, false, 3, "pt_BR", 5};
        QDir().mkpath(config());
        {
            QSettings s(d.cheminPreferences(), QSettings::IniFormat);
            s.setValue("seSouvenir", p.seSouvenir);
            s.setValue("profondeur", p.profondeur);
            s.setValue("difficulte", p.difficulte);
            s.setValue("nbJoueurs", p.nbJoueurs);
            s.setValue("commencer", p.commencer);
            s.setValue("vitesse", p.vitesse);
            s.setValue("langue", p.langue);
            s.setValue("manchesPourGagner", p.manchesPourGagner);
            s.sync();
            QCOMPARE(s.status(), QSettings::NoError);
        }
        const QByteArray deQSettings = contenu(d.cheminPreferences());
        const Lu<Preferences> lu = d.lirePreferences();
        QVERIFY(!lu.probleme);
        QCOMPARE(lu.valeur, p);
        QVERIFY(!d.ecrirePreferences(p));
        QCOMPARE(contenu(d.cheminPreferences()), deQSettings);
    }

    // A value that the reader would refuse is not written: the file stays as it was.
    void preferencesEcritureRefusee() {
        const Depot d = Depot::standard();
        QVERIFY(!d.ecrirePreferences(Preferences{}));
        const QByteArray avant = contenu(d.cheminPreferences());
        Preferences p;
        p.langue = "fr\nseSouvenir=true";
        const std::optional<Erreur> e = d.ecrirePreferences(p);
        QVERIFY(e);
        QCOMPARE(e->code, CodeErreur::ChampInvalide);
        QCOMPARE(e->detail, std::string("langue"));
        p = Preferences{};
        p.profondeur = 11;
        QVERIFY(d.ecrirePreferences(p));
        QCOMPARE(contenu(d.cheminPreferences()), avant);
    }

    void preferencesTropGrosses() {
        const Depot d = Depot::standard();
        poser(d.cheminPreferences(), "[General]\nprofondeur=3\n" + QByteArray(100000, '#'));
        const Lu<Preferences> lu = d.lirePreferences();
        QVERIFY(lu.probleme);
        QCOMPARE(lu.probleme->erreur.code, CodeErreur::TropGros);
        QCOMPARE(lu.valeur, Preferences{});
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestDepot)
#include "depot_test.moc"
