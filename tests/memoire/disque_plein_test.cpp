// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The files kept between runs on a full disk: a tmpfs of 64 KiB, mounted for this process alone
// (a mount namespace of its own, which goes with the process whatever happens), filled up. Each
// write must fail with the system's reason and the file's path, leave the old file as it was and
// no temporary file beside it; once space is freed, the write goes through. Mounting needs root:
// elsewhere the test says why and is skipped.
#include "essais/enregistrements.h"
#include "memoire/archives.h"
#include "memoire/depot.h"
#include "memoire/ecritures.h"

#include "tests/commun/fichiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace nolvara {
namespace {

using test::contenu;

// A match a few moves in (0), and one of three hundred rounds (1): some kilobytes.
const test::Enregistrement& partie(int i) {
    static const test::Enregistrement e[2] = {test::partieLongue(0, 1), test::partieLongue(300, 2)};
    return e[i];
}

// Statistics against many opponents: some kilobytes.
Statistiques statistiques(int n) {
    Statistiques s;
    for (int i = 0; i < n; ++i) s.bilans[Adversaire{true, 1 + i % 10, i % 101}] = {i, 1, 2, 3, 4};
    return s;
}

// One of the three files: its path, and the text of a value (0 the old one, 1 the new one).
struct Fichier {
    QString chemin;
    std::function<std::string(int)> texte;
    std::function<std::optional<Erreur>(int)> ecrire; // through the Depot
};

Fichier fichier(const Depot& d, const QString& sorte) {
    if (sorte == "partie")
        return {d.cheminPartie(),
                [](int i) {
                    const test::Enregistrement& e = partie(i);
                    return ecrireSauvegarde(e.reglages, e.coups, e.partie).valeur();
                },
                [d](int i) {
                    const test::Enregistrement& e = partie(i);
                    return d.ecrirePartie(e.reglages, e.coups, e.partie);
                }};
    if (sorte == "statistiques")
        return {d.cheminStatistiques(),
                [](int i) { return ecrireStatistiques(statistiques(i == 0 ? 2 : 60)).valeur(); },
                [d](int i) { return d.ecrireStatistiques(statistiques(i == 0 ? 2 : 60)); }};
    const auto preferences = [](int i) {
        Preferences p;
        p.seSouvenir = true;
        p.profondeur = i == 0 ? 3 : 9;
        p.langue = i == 0 ? "fr" : "en";
        return p;
    };
    return {d.cheminPreferences(),
            [preferences](int i) { return textePreferences(preferences(i)).valeur(); },
            [d, preferences](int i) { return d.ecrirePreferences(preferences(i)); }};
}

} // namespace

class TestDisquePlein : public QObject {
    Q_OBJECT
public:
    explicit TestDisquePlein(QString montage) : montage_(std::move(montage)) {}

private:
    const QString montage_;
    QString remplissage() const { return montage_ + "/remplissage"; }

    // Fills the disk up but for about `reste` bytes; false when it could not.
    bool remplir(qint64 reste) {
        QFile f(remplissage());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        const QByteArray page(4096, 'x');
        while (f.write(page) == page.size()) {}
        if (f.error() == QFileDevice::NoError) return false;
        // Room made again for `reste` bytes, whole pages.
        f.close();
        return reste == 0 || ::truncate(QFile::encodeName(remplissage()).constData(),
                                        f.size() - (reste + 4095) / 4096 * 4096) == 0;
    }

    // Every file under the mount, the filling aside.
    QStringList fichiers() const {
        QStringList r;
        const std::function<void(const QString&, const QString&)> parcourir =
            [&](const QString& dossier, const QString& prefixe) {
                for (const QFileInfo& i : QDir(dossier).entryInfoList(
                         QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDir::Name)) {
                    if (i.isDir())
                        parcourir(i.filePath(), prefixe + i.fileName() + '/');
                    else if (i.filePath() != remplissage())
                        r << prefixe + i.fileName();
                }
            };
        parcourir(montage_, {});
        return r;
    }

private slots:
    void init() {
        QFile::remove(remplissage());
        QDir(montage_ + "/donnees").removeRecursively();
        QDir(montage_ + "/config").removeRecursively();
    }

    void ecritureSurDisquePlein_data() {
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<qint64>("reste");
        QTest::newRow("partie, disque plein") << "partie" << qint64(0);
        QTest::newRow("partie, place pour la moitié") << "partie" << qint64(2048);
        QTest::newRow("statistiques, disque plein") << "statistiques" << qint64(0);
        QTest::newRow("statistiques, place pour la moitié") << "statistiques" << qint64(2048);
        QTest::newRow("réglages, disque plein") << "preferences" << qint64(0);
    }

