// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line, as the program reads it once Qt has taken its own options: what each
// command asks, what is refused and why, and which commands need no window.
#include "app/commande.h"

#include <QTest>

// Declaring both enums as metatypes lets QTest::addColumn and QFETCH carry Sorte and Faute in data
// rows, which `lire_data` and `lire` depend on.
Q_DECLARE_METATYPE(nolvara::Commande::Sorte)
Q_DECLARE_METATYPE(nolvara::Commande::Faute)

namespace nolvara {

using Sorte = Commande::Sorte;
using Faute = Commande::Faute;

// Three checks on the command line: `lire` compares every field that lireCommande fills,
// `texteSeulement` asks demandeUnTexte about the raw list before Qt has taken its options, and
// `textes` fixes the exact wording of each refusal, of the help and of the version.
class TestCommande : public QObject {
    Q_OBJECT

private slots:
    // The columns are declared in the order `lire` fetches them, and every row gives all six, so a
    // row also states which fields must stay at their defaults.
    void lire_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Sorte>("sorte");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("hote");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<Faute>("faute");
        QTest::addColumn<QString>("fautif");
        // The program name is prepended because the list is read as the process gives it, name
        // first; for example cas("-h", {"-h"}, Sorte::Aide) becomes the row {"nolvara", "-h"},
        // Aide, port 0, empty host and file, Faute::Aucune and an empty culprit.
        const auto cas = [](const char* nom, QStringList a, Sorte s, int port = 0,
                            QString hote = {}, QString fichier = {}, Faute f = Faute::Aucune,
                            QString fautif = {}) {
            a.prepend(QStringLiteral("nolvara"));
            QTest::newRow(nom) << a << s << port << hote << fichier << f << fautif;
        };
        // A refusal row always expects Sorte::Erreur with port 0 and an empty host and file, so a
        // refused command must carry none of the values it had read before the fault.
        const auto faute = [&](const char* nom, QStringList a, Faute f, QString fautif = {}) {
            cas(nom, std::move(a), Sorte::Erreur, 0, {}, {}, f, std::move(fautif));
        };
        cas("rien", {}, Sorte::Jouer);
        cas("--help", {"--help"}, Sorte::Aide);
        cas("-h", {"-h"}, Sorte::Aide);
        cas("--aide", {"--aide"}, Sorte::Aide);
        cas("-help, à la manière de Qt", {"-help"}, Sorte::Aide);
        // --help wins wherever it stands among valid arguments, and over --version in either
        // order.
        cas("--help après d'autres", {"--heberger", "--help"}, Sorte::Aide);
        cas("--version", {"--version"}, Sorte::Version);
        cas("-version", {"-version"}, Sorte::Version);
        cas("l'aide avant la version", {"--version", "--help"}, Sorte::Aide);
        cas("un fichier", {"partie.nolvara"}, Sorte::Jouer, 0, {}, "partie.nolvara");
        cas("un chemin", {"/tmp/une partie.nolvara"}, Sorte::Jouer, 0, {},
            "/tmp/une partie.nolvara");
        // After "--", an argument beginning with a dash is taken as a file name and not as an
        // option.
        cas("un fichier qui commence par un tiret, après --", {"--", "-partie.nolvara"},
            Sorte::Jouer, 0, {}, "-partie.nolvara");
        cas("--heberger", {"--heberger"}, Sorte::Heberger);
        cas("--heberger PORT", {"--heberger", "5000"}, Sorte::Heberger, 5000);
        // A bare number is the port whether it comes before or after --heberger.
        cas("PORT --heberger", {"5000", "--heberger"}, Sorte::Heberger, 5000);
        // 65535 is accepted; the rows for 0 and 65536 below show that the range is 1 to 65535.
        cas("--heberger 65535", {"--heberger", "65535"}, Sorte::Heberger, 65535);
        cas("--rejoindre", {"--rejoindre", "exemple.org:5000"}, Sorte::Rejoindre, 0,
            "exemple.org:5000");
        // The address is kept as written, brackets and port included; it is not split into host
        // and port.
        cas("--rejoindre=", {"--rejoindre=[::1]:5000"}, Sorte::Rejoindre, 0, "[::1]:5000");

