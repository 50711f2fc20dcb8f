// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, read once the application object has taken Qt's own options
// (-style, -stylesheet, -platform, -reverse...): nothing to play at this screen; FICHIER, a
// match's record to review; --heberger [PORT] to host a match over the network; --rejoindre
// HOTE[:PORT] to join one; --help (also -h and --aide) and --version. A single dash works as two:
// -help, -version.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace nolvara {

struct Commande {
    enum class Sorte { Jouer, Aide, Version, Heberger, Rejoindre, Erreur };
    // What is wrong with an Erreur.
    enum class Faute {
        Aucune,
        OptionInconnue,    // fautif: the option as given
        PortInvalide,      // fautif: the port as given
        AdresseManquante,  // --rejoindre without its address
        ArgumentInattendu, // fautif: one argument too many, or a value to an option that takes none
        OptionsExclusives, // --heberger and --rejoindre together
    };
    Sorte sorte = Sorte::Jouer;
    std::uint16_t port = 0; // Heberger: 0 for the default
    QString hote;           // Rejoindre: as given, a name or an address, with :port or not
    QString fichier;        // Jouer: the record to review, as given; empty when none
    Faute faute = Faute::Aucune;
    QString fautif;
};

// The command that arguments give, arguments[0] being the program's name.
Commande lireCommande(const QStringList& arguments);

// Whether the arguments as the program was given them, Qt's own options still among them, ask
// for --help or --version: the program then opens no window, and needs no display.
bool demandeUnTexte(const QStringList& arguments);

// What --help prints, and a wrong command line's message ("nolvara : port invalide « 0 » : un
// nombre de 1 à 65535 ; voir nolvara --help"), in the language of the translators installed.
QString texteAide();
QString texteErreur(const Commande& c);
// What --version prints: "nolvara 1.0.0".
QString texteVersion();

} // namespace nolvara