    void ecritureSurDisquePlein() {
        QFETCH(QString, sorte);
        QFETCH(qint64, reste);
        const Depot d(montage_ + "/donnees/nolvara", montage_ + "/config/nolvara/nolvara.conf");
        const Fichier f = fichier(d, sorte);
        const std::string nouveau = f.texte(1);
        // Where there is room for some of the new text, the write fails in its middle.
        if (reste > 0) QVERIFY(static_cast<qint64>(nouveau.size()) > reste + 4096);
        QVERIFY(nouveau.size() < 64 * 1024 / 3);

        QVERIFY(!f.ecrire(0));
        const QByteArray avant = contenu(f.chemin);
        QCOMPARE(avant, QByteArray::fromStdString(f.texte(0)));
        const QStringList presents = fichiers();
        QVERIFY(remplir(reste));

        const QString pleine = f.chemin + " : " + qt_error_string(ENOSPC);
        const std::optional<Erreur> e = f.ecrire(1);
        QVERIFY(e);
        QCOMPARE(e->code, CodeErreur::EcritureImpossible);
        QCOMPARE(QString::fromStdString(e->detail), pleine);
        QCOMPARE(contenu(f.chemin), avant);
        QCOMPARE(fichiers(), presents);

        // The same through the write queue, which tells the file and why.
        Ecritures w;
        QStringList issues;
        connect(&w, &Ecritures::echec, this, [&](const QString& chemin, const Erreur& erreur) {
            issues << chemin + " | " + QString::fromStdString(erreur.detail);
        });
        connect(&w, &Ecritures::reussite, this, [&](const QString& chemin) { issues << chemin; });
        w.ecrire(f.chemin, nouveau);
        w.attendre();
        QTRY_COMPARE(issues, QStringList{f.chemin + " | " + pleine});
        QCOMPARE(contenu(f.chemin), avant);
        QCOMPARE(fichiers(), presents);

        // Room again: the write goes through.
        QVERIFY(QFile::remove(remplissage()));
        QVERIFY(!f.ecrire(1));
        QCOMPARE(contenu(f.chemin), QByteArray::fromStdString(nouveau));
        QCOMPARE(fichiers(), presents);
        w.ecrire(f.chemin, f.texte(0));
        w.attendre();
        QTRY_COMPARE(issues, (QStringList{f.chemin + " | " + pleine, f.chemin}));
        QCOMPARE(contenu(f.chemin), avant);
    }

    // The matches kept once ended, as many as they may be: a new one that the disk cannot hold
    // is not written, and none of the old ones goes to make room for it; the failure names the
    // file. Once space is freed, it is written and the oldest goes.
    void partiesGardeesSurDisquePlein() {
        const Depot d(montage_ + "/donnees/nolvara", montage_ + "/config/nolvara/nolvara.conf");
        Ecritures w;
        Archives a(d, w, 3);
        a.activer(true);
        QStringList issues;
        connect(&w, &Ecritures::echec, this, [&](const QString& chemin, const Erreur& erreur) {
            issues << chemin + " | " + QString::fromStdString(erreur.detail);
        });
        connect(&w, &Ecritures::reussite, this, [&](const QString& chemin) { issues << chemin; });
        // The file of a match conceded after its first moves, kept; empty when it is refused.
        const auto garder = [&](std::int64_t fin, std::size_t coups) -> QString {
            Session s =
                *Session::reprendre(partie(1).reglages, std::span(partie(1).coups).first(coups));
            s.abandonner(true);
            const EnregistrementPartie e = enregistrementDe(s, {}, fin);
            if (a.ajouter(e)) return {};
            w.attendre();
            return d.dossierParties() + "/" +
                   Archives::nomDe(fin, ecrireEnregistrement(e).valeur());
        };
        QStringList anciens;
        for (int i = 0; i < 3; ++i) anciens << garder(1000 + i, 20 + i);
        QTRY_COMPARE(issues, anciens);
        std::map<QString, QByteArray> avant;
        for (const QString& f : anciens) avant[f] = contenu(f);
        const QStringList presents = fichiers();

        QVERIFY(remplir(0));
        issues.clear();
        // Some kilobytes: more than the disk has left.
        const QString nouveau = garder(2000, 3000);
        QTRY_COMPARE(issues,
                     QStringList{nouveau + " | " + nouveau + " : " + qt_error_string(ENOSPC)});
        QCOMPARE(fichiers(), presents);
        for (const auto& [f, octets] : avant) QCOMPARE(contenu(f), octets);

        QVERIFY(QFile::remove(remplissage()));
        issues.clear();
        QCOMPARE(garder(2000, 3000), nouveau);
        QTRY_COMPARE(issues, QStringList{nouveau});
        QVERIFY(!QFileInfo::exists(anciens[0]));
        QCOMPARE(a.lister().size(), std::size_t{3});
        QCOMPARE(a.lister().front().chemin, nouveau);
    }
};

} // namespace nolvara

namespace {

constexpr int kSauter = 77; // CTest's SKIP_RETURN_CODE

// A tmpfs of 64 KiB in a mount namespace of this process's own, so that it leaves with the
// process; the mount point, or why there is none.
std::optional<QString> monter(QTemporaryDir& point, std::string& raison) {
    const auto echec = [&raison](const char* quoi) {
        raison = std::string(quoi) + " : " + std::strerror(errno);
        return std::nullopt;
    };
    if (::geteuid() != 0) {
        raison = "monter un tmpfs demande d'être root";
        return std::nullopt;
    }
    // Before any thread: a namespace is the calling thread's, and those it starts.
    if (::unshare(CLONE_NEWNS) != 0) return echec("unshare(CLONE_NEWNS)");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return echec("mount --make-rprivate /");
    if (!point.isValid()) {
        raison = "pas de dossier temporaire";
        return std::nullopt;
    }
    const QByteArray chemin = QFile::encodeName(point.path());
    if (::mount("tmpfs", chemin.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        return echec("mount -t tmpfs");
    return point.path();
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir point;
    std::string raison;
    const std::optional<QString> montage = monter(point, raison);
    if (!montage) {
        std::printf("Test sauté : %s.\n", raison.c_str());
        return kSauter;
    }
    int statut = 0;
    {
        QCoreApplication app(argc, argv);
        nolvara::TestDisquePlein t(*montage);
        statut = QTest::qExec(&t, argc, argv);
    }
    if (::umount2(QFile::encodeName(*montage).constData(), MNT_DETACH) != 0) {
        std::perror("umount");
        if (statut == 0) statut = 1;
    }
    return statut;
}

#include "disque_plein_test.moc"
