// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows when asked from outside, on Qt's offscreen platform: a session's end closes the
// board before the settings window, as a person would; another start's call brings the windows
// forward with the modal one on top.
#include "app/fenetres.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QTest>

namespace nolvara {
namespace {

// A window that notes its close.
template <class Base> class Fenetre : public Base {
public:
    Fenetre(QString nom, QStringList& fermetures) : nom_(std::move(nom)), fermetures_(fermetures) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        fermetures_ << nom_;
        Base::closeEvent(e);
    }

private:
    QString nom_;
    QStringList& fermetures_;
};

} // namespace

class TestFenetres : public QObject {
    Q_OBJECT

private slots:
    void fermeture_data() {
        QTest::addColumn<bool>("plateauOuvert");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("plateau ouvert") << true << QStringList{"plateau", "réglages"};
        QTest::newRow("plateau fermé") << false << QStringList{"réglages"};
    }

    void fermeture() {
        QFETCH(bool, plateauOuvert);
        QFETCH(QStringList, attendu);
        QStringList fermetures;
        Fenetre<QWidget> reglages("réglages", fermetures);
        auto* plateau = new Fenetre<QDialog>("plateau", fermetures);
        plateau->setParent(&reglages, Qt::Dialog);
        plateau->setModal(true);
        reglages.show();
        if (plateauOuvert) plateau->show();
        fermerCommeUnePersonne(reglages, plateau);
        QCOMPARE(fermetures, attendu);
        QVERIFY(!reglages.isVisible());
        QVERIFY(!plateau->isVisible());
    }

    void premierPlan() {
        QWidget reglages;
        QWidget statistiques;
        auto* plateau = new QDialog(&reglages);
        plateau->setModal(true);
        reglages.show();
        statistiques.show();
        plateau->show();
        statistiques.showMinimized();
        QVERIFY(QTest::qWaitForWindowExposed(plateau));
        reglages.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &reglages);
        mettreAuPremierPlan();
        QTRY_COMPARE(QApplication::activeWindow(), plateau);
        QVERIFY(!(statistiques.windowState() & Qt::WindowMinimized));
    }
};

} // namespace nolvara

QTEST_MAIN(nolvara::TestFenetres)
#include "fenetres_test.moc"
