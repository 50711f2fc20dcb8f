// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A write cut short: this program, started again with --ecrire-en-boucle, replaces the save
// with one of two large saves in turn until it is killed with SIGKILL; whenever that lands in
// the middle of a write, the save must still read back whole, the old one or the new one. The
// saves are made once, here, and handed to each child as files: the child's time goes to
// writing, through ecrireAtomique as every write of the Depot. Started with --garder-en-boucle,
// it keeps matches that ended as the kept matches are kept, one new file after another with the
// oldest removed beyond a few: every file left must read whole.
#include "essais/enregistrements.h"
#include "memoire/archives.h"
#include "memoire/depot.h"
#include "memoire/fichiers.h"
#include "ui/textes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace nolvara {
namespace {

// The two saves, made in the test process only.
const test::Enregistrement& enregistrement(int i) {
    static const test::Enregistrement e[2] = {test::partieLongue(8000, 1),
                                              test::partieLongue(6000, 2)};
    return e[i];
}

Depot depot(const QString& dossier) {
    return Depot(dossier, dossier + "/nolvara.conf");
}

// The texts of the two saves.
const std::string& texte(int i) {
    static const std::string t[2] = {
        ecrireSauvegarde(enregistrement(0).reglages, enregistrement(0).coups,
                         enregistrement(0).partie)
            .valeur(),
        ecrireSauvegarde(enregistrement(1).reglages, enregistrement(1).coups,
                         enregistrement(1).partie)
            .valeur()};
    return t[i];
}

// A save that the test process made, or nothing.
std::string lireSource(const char* chemin) {
    const Resultat<QByteArray> lu =
        lireFichier(QString::fromLocal8Bit(chemin), kTailleSauvegardeMax);
    return lu ? lu.valeur().toStdString() : std::string();
}

constexpr std::size_t kGardees = 4; // the kept matches that the child keeps

// The child: "d" before each write and "f" after it, on an unbuffered stdout. A save replaced,
// or a match kept (garder).
int ecrireEnBoucle(bool garder, const char* dossier, const char* source0, const char* source1) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Depot d = depot(QString::fromLocal8Bit(dossier));
    const std::string t[2] = {lireSource(source0), lireSource(source1)};
    if (t[0].empty() || t[1].empty()) return 2;
    for (std::int64_t n = 0;; ++n) {
        const std::string& texte = t[n % 2];
        std::fputs("d", stdout);
        const std::optional<Erreur> e =
            garder ? Archives::ecrireEtElaguer(d.dossierParties(),
                                               d.dossierParties() + "/" +
                                                   Archives::nomDe(1'000'000 + n, texte),
                                               texte, kGardees)
                   : ecrireAtomique(d.cheminPartie(), texte);
        if (e) return 1;
        std::fputs("f", stdout);
    }
}

} // namespace

class TestCoupure : public QObject {
    Q_OBJECT

private:
    // Every kept match reads whole, one of the two; no more of them than a kill between a write
    // and the removal of the oldest leaves.
    void verifierGardees(const Depot& d) {
        Ecritures w;
        Archives archives(d, w);
        archives.activer(true);
        const QStringList noms = QDir(d.dossierParties()).entryList({"*.nolvara"}, QDir::Files);
        QVERIFY(!noms.isEmpty());
        QVERIFY2(noms.size() <= static_cast<qsizetype>(kGardees) + 1, qPrintable(noms.join(' ')));
        for (const QString& nom : noms) {
            const Lu<std::optional<EnregistrementPartie>> lu =
                archives.lire(d.dossierParties() + "/" + nom);
            QVERIFY2(!lu.probleme,
                     lu.probleme ? qPrintable(messagePartieGardee(*lu.probleme)) : "");
            QVERIFY(lu.valeur);
            QVERIFY(lu.valeur->coups == enregistrement(0).coups ||
                    lu.valeur->coups == enregistrement(1).coups);
        }
    }

private slots:
    void ecritureInterrompue_data() {
        QTest::addColumn<bool>("garder");
        QTest::newRow("la sauvegarde") << false;
        QTest::newRow("les parties gardées") << true;
    }

    void ecritureInterrompue() {
        QFETCH(bool, garder);
        QTemporaryDir dossier, sources;
        QVERIFY(dossier.isValid() && sources.isValid());
        const Depot d = depot(dossier.path());
        QStringList arguments{garder ? "--garder-en-boucle" : "--ecrire-en-boucle", dossier.path()};
        for (int i = 0; i < 2; ++i) {
            arguments << sources.filePath(QString::number(i));
            QFile f(arguments.back());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(texte(i).data(), qint64(texte(i).size())) == qint64(texte(i).size()));
        }
        std::mt19937 rng(42);
        int auMilieu = 0, essais = 0;
        // Until enough kills have landed during a write, within a bound.
        for (; auMilieu < 20 && essais < 100; ++essais) {
            QProcess enfant;
            enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            enfant.start(QCoreApplication::applicationFilePath(), arguments);
            QVERIFY(enfant.waitForStarted());
            // Two writes done, then a kill at a random moment of the next ones.
            QByteArray sortie;
            while (sortie.count('f') < 2 && enfant.state() == QProcess::Running)
                if (enfant.waitForReadyRead(30000)) sortie += enfant.readAllStandardOutput();
            QCOMPARE(enfant.state(), QProcess::Running);
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 5000));
            ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
            QVERIFY(enfant.waitForFinished());
            QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);
            sortie += enfant.readAllStandardOutput();
            if (sortie.endsWith('d')) ++auMilieu;

            if (garder) {
                verifierGardees(d);
                continue;
            }
            const Lu<std::optional<PartieRestauree>> lu = d.lirePartie();
            QVERIFY2(!lu.probleme, lu.probleme ? qPrintable(messagePartie(*lu.probleme)) : "");
            QVERIFY(lu.valeur);
            const bool a = lu.valeur->coups == enregistrement(0).coups;
            const bool b = lu.valeur->coups == enregistrement(1).coups;
            QVERIFY(a || b);
            QVERIFY(lu.valeur->partie == enregistrement(a ? 0 : 1).partie);
        }
        QVERIFY2(auMilieu >= 20, "too few kills landed in the middle of a write");
        qInfo("%d kills in %d during a write", auMilieu, essais);
    }
};

} // namespace nolvara

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--ecrire-en-boucle") == 0)
        return nolvara::ecrireEnBoucle(false, argv[2], argv[3], argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "--garder-en-boucle") == 0)
        return nolvara::ecrireEnBoucle(true, argv[2], argv[3], argv[4]);
    QCoreApplication app(argc, argv);
    nolvara::TestCoupure t;
    return QTest::qExec(&t, argc, argv);
}

#include "coupure_test.moc"
