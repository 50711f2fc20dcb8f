// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A friend for the discovery test: listens for announcements until it hears the host expected,
// joins its match over TCP, then checks that the host, no longer waiting, stops announcing and
// is forgotten.
//   nolvara-ecouteur --adresse A --nom N --partie ID --duree MS
// Ends with 0 when all of that happened within MS milliseconds, 1 otherwise.
#include "reseau/annonce.h"
#include "reseau/connexion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace nolvara;
using namespace nolvara::reseau;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({"adresse", "Adresse attendue de l'hôte.", "adresse"});
    options.addOption({"nom", "Nom attendu.", "nom"});
    options.addOption({"partie", "Partie attendue.", "id"});
    options.addOption({"duree", "Durée en millisecondes.", "ms", "10000"});
    options.process(app);

    EcouteAnnonces ecoute;
    if (!ecoute.ecouter()) {
        std::fprintf(stderr, "écoute impossible : %s\n", qPrintable(ecoute.erreur()));
        return 1;
    }
    Session session{Partie{}}; // the match, once the host has opened it
    Connexion* connexion = nullptr;
    bool enJeu = false;
    QObject::connect(&ecoute, &EcouteAnnonces::hotesChanges, &app, [&] {
        const QList<HoteEntendu>& hotes = ecoute.hotes();
        if (connexion) {
            if (enJeu && hotes.isEmpty()) {
                std::printf("oublié\n");
                app.exit(0);
            }
            return;
        }
        for (const HoteEntendu& h : hotes) {
            std::printf("entendu %s %u %s %s\n", qPrintable(h.adresse.toString()),
                        static_cast<unsigned>(h.port), qPrintable(h.nom), qPrintable(h.partie));
            if (h.adresse != QHostAddress(options.value("adresse")) ||
                h.nom != options.value("nom") || h.partie != options.value("partie"))
                continue;
            connexion = Connexion::rejoindre(h.adresse.toString(), h.port, Dialogue::invite(),
                                             session, &app);
            QObject::connect(connexion, &Connexion::ouverture, &app,
                             [&](const Partie& reglages, const QString&) {
                                 session =
                                     Session(reglages, SorteJoueur::Distant, SorteJoueur::Personne);
                                 connexion->attacher();
                             });
            QObject::connect(connexion, &Connexion::enJeu, &app, [&] {
                std::printf("en jeu\n");
                enJeu = true;
            });
            QObject::connect(connexion, &Connexion::finie, &app, [&](Raison r, bool) {
                std::printf("connexion finie : %s\n", std::string(code(r)).c_str());
                app.exit(1);
            });
            return;
        }
    });
    QTimer::singleShot(options.value("duree").toInt(), &app, [&] {
        std::printf("trop long\n");
        app.exit(1);
    });
    const int r = app.exec();
    std::fflush(stdout);
    return r;
}
