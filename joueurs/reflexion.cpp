// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "joueurs/reflexion.h"

#include "cpu/choix.h"

#include <QtConcurrent/QtConcurrentRun>

namespace nolvara {

Reflexion::Reflexion(std::mt19937 generateur, QObject* parent)
    : QObject(parent), generateur_(std::move(generateur)) {
    // One thread, kept: the search's table stays allocated from one search to the next.
    fil_.setMaxThreadCount(1);
    fil_.setExpiryTimeout(-1);
}

Reflexion::~Reflexion() {
    abandonner();
    fil_.waitForDone();
}

// Runs travail(arret) on the search's thread, then reponse(result) on this object's, unless the
// search was dropped meanwhile.
template <class Travail, class Reponse> void Reflexion::lancer(Travail travail, Reponse reponse) {
    abandonner();
    auto arret = std::make_shared<Arret>(false);
    arret_ = arret;
    const std::uint64_t n = attendue_ = ++numero_;
    (void)QtConcurrent::run(&fil_, [this, arret, n, avant = avantRecherche,
                                    travail = std::move(travail),
                                    reponse = std::move(reponse)]() mutable {
        if (avant) avant();
        auto resultat = travail(arret.get());
        if (arret->load()) return;
        // Queued to this object: dropped with it if it is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, n, resultat = std::move(resultat), reponse = std::move(reponse)]() mutable {
                if (n != attendue_) return;
                attendue_ = 0;
                arret_.reset();
                reponse(std::move(resultat));
            },
            Qt::QueuedConnection);
    });
}

void Reflexion::choisir(const Partie& p) {
    // The search draws from a copy, which becomes the generator once its answer is taken: a
    // dropped search draws nothing.
    lancer(
        [p, g = generateur_](const Arret* arret) mutable {
            const std::uint8_t colonne = jouerCPU(p, g, arret);
            return std::make_pair(colonne, g);
        },
        [this](std::pair<std::uint8_t, std::mt19937> r) {
            generateur_ = r.second;
            emit coupChoisi(r.first);
        });
}

void Reflexion::conseiller(const Partie& p, int profondeur) {
    lancer(
        [p, profondeur](const Arret* arret) {
            return nolvara::conseiller(p.TableauFosses, p.joueur, p.TableauJeu, profondeur, arret);
        },
        [this](Conseil c) { emit conseilPret(c); });
}

void Reflexion::abandonner() {
    if (arret_) arret_->store(true);
    arret_.reset();
    attendue_ = 0;
}

} // namespace nolvara