        faute("option inconnue", {"--inconnue"}, Faute::OptionInconnue, "--inconnue");
        faute("option inconnue à un tiret", {"-x"}, Faute::OptionInconnue, "-x");
        faute("option inconnue avec une valeur", {"--taille=3"}, Faute::OptionInconnue,
              "--taille=3");
        // An unknown option is refused even when --help follows it, so every argument is checked
        // before help is chosen.
        faute("option inconnue avant l'aide", {"--inconnue", "--help"}, Faute::OptionInconnue,
              "--inconnue");
        // By this point Qt has already taken the options it knows, so a Qt option that is still
        // present is unknown here.
        faute("une option de Qt que Qt n'a pas prise", {"-style", "fusion"}, Faute::OptionInconnue,
              "-style");
        faute("port nul", {"--heberger", "0"}, Faute::PortInvalide, "0");
        faute("port trop grand", {"--heberger", "65536"}, Faute::PortInvalide, "65536");
        // A leading sign is refused, even though the text names a number inside the range.
        faute("port avec un signe", {"--heberger", "+5"}, Faute::PortInvalide, "+5");
        // The word after --heberger is read as its port, so a file name placed there is refused as
        // a port instead of being opened.
        faute("port qui n'est pas un nombre", {"--heberger", "partie.nolvara"}, Faute::PortInvalide,
              "partie.nolvara");
        // Only one bare value is allowed; the culprit is the first one too many.
        faute("deux ports", {"--heberger", "5000", "5001"}, Faute::ArgumentInattendu, "5001");
        faute("--rejoindre sans adresse", {"--rejoindre"}, Faute::AdresseManquante);
        // An empty value after "=" counts as a missing address, not as an empty host.
        faute("--rejoindre= sans adresse", {"--rejoindre="}, Faute::AdresseManquante);
        faute("--rejoindre et un fichier", {"--rejoindre", "hote", "partie.nolvara"},
              Faute::ArgumentInattendu, "partie.nolvara");
        faute("héberger et rejoindre", {"--heberger", "--rejoindre", "hote"},
              Faute::OptionsExclusives);
        faute("deux fichiers", {"a.nolvara", "b.nolvara"}, Faute::ArgumentInattendu, "b.nolvara");
        // An empty argument is not taken as a file name.
        faute("un fichier sans nom", {""}, Faute::ArgumentInattendu, "");
        // An option that takes no value refuses an attached "=value", and the whole argument is
        // named as the culprit.
        faute("une valeur à une option qui n'en prend pas", {"--heberger=5000"},
              Faute::ArgumentInattendu, "--heberger=5000");
        faute("une valeur à l'aide", {"--help=oui"}, Faute::ArgumentInattendu, "--help=oui");
    }

    void lire() {
        QFETCH(QStringList, arguments);
        QFETCH(Sorte, sorte);
        QFETCH(int, port);
        QFETCH(QString, hote);
        QFETCH(QString, fichier);
        QFETCH(Faute, faute);
        QFETCH(QString, fautif);
        const Commande c = lireCommande(arguments);
        QCOMPARE(c.sorte, sorte);
        QCOMPARE(c.port, port);
        QCOMPARE(c.hote, hote);
        QCOMPARE(c.fichier, fichier);
        QCOMPARE(c.faute, faute);
        QCOMPARE(c.fautif, fautif);
    }

