// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program ($NOLVARA_PROGRAMME) started with a command line, its XDG folders in a
// temporary directory: Qt's own options taken, --help in the language kept, --version, a wrong
// option refused, and a start with Qt's options or a record file that runs until SIGTERM.
#include "app/instance.h"

#include "tests/app/execution.h"

#include "tests/commun/fichiers.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <map>

namespace nolvara {
namespace {

using test::poser;

// One 10-second limit serves both waiting for the program to end and polling for its readiness.
constexpr int kAttenteMs = 10'000;

// Every file under dossier, with its time and content.
std::map<QString, QByteArray> etat(const QString& dossier) {
    std::map<QString, QByteArray> r;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo i(it.next());
        QFile f(i.filePath());
        // Each entry joins the modification time in milliseconds with the content, so comparing
        // two snapshots shows any file or folder added, removed, rewritten or touched; a folder,
        // which cannot be read, adds only its time.
        r[i.filePath()] = QByteArray::number(i.lastModified().toMSecsSinceEpoch()) + ' ' +
                          (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return r;
}

// statut stays -1 when the program did not end in time or ended by a crash, so any check that
// expects 0 or 2 then fails.
struct Issue {
    int statut = -1;
    QByteArray sortie, erreurs;
};

} // namespace

// Each test gets a fresh temporary folder in init, and cleanup kills any program that a failed
// check left running.
class TestLancement : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier_;
    // The process is held as a member so that cleanup can still reach it after a test function
    // returns early on a failed check.
    std::unique_ptr<QProcess> programme_;

    QString config() const { return dossier_->path() + "/config"; }
    QString donnees() const { return dossier_->path() + "/donnees"; }
    // These are the settings the program reads from under XDG_CONFIG_HOME, and where the tests
    // write the saved language.
    QString preferences() const { return config() + "/nolvara/nolvara.conf"; }

    // The program's environment: its folders here; the platform Qt picks from the environment
    // unless plateforme names one, and none at all (no display) when it is empty.
    QProcessEnvironment environnement(const QString& plateforme) const {
        // The test starts from the system environment so the program still finds its libraries,
        // then points every XDG folder and HOME into the temporary folder.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dossier_->path());
        env.insert("XDG_RUNTIME_DIR", dossier_->path() + "/execution");
        env.insert("XDG_CONFIG_HOME", config());
        env.insert("XDG_DATA_HOME", donnees());
        // The display variables are removed so that only plateforme decides the platform; with
        // none given, the program sees no display at all.
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
        if (!plateforme.isEmpty()) env.insert("QT_QPA_PLATFORM", plateforme);
        return env;
    }

    // lancer starts the program without waiting for it. The working directory is the temporary
    // folder, so relative names such as style.qss and partie.nolvara resolve there.
    QProcess& lancer(const QStringList& arguments, const QString& plateforme) {
        programme_ = std::make_unique<QProcess>();
        programme_->setProcessEnvironment(environnement(plateforme));
        programme_->setWorkingDirectory(dossier_->path());
        programme_->start(qEnvironmentVariable("NOLVARA_PROGRAMME"), arguments);
        return *programme_;
    }

    // Runs the program to its end, with no display unless plateforme names a platform.
    Issue executer(const QStringList& arguments, const QString& plateforme = {}) {
        QProcess& p = lancer(arguments, plateforme);
        Issue r;
        // On a timeout or a crash, the Issue is returned with statut -1 and empty outputs.
        if (!p.waitForFinished(kAttenteMs) || p.exitStatus() != QProcess::NormalExit) return r;
        r.statut = p.exitCode();
        r.sortie = p.readAllStandardOutput();
        r.erreurs = p.readAllStandardError();
        return r;
    }

