// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// nolvara-moteur: one JSON request per line on standard input, one JSON answer per line on
// standard output, each written and flushed as soon as its line is read.
#include "tools/moteur/requetes.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    using namespace nolvara::moteur;
    if (argc > 1) {
        const std::string_view arg = argv[1];
        if (argc == 2 && (arg == "--help" || arg == "-h" || arg == "--aide")) {
            std::cout << aide();
            return 0;
        }
        std::cerr << "nolvara-moteur : argument inattendu « " << arg
                  << " » ; voir nolvara-moteur --help\n";
        return 2;
    }

    std::ios::sync_with_stdio(false);
    std::streambuf* entree = std::cin.rdbuf();
    std::string ligne;
    bool echec = false;
    for (bool fin = false; !fin;) {
        // One line, without its newline; past kLigneMax the rest of it is read but not kept.
        ligne.clear();
        bool tropLongue = false, lu = false;
        for (;;) {
            const int c = entree->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                fin = true;
                break;
            }
            lu = true;
            if (c == '\n') break;
            if (ligne.size() < kLigneMax)
                ligne.push_back(static_cast<char>(c));
            else
                tropLongue = true;
        }
        if (!lu) break; // nothing after the last newline
        const Reponse r = tropLongue ? ligneTropLongue() : traiter(ligne);
        std::cout << r.ligne << '\n' << std::flush;
        echec = echec || !r.ok;
    }
    return echec || !std::cout ? 1 : 0;
}
