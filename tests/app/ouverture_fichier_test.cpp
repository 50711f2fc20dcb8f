// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A match's file named to be reviewed: a record reads, ended or not; anything else is said in a
// plain sentence that names the file and why, and the file is left as it was. A record written
// where the player chose reads back; a write that cannot be done says why and leaves the file
// there as it was.
#include "app/ouverture_fichier.h"

#include "memoire/statistiques.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace nolvara {
namespace {

// A match of two persons some moves in, conceded by Sud or still going on.
EnregistrementPartie partie(bool abandonnee) {
    Session s{Partie{}};
    for (const int colonne : {1, 2, 3, 4}) s.jouer(trouDe(s.partie().joueur, colonne));
    if (abandonnee) s.abandonner(true);
    return enregistrementDe(s, {},
                            abandonnee ? std::optional<std::int64_t>(1'766'009'586) : std::nullopt);
}

QByteArray texte(const EnregistrementPartie& e) {
    return QByteArray::fromStdString(ecrireEnregistrement(e).valeur());
}

} // namespace

class TestOuvertureFichier : public QObject {
    Q_OBJECT

private slots:
    void lus_data() {
        QTest::addColumn<bool>("abandonnee");
        QTest::newRow("en cours") << false;
        QTest::newRow("abandonnée") << true;
    }

    void lus() {
        QFETCH(bool, abandonnee);
        QTemporaryDir d;
        const QString chemin = d.filePath("une partie.nolvara");
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const EnregistrementPartie e = partie(abandonnee);
        f.write(texte(e));
        f.close();
        QString erreur = "ancienne";
        const std::optional<EnregistrementPartie> lu = lireFichierPartie(chemin, erreur);
        QVERIFY(lu);
        QVERIFY(*lu == e);
        QVERIFY(erreur.isEmpty());
    }

    void refuses_data() {
        QTest::addColumn<QString>("nom");       // under the temporary folder
        QTest::addColumn<QByteArray>("octets"); // the file's, when it is one
        QTest::addColumn<QString>("raison");
        QTest::newRow("absent") << "absent.nolvara" << QByteArray()
                                << "le fichier ne peut pas "
                                   "être lu (" +
                                       qt_error_string(ENOENT) + ")";
        QTest::newRow("un dossier") << "dossier.nolvara" << QByteArray()
                                    << "le fichier ne peut pas "
                                       "être lu (" +
                                           qt_error_string(EISDIR) + ")";
        QTest::newRow("trop gros") << "gros.nolvara" << QByteArray(kTailleSauvegardeMax + 1, ' ')
                                   << "le fichier est trop gros (au plus 1048576 octets)";
        QTest::newRow("pas du JSON") << "image.nolvara" << QByteArray("\x89PNG\r\n")
                                     << "le fichier n'est pas du JSON "
                                        "valide (erreur vers l'octet ";
        QTest::newRow("des statistiques")
            << "stats.nolvara" << QByteArray::fromStdString(ecrireStatistiques({}).valeur())
            << "ce n'est pas un fichier de Nolvara de cette sorte";
        QByteArray faux = texte(partie(true));
        faux.replace("\"abandon\":\"sud\"", "\"abandon\":\"<b>est</b>\"");
        QTest::newRow("un abandon faux")
            << "faux.nolvara" << faux
            << "une valeur est de mauvais type ou hors limites (/abandon)";
    }

    void refuses() {
        QFETCH(QString, nom);
        QFETCH(QByteArray, octets);
        QFETCH(QString, raison);
        QTemporaryDir d;
        const QString chemin = d.filePath(nom);
        if (nom.startsWith("dossier"))
            QVERIFY(QDir().mkpath(chemin));
        else if (!octets.isEmpty()) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
        QString erreur;
        QVERIFY(!lireFichierPartie(chemin, erreur));
        QVERIFY2(erreur.startsWith("La partie du fichier " + chemin +
                                   " n'a pas pu être lue : " + raison),
                 qPrintable(erreur));
        QVERIFY(erreur.endsWith(raison.endsWith(' ') ? ")." : raison + "."));
        // Left as it was.
        if (!octets.isEmpty()) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), octets);
        }
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                 nom.startsWith("absent") ? 0 : 1);
    }

    void ecrit() {
        QTemporaryDir d;
        const QString chemin = d.filePath("copie.nolvara");
        const EnregistrementPartie e = partie(true);
        QCOMPARE(ecrireFichierPartie(e, chemin), QString());
        QString erreur;
        const std::optional<EnregistrementPartie> lu = lireFichierPartie(chemin, erreur);
        QVERIFY(lu && *lu == e);

        // A record that would not read back: refused, the file there as it was.
        EnregistrementPartie faux = partie(false);
        faux.fin = 0;
        QCOMPARE(ecrireFichierPartie(faux, chemin),
                 "La partie n'a pas pu être enregistrée dans " + chemin +
                     " : une valeur est de mauvais type ou hors limites (/fin).");
        QVERIFY(*lireFichierPartie(chemin, erreur) == e);

        // A folder where the file's folder should be.
        QFile f(d.filePath("occupe"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString dedans = d.filePath("occupe/copie.nolvara");
        const QString m = ecrireFichierPartie(e, dedans);
        QVERIFY2(m.startsWith("La partie n'a pas pu être enregistrée dans " + dedans +
                              " : le fichier ne peut pas être écrit ("),
                 qPrintable(m));
        QCOMPARE(QDir(d.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"copie.nolvara", "occupe"}));
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestOuvertureFichier)
#include "ouverture_fichier_test.moc"
