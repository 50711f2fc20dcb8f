// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The matches kept once they have ended, when the player asks the program to remember ("Se
// souvenir"): a record file each (memoire/enregistrement.h) in $XDG_DATA_HOME/nolvara/parties,
// named by when the match ended, UTC, and a mark of its text: 20261217-221306-3fa2.nolvara. The
// last 200 are kept, the oldest going first to make room; a file of another name in the folder
// is listed and read but never removed to make room. Writes and removals go through the
// program's one queue of writes (Ecritures), in the order asked, each whole or not at all: on a
// full disk the old files stay as they were and the new one is not written, which the queue
// tells. A file that cannot be read is left out of the list without a word, and set aside only
// when it is opened.
#pragma once

#include "memoire/depot.h"
#include "memoire/ecritures.h"
#include "memoire/enregistrement.h"
#include "memoire/statistiques.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace nolvara {

inline constexpr std::size_t kPartiesGardeesMax = 200;

// A kept match, as a list of them shows it.
struct PartieGardee {
    QString chemin;
    std::int64_t fin = 0;  // when it ended, seconds since 1970 UTC: the record's, else the file's
    Adversaire adversaire; // as the statistics name it, its matches' length included
    bool camp = true;      // the side whose result the statistics count: the person's, or Sud's
    IssuePartie issue = IssuePartie::Continue; // how it ended
    std::int32_t manchesSud = 0, manchesNord = 0;
    std::int32_t manches = 0; // rounds played, the one in which a side conceded included
    std::size_t coups = 0;
    std::optional<int> profondeurAnalyse; // the depth of a review's values kept with it
};

class Archives {
public:
    // The folder is depot's (dossierParties); its clock dates the files set aside and the matches
    // kept without an end's time. Inactive until activer(true): nothing is then listed, written
    // or removed.
    Archives(Depot depot, Ecritures& ecritures, std::size_t max = kPartiesGardeesMax);

    const QString& dossier() const { return dossier_; }
    void activer(bool oui) { actif_ = oui; }
    bool actif() const { return actif_; }
    // Whether chemin is a kept match's file: a ".nolvara" file right in the folder.
    bool contient(const QString& chemin) const;

    // The kept matches that read, newest first. Reads every file and plays its moves again: a
    // window may run it on a thread of its own (lister and lire change nothing of this object;
    // the other calls belong to the thread that owns it).
    std::vector<PartieGardee> lister() const;
    // One kept match; none when there is no file. One that cannot be read is set aside, and the
    // caller is told why and where.
    Lu<std::optional<EnregistrementPartie>> lire(const QString& chemin) const;

    // Keeps the match e: its text made here (refused: the reason, nothing written), then written
    // and the oldest removed beyond the last max, after the writes asked before.
    std::optional<Erreur> ajouter(const EnregistrementPartie& e);
    // Writes the values a review found back into the kept match at chemin, read from it as e:
    // they replace those kept before, at any depth. Nothing is done for a file that is not a kept
    // match's, nor when the file was removed before its turn came.
    std::optional<Erreur> enregistrerAnalyse(const QString& chemin, EnregistrementPartie e,
                                             const ValeursGardees& valeurs);
    // Removes the kept match at chemin, after the writes asked before; false, nothing done, when it
    // is not a kept match's file.
    bool supprimer(const QString& chemin);

    // The name a match that ended at fin gets, with its text: "20261217-221306-3fa2.nolvara".
    static QString nomDe(std::int64_t fin, std::string_view texte);
    // Writes texte at chemin in dossier, whole or not at all, then removes the oldest of the
    // files named as nomDe names them beyond the last max, never chemin: a failed write removes
    // nothing. The first failure.
    static std::optional<Erreur> ecrireEtElaguer(const QString& dossier, const QString& chemin,
                                                 std::string_view texte, std::size_t max);

private:
    Depot depot_;
    QString dossier_;
    Ecritures& ecritures_;
    std::size_t max_;
    bool actif_ = false;
};

} // namespace nolvara
