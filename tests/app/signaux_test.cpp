// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM and SIGHUP, raised in this very process: the process lives on, and the request comes
// on the event loop; the handlers are given back with the object.
#include "app/signaux.h"

#include <QTest>

#include <csignal>

namespace nolvara {
namespace {

// The handler of a signal as it stands.
void (*gestionnaireDe(int signal))(int) {
    struct sigaction a = {};
    ::sigaction(signal, nullptr, &a);
    return a.sa_handler;
}

} // namespace

class TestSignaux : public QObject {
    Q_OBJECT

private slots:
    void fin_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void fin() {
        QFETCH(int, signal);
        const auto avant = gestionnaireDe(signal);
        int demandes = 0;
        {
            Signaux s;
            QVERIFY(s.installe());
            connect(&s, &Signaux::finDemandee, this, [&demandes] { ++demandes; });
            QCOMPARE(::raise(signal), 0);
            // Nothing happens in the handler itself: the request waits for the event loop.
            QCOMPARE(demandes, 0);
            QTRY_COMPARE(demandes, 1);
            QCOMPARE(::raise(signal), 0);
            QTRY_COMPARE(demandes, 2);
        }
        QVERIFY(gestionnaireDe(signal) == avant);
    }

    // More signals than the pipe holds: the handler never waits for room, and the burst is one
    // request; the pipe is read to its end, so that the next signal is a request of its own.
    void rafale() {
        Signaux s;
        int demandes = 0;
        connect(&s, &Signaux::finDemandee, this, [&demandes] { ++demandes; });
        for (int i = 0; i < 70'000; ++i) ::raise(SIGTERM);
        QTRY_COMPARE(demandes, 1);
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(demandes, 2);
    }

    // One object has the signals: a second one takes nothing over, and the first keeps them.
    void unSeul() {
        Signaux premier;
        int demandes = 0;
        connect(&premier, &Signaux::finDemandee, this, [&demandes] { ++demandes; });
        {
            Signaux second;
            QVERIFY(!second.installe());
        }
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_COMPARE(demandes, 1);
    }
};

} // namespace nolvara

QTEST_GUILESS_MAIN(nolvara::TestSignaux)
#include "signaux_test.moc"