    // Before Qt has taken its options: only --help and --version open no window, wherever they
    // stand among Qt's options and their values.
    void texteSeulement_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("texte");
        QTest::newRow("rien") << QStringList{"nolvara"} << false;
        QTest::newRow("--help") << QStringList{"nolvara", "--help"} << true;
        QTest::newRow("-h") << QStringList{"nolvara", "-h"} << true;
        QTest::newRow("--version") << QStringList{"nolvara", "--version"} << true;
        // Qt options and their values may come before --help; "fusion" here is not taken as a
        // file.
        QTest::newRow("-style fusion --help")
            << QStringList{"nolvara", "-style", "fusion", "--help"} << true;
        QTest::newRow("-platform offscreen -reverse --version")
            << QStringList{"nolvara", "-platform", "offscreen", "-reverse", "--version"} << true;
        QTest::newRow("-style fusion") << QStringList{"nolvara", "-style", "fusion"} << false;
        // A refusal is not text-only by this test: demandeUnTexte answers true only for help and
        // version.
        QTest::newRow("une faute") << QStringList{"nolvara", "--inconnue"} << false;
        QTest::newRow("un fichier") << QStringList{"nolvara", "partie.nolvara"} << false;
        // "--help" placed as the value of --rejoindre is an address, so it asks for no help.
        QTest::newRow("--help comme adresse")
            << QStringList{"nolvara", "--rejoindre", "--help"} << false;
    }

    void texteSeulement() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, texte);
        QCOMPARE(demandeUnTexte(arguments), texte);
    }

    // Each refusal says what is wrong and where to look; the help names every argument.
    void textes() {
        // Only sorte, faute and fautif are set, which is enough for texteErreur; each message
        // names the program, then the fault, then "voir nolvara --help", ending in a newline.
        const auto erreur = [](Faute f, QString fautif = {}) {
            Commande c;
            c.sorte = Sorte::Erreur;
            c.faute = f;
            c.fautif = std::move(fautif);
            return texteErreur(c);
        };
        QCOMPARE(erreur(Faute::OptionInconnue, "--x"),
                 QStringLiteral("nolvara : option inconnue « --x » ; voir nolvara --help\n"));
        QCOMPARE(erreur(Faute::PortInvalide, "0"),
                 QStringLiteral("nolvara : port invalide « 0 » : un nombre de 1 à 65535 ; voir "
                                "nolvara --help\n"));
        QCOMPARE(
            erreur(Faute::AdresseManquante),
            QStringLiteral(
                "nolvara : --rejoindre attend une adresse : HOTE[:PORT] ; voir nolvara --help\n"));
        QCOMPARE(erreur(Faute::ArgumentInattendu, "b"),
                 QStringLiteral("nolvara : argument inattendu « b » ; voir nolvara --help\n"));
        QCOMPARE(erreur(Faute::OptionsExclusives),
                 QStringLiteral("nolvara : --heberger et --rejoindre ne vont pas ensemble ; voir "
                                "nolvara --help\n"));
        // The help text is checked in fragments: the usage line, each argument's column-aligned
        // line, the Qt options it lists, and the defaults it states.
        const QString aide = texteAide();
        for (const char* mot :
             {"Usage : nolvara [FICHIER | --heberger [PORT] | --rejoindre HOTE[:PORT] | --help | "
              "--version]",
              "\n  FICHIER                 ouvre la revue de la partie enregistrée dans FICHIER\n",
              "\n  --heberger [PORT]       héberge", "\n  --rejoindre HOTE[:PORT] rejoint",
              "\n  --help                  affiche cette aide.\n",
              "\n  --version               affiche la version du programme.\n", "-style",
              "-stylesheet", "-platform", "-reverse", "(par défaut 47731)", "UDP (port 47732)"})
            QVERIFY2(aide.contains(QString::fromUtf8(mot)), mot);
        // The expected text joins the program name, the build's NOLVARA_VERSION and a newline at
        // compile time.
        QCOMPARE(texteVersion(), QStringLiteral("nolvara " NOLVARA_VERSION "\n"));
    }
};

} // namespace nolvara

// Only parsing is tested, so a QCoreApplication without a GUI is enough.
QTEST_GUILESS_MAIN(nolvara::TestCommande)
#include "commande_test.moc"
