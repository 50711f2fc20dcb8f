// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program ($NOLVARA_PROGRAMME) under Qt's offscreen platform, its XDG folders in a
// temporary directory: one program per set of files, a later start handing a match's file to the
// first, and the end of a session as a close.
#include "app/instance.h"
#include "memoire/enregistrement.h"
#include "memoire/preferences.h"

#include "tests/app/execution.h"

#include "tests/commun/fichiers.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>
#include <memory>

namespace nolvara {
namespace {

using test::contenu;
using test::poser;

constexpr int kAttenteMs = 10'000;

// The line the running program writes when a later start calls it.
const QByteArray kAppelee = "un autre lancement avec les mêmes dossiers a demandé ces fenêtres";

// A program's folders: its own XDG_CONFIG_HOME and XDG_DATA_HOME.
struct Dossiers {
    QString config, donnees;
    QString configNolvara() const { return config + "/nolvara"; }
    QString donneesNolvara() const { return donnees + "/nolvara"; }
    QString preferences() const { return configNolvara() + "/nolvara.conf"; }
};

// Every file and folder under the folders, with its size, time and content.
std::map<QString, QByteArray> etat(const Dossiers& d) {
    std::map<QString, QByteArray> r;
    for (const QString& racine : {d.config, d.donnees}) {
        QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo i(it.next());
            r[i.filePath()] =
                QByteArray::number(i.size()) + ' ' +
                QByteArray::number(i.lastModified().toMSecsSinceEpoch()) + ' ' +
                QCryptographicHash::hash(contenu(i.filePath()), QCryptographicHash::Sha256).toHex();
        }
    }
    return r;
}

} // namespace

