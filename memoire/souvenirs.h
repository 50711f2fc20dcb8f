// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program remembers between runs, when the player asks it to ("Se souvenir"): the
// settings, the match in progress, the statistics and the matches that ended. It reads them when
// the player's choice says so, keeps the match whenever it waits for a person and when its board
// closes, counts a match that has ended and keeps its record among the last ones, and says which
// file could not be read or written and why; the windows word and show it. Unticked, it reads and
// writes nothing.
#pragma once

#include "memoire/archives.h"
#include "memoire/depot.h"
#include "memoire/ecritures.h"

#include <QObject>

#include <array>
#include <optional>

namespace nolvara {

class Session;

// The files kept; PartiesGardees, any of the matches that ended (memoire/archives.h).
enum class Fichier : std::uint8_t { Preferences, Partie, Statistiques, PartiesGardees };

class Souvenirs : public QObject {
    Q_OBJECT
public:
    explicit Souvenirs(Depot depot, QObject* parent = nullptr);
    ~Souvenirs() override;

    // At start: the settings, the defaults when there are none; when they say to remember, the
    // statistics and the match left by an earlier run are read too.
    Preferences demarrer();
    bool actif() const { return actif_; }
    // The box ticked: the settings are written, and the statistics and a match left by an
    // earlier run read, before anything is counted or saved. Unticked: the settings file, which
    // tells the next run to remember, is deleted; the match and the statistics stay.
    void activer(bool oui, const Preferences& p);

    const Statistiques& statistiques() const { return stats_; }
    // A match left by an earlier run, read and not yet answered for.
    const std::optional<PartieRestauree>& aReprendre() const { return aReprendre_; }
    // The player's answer to it: taken, or declined, which deletes it.
    void repondre(bool reprendre);

    void ecrirePreferences(const Preferences& p);
    // The match's next player is asked: it is kept as it stands, with, over the network, what
    // resuming it needs (lien).
    void garder(const Session& s, const std::optional<LienReseau>& lien = {});
    // Its board has closed: a match that ended, by the rules or conceded, is counted, no longer
    // kept to resume, and kept among the matches that ended (with lien over the network); another
    // is kept as it was shown.
    void finDePartie(const Session& s, const std::optional<LienReseau>& lien = {});
    void remettreStatistiques();
    // Returns once every write asked so far is done.
    void attendre() { ecritures_.attendre(); }
    const Depot& depot() const { return depot_; }
    // The matches that ended, active while the player asks to remember; its writes' failures are
    // told by echec (Fichier::PartiesGardees).
    Archives& archives() { return archives_; }
    const Archives& archives() const { return archives_; }

signals:
    // A file that could not be read, set aside.
    void illisible(nolvara::Fichier f, const nolvara::Probleme& p);
    // A write that failed: said when it first fails for that file and reason, and again when it
    // fails anew after a success.
    void echec(nolvara::Fichier f, const nolvara::Erreur& e);

private:
    void lire();
    void ecrire(Fichier f, const QString& chemin, const Resultat<std::string>& texte);
    void echoue(Fichier f, const Erreur& e);
    Fichier fichierDe(const QString& chemin) const;

    void rendreActif(bool oui);

    Depot depot_;
    Ecritures ecritures_;
    Archives archives_;
    bool actif_ = false;
    Statistiques stats_;
    std::optional<PartieRestauree> aReprendre_;
    std::array<std::optional<Erreur>, 4> echecs_; // the last failure said, by file
};

} // namespace nolvara
