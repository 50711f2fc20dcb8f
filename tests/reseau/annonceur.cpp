// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A host for the discovery test: waits for a friend on a port the system picks, announces the
// match on the local network while it waits, and ends after a while.
//   nolvara-annonceur --nom NOM --duree MS
// Prints "partie <id> port <port>" once it listens.
#include "reseau/hote.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace nolvara;
using namespace nolvara::reseau;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({"nom", "Nom annoncé.", "nom", "annonceur"});
    options.addOption({"duree", "Durée en millisecondes.", "ms", "10000"});
    options.process(app);

    Partie reglages;
    reglages.nbJoueurs = 2;
    Session session(reglages, SorteJoueur::Personne, SorteJoueur::Distant);
    Hote hote(session);
    const std::string partie = nouvelIdentifiant();
    if (!hote.attendre(partie, true, 0)) {
        std::fprintf(stderr, "écoute impossible : %s\n", qPrintable(hote.erreur()));
        return 1;
    }
    hote.annoncer(options.value("nom"));
    std::printf("partie %s port %u\n", partie.c_str(), static_cast<unsigned>(hote.port()));
    std::fflush(stdout);
    QTimer::singleShot(options.value("duree").toInt(), &app, &QCoreApplication::quit);
    return app.exec();
}
