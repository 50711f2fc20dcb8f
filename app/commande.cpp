// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commande.h"

#include "reseau/protocole.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <charconv>
#include <string>

namespace nolvara {
namespace {

// The options, as the parser knows them; Qt's are taken off before, by the application object.
struct Options {
    // Three names for one option: isSet is true whichever of them was given.
    QCommandLineOption aide{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("aide")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption heberger{QStringLiteral("heberger")};
    // The only option that takes a value; without it the parser fails, and refus reports
    // AdresseManquante.
    QCommandLineOption rejoindre{QStringLiteral("rejoindre"), QString(), QStringLiteral("HOTE")};
};

// Parses arguments with the options; false when the parser refuses them.
bool analyser(QCommandLineParser& p, const Options& o, const QStringList& arguments) {
    // -style and -reverse are Qt's way: one dash before a word is that word's option, as two.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.addOptions({o.aide, o.version, o.heberger, o.rejoindre});
    return p.parse(arguments);
}

// The name of an option argument: "--heberger=2" and "-heberger" give "heberger".
QString nomOption(const QString& a) {
    // "-x" gives "x", "--rejoindre=a" gives "rejoindre", "-heberger=2" gives "heberger".
    QString nom = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
    return nom.section(QLatin1Char('='), 0, 0);
}

bool lirePort(const QString& t, std::uint16_t& port) {
    const std::string s = t.toStdString();
    unsigned n = 0;
    // from_chars takes no sign or space: "+80" and " 80" fail, "80x" fails the end check. "0" and
    // "70000" fail the range check; "080" gives 80, and an empty text fails.
    const auto [fin, e] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (e != std::errc{} || fin != s.data() + s.size() || n == 0 || n > 65535) return false;
    port = static_cast<std::uint16_t>(n);
    return true;
}

Commande erreur(Commande::Faute f, QString fautif = {}) {
    Commande c;
    c.sorte = Commande::Sorte::Erreur;
    c.faute = f;
    c.fautif = std::move(fautif);
    return c;
}

// What the parser refused: an unknown option, a value to an option that takes none, or
// --rejoindre without its address, in the order given.
Commande refus(const QCommandLineParser& p, const QStringList& arguments) {
    // Read only after a failed parse; the scan below looks for the first argument among them.
    const QStringList inconnues = p.unknownOptionNames();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Everything after "--" is a free argument, so nothing there can be at fault.
        if (a == QStringLiteral("--")) break;
        // A free argument, or a lone "-", is skipped.
        if (!a.startsWith(QLatin1Char('-')) || a.size() < 2) continue;
        const QString nom = nomOption(a);
        if (inconnues.contains(nom)) return erreur(Commande::Faute::OptionInconnue, a);
        if (nom == QStringLiteral("rejoindre")) {
            // Its address is either after '=' or the next argument, which the scan then skips so
            // that an address starting with '-' is not read as an option.
            if (a.contains(QLatin1Char('=')) || i + 1 < arguments.size()) {
                if (!a.contains(QLatin1Char('='))) ++i; // its address
                continue;
            }
            return erreur(Commande::Faute::AdresseManquante);
        }
        if (a.contains(QLatin1Char('='))) return erreur(Commande::Faute::ArgumentInattendu, a);
    }
    // The scan found nothing: the parser's own message becomes the fautif.
    return erreur(Commande::Faute::ArgumentInattendu, p.errorText());
}

// Only gives the translations a context name; it is never built.
class LigneDeCommande {
    Q_DECLARE_TR_FUNCTIONS(LigneDeCommande)
};

} // namespace

Commande lireCommande(const QStringList& arguments) {
    QCommandLineParser p;
    const Options o;
    // A parse failure never reaches the checks below.
    if (!analyser(p, o, arguments)) return refus(p, arguments);
    Commande c;
    // Help, then version, win over anything else on the line, so "--help --heberger --rejoindre"
    // still prints the help.
    if (p.isSet(o.aide)) {
        c.sorte = Commande::Sorte::Aide;
        return c;
    }
    if (p.isSet(o.version)) {
        c.sorte = Commande::Sorte::Version;
        return c;
    }
    const QStringList libres = p.positionalArguments();
    // Checked before the free arguments, so "--heberger 1 2 --rejoindre h" reports the exclusive
    // options.
    if (p.isSet(o.heberger) && p.isSet(o.rejoindre))
        return erreur(Commande::Faute::OptionsExclusives);
    if (p.isSet(o.heberger)) {
        // The one free argument is the port.
        if (libres.size() > 1) return erreur(Commande::Faute::ArgumentInattendu, libres[1]);
        c.sorte = Commande::Sorte::Heberger;
        // Without a free argument the port stays 0, the default.
        if (!libres.isEmpty() && !lirePort(libres[0], c.port))
            return erreur(Commande::Faute::PortInvalide, libres[0]);
        return c;
    }
    if (p.isSet(o.rejoindre)) {
        if (!libres.isEmpty()) return erreur(Commande::Faute::ArgumentInattendu, libres[0]);
        c.hote = p.value(o.rejoindre);
        // "--rejoindre=" gives an empty value.
        if (c.hote.isEmpty()) return erreur(Commande::Faute::AdresseManquante);
        c.sorte = Commande::Sorte::Rejoindre;
        return c;
    }
    if (libres.size() > 1) return erreur(Commande::Faute::ArgumentInattendu, libres[1]);
    if (!libres.isEmpty()) {
        // An empty argument ("") is refused rather than taken for a file.
        if (libres[0].isEmpty()) return erreur(Commande::Faute::ArgumentInattendu, libres[0]);
        c.fichier = libres[0];
    }
    return c;
}

bool demandeUnTexte(const QStringList& arguments) {
    // Qt's options are unknown here, and their values free arguments: neither matters.
    QCommandLineParser p;
    const Options o;
    // The parse's outcome is not looked at: only whether help or version was seen counts.
    analyser(p, o, arguments);
    return p.isSet(o.aide) || p.isSet(o.version);
}

QString texteAide() {
    const QString port = QString::number(reseau::kPortDefaut);
    // Four paragraphs, each translated on its own with its note for the translators, joined by
    // blank lines; %1 in the second and fourth is the default TCP port.
    return LigneDeCommande::tr(
               "nolvara : jeu de semailles à deux rangées.\n"
               "\n"
               "Usage : nolvara [FICHIER | --heberger [PORT] | --rejoindre HOTE[:PORT] | "
               "--help | --version]\n"
               "\n"
               "Sans argument, la fenêtre des réglages s'ouvre : une partie à deux devant "
               "l'écran,\n"
               "ou contre l'ordinateur.\n",
               "--help: what the program is, its usage") +
           QLatin1Char('\n') +
           LigneDeCommande::tr(
               "  FICHIER                 ouvre la revue de la partie enregistrée dans "
               "FICHIER\n"
               "                          (un fichier .nolvara).\n"
               "  --heberger [PORT]       héberge une partie en réseau sous les réglages "
               "de la\n"
               "                          fenêtre, et attend un adversaire sur PORT (par "
               "défaut %1) ;\n"
               "                          l'hôte joue Joueur 1 (Sud), l'adversaire Joueur "
               "2 (Nord).\n"
               "  --rejoindre HOTE[:PORT] rejoint la partie hébergée par HOTE (un nom ou "
               "une adresse\n"
               "                          IP, une adresse IPv6 entre crochets) sur PORT "
               "(par défaut %1).\n"
               "  --help                  affiche cette aide.\n"
               "  --version               affiche la version du programme.\n",
               "--help: the options, aligned in two columns; %1 is the default port")
               .arg(port) +
           QLatin1Char('\n') +
           LigneDeCommande::tr(
               "Les options de Qt valent aussi : -style NOM, -stylesheet FICHIER, "
               "-platform NOM,\n"
               "-reverse (de droite à gauche), et les autres options de toute application "
               "Qt.\n",
               "--help: the options that every Qt program takes") +
           QLatin1Char('\n') +
           LigneDeCommande::tr(
               "Le réseau : des lignes JSON sur TCP (port %1 par défaut) ; l'hôte annonce "
               "sa partie sur le\n"
               "réseau local par UDP (port %2) tant qu'il attend. Ce qui est échangé : les "
               "versions\n"
               "des programmes, les réglages de la partie, chaque coup avec l'empreinte de "
               "la partie\n"
               "après lui, les demandes d'annulation et leurs réponses, l'abandon, le "
               "départ ; rien\n"
               "d'autre (docs/protocole.md).\n",
               "--help: what goes over the network; %1 the TCP port, %2 the UDP port")
               .arg(port, QString::number(reseau::kPortAnnonce));
}

// Faute::Aucune leaves quoi empty, and the message still comes out with nothing between "nolvara
// :" and ";".
QString texteErreur(const Commande& c) {
    QString quoi;
    switch (c.faute) {
    case Commande::Faute::OptionInconnue:
        quoi = LigneDeCommande::tr("option inconnue « %1 »").arg(c.fautif);
        break;
    case Commande::Faute::PortInvalide:
        quoi = LigneDeCommande::tr("port invalide « %1 » : un nombre de 1 à 65535").arg(c.fautif);
        break;
    case Commande::Faute::AdresseManquante:
        quoi = LigneDeCommande::tr("--rejoindre attend une adresse : HOTE[:PORT]");
        break;
    case Commande::Faute::ArgumentInattendu:
        quoi = LigneDeCommande::tr("argument inattendu « %1 »").arg(c.fautif);
        break;
    case Commande::Faute::OptionsExclusives:
        quoi = LigneDeCommande::tr("--heberger et --rejoindre ne vont pas ensemble");
        break;
    case Commande::Faute::Aucune:
        break;
    }
    // Every fault ends in the same sentence that points to --help, with a newline for the
    // terminal.
    return LigneDeCommande::tr("nolvara : %1 ; voir nolvara --help", "a wrong command line")
               .arg(quoi) +
           QLatin1Char('\n');
}

QString texteVersion() {
    // The version text comes from the network protocol's own version string, so both always agree.
    return QStringLiteral("nolvara %1\n").arg(QString::fromUtf8(reseau::versionProgramme()));
}

} // namespace nolvara
