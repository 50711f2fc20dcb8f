// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/ecritures.h"

#include "memoire/depot.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace nolvara {

Ecritures::Ecritures() {
    // One thread: the writes keep their order.
    fil_.setMaxThreadCount(1);
    fil_.setExpiryTimeout(-1);
}

Ecritures::~Ecritures() {
    attendre();
}

void Ecritures::ecrire(const QString& chemin, std::string texte) {
    (void)QtConcurrent::run(&fil_, [this, chemin, texte = std::move(texte)] {
        const std::optional<Erreur> e = ecrireAtomique(chemin, texte);
        QMetaObject::invokeMethod(
            this,
            [this, chemin, e] {
                if (e)
                    emit echec(chemin, *e);
                else
                    emit reussite(chemin);
            },
            Qt::QueuedConnection);
    });
}

void Ecritures::supprimer(const QString& chemin) {
    (void)QtConcurrent::run(&fil_, [chemin] { QFile::remove(chemin); });
}

void Ecritures::attendre() {
    fil_.waitForDone();
}

} // namespace nolvara
