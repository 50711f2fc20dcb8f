// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's standard streams, by read(2) and write(2) on their descriptors: every failure is
// an errno that the caller reports, where iostreams would throw from deep inside or keep a silent
// fail bit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nolvara::moteur {

// What LecteurLignes::suivante found.
enum class Lu {
    Ligne,      // a line, without its newline
    TropLongue, // a line longer than the reader keeps: read to its end, kept only in part
    Fin,        // the end of the input, nothing after the last newline
    Erreur,     // read failed: erreur() says why
};

// The lines of one descriptor. The last line may lack its newline; a line of only a newline is an
// empty line.
class LecteurLignes {
public:
    LecteurLignes(int fd, std::size_t ligneMax);

    // The next line into ligne, at most ligneMax bytes of it.
    Lu suivante(std::string& ligne);

    // The errno of the read that failed.
    int erreur() const { return erreur_; }

private:
    // Refills the buffer; false at the end of the input or on a failure.
    bool remplir();

    int fd_;
    std::size_t ligneMax_;
    std::vector<char> tampon_;
    std::size_t debut_ = 0, fin_ = 0;
    bool epuise_ = false;
    int erreur_ = 0;
};

// Writes all of texte to fd, waiting when the descriptor is non-blocking and full; 0 once written,
// else the errno of the write that failed.
int ecrireTout(int fd, std::string_view texte);

} // namespace nolvara::moteur
