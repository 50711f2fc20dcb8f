// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// nolvara-moteur: one JSON request per line on standard input, one JSON answer per line on
// standard output, each written as soon as its line is read. An input that cannot be read or an
// output that cannot be written ends it at once, with a message: a reader that has gone away must
// not leave it computing answers nobody reads. SIGPIPE keeps the disposition it was started with,
// so that behind a plain `| head` it ends by the signal as any filter does.
#include "moteur/flux.h"
#include "moteur/requetes.h"

#include <clocale>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using namespace nolvara::moteur;

// The exit status when a standard stream fails.
constexpr int kEchecFlux = 3;

void dire(const std::string& message) {
    ecrireTout(STDERR_FILENO, "nolvara-moteur : " + message + "\n"); // nowhere left to report
}

int echecFlux(const char* quoi, int erreur) {
    dire(std::string(quoi) + " : " + std::strerror(erreur));
    return kEchecFlux;
}

constexpr const char* kSortieEchoue = "la sortie standard ne peut pas être écrite";

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_MESSAGES, ""); // the reason of a failure, in the user's language
    if (argc > 1) {
        const std::string_view arg = argv[1];
        if (argc == 2 && (arg == "--help" || arg == "-h" || arg == "--aide")) {
            if (const int e = ecrireTout(STDOUT_FILENO, aide())) return echecFlux(kSortieEchoue, e);
            return 0;
        }
        dire("argument inattendu « " + std::string(arg) + " » ; voir nolvara-moteur --help");
        return 2;
    }

    LecteurLignes entree(STDIN_FILENO, kLigneMax);
    std::string ligne;
    bool echec = false;
    for (;;) {
        // Past kLigneMax the rest of a line is read but not kept.
        const Lu lu = entree.suivante(ligne);
        if (lu == Lu::Fin) break;
        if (lu == Lu::Erreur)
            return echecFlux("l'entrée standard ne peut pas être lue", entree.erreur());
        Reponse r = lu == Lu::TropLongue ? ligneTropLongue() : traiter(ligne);
        r.ligne.push_back('\n');
        if (const int e = ecrireTout(STDOUT_FILENO, r.ligne)) return echecFlux(kSortieEchoue, e);
        echec = echec || !r.ok;
    }
    return echec ? 1 : 0;
}