class TestProgramme : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    std::vector<std::unique_ptr<QProcess>> programmes_;

    Dossiers dossiers(const QString& nom) const {
        return {dossier_->path() + "/" + nom + "/config",
                dossier_->path() + "/" + nom + "/donnees"};
    }
    QString socket(const Dossiers& d) const {
        return cheminSocket(d.configNolvara(), d.donneesNolvara());
    }
    QString verrou(const Dossiers& d) const {
        return QFileInfo(socket(d)).absolutePath() + "/nolvara-" +
               nomInstance(d.configNolvara(), d.donneesNolvara()) + ".lock";
    }

    // The program, started with these folders, the arguments, from the folder ici.
    QProcess& lancer(const Dossiers& d, const QStringList& arguments = {},
                     const QString& ici = {}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", dossier_->path());
        env.insert("XDG_RUNTIME_DIR", dossier_->path() + "/execution");
        env.insert("XDG_CONFIG_HOME", d.config);
        env.insert("XDG_DATA_HOME", d.donnees);
        p->setProcessEnvironment(env);
        if (!ici.isEmpty()) p->setWorkingDirectory(ici);
        p->start(qEnvironmentVariable("NOLVARA_PROGRAMME"), arguments);
        programmes_.push_back(std::move(p));
        return *programmes_.back();
    }

    // Whether the program with these folders listens for later starts: it has taken the lock,
    // and its SIGTERM and SIGHUP wait for its event loop.
    bool pret(QProcess& p, const Dossiers& d) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kAttenteMs) {
            if (p.state() == QProcess::NotRunning) return false;
            QLocalSocket s;
            s.connectToServer(socket(d));
            if (s.waitForConnected(100)) return true;
            QTest::qWait(20);
        }
        return false;
    }

    // Whether the program has come to its event loop, past its start and what it reads then: a
    // line that is no request is dropped there, and the call hung up.
    bool enBoucle(QProcess& p, const Dossiers& d) {
        if (!pret(p, d)) return false;
        QLocalSocket s;
        s.connectToServer(socket(d));
        if (!s.waitForConnected(kAttenteMs)) return false;
        s.write("bonjour\n");
        return s.waitForDisconnected(kAttenteMs) && !s.readAll().contains("ok");
    }

    // Ends the program as a session's end would, and says whether it ended as it should.
    static bool terminer(QProcess& p, int signal = SIGTERM) {
        ::kill(static_cast<pid_t>(p.processId()), signal);
        return p.waitForFinished(kAttenteMs) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(qEnvironmentVariable("NOLVARA_PROGRAMME")).isExecutable(),
                 "NOLVARA_PROGRAMME names the program");
    }

    void init() {
        dossier_ = test::dossierAvecExecution();
        QVERIFY(dossier_);
    }

    void cleanup() {
        for (auto& p : programmes_)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        programmes_.clear();
    }

    // A second start with the same folders calls the first, which brings its windows forward,
    // and ends at once with status 0, having read and written nothing: a damaged save that it
    // would set aside on reading is left where it is.
    void memesDossiers() {
        const Dossiers d = dossiers("a");
        poser(d.preferences(), "[General]\nseSouvenir=true\n");
        QProcess& premier = lancer(d);
        QVERIFY(enBoucle(premier, d));
        poser(d.donneesNolvara() + "/partie.json", "{abîmée");
        const auto avant = etat(d);

        QElapsedTimer t;
        t.start();
        QProcess& second = lancer(d);
        QVERIFY(second.waitForFinished(kAttenteMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(etat(d), avant);
        QByteArray erreurs;
        QTRY_VERIFY((erreurs += premier.readAllStandardError()).contains(kAppelee));
        QCOMPARE(erreurs.count(kAppelee), 1);
        QVERIFY(terminer(premier));
    }

    // A second start given a match's file, by a path relative to where it was started, hands
    // the file's absolute path to the first, which opens it, and ends at once with status 0,
    // having read and written nothing of the player's files. A file that is not a record changes
    // nothing either.
    void fichierTransmis() {
        const Dossiers d = dossiers("a");
        poser(d.preferences(), "[General]\nseSouvenir=true\n");
        QProcess& premier = lancer(d);
        QVERIFY(enBoucle(premier, d));
        Session s{Partie{}};
        s.jouer({2, 3});
        s.abandonner(false);
        const QString ici = dossier_->path() + "/ailleurs";
        const QString chemins[] = {ici + "/une partie.nolvara", ici + "/deux\nlignes.nolvara",
                                   ici + "/pas une partie.nolvara"};
        poser(chemins[0],
              QByteArray::fromStdString(ecrireEnregistrement(enregistrementDe(s)).valeur()));
        poser(chemins[1], contenu(chemins[0]));
        poser(chemins[2], "{}");
        const auto avant = etat(d);

        QByteArray erreurs;
        for (const QString& chemin : chemins) {
            QElapsedTimer t;
            t.start();
            QProcess& second = lancer(d, {QFileInfo(chemin).fileName()}, ici);
            QVERIFY(second.waitForFinished(kAttenteMs));
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);
            QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
            const QByteArray ligne =
                "nolvara : un autre lancement demande d'ouvrir " + QFile::encodeName(chemin) + "\n";
            QTRY_VERIFY((erreurs += premier.readAllStandardError()).contains(ligne));
            QCOMPARE(erreurs.count(ligne), 1);
        }
        QCOMPARE(erreurs.count(kAppelee), 3);
        QCOMPARE(etat(d), avant);
        QCOMPARE(premier.state(), QProcess::Running);
        QVERIFY(terminer(premier));
    }

    // A first program that does not answer (stopped here) is not waited for long: the second
    // says so and ends with a failure, having read and written nothing.
    void premierMuet() {
        const Dossiers d = dossiers("a");
        poser(d.preferences(), "[General]\nseSouvenir=true\n");
        QProcess& premier = lancer(d);
        QVERIFY(enBoucle(premier, d));
        const auto avant = etat(d);
        ::kill(static_cast<pid_t>(premier.processId()), SIGSTOP);
        QProcess& second = lancer(d);
        const bool fini = second.waitForFinished(kAttenteMs);
        ::kill(static_cast<pid_t>(premier.processId()), SIGCONT);
        QVERIFY(fini);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QByteArray erreurs = second.readAllStandardError();
        QVERIFY2(erreurs.contains("Nolvara est déjà lancé avec ces dossiers (processus " +
                                  QByteArray::number(premier.processId()) +
                                  "), mais ne répond pas."),
                 erreurs.constData());
        QCOMPARE(etat(d), avant);
        QVERIFY(terminer(premier));
    }

    // A lock is never stale for its age while its program runs.
    void verrouAncien() {
        const Dossiers d = dossiers("a");
        QProcess& premier = lancer(d);
        QVERIFY(pret(premier, d));
        QFile f(verrou(d));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
        f.close();
        QProcess& second = lancer(d);
        QVERIFY(second.waitForFinished(kAttenteMs));
        QCOMPARE(second.exitCode(), 0);
        QByteArray erreurs;
        QTRY_VERIFY((erreurs += premier.readAllStandardError()).contains(kAppelee));
        QVERIFY(terminer(premier));
    }

    void dossiersDifferents_data() {
        QTest::addColumn<QString>("autreConfig");
        QTest::addColumn<QString>("autresDonnees");
        QTest::newRow("autres données") << "a"
                                        << "b";
        QTest::newRow("autre configuration") << "b"
                                             << "a";
    }

    // Folders of their own: the two run side by side.
    void dossiersDifferents() {
        QFETCH(QString, autreConfig);
        QFETCH(QString, autresDonnees);
        const Dossiers a = dossiers("a");
        const Dossiers b{dossiers(autreConfig).config, dossiers(autresDonnees).donnees};
        QVERIFY(socket(a) != socket(b));
        QProcess& premier = lancer(a);
        QVERIFY(pret(premier, a));
        QProcess& second = lancer(b);
        QVERIFY(pret(second, b));
        QTest::qWait(200);
        QCOMPARE(premier.state(), QProcess::Running);
        QCOMPARE(second.state(), QProcess::Running);
        QVERIFY(!premier.readAllStandardError().contains(kAppelee));
        QVERIFY(terminer(premier));
        QVERIFY(terminer(second));
    }

    // A program killed outright leaves its lock and its socket: the next start takes them over.
    void apresKill9() {
        const Dossiers d = dossiers("a");
        QProcess& premier = lancer(d);
        QVERIFY(pret(premier, d));
        premier.kill();
        QVERIFY(premier.waitForFinished(kAttenteMs));
        QVERIFY(QFileInfo::exists(verrou(d)));
        QVERIFY(QFileInfo::exists(socket(d)));
        QProcess& second = lancer(d);
        QVERIFY(pret(second, d));
        QTest::qWait(200);
        QCOMPARE(second.state(), QProcess::Running);
        // And it is the one that a third start calls.
        QProcess& troisieme = lancer(d);
        QVERIFY(troisieme.waitForFinished(kAttenteMs));
        QCOMPARE(troisieme.exitCode(), 0);
        QByteArray erreurs;
        QTRY_VERIFY((erreurs += second.readAllStandardError()).contains(kAppelee));
        QVERIFY(terminer(second));
    }

    void finDeSession_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // SIGTERM and SIGHUP close the program as a person would: status 0, and its close path ran,
    // which writes the settings file whole when "Se souvenir" is ticked.
    void finDeSession() {
        QFETCH(int, signal);
        const Dossiers d = dossiers("a");
        const QByteArray avant = "[General]\nseSouvenir=true\n";
        poser(d.preferences(), avant);
        QProcess& p = lancer(d);
        QVERIFY(pret(p, d));
        QVERIFY(terminer(p, signal));
        const QByteArray apres = contenu(d.preferences());
        QVERIFY(apres != avant);
        const PreferencesLues lues = lireTextePreferences(apres.toStdString());
        QVERIFY(!lues.erreur);
        QVERIFY(lues.valeur.seSouvenir);
        QVERIFY2(apres.contains("\nprofondeur="), apres.constData());
        // The lock and the socket went with it.
        QVERIFY(!QFileInfo::exists(verrou(d)));
        QVERIFY(!QFileInfo::exists(socket(d)));
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestProgramme)
#include "programme_test.moc"
