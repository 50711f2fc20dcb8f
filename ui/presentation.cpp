// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/presentation.h"

#include "joueurs/arbitre.h"
#include "joueurs/personne.h"
#include "joueurs/reflexion.h"
#include "ui/textes.h"

#include <QStringList>

#include <utility>

namespace nolvara {

Presentation::Presentation(Arbitre& arbitre, JoueurPersonne& personne, Reflexion& reflexion,
                           QObject* parent)
    : QObject(parent), arbitre_(arbitre), personne_(personne), reflexion_(reflexion) {
    connect(&lecture_, &Lecture::imageChangee, this, [this] { emit aPeindre(true); });
    connect(&lecture_, &Lecture::statut, this, &Presentation::statut);
    connect(&lecture_, &Lecture::message, this, &Presentation::message);
    connect(&lecture_, &Lecture::terminee, this, &Presentation::finLecture);
    connect(&arbitre_, &Arbitre::aMontrer, this, &Presentation::tourEnCours);
    connect(&reflexion_, &Reflexion::conseilPret, this, [this](const Conseil& c) {
        if (!std::exchange(conseilDemande_, false) || c.colonne == 0) return;
        conseil_ = c;
        emit aPeindre(false);
    });
    // The advice holds for the match it was asked on only.
    connect(&arbitre_, &Arbitre::changee, this, [this] {
        conseilDemande_ = false;
        conseil_.reset();
        presseIgnoree_ = false;
        emit aPeindre(false);
    });
    connect(&personne_, &JoueurPersonne::mainChangee, this, [this] { emit aPeindre(false); });
}

bool Presentation::auRepos() const {
    return !lecture_.enCours() && arbitre_.ouverte() && personne_.aLaMain();
}

void Presentation::conseiller(int profondeur) {
    if (!auRepos()) return;
    conseilDemande_ = true;
    const Partie& p = arbitre_.session().partie();
    reflexion_.conseiller(p, profondeur);
}

VuePlateau Presentation::vue() const {
    const Partie& match = arbitre_.session().partie();
    const Etape* image = lecture_.image();
    VuePlateau v;
    v.partie = image ? image->partie : match;
    v.patientez = image && image->patientez;
    v.jouable = auRepos();
    v.dernierCoup = v.partie.dernierCoup;
    if (v.jouable) v.selection = selection_.trou(match);
    if (conseil_) v.conseil = trouDe(match.joueur, conseil_->colonne);
    QStringList phrases;
    for (int c : annonce_) phrases << texteCoupOrdinateur(c);
    v.annonce = phrases.join(QLatin1Char(' '));
    return v;
}

BoutonsPlateau Presentation::boutons() const {
    const Session& s = arbitre_.session();
    const bool repos = auRepos(), fini = finie(s.partie());
    const bool distant =
        s.joueur(true) == SorteJoueur::Distant || s.joueur(false) == SorteJoueur::Distant;
    // Over the network, a move may be asked back, or the match conceded, while the friend is to
    // move. The match is looked back at only while nothing moves here: not during a move's
    // seeds, nor while the computer or the friend is on its move; over the network, once ended.
    const bool calme = repos || (fini && !lecture_.enCours());
    return {.annuler = arbitre_.peutAnnuler(),
            .retablir = repos && arbitre_.peutRetablir(),
            .conseil = repos,
            .abandonner = arbitre_.peutAbandonner(),
            .revoir = calme && s.enregistrable() && (!distant || fini)};
}

void Presentation::presseIgnoree() {
    const Session& s = arbitre_.session();
    if (!arbitre_.ouverte() || s.joueur(s.partie().joueur) != SorteJoueur::Distant) return;
    presseIgnoree_ = true;
    emit aPeindre(false);
}

QString Presentation::texteInfo(int profondeur) const {
    if (conseil_) return texteConseil(*conseil_, profondeur);
    const Session& s = arbitre_.session();
    if (!arbitre_.ouverte() ||
        (s.joueur(true) != SorteJoueur::Distant && s.joueur(false) != SorteJoueur::Distant))
        return {};
    if (arbitre_.demandeEnCours()) return texteDemandeEnAttente();
    if (presseIgnoree_) return texteAuTourDeLAdversaire();
    return texteLongueurReseau(s.reglages().manchesPourGagner);
}

void Presentation::ouvrir() {
    presseIgnoree_ = false;
    conseilDemande_ = false;
    selection_.effacer();
    annonce_.clear();
    conseil_.reset();
}

void Presentation::deplacerSelection(int pas) {
    if (!auRepos()) return;
    selection_.deplacer(arbitre_.session().partie(), pas);
    emit aPeindre(false);
}

void Presentation::tourEnCours(const Tour& t) {
    // A person's move: the ring starts afresh for the next mover, and the computer's next moves
    // will be said anew. A turn with no move shows the match as it stands: a new one, a resumed
    // one, or one taken back.
    if (t.coups.empty() || !t.coups.front().parOrdinateur) {
        selection_.effacer();
        annonce_.clear();
    }
    lecture_.montrer(t);
}

void Presentation::finLecture() {
    emit statut(arbitre_.session().partie());
    // The computer's move is said once it has been shown.
    const Tour& t = lecture_.tour();
    const bool ordinateur = !t.coups.empty() && t.coups.front().parOrdinateur;
    if (ordinateur) annonce_.push_back(t.coups.front().colonne);
    arbitre_.lectureFinie();
    emit aPeindre(true);
    if (ordinateur) emit annonce();
    emit lectureFinie();
}

} // namespace nolvara
