// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The writes of the files kept between runs, one after the other on a thread of their own: a
// write waits on the disk (QSaveFile flushes it), and must not hold the windows back. They run
// in the order asked, removals included, so that a late write never brings back a file removed
// after it.
#pragma once

#include "memoire/erreur.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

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
    // Returns once every write asked so far is done.
    void attendre();

signals:
    // A write failed, or succeeded; on the thread that owns this object.
    void echec(const QString& chemin, const nolvara::Erreur& erreur);
    void reussite(const QString& chemin);

private:
    QThreadPool fil_;
};

} // namespace nolvara
