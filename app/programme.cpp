// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/programme.h"

#include "cpu/choix.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/statistiques.h"
#include "ui/textes.h"
#include "ui/vitesse.h"

#include <QComboBox>
#include <QCoreApplication>

namespace nolvara {

Programme::Programme(std::mt19937 generateur, Depot depot)
    : reflexion(std::move(generateur)), souvenirs(std::move(depot)),
      form1_(std::make_unique<TForm1>()) {
    Form1 = form1_.get();
    Form2 = new TForm2(arbitre, Form1);
    connect(Form1, &TForm1::ok, this, [this](const Partie& reglages) {
        souvenirs.ecrirePreferences(Form1->preferences());
        nouvellePartie(reglages);
    });
    connect(Form1, &TForm1::preferencesChangees, this,
            [this] { souvenirs.ecrirePreferences(Form1->preferences()); });
    connect(Form1, &TForm1::souvenirChange, this, [this](bool oui) {
        souvenirs.activer(oui, Form1->preferences());
        proposerReprise();
    });
    connect(Form1, &TForm1::statistiquesDemandees, this, [this] {
        Form1->fenetreStatistiques->montrer(souvenirs.statistiques(),
                                            [this] { souvenirs.remettreStatistiques(); });
    });
    connect(&souvenirs, &Souvenirs::illisible, this, &Programme::signalerIllisible);
    connect(&souvenirs, &Souvenirs::echec, this, &Programme::signalerEchec);
    // The match is kept whenever it waits for a person, and when its board closes.
    connect(&arbitre, &Arbitre::auRepos, this, [this] { souvenirs.garder(arbitre.session()); });
    connect(Form2, &TForm2::fermee, this, [this] {
        souvenirs.finDePartie(arbitre.session());
        // After each match the computer's choices start from a fresh seed.
        reflexion.resemer(generateurDeLHorloge());
    });
}

Programme::~Programme() = default;

void Programme::demarrer() {
    // Nothing is read but the settings file, which exists only once the player has ticked
    // "Se souvenir"; nothing is written while the box is unticked.
    const Preferences lues = souvenirs.demarrer();
    if (lues.seSouvenir) Form1->appliquer(lues);
    Form1->show();
    proposerReprise();
}

void Programme::proposerReprise() {
    if (!souvenirs.aReprendre()) return;
    Form1->offrirReprise([this](bool oui) {
        if (!souvenirs.aReprendre()) return;
        const PartieRestauree r = *souvenirs.aReprendre();
        souvenirs.repondre(oui);
        if (!oui) return;
        std::optional<Session> s = Session::reprendre(r.reglages, r.coups);
        if (s) jouer(std::move(*s));
    });
}

void Programme::nouvellePartie(Partie reglages) {
    reglages.colonneCPU = arbitre.session().partie().colonneCPU;
    jouer(Session(reglages));
}

void Programme::jouer(Session s) {
    Form2->lecture().setVitesse(kVitesses[std::max(0, Form1->choixVitesse->currentIndex())]);
    Form2->setProfondeurConseil(Form1->profondeurConseil());
    Form2->setCamp({});
    arbitre.commencer(std::move(s));
    // Modal: the settings window takes no input until the board window has closed.
    Form2->montrer();
}

void Programme::signalerIllisible(Fichier f, const Probleme& p) {
    switch (f) {
    case Fichier::Preferences:
        return Form1->signaler(messagePreferences(p));
    case Fichier::Statistiques:
        return Form1->signaler(messageStatistiques(p));
    case Fichier::Partie:
        break;
    }
    Form1->signaler(messagePartie(p));
}

void Programme::signalerEchec(Fichier f, const Erreur& e) {
    switch (f) {
    case Fichier::Preferences:
        return Form1->signaler(messageEcriturePreferences(e));
    case Fichier::Statistiques:
        return Form1->signaler(messageEcritureStatistiques(e));
    case Fichier::Partie:
        break;
    }
    Form1->signaler(messageEcriturePartie(e));
}

} // namespace nolvara
