// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The running program's side of a later start, in this very process: the requests it takes (to
// come forward, to open a match's file by its absolute path, any byte in it but NUL) and those it
// hangs up on, saying and doing nothing: a path not absolute, too long, with a NUL, base64 that is
// not the one form, a line that never ends.
#include "app/instance.h"

#include "tests/app/execution.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace nolvara {

class TestInstance : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dossier_;
    std::unique_ptr<Instance> instance_;
    int appels_ = 0;
    QStringList fichiers_;

    QString socket() const {
        return cheminSocket(dossier_->path() + "/config", dossier_->path() + "/donnees");
    }

    // Sends octets as a later start would, and gives what came back once the program hung up,
    // or, for a line left unfinished, once this side hung up after a while.
    QByteArray envoyer(const QByteArray& octets) {
        QLocalSocket s;
        s.connectToServer(socket());
        if (!s.waitForConnected(5000)) return "<pas de connexion>";
        s.write(octets);
        s.flush();
        // The program answers on this thread's event loop.
        QByteArray reponse;
        for (int i = 0; i < 500 && s.state() != QLocalSocket::UnconnectedState; ++i) {
            QTest::qWait(10);
            reponse += s.readAll();
            if (i == 30 && !octets.endsWith('\n')) s.disconnectFromServer();
        }
        return reponse + s.readAll();
    }

    static QByteArray ouvrir(const QByteArray& chemin) {
        return "ouvrir " + chemin.toBase64() + "\n";
    }

private slots:
    void init() {
        dossier_ = test::dossierAvecExecution();
        QVERIFY(dossier_);
        instance_ =
            std::make_unique<Instance>(dossier_->path() + "/config", dossier_->path() + "/donnees");
        QCOMPARE(instance_->demarrer(), Instance::Issue::Seule);
        QVERIFY2(instance_->avertissement().isEmpty(), qPrintable(instance_->avertissement()));
        appels_ = 0;
        fichiers_.clear();
        connect(instance_.get(), &Instance::appelee, this, [this] { ++appels_; });
        connect(instance_.get(), &Instance::fichierDemande, this,
                [this](const QString& chemin) { fichiers_ << chemin; });
    }

    void cleanup() { instance_.reset(); }

    void demandes_data() {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("fichier"); // what it asks to open; null: nothing
        QTest::addColumn<bool>("acceptee");
        const QByteArray long4096 = "/" + QByteArray(4095, 'a');
        QTest::newRow("premier plan") << QByteArray("premier-plan\n") << QString() << true;
        QTest::newRow("un fichier") << ouvrir("/home/jeanne/Mes parties/é 1.nolvara")
                                    << QString("/home/jeanne/Mes parties/é 1.nolvara") << true;
        QTest::newRow("un saut de ligne dans le nom")
            << ouvrir("/tmp/deux\nlignes.nolvara") << QString("/tmp/deux\nlignes.nolvara") << true;
        QTest::newRow("4096 octets") << ouvrir(long4096) << QString::fromLatin1(long4096) << true;
        QTest::newRow("4097 octets") << ouvrir(long4096 + "a") << QString() << false;
        QTest::newRow("relatif") << ouvrir("partie.nolvara") << QString() << false;
        QTest::newRow("vide") << QByteArray("ouvrir \n") << QString() << false;
        QTest::newRow("un NUL") << ouvrir(QByteArray("/tmp/a\0b", 8)) << QString() << false;
        QTest::newRow("pas du base64")
            << QByteArray("ouvrir /tmp/x.nolvara\n") << QString() << false;
        QTest::newRow("base64 sans son remplissage")
            << QByteArray("ouvrir ") +
                   QByteArray("/tmp/xy").toBase64(QByteArray::OmitTrailingEquals) + "\n"
            << QString() << false;
        QTest::newRow("base64 url")
            << QByteArray("ouvrir ") +
                   QByteArray("/tmp/?>").toBase64(QByteArray::Base64UrlEncoding) + "\n"
            << QString() << false;
        QTest::newRow("une espace de trop")
            << QByteArray("ouvrir  ") + ouvrir("/tmp/x").mid(7) << QString() << false;
        QTest::newRow("sans fin de ligne") << ouvrir("/tmp/x").chopped(1) << QString() << false;
        QTest::newRow("autre chose") << QByteArray("fermer\n") << QString() << false;
        QTest::newRow("une ligne sans fin") << QByteArray(20000, 'x') << QString() << false;
    }

    void demandes() {
        QFETCH(QByteArray, octets);
        QFETCH(QString, fichier);
        QFETCH(bool, acceptee);
        const QByteArray reponse = envoyer(octets);
        QCOMPARE(reponse, acceptee ? QByteArray("ok\n") : QByteArray());
        QCOMPARE(appels_, acceptee ? 1 : 0);
        QCOMPARE(fichiers_, fichier.isNull() ? QStringList() : QStringList{fichier});
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestInstance)
#include "instance_test.moc"
