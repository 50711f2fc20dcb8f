// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Nolvara: the settings window opens; its OK plays a match in the board window.
#include "app/commande.h"
#include "app/fenetres.h"
#include "app/instance.h"
#include "app/langue.h"
#include "app/ouverture_fichier.h"
#include "app/programme.h"
#include "app/signaux.h"
#include "cpu/choix.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/reseau.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

namespace {

// Writes texte whole to f; false when it could not.
bool ecrire(std::FILE* f, const QString& texte) {
    const QByteArray octets = texte.toUtf8();
    return std::fwrite(octets.constData(), 1, static_cast<std::size_t>(octets.size()), f) ==
               static_cast<std::size_t>(octets.size()) &&
           std::fflush(f) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace nolvara;
    // The computer's choices differ from run to run from the first match on.
    std::mt19937 generateur = generateurDeLHorloge();
    // --help and --version open no window: they need no display, wherever they are asked.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const bool texteSeulement = demandeUnTexte(arguments);
    if (texteSeulement) qputenv("QT_QPA_PLATFORM", "minimal");
    // The application object takes Qt's own options (-style, -platform, -reverse...) first.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nolvara"));
    const Commande commande = lireCommande(QApplication::arguments());
    if (commande.sorte == Commande::Sorte::Version) return ecrire(stdout, texteVersion()) ? 0 : 1;
    if (commande.sorte == Commande::Sorte::Aide || commande.sorte == Commande::Sorte::Erreur ||
        texteSeulement) {
        // In the language the settings window will show.
        QTranslator traduction;
        if (traduction.load(QStringLiteral(":/traductions/nolvara_") +
                            langueRetenue(Depot::standard().cheminPreferences())))
            QCoreApplication::installTranslator(&traduction);
        if (commande.sorte == Commande::Sorte::Erreur) {
            ecrire(stderr, texteErreur(commande));
            return 2;
        }
        // Also where what looked like --help was the value of one of Qt's options.
        return ecrire(stdout, texteAide()) ? 0 : 1;
    }
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nolvara.Nolvara"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.nolvara.Nolvara")));
    // From here on, SIGTERM and SIGHUP wait for the event loop, which closes the windows.
    Signaux signaux;

    // One program per set of files, settled before any of them is read. A match's file named
    // here is the running program's to open, from where this one was started.
    const QString fichier =
        commande.fichier.isEmpty() ? QString() : QFileInfo(commande.fichier).absoluteFilePath();
    const Depot depot = Depot::standard();
    Instance instance(QFileInfo(depot.cheminPreferences()).absolutePath(), depot.dossierDonnees());
    const Instance::Issue issue = instance.demarrer(fichier);
    if (!instance.avertissement().isEmpty())
        std::fprintf(stderr, "nolvara : %s\n", qPrintable(instance.avertissement()));
    if (issue == Instance::Issue::Appelee) return 0;
    if (issue == Instance::Issue::Muette) return 1;

    // Reads what it remembers only if the player asked it to.
    Programme programme(std::move(generateur), depot);
    QObject::connect(&instance, &Instance::appelee, programme.Form1, &mettreAuPremierPlan);
    QObject::connect(&signaux, &Signaux::finDemandee, programme.Form1, [&programme] {
        // The friend over the network is told this side leaves, its line on its
        // way, before the program ends.
        fermerCommeUnePersonne(*programme.Form1, programme.Form2, [&programme] {
            programme.distant.apresDepart([] { QCoreApplication::exit(0); });
        });
    });
    // A match's file to review: one that is not a record that reads is said over the settings
    // window, and nothing else happens.
    const auto ouvrir = [&programme](const QString& chemin) {
        programme.revues->ouvrirFichier(chemin);
    };
    QObject::connect(&instance, &Instance::fichierDemande, programme.Form1,
                     [ouvrir](const QString& chemin) {
                         std::fprintf(stderr, "nolvara : un autre lancement demande d'ouvrir %s\n",
                                      qPrintable(chemin));
                         ouvrir(chemin);
                     });
    programme.demarrer();
    if (!fichier.isEmpty()) ouvrir(fichier);
    // The command line does what the dialog "Jouer en réseau" does, the dialog open.
    // A match left by an earlier run is offered first: resumed, it is what runs.
    if (commande.sorte == Commande::Sorte::Heberger) {
        programme.apresLOffre([&programme, port = commande.port] {
            programme.ouvrirReseau();
            programme.heberger(port ? port : reseau::kPortDefaut);
        });
    } else if (commande.sorte == Commande::Sorte::Rejoindre) {
        programme.apresLOffre([&programme, hote = commande.hote] {
            programme.ouvrirReseau();
            programme.fenetreReseau->rejoindreA(hote);
        });
    }
    return QApplication::exec();
}
