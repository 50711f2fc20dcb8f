// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Nolvara: the settings window opens; its OK plays a match in the board window.
#include "app/commande.h"
#include "app/fenetres.h"
#include "app/instance.h"
#include "app/programme.h"
#include "app/signaux.h"
#include "cpu/choix.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/reseau.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char* argv[]) {
    using namespace nolvara;
    // The command line first: --help and a wrong argument need no window.
    const Commande commande = lireCommande(std::vector<std::string_view>(argv + 1, argv + argc));
    if (commande.sorte == Commande::Sorte::Aide) {
        std::fputs(texteAide().c_str(), stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (commande.sorte == Commande::Sorte::Erreur) {
        std::fprintf(stderr, "nolvara : %s ; voir nolvara --help\n", commande.erreur.c_str());
        return 2;
    }
    // The computer's choices differ from run to run from the first match on.
    std::mt19937 generateur = generateurDeLHorloge();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nolvara"));
    // Lets the desktop match the windows with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nolvara.Nolvara"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.nolvara.Nolvara")));
    // From here on, SIGTERM and SIGHUP wait for the event loop, which closes the windows.
    Signaux signaux;

    // One program per set of files, settled before any of them is read.
    const Depot depot = Depot::standard();
    Instance instance(QFileInfo(depot.cheminPreferences()).absolutePath(), depot.dossierDonnees());
    const Instance::Issue issue = instance.demarrer();
    if (!instance.avertissement().isEmpty())
        std::fprintf(stderr, "nolvara : %s\n", qPrintable(instance.avertissement()));
    if (issue == Instance::Issue::Appelee) return 0;
    if (issue == Instance::Issue::Muette) return 1;

    // Reads what it remembers only if the player asked it to.
    Programme programme(std::move(generateur), depot);
    QObject::connect(&instance, &Instance::appelee, programme.Form1, &mettreAuPremierPlan);
    QObject::connect(&signaux, &Signaux::finDemandee, programme.Form1,
                     [&programme] { fermerCommeUnePersonne(*programme.Form1, programme.Form2); });
    programme.demarrer();
    // The command line does what the dialog "Jouer en réseau" does, the dialog open.
    if (commande.sorte == Commande::Sorte::Heberger) {
        programme.ouvrirReseau();
        programme.heberger(commande.port ? commande.port : reseau::kPortDefaut);
    } else if (commande.sorte == Commande::Sorte::Rejoindre) {
        programme.ouvrirReseau();
        programme.fenetreReseau->rejoindreA(QString::fromStdString(commande.hote));
    }
    return QApplication::exec();
}
