// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program keeps what it remembers between runs, when the player asks it to ("Se
// souvenir" in the settings window): the settings, the match in progress and the statistics.
// Nothing is read or written but on a call; every write replaces its file whole and checked to
// the end (ecrireAtomique), so that a full disk, a crash or a kill in the middle leaves the
// previous file as it was. A file that cannot be read is renamed aside in its folder, never
// deleted, and the caller is told why and where.
//
//   $XDG_CONFIG_HOME/nolvara/nolvara.conf       the settings and the choice to remember
//   $XDG_DATA_HOME/nolvara/partie.json          the match in progress (memoire/sauvegarde.h)
//   $XDG_DATA_HOME/nolvara/statistiques.json    the statistics (memoire/statistiques.h)
//   $XDG_DATA_HOME/nolvara/parties/*.nolvara     the matches that ended (memoire/archives.h)
#pragma once

#include "memoire/fichiers.h"
#include "memoire/preferences.h"
#include "memoire/sauvegarde.h"
#include "memoire/statistiques.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <span>

namespace nolvara {

// A file that could not be read: why, and where it now lies (empty when it could not be moved
// aside and is still at its place).
struct Probleme {
    Erreur erreur;
    QString miseDeCote;
};

// What a read gives: the value, and what went wrong when the file was there but could not be
// read (the value is then what an absent file gives).
template <class T> struct Lu {
    T valeur;
    std::optional<Probleme> probleme;
};

class Depot {
public:
    // The standard places (memoire/dossiers.h), taken when called.
    static Depot standard();
    // Places of one's own: the folder of the data files and the settings file.
    Depot(QString dossierDonnees, QString fichierPreferences);

    const QString& dossierDonnees() const { return donnees_; }
    QString cheminPartie() const;
    QString cheminStatistiques() const;
    // The folder of the matches kept once ended (memoire/archives.h).
    QString dossierParties() const;
    const QString& cheminPreferences() const { return preferences_; }

    // The settings. An absent file gives the defaults, the choice to remember off. A file that is
    // not a settings file is put aside, the defaults in use; a key unknown or a value out of its
    // range is a damaged file too: it is put aside and the valid values are kept.
    Lu<Preferences> lirePreferences() const;
    std::optional<Erreur> ecrirePreferences(const Preferences& p) const;
    // Forgets the settings file, which holds the choice to remember: the next run reads nothing.
    // False when a file there could not be removed.
    bool oublierPreferences() const;

    // The match in progress; none when there is no file. A match that has ended is not worth
    // resuming: its file is unreadable (Terminee), as the writer never writes one.
    Lu<std::optional<PartieRestauree>> lirePartie() const;
    std::optional<Erreur> ecrirePartie(const Partie& reglages,
                                       std::span<const CoupEnregistre> coups,
                                       const Partie& actuelle) const;
    // The player declined to resume it, or it ended. False when a file there could not be
    // removed.
    bool supprimerPartie() const;

    // The statistics; an absent file gives none counted.
    Lu<Statistiques> lireStatistiques() const;
    std::optional<Erreur> ecrireStatistiques(const Statistiques& s) const;
    // Statistics reset: the file is removed. False when it could not be.
    bool supprimerStatistiques() const;

    // The time stamped on the name of a file put aside, and on a match kept when it ends: the
    // local time by default.
    void setHorloge(std::function<QDateTime()> horloge) { horloge_ = std::move(horloge); }
    QDateTime maintenant() const { return horloge_(); }

private:
    std::optional<Probleme> mettreDeCote(const QString& chemin, Erreur erreur) const;

    QString donnees_;
    QString preferences_;
    std::function<QDateTime()> horloge_;
};

} // namespace nolvara
