// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the review of a match opens from, joined to the review window: the board ("Revoir", the
// match so far), the list of kept matches ("Parties…"), a file (given on the command line, handed
// over by a second start, dropped on the settings window, or chosen). The values a review finds
// go back into the kept match they came from; "Jouer d'ici" plays on from there.
#pragma once

#include "memoire/enregistrement.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace nolvara {

class FenetreParties;
class FenetreRevue;
class Souvenirs;
class TForm1;
class TForm2;

class Revues : public QObject {
    Q_OBJECT
public:
    // jouer: plays a match on the board; courante: the record of the match being played.
    Revues(TForm1& reglages, TForm2& plateau, Souvenirs& souvenirs,
           std::function<void(Session)> jouer, std::function<EnregistrementPartie()> courante,
           QObject* parent = nullptr);

    // The review of e; id names the kept match it was read from, empty for any other.
    void ouvrir(const EnregistrementPartie& e, const QString& id = {});
    // The review of the record in the file chemin; what is wrong with it is said.
    void ouvrirFichier(const QString& chemin);
    // A match has ended: the first line of the list of kept matches, kept or not.
    void finDePartie(const EnregistrementPartie& e);

    FenetreRevue* revue() const { return revue_; }

private:
    TForm1& reglages_;
    TForm2& plateau_;
    Souvenirs& souvenirs_;
    FenetreRevue* revue_;
    std::optional<EnregistrementPartie> ouvert_;   // the record being reviewed
    QString id_;                                   // the kept match it came from
    std::optional<EnregistrementPartie> derniere_; // the match just played
};

} // namespace nolvara
