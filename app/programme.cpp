// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/programme.h"

#include "cpu/choix.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/reseau.h"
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
    fenetreReseau = new TFormReseau(Form1);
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
    relierReseau();
}

// Play over the network: the dialog, the friend as a player, and what the friend does said over
// the board.
void Programme::relierReseau() {
    connect(Form1, &TForm1::reseauDemande, this, &Programme::ouvrirReseau);
    connect(fenetreReseau, &TFormReseau::heberger, this, &Programme::heberger);
    connect(fenetreReseau, &TFormReseau::rejoindre, this, &Programme::rejoindre);
    connect(fenetreReseau, &TFormReseau::annulation, this, [this] {
        distant.arreter();
        arbitre.fermer();
    });
    connect(&distant, &JoueurDistant::partieCommencee, this, [this] {
        fenetreReseau->accept();
        montrerPlateau();
    });
    connect(&distant, &JoueurDistant::etatChange, this, &Programme::majCamp);
    connect(&distant, &JoueurDistant::connexionFinie, this,
            [this](reseau::Raison r, bool parLAdversaire) {
                const QString m = messageConnexion(r, parLAdversaire);
                if (Form2->isVisible())
                    Form1->signaler(m);
                else
                    fenetreReseau->rejoint(m);
            });
    connect(&arbitre, &Arbitre::demandeAnnulation, this, [this] {
        Form1->demander(texteDemandeAnnulation(),
                        [this](bool oui) { arbitre.repondreAnnulation(oui); });
    });
    connect(&arbitre, &Arbitre::annulationRefusee, this,
            [this] { Form1->signaler(texteAnnulationRefusee()); });
    connect(&arbitre, &Arbitre::abandonRecu, this,
            [this] { Form1->signaler(texteAbandonDistant()); });
}

void Programme::ouvrirReseau() {
    if (Form2->isVisible() || fenetreReseau->isVisible()) return;
    fenetreReseau->libre();
    fenetreReseau->open();
}

void Programme::heberger(std::uint16_t port) {
    QString erreur;
    if (!distant.heberger(Form1->reglagesDuMatch(), port, erreur)) {
        Form1->signaler(texteHebergementImpossible(port, erreur));
        return;
    }
    fenetreReseau->enAttente(distant.port());
    distant.annoncer();
}

void Programme::rejoindre(const QString& hote, std::uint16_t port) {
    distant.rejoindre(hote, port);
}

// The board's line over the network: the side played here, with whom, and how the connection is.
void Programme::majCamp() {
    using E = JoueurDistant::Etat;
    const E e = distant.etat();
    if (e == E::Inactif || e == E::Attente) return;
    const EtatLiaison l = e == E::EnJeu       ? EtatLiaison::EnJeu
                          : e == E::Terminee  ? EtatLiaison::Finie
                          : distant.estHote() ? EtatLiaison::AttenteHote
                                              : EtatLiaison::NouvelEssai;
    Form2->setCamp(texteCamp(distant.estHote(), distant.adversaire(), l));
}

void Programme::montrerPlateau() {
    Form2->lecture().setVitesse(kVitesses[std::max(0, Form1->choixVitesse->currentIndex())]);
    Form2->setProfondeurConseil(Form1->profondeurConseil());
    majCamp();
    // Modal: the settings window takes no input until the board window has closed.
    Form2->montrer();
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
    distant.arreter();
    Form2->setCamp({});
    arbitre.commencer(std::move(s));
    montrerPlateau();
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
