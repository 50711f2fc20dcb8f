// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/programme.h"

#include "cpu/choix.h"
#include "reseau/protocole.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/reseau.h"
#include "ui/statistiques.h"
#include "ui/textes.h"
#include "ui/vitesse.h"

#include <QComboBox>
#include <QCoreApplication>

namespace nolvara {
namespace {

// What is said of a file kept between runs that cannot be read, or written.
struct TextesFichier {
    QString (*illisible)(const Probleme&);
    QString (*echec)(const Erreur&);
};

TextesFichier textesDe(Fichier f) {
    switch (f) {
    case Fichier::Preferences:
        return {messagePreferences, messageEcriturePreferences};
    case Fichier::Statistiques:
        return {messageStatistiques, messageEcritureStatistiques};
    case Fichier::PartiesGardees:
        return {messagePartieGardee, messageEcriturePartiesGardees};
    case Fichier::Partie:
        break;
    }
    return {messagePartie, messageEcriturePartie};
}

} // namespace

Programme::Programme(std::mt19937 generateur, Depot depot)
    : reflexion(std::move(generateur)), souvenirs(std::move(depot)),
      form1_(std::make_unique<TForm1>()) {
    Form1 = form1_.get();
    Form2 = new TForm2(arbitre, personne, reflexion, Form1);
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
    connect(&souvenirs, &Souvenirs::illisible, this,
            [this](Fichier f, const Probleme& p) { Form1->signaler(textesDe(f).illisible(p)); });
    connect(&souvenirs, &Souvenirs::echec, this,
            [this](Fichier f, const Erreur& e) { Form1->signaler(textesDe(f).echec(e)); });
    // The match is kept each time its next player is asked, and when its board closes.
    connect(&arbitre, &Arbitre::auTrait, this,
            [this] { souvenirs.garder(arbitre.session(), lien_); });
    revues = std::make_unique<Revues>(
        *Form1, *Form2, souvenirs, [this](Session s) { jouer(std::move(s)); },
        [this] { return enregistrementDe(arbitre.session(), lien_); });
    connect(Form2, &TForm2::fermee, this, [this] {
        // A match that ended is the first of the list of matches, kept or not.
        if (finie(arbitre.session().partie()) && arbitre.session().enregistrable())
            revues->finDePartie(enregistrementDe(
                arbitre.session(), lien_, souvenirs.depot().maintenant().toSecsSinceEpoch()));
        souvenirs.finDePartie(arbitre.session(), lien_);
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
    // The friend's side: the match the host opened.
    connect(&distant, &JoueurDistant::ouverture, this, [this](const Partie& reglages) {
        arbitre.commencer(Session(reglages, SorteJoueur::Distant, SorteJoueur::Personne), distant,
                          personne);
        lien_ = LienReseau{false, distant.partie(), distant.adresseHote().toStdString(),
                           distant.port()};
    });
    connect(&distant, &JoueurDistant::partieCommencee, this, [this] {
        fenetreReseau->accept();
        montrerPlateau();
    });
    connect(&distant, &JoueurDistant::etatChange, this, [this] {
        majCamp();
        // Back in play: what was said of the connection no longer holds.
        if (distant.etat() == JoueurDistant::Etat::EnJeu) avis.retirer();
    });
    // Joining failed before anything was played: said where the person asked to join.
    connect(&distant, &JoueurDistant::rejointeRefusee, this, [this](reseau::Raison r, bool parLui) {
        fenetreReseau->rejoint(messageConnexion(r, parLui));
    });
    // The rest is said once, in one notice that the next replaces.
    connect(&distant, &JoueurDistant::avis, this, [this](reseau::Raison r, bool parLui) {
        const bool injoignable = r == reseau::Raison::Injoignable;
        dire(injoignable ? texteHoteInjoignable() : messageConnexion(r, parLui),
             injoignable ||
                 (!distant.estHote() && distant.etat() == JoueurDistant::Etat::Terminee &&
                  r == reseau::Raison::Depart));
    });
    connect(&avis, &AvisReseau::reessayerDemande, &distant, &JoueurDistant::reessayer);
    connect(&arbitre, &Arbitre::demandeAnnulation, this, [this] {
        // The friend's last move and what came after it: the person's reply goes too.
        const Session& s = arbitre.session();
        const auto coups = s.coups();
        const bool reponse = !coups.empty() && s.ici(coups.back().camp);
        avis.demander(Form2->isVisible() ? static_cast<QWidget*>(Form2) : Form1,
                      texteDemandeAnnulation(reponse),
                      [this](bool oui) { arbitre.repondreAnnulation(oui); });
    });
    connect(&arbitre, &Arbitre::demandeCaduque, &avis, &AvisReseau::retirerQuestion);
    connect(&arbitre, &Arbitre::annulationRefusee, this,
            [this] { dire(texteAnnulationRefusee()); });
    connect(&arbitre, &Arbitre::abandonRecu, this, [this] { dire(texteAbandonDistant()); });
}

void Programme::dire(const QString& texte, bool reessayer) {
    avis.dire(Form2->isVisible() ? static_cast<QWidget*>(Form2) : Form1, texte, reessayer);
}

void Programme::ouvrirReseau() {
    if (Form2->isVisible() || fenetreReseau->isVisible()) return;
    fenetreReseau->libre();
    fenetreReseau->open();
}

void Programme::heberger(std::uint16_t port) {
    // Two persons, the friend on Nord; "Commencer" says whether Sud opens.
    Partie reglages = Form1->reglagesDuMatch();
    reglages.nbJoueurs = 2;
    reglages.manche = 1;
    reglages.joueur = reglages.joueurQuiCommence;
    arbitre.commencer(Session(reglages, SorteJoueur::Personne, SorteJoueur::Distant), personne,
                      distant);
    QString erreur;
    if (!distant.heberger(reseau::nouvelIdentifiant(), true, port, erreur)) {
        arbitre.fermer();
        Form1->signaler(texteHebergementImpossible(port, erreur));
        return;
    }
    lien_ = LienReseau{true, distant.partie(), {}, distant.port()};
    fenetreReseau->enAttente(distant.port(), QString::fromStdString(distant.partie()));
    distant.annoncer();
}

void Programme::rejoindre(const QString& hote, std::uint16_t port) {
    arbitre.fermer();
    distant.rejoindre(hote, port);
}

// The board's line over the network: the side played here, with whom, and how the connection is.
void Programme::majCamp() {
    using E = JoueurDistant::Etat;
    const E e = distant.etat();
    if (e == E::Inactif || e == E::Attente) return;
    const EtatLiaison l = e == E::EnJeu         ? EtatLiaison::EnJeu
                          : e == E::Terminee    ? EtatLiaison::Finie
                          : e == E::Injoignable ? EtatLiaison::Injoignable
                          : distant.estHote()   ? EtatLiaison::AttenteHote
                                                : EtatLiaison::NouvelEssai;
    Form2->setCamp(LigneCamp{distant.estHote(), distant.adversaire(), l});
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
        std::function<void()> apres = std::exchange(apresOffre_, {});
        if (!souvenirs.aReprendre()) return;
        const PartieRestauree r = *souvenirs.aReprendre();
        souvenirs.repondre(oui);
        // Declined, what was asked meanwhile (the command line's) comes now.
        if (!oui) {
            if (apres) apres();
            return;
        }
        if (r.reseau) return reprendreEnReseau(r);
        std::optional<Session> s = Session::reprendre(r.reglages, r.coups);
        if (s) jouer(std::move(*s));
    });
}

void Programme::apresLOffre(std::function<void()> action) {
    if (souvenirs.aReprendre())
        apresOffre_ = std::move(action);
    else
        action();
}

// A match over the network comes back over the network: the host waits for that friend on its
// port, the friend tries to rejoin it. Where the host cannot listen, it is played at this screen.
void Programme::reprendreEnReseau(const PartieRestauree& r) {
    const LienReseau& l = *r.reseau;
    std::optional<Session> s =
        l.hote
            ? Session::reprendre(r.reglages, r.coups, SorteJoueur::Personne, SorteJoueur::Distant)
            : Session::reprendre(r.reglages, r.coups, SorteJoueur::Distant, SorteJoueur::Personne);
    if (!s) return;
    distant.arreter();
    avis.retirer();
    if (l.hote) {
        arbitre.commencer(std::move(*s), personne, distant);
        QString erreur;
        if (!distant.heberger(l.partie, false, l.port, erreur)) {
            arbitre.fermer();
            lien_.reset();
            Form1->signaler(texteRepriseIci(l.port, erreur));
            if (std::optional<Session> ici = Session::reprendre(r.reglages, r.coups))
                jouer(std::move(*ici));
            return;
        }
    } else {
        arbitre.commencer(std::move(*s), distant, personne);
        distant.reprendre(QString::fromStdString(l.adresse), l.port, l.partie);
    }
    lien_ = l;
    montrerPlateau();
}

void Programme::nouvellePartie(Partie reglages) {
    reglages.colonneCPU = arbitre.session().partie().colonneCPU;
    jouer(Session(reglages));
}

Joueur& Programme::joueurDe(const Session& s, bool camp) {
    switch (s.joueur(camp)) {
    case SorteJoueur::Ordinateur:
        return ordinateur;
    case SorteJoueur::Distant:
        return distant;
    case SorteJoueur::Personne:
        break;
    }
    return personne;
}

void Programme::jouer(Session s) {
    distant.arreter();
    lien_.reset();
    Form2->setCamp(std::nullopt);
    Joueur& sud = joueurDe(s, true);
    Joueur& nord = joueurDe(s, false);
    arbitre.commencer(std::move(s), sud, nord);
    montrerPlateau();
}

} // namespace nolvara
