// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/ecritures.h"

#include "memoire/fichiers.h"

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
        signaler(chemin, ecrireAtomique(chemin, texte));
    });
}

void Ecritures::supprimer(const QString& chemin) {
    (void)QtConcurrent::run(&fil_, [this, chemin] { signaler(chemin, supprimerFichier(chemin)); });
}

void Ecritures::faire(const QString& chemin, std::function<std::optional<Erreur>()> travail) {
    (void)QtConcurrent::run(
        &fil_, [this, chemin, travail = std::move(travail)] { signaler(chemin, travail()); });
}

void Ecritures::attendre() {
    fil_.waitForDone();
}

// From the writing thread to the owner's, queued: in the order of the writes.
void Ecritures::signaler(const QString& chemin, const std::optional<Erreur>& erreur) {
    QMetaObject::invokeMethod(
        this,
        [this, chemin, erreur] {
            if (erreur)
                emit echec(chemin, *erreur);
            else
                emit reussite(chemin);
        },
        Qt::QueuedConnection);
}

} // namespace nolvara
