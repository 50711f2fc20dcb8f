// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/revues.h"

#include "app/ouverture_fichier.h"
#include "memoire/archives.h"
#include "memoire/souvenirs.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/parties.h"
#include "ui/revue.h"
#include "ui/textes.h"

#include <utility>

namespace nolvara {

Revues::Revues(TForm1& reglages, TForm2& plateau, Souvenirs& souvenirs,
               std::function<void(Session)> jouer, std::function<EnregistrementPartie()> courante,
               QObject* parent)
    : QObject(parent), reglages_(reglages), plateau_(plateau), souvenirs_(souvenirs),
      revue_(new FenetreRevue(&reglages)) {
    revue_->reglagesActuels = [this] { return reglages_.reglagesDuMatch(); };
    revue_->enregistrer = ecrireFichierPartie;
    // The values found, kept with the match they came from, so that reopening it is instant.
    connect(revue_, &FenetreRevue::valeursTrouvees, this, [this](const ValeursGardees& v) {
        if (!ouvert_) return;
        ouvert_->analyse = v;
        // A write that fails later is told by the memory, as every other write of it.
        if (!id_.isEmpty())
            if (const auto e = souvenirs_.archives().enregistrerAnalyse(id_, *ouvert_, v))
                reglages_.signaler(messageEcriturePartiesGardees(*e));
        // The match just played is listed from memory, kept or not.
        if (derniere_ && derniere_->coups == ouvert_->coups && derniere_->fin == ouvert_->fin) {
            derniere_->analyse = v;
            reglages_.fenetreParties->setDernierePartie(*derniere_);
        }
    });
    // "Jouer d'ici": the match in progress, if any, is left as a close leaves it.
    connect(revue_, &FenetreRevue::partieAJouer, this,
            [this, jouer = std::move(jouer)](const Session& s) {
                if (plateau_.isVisible()) plateau_.close();
                jouer(s);
            });

    FenetreParties& parties = *reglages_.fenetreParties;
    parties.lister = [this] {
        std::vector<EntreePartie> v;
        for (const PartieGardee& g : souvenirs_.archives().lister())
            v.push_back(
                {g.chemin, g.fin, g.adversaire, g.camp, g.issue, g.manchesSud, g.manchesNord});
        return v;
    };
    parties.lire = [this](const QString& id) {
        FenetreParties::Lecture l;
        Lu<std::optional<EnregistrementPartie>> lu = souvenirs_.archives().lire(id);
        l.enregistrement = std::move(lu.valeur);
        if (lu.probleme) l.erreur = messagePartieGardee(*lu.probleme);
        return l;
    };
    parties.supprimer = [this](const QString& id) {
        return souvenirs_.archives().supprimer(id) ? QString() : texteSuppressionImpossible();
    };
    connect(&parties, &FenetreParties::revoir, this, &Revues::ouvrir);
    connect(&parties, &FenetreParties::fichierChoisi, this, &Revues::ouvrirFichier);
    connect(&reglages_, &TForm1::fichierDepose, this, &Revues::ouvrirFichier);
    connect(&plateau_, &TForm2::revoirDemande, this,
            [this, courante = std::move(courante)] { ouvrir(courante()); });
}

void Revues::ouvrir(const EnregistrementPartie& e, const QString& id) {
    // The values of a match that is not kept stay with the review only.
    ouvert_ = e;
    id_ = souvenirs_.archives().contient(id) ? id : QString();
    revue_->ouvrir(e);
}

void Revues::ouvrirFichier(const QString& chemin) {
    QString erreur;
    const std::optional<EnregistrementPartie> e = lireFichierPartie(chemin, erreur);
    if (!e) return reglages_.signaler(erreur);
    ouvrir(*e);
}

void Revues::finDePartie(const EnregistrementPartie& e) {
    derniere_ = e;
    reglages_.fenetreParties->setDernierePartie(e);
}

} // namespace nolvara
