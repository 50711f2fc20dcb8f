// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as built here ($NOLVARA_PROGRAMME), started from a folder that holds no rules: "Aide"
// finds them beside the program, where the build tree keeps a copy of the documents it made.
#include "ui/regles.h"

#include "tests/commun/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace nolvara {

using test::contenu;

class TestReglesConstruction : public QObject {
    Q_OBJECT

private slots:
    void horsDuDossierDeConstruction_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("français") << QStringLiteral("regles.pdf");
        QTest::newRow("anglais") << QStringLiteral("rules.pdf");
    }

    void horsDuDossierDeConstruction() {
        QFETCH(QString, nom);
        const QFileInfo programme(qEnvironmentVariable("NOLVARA_PROGRAMME"));
        QVERIFY2(programme.isExecutable(), "NOLVARA_PROGRAMME names the program");
        QTemporaryDir ailleurs;
        QVERIFY(ailleurs.isValid());
        const QString dossierProgramme = programme.absolutePath();
        const QString chemin = cheminRegles(ailleurs.path(), dossierProgramme, nom);
        QVERIFY2(!chemin.isEmpty(),
                 qPrintable(placesDesRegles(ailleurs.path(), dossierProgramme, nom).join(' ')));
        QCOMPARE(chemin, QDir::cleanPath(dossierProgramme + "/../share/nolvara/" + nom));
        // The very document that the build made, as up to date.
        const QString fait = QStringLiteral(NOLVARA_CONSTRUCTION "/") + nom;
        QVERIFY(QFileInfo(fait).size() > 0);
        QCOMPARE(contenu(chemin), contenu(fait));
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestReglesConstruction)
#include "regles_construction_test.moc"
