// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The writes of the files kept between runs, one after the other on a thread of their own: a
// write waits on the disk (it is synced), and must not hold the windows back. They run in the
// order asked, removals included, so that a late write never brings back a file removed after
// it. Each one's outcome is told, per file: a failure with its reason, and a success, so that
// whoever tells the player can say when a file that failed is written again.
#pragma once

#include "memoire/erreur.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>
#include <string>

namespace nolvara {

class Ecritures : public QObject {
    Q_OBJECT
public:
    Ecritures();
    ~Ecritures() override;

    // Replaces the file at chemin with texte, whole (ecrireAtomique), after the writes asked
    // before.
    void ecrire(const QString& chemin, std::string texte);
    // Removes the file at chemin, after the writes asked before.
    void supprimer(const QString& chemin);
    // Runs travail, a write of the file at chemin with what goes with it, after the writes asked
    // before; its outcome is told for chemin as a write's.
    void faire(const QString& chemin, std::function<std::optional<Erreur>()> travail);
    // Returns once every write asked so far is done. The signals of those writes are then
    // posted, not yet delivered.
    void attendre();

signals:
    // On the thread that owns this object, in the order of the writes.
    // A write or a removal failed: the file, and why (EcritureImpossible, its detail the file
    // and the system's reason).
    void echec(const QString& chemin, const nolvara::Erreur& erreur);
    // A write or a removal succeeded: the file is as asked.
    void reussite(const QString& chemin);

private:
    void signaler(const QString& chemin, const std::optional<Erreur>& erreur);

    QThreadPool fil_;
};

} // namespace nolvara
