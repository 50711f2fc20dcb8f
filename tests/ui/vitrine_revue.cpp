// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the review window on a whole match between two computers of different strengths, the
// list of kept matches beside the settings window, and saves what the screen shows once the
// analysis is over, to be looked at as a person would: the windows as the window manager frames
// them, at the screen's size, in French or English.
//
//   vitrine_revue [--anglais] [--captures DOSSIER] [--profondeur N]
//
// Saves DOSSIER/revue.png (the screen with the review), DOSSIER/reglages.png (with the settings
// window), DOSSIER/parties.png (with the list of kept matches over it) and prints where each
// window lies.
#include "tests/commun/matchs.h"
#include "ui/Unit1.h"
#include "ui/graphique.h"
#include "ui/parties.h"
#include "ui/revue.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace nolvara;

namespace {

EnregistrementPartie matchDeDemonstration() {
    test::ReglagesMatch r;
    r.profSud = 4;
    r.profNord = 1;
    r.diffNord = 60;
    r.graine = 7;
    r.manchesPourGagner = 10;
    const test::MatchJoue m = test::matchEntreOrdinateurs(r);
    EnregistrementPartie e;
    e.reglages = m.reglages;
    e.coups = m.coups;
    e.partie = m.partie;
    e.fin = 1'800'000'000;
    return e;
}

void placer(const char* nom, const QWidget& w) {
    const QRect c = w.frameGeometry();
    std::printf("%s : cadre %d×%d en (%d, %d), écran %d×%d\n", nom, c.width(), c.height(), c.x(),
                c.y(), w.screen()->geometry().width(), w.screen()->geometry().height());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QString dossier = QStringLiteral(".");
    bool anglais = false;
    int profondeur = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--anglais") == 0)
            anglais = true;
        else if (std::strcmp(argv[i], "--captures") == 0 && i + 1 < argc)
            dossier = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--profondeur") == 0 && i + 1 < argc)
            profondeur = std::atoi(argv[++i]);
    }
    QDir().mkpath(dossier);

    TForm1 reglages;
    if (anglais) reglages.choisirLangue(QStringLiteral("en"));
    const EnregistrementPartie e = matchDeDemonstration();
    FenetreRevue revue(&reglages);
    revue.choisirProfondeur(profondeur);
    // Nothing is written: the buttons show as the program has them.
    revue.enregistrer = [](const EnregistrementPartie&, const QString&) { return QString(); };
    reglages.fenetreParties->supprimer = [](const QString&) { return QString(); };
    const auto capture = [&](const QString& nom) {
        QScreen* ecran = revue.screen();
        ecran->grabWindow(0).save(dossier + QLatin1Char('/') + nom);
    };

    QObject::connect(&revue, &FenetreRevue::valeursTrouvees, &revue, [&] {
        // Somewhere along the third round, so that the ring and the line across both show.
        revue.allerA(revue.revue()->debutsManches.size() > 2 ? revue.revue()->debutsManches[2] + 5
                                                             : revue.revue()->nbCoups() / 2);
        QTimer::singleShot(800, &revue, [&] {
            placer("revue", revue);
            capture(QStringLiteral("revue.png"));
            revue.close();
            // The list of kept matches over the settings window.
            reglages.fenetreParties->lister = [&e] {
                std::vector<EntreePartie> v;
                EnregistrementPartie autre = e;
                autre.fin = *e.fin - 86'400;
                autre.reglages.nbJoueurs = 1;
                autre.reglages.profondeur = 6;
                autre.partie.issue = IssuePartie::AbandonSud;
                v.push_back(entreeDe(autre, QStringLiteral("b")));
                v.push_back(entreeDe(e, QStringLiteral("a")));
                return v;
            };
            reglages.fenetreParties->setDernierePartie(e);
            reglages.show();
            QTimer::singleShot(800, &revue, [&] {
                placer("réglages", reglages);
                capture(QStringLiteral("reglages.png"));
                reglages.boutonParties->click();
                QTimer::singleShot(800, &revue, [&] {
                    placer("parties", *reglages.fenetreParties);
                    capture(QStringLiteral("parties.png"));
                    QApplication::quit();
                });
            });
        });
    });
    const QString refus = revue.ouvrir(e);
    if (!refus.isEmpty()) {
        std::fprintf(stderr, "vitrine_revue : %s\n", qPrintable(refus));
        return 1;
    }
    std::printf("%zu coups, %zu manches\n", revue.revue()->nbCoups(),
                revue.revue()->debutsManches.size());
    return QApplication::exec();
}