    // Whether the program has come to listen for later starts, past its command line.
    bool pret(QProcess& p) {
        // The socket name comes from cheminSocket, using the same configuration and data folders
        // that the environment gives the program.
        const QString socket =
            cheminSocket(config() + "/nolvara", QDir::cleanPath(donnees() + "/nolvara"));
        QElapsedTimer t;
        t.start();
        // The wait stops as soon as the process ends, so a program that refuses to start fails
        // quickly instead of using the whole limit.
        while (t.elapsed() < kAttenteMs) {
            if (p.state() == QProcess::NotRunning) return false;
            QLocalSocket s;
            s.connectToServer(socket);
            if (s.waitForConnected(100)) return true;
            QTest::qWait(20);
        }
        return false;
    }

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(qEnvironmentVariable("NOLVARA_PROGRAMME")).isExecutable(),
                 "NOLVARA_PROGRAMME names the program");
    }

    void init() {
        // dossierAvecExecution also sets XDG_RUNTIME_DIR in this process, to the same runtime
        // folder that environnement gives the program.
        dossier_ = test::dossierAvecExecution();
        QVERIFY(dossier_);
    }

    void cleanup() {
        if (programme_ && programme_->state() != QProcess::NotRunning) {
            programme_->kill();
            programme_->waitForFinished();
        }
        programme_.reset();
    }

    // Qt's options are taken by Qt, before --help and --version, with or without a display.
    void optionsDeQt_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("plateforme");
        QTest::addColumn<QByteArray>("debut");
        const QByteArray aide = "nolvara : jeu de semailles à deux rangées.\n";
        const QByteArray version = "nolvara " NOLVARA_VERSION "\n";
        // With no display in the environment, Qt still takes -platform offscreen from the command
        // line before --help is read.
        QTest::newRow("-platform offscreen --help")
            << QStringList{"-platform", "offscreen", "--help"} << QString() << aide;
        QTest::newRow("-style fusion --help")
            << QStringList{"-style", "fusion", "--help"} << "offscreen" << aide;
        QTest::newRow("-reverse --help")
            << QStringList{"-reverse", "--help"} << "offscreen" << aide;
        QTest::newRow("-stylesheet FICHIER --version")
            << QStringList{"-stylesheet", "style.qss", "--version"} << "offscreen" << version;
        // Qt options after --version are taken too, including the "-style=fusion" form.
        QTest::newRow("--version -style=fusion -reverse")
            << QStringList{"--version", "-style=fusion", "-reverse"} << "offscreen" << version;
        // With no platform and no display, help and version still answer, because they open no
        // window.
        QTest::newRow("--help, sans écran") << QStringList{"--help"} << QString() << aide;
        QTest::newRow("-h, sans écran") << QStringList{"-h"} << QString() << aide;
        QTest::newRow("--aide, sans écran") << QStringList{"--aide"} << QString() << aide;
        QTest::newRow("--version, sans écran") << QStringList{"--version"} << QString() << version;
    }

    void optionsDeQt() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, plateforme);
        QFETCH(QByteArray, debut);
        // The style sheet is written for rows that pass -stylesheet; it resolves against the
        // working directory.
        poser(dossier_->path() + "/style.qss", "QPushButton { color: red; }\n");
        const Issue r = executer(arguments, plateforme);
        QVERIFY2(r.statut == 0, r.erreurs.constData());
        QVERIFY2(r.sortie.startsWith(debut), r.sortie.constData());
        // "nolvara :" begins the program's own refusals, so Qt may write to the error stream but
        // the program must refuse nothing.
        QVERIFY2(!r.erreurs.contains("nolvara :"), r.erreurs.constData());
    }

    void version() {
        const Issue r = executer({"--version"});
        QCOMPARE(r.statut, 0);
        QCOMPARE(r.sortie, QByteArray("nolvara " NOLVARA_VERSION "\n"));
    }

    // --help speaks the language that the settings window will show: the one kept, when the
    // player asked the program to remember; the settings file is only read.
    void aideDansLaLangue_data() {
        QTest::addColumn<QByteArray>("reglages"); // empty: no file
        QTest::addColumn<bool>("anglais");
        QTest::newRow("rien de gardé") << QByteArray() << false;
        QTest::newRow("anglais gardé")
            << QByteArray("[General]\nlangue=en\nseSouvenir=true\n") << true;
        QTest::newRow("anglais, sans se souvenir")
            << QByteArray("[General]\nlangue=en\nseSouvenir=false\n") << false;
        QTest::newRow("français gardé")
            << QByteArray("[General]\nlangue=fr\nseSouvenir=true\n") << false;
        // Other content in the file does not stop the kept language from being used.
        QTest::newRow("anglais gardé dans un fichier abîmé")
            << QByteArray("[General]\nlangue=en\nseSouvenir=true\nprofondeur=99\n") << true;
        // A file in another format yields French, as when nothing is kept.
        QTest::newRow("pas un fichier de réglages") << QByteArray("{\"langue\": \"en\"}") << false;
    }

    void aideDansLaLangue() {
        QFETCH(QByteArray, reglages);
        QFETCH(bool, anglais);
        if (!reglages.isEmpty()) poser(preferences(), reglages);
        // The snapshot taken before the run lets the last comparison show that --help created,
        // changed and touched nothing in the folders.
        const auto avant = etat(dossier_->path());
        const Issue r = executer({"--help"});
        QCOMPARE(r.statut, 0);
        // The two languages also differ in spacing, with a space before the colon in French and
        // none in English.
        const QByteArray attendu = anglais ? "nolvara: two-row sowing game.\n\nUsage: nolvara [FILE"
                                           : "nolvara : jeu de semailles à deux rangées.\n\n"
                                             "Usage : nolvara [FICHIER";
        QVERIFY2(r.sortie.startsWith(attendu), r.sortie.constData());
        QVERIFY(r.sortie.contains(anglais
                                      ? "  --version               prints the program's version."
                                      : "  --version               affiche la version"));
        QCOMPARE(etat(dossier_->path()), avant);
    }

    // A wrong command line is refused with its reason, in the language kept, and nothing starts.
    void refus_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("reglages");
        QTest::addColumn<QByteArray>("message");
        const QByteArray anglais = "[General]\nlangue=en\nseSouvenir=true\n";
        QTest::newRow("option inconnue")
            << QStringList{"--inconnue"} << QByteArray()
            << QByteArray("nolvara : option inconnue « --inconnue » ; voir nolvara --help\n");
        // With Qt options before it and English kept, the refusal is written in English, with
        // English quotation marks.
        QTest::newRow("option inconnue, en anglais")
            << QStringList{"-style", "fusion", "--inconnue"} << anglais
            << QByteArray("nolvara: unknown option “--inconnue”; see nolvara --help\n");
        QTest::newRow("port invalide")
            << QStringList{"--heberger", "0"} << QByteArray()
            << QByteArray("nolvara : port invalide « 0 » : un nombre de 1 à 65535 ; voir "
                          "nolvara --help\n");
        QTest::newRow("deux fichiers")
            << QStringList{"a.nolvara", "b.nolvara"} << QByteArray()
            << QByteArray("nolvara : argument inattendu « b.nolvara » ; voir nolvara --help\n");
    }

    void refus() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, reglages);
        QFETCH(QByteArray, message);
        if (!reglages.isEmpty()) poser(preferences(), reglages);
        // The offscreen platform is given so that a wrong start could open a window; a refusal
        // must instead end with status 2 and nothing on standard output.
        const Issue r = executer(arguments, "offscreen");
        QCOMPARE(r.statut, 2);
        QCOMPARE(r.sortie, QByteArray());
        // endsWith allows lines that Qt may write first on the error stream.
        QVERIFY2(r.erreurs.endsWith(message), r.erreurs.constData());
    }

    // The real start, with Qt's options or a record to review, runs until SIGTERM closes it.
    void demarrage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
        QTest::newRow("-style fusion -reverse -stylesheet FICHIER") << QStringList{
            "-platform", "offscreen", "-style", "fusion", "-reverse", "-stylesheet", "style.qss"};
        // No record file is written to the folder, yet this start must still keep running.
        QTest::newRow("FICHIER") << QStringList{"-platform", "offscreen", "partie.nolvara"};
    }

    void demarrage() {
        QFETCH(QStringList, arguments);
        poser(dossier_->path() + "/style.qss", "QPushButton { color: red; }\n");
        // The environment names no platform; -platform offscreen comes only from the arguments.
        QProcess& p = lancer(arguments, {});
        QVERIFY(pret(p));
        // The short wait requires the program to stay up after it starts listening, not to exit
        // right afterwards.
        QTest::qWait(200);
        QCOMPARE(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        // SIGTERM must end the program normally with code 0, which shows it closes on the signal
        // rather than being killed by it.
        QVERIFY(p.waitForFinished(kAttenteMs));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QByteArray erreurs = p.readAllStandardError();
        QVERIFY2(!erreurs.contains("nolvara :"), erreurs.constData());
    }
};

} // namespace nolvara

// The test itself needs no window, since the program runs as a separate process.
QTEST_GUILESS_MAIN(nolvara::TestLancement)
#include "lancement_test.moc"
