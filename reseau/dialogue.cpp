// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/dialogue.h"

#include "game/empreinte.h"

#include <algorithm>
#include <utility>

namespace nolvara::reseau {
namespace {

constexpr std::int64_t kMilliJeton = 1000;

bool abandonDe(const Partie& p, bool camp) {
    return p.issue == (camp ? IssuePartie::AbandonSud : IssuePartie::AbandonNord);
}

// The friend's settings for the host's opening.
Partie reglagesOuverture(const message::Ouverture& o) {
    Partie r;
    r.nbJoueurs = 2;
    r.joueurQuiCommence = o.commence;
    r.joueur = o.commence;
    r.manchesPourGagner = o.manchesPourGagner;
    return r;
}

} // namespace

Dialogue::Dialogue(bool hote, bool reprise, std::string partie, bool nouvelle)
    : hote_(hote), reprise_(reprise), nouvelle_(nouvelle), partie_(std::move(partie)) {}

Dialogue Dialogue::hote(std::string partie, bool nouvelle) {
    return Dialogue(true, true, std::move(partie), nouvelle);
}

Dialogue Dialogue::invite() {
    return Dialogue(false, false, {}, true);
}

Dialogue Dialogue::inviteReprise(std::string partie) {
    return Dialogue(false, true, std::move(partie), false);
}

void Dialogue::envoyer(const Message& m, Instant t) {
    sorties_.lignes.push_back(ligne(m));
    dernierEnvoi_ = t;
}

void Dialogue::terminer(Raison r, Instant t, bool dire) {
    if (etat_ == Etat::Fini) return;
    if (dire && etat_ != Etat::AvantConnexion) envoyer(message::Erreur{std::string(code(r))}, t);
    etat_ = Etat::Fini;
    enAttente_.clear();
    evenement<evenement::Fin>(r, false);
    sorties_.fermer = true;
}

void Dialogue::connecte(const Session& s, Instant t) {
    if (etat_ != Etat::AvantConnexion) return;
    debut_ = derniereReception_ = dernierJeton_ = t;
    jetons_ = kSeauLignes * kMilliJeton;
    etat_ = Etat::Salut;
    message::Bonjour b{std::string(versionProgramme()), kProtocole, std::nullopt};
    if (!hote_ && reprise_)
        b.reprise = message::Reprise{partie_, s.coups().size(), empreinte(s.partie())};
    envoyer(b, t);
}

bool Dialogue::prendreJeton(Instant t) {
    const Instant ecoule = std::clamp<Instant>(t - dernierJeton_, 0, 3'600'000);
    dernierJeton_ = std::max(dernierJeton_, t);
    jetons_ = std::min<std::int64_t>(jetons_ + ecoule * kLignesParSeconde,
                                     std::int64_t{kSeauLignes} * kMilliJeton);
    if (jetons_ < kMilliJeton) return false;
    jetons_ -= kMilliJeton;
    return true;
}

void Dialogue::ligneRecue(const Session& s, std::string_view l, Instant t) {
    if (etat_ == Etat::Fini || etat_ == Etat::AvantConnexion) return;
    derniereReception_ = t;
    if (!prendreJeton(t)) return terminer(Raison::Flot, t);
    const LigneLue lue = lireLigne(l);
    if (const auto* refus = std::get_if<RefusLigne>(&lue)) return terminer(refus->raison, t);
    // Checked now, taken in order once the match has what was reported before it: the friend's
    // match before it is attached, a move before it is played.
    if (etat_ == Etat::Attache || (etat_ == Etat::Jeu && !aJour(s))) {
        if (enAttente_.size() >= static_cast<std::size_t>(kSeauLignes))
            return terminer(Raison::Flot, t);
        enAttente_.emplace_back(l);
        return;
    }
    traiter(s, std::get<Message>(lue), t);
}

bool Dialogue::aJour(const Session& s) const {
    return enAttente_.empty() && s.coups().size() == partage_;
}

void Dialogue::poursuivre(const Session& s) {
    while (etat_ == Etat::Jeu && !enAttente_.empty() && s.coups().size() == partage_) {
        const std::string l = std::move(enAttente_.front());
        enAttente_.pop_front();
        // Already counted against the bucket, and read once.
        traiter(s, std::get<Message>(lireLigne(l)), derniereReception_);
    }
}

void Dialogue::ligneTropLongue(Instant t) {
    if (etat_ == Etat::Fini || etat_ == Etat::AvantConnexion) return;
    terminer(Raison::LigneTropLongue, t);
}

void Dialogue::connexionPerdue(Instant t) {
    terminer(etat_ == Etat::AvantConnexion ? Raison::Injoignable : Raison::ConnexionPerdue, t,
             false);
}

void Dialogue::tic(Instant t) {
    if (etat_ == Etat::Fini || etat_ == Etat::AvantConnexion) return;
    if (etat_ != Etat::Jeu && t - debut_ >= kDelaiSalut) return terminer(Raison::PasDeSalut, t);
    if (t - derniereReception_ >= kDelaiSilence) return terminer(Raison::Silence, t);
    // Moves it said it had that do not come.
    if (etat_ == Etat::Jeu && attendu_ && t - debutJeu_ >= kDelaiSalut)
        return terminer(Raison::PasDeSalut, t);
    if (t - dernierEnvoi_ >= kDelaiPing) envoyer(message::Ping{}, t);
}

std::optional<Instant> Dialogue::echeance() const {
    if (etat_ == Etat::Fini || etat_ == Etat::AvantConnexion) return std::nullopt;
    Instant e = std::min(dernierEnvoi_ + kDelaiPing, derniereReception_ + kDelaiSilence);
    if (etat_ != Etat::Jeu) e = std::min(e, debut_ + kDelaiSalut);
    if (etat_ == Etat::Jeu && attendu_) e = std::min(e, debutJeu_ + kDelaiSalut);
    return e;
}

void Dialogue::traiter(const Session& s, const Message& m, Instant t) {
    if (const auto* e = std::get_if<message::Erreur>(&m)) {
        const std::optional<Raison> r = raisonDuCode(e->raison);
        terminer(r.value_or(Raison::Inconnue), t, false);
        std::get<evenement::Fin>(sorties_.evenements.back()).parLAdversaire = true;
        return;
    }
    if (std::holds_alternative<message::Depart>(m)) return terminer(Raison::Depart, t, false);
    // Only a host that is busy sends this, instead of its greeting.
    if (std::holds_alternative<message::Occupe>(m))
        return hote_ || etat_ != Etat::Salut ? terminer(Raison::HorsTour, t)
                                             : terminer(Raison::Occupe, t, false);
    if (etat_ == Etat::Salut) {
        if (const auto* b = std::get_if<message::Bonjour>(&m)) return recevoirBonjour(s, *b, t);
        return terminer(Raison::HorsTour, t);
    }
    if (etat_ == Etat::Ouverture) {
        if (const auto* o = std::get_if<message::Ouverture>(&m)) return recevoirOuverture(s, *o, t);
        return terminer(Raison::HorsTour, t);
    }
    // In play. The moves the other side said it had come first.
    if (attendu_ && !std::holds_alternative<message::Coup>(m)) return terminer(Raison::HorsTour, t);
    if (std::holds_alternative<message::Ping>(m)) return;
    if (const auto* c = std::get_if<message::Coup>(&m)) return recevoirCoup(s, *c, t);
    if (const auto* a = std::get_if<message::Annuler>(&m)) return recevoirAnnuler(s, *a, t);
    if (const auto* r = std::get_if<message::ReponseAnnuler>(&m)) return recevoirReponse(s, *r, t);
    if (std::holds_alternative<message::Abandon>(m)) return recevoirAbandon(s);
    // A second greeting, an opening again.
    terminer(Raison::HorsTour, t);
}

void Dialogue::recevoirBonjour(const Session& s, const message::Bonjour& b, Instant t) {
    if (b.protocole != kProtocole) return terminer(Raison::AutreVersion, t);
    if (!hote_) {
        // The host never rejoins: it has the match.
        if (b.reprise) return terminer(Raison::HorsTour, t);
        etat_ = Etat::Ouverture;
        return;
    }
    const std::size_t n = s.coups().size();
    std::size_t chezLui = 0;
    if (b.reprise) {
        if (b.reprise->partie != partie_) return terminer(Raison::AutrePartie, t);
        chezLui = static_cast<std::size_t>(b.reprise->coups);
        if (!rejoignable(s, chezLui, b.reprise->empreinte)) return terminer(Raison::AutrePartie, t);
        rejointe_ = true;
        attendu_ = {chezLui, b.reprise->empreinte};
    } else if (!nouvelle_) {
        return terminer(Raison::AutrePartie, t);
    }
    const Partie& r = s.reglages();
    envoyer(message::Ouverture{partie_, r.joueurQuiCommence, r.manchesPourGagner, n,
                               empreinte(s.partie())},
            t);
    reprendreA(s, chezLui, t);
}

void Dialogue::recevoirOuverture(const Session& s, const message::Ouverture& o, Instant t) {
    if (!reprise_) {
        // A new match: the opening's digest is checked when the host has no move yet; its moves
        // otherwise come next, each checked.
        if (o.coups == 0 &&
            o.empreinte != empreinte(ouvrirPartie(reglagesOuverture(o), false).partie))
            return terminer(Raison::AutrePartie, t);
        partie_ = o.partie;
        ouverture_ = o;
        etat_ = Etat::Attache;
        evenement<evenement::Ouverture>(reglagesOuverture(o), o.partie);
        return;
    }
    const Partie& r = s.reglages();
    if (o.partie != partie_ || o.commence != r.joueurQuiCommence ||
        o.manchesPourGagner != r.manchesPourGagner)
        return terminer(Raison::AutrePartie, t);
    const auto chezLui = static_cast<std::size_t>(o.coups);
    if (!rejoignable(s, chezLui, o.empreinte)) return terminer(Raison::AutrePartie, t);
    attendu_ = {chezLui, o.empreinte};
    reprendreA(s, chezLui, t);
}

bool Dialogue::rejoignable(const Session& s, std::size_t chezLui, std::uint64_t sonEmpreinte) {
    // Where both records meet, the other side's digest must be ours; past our record, it checks
    // ours, and its missing moves must come first and lead to its digest.
    const std::size_t n = s.coups().size();
    if (chezLui <= n) return empreinte(s.partieApres(chezLui)) == sonEmpreinte;
    return chezLui <= n + kAvanceMax;
}

void Dialogue::reprendreA(const Session& s, std::size_t chezLui, Instant t) {
    const std::size_t n = s.coups().size();
    partage_ = std::min(chezLui, n);
    if (chezLui < n && !rattraper(s, chezLui, t)) return terminer(Raison::AutrePartie, t);
    entrerEnJeu(s, t);
}

bool Dialogue::rattraper(const Session& s, std::size_t n, Instant t) {
    const auto coups = s.coups();
    for (std::size_t i = n; i < coups.size(); ++i)
        if (coups[i].camp != campLocalSud()) return false;
    for (std::size_t i = n; i < coups.size(); ++i)
        envoyer(message::Coup{i + 1, coups[i].colonne, empreinte(s.partieApres(i + 1))}, t);
    partage_ = coups.size();
    return true;
}

void Dialogue::entrerEnJeu(const Session& s, Instant t) {
    etat_ = Etat::Jeu;
    debutJeu_ = t;
    if (attendu_ && attendu_->coups <= partage_) attendu_.reset();
    evenement<evenement::EnJeu>();
    // A concession made while the other side could not hear it.
    if (abandonDe(s.partie(), campLocalSud())) {
        envoyer(message::Abandon{}, t);
        abandonDit_ = true;
    }
}

bool Dialogue::attacher(const Session& s) {
    if (etat_ != Etat::Attache || !ouverture_) return false;
    const Partie attendus = reglagesOuverture(*ouverture_);
    const Partie& r = s.reglages();
    if (!s.coups().empty() || s.joueur(true) != SorteJoueur::Distant ||
        s.joueur(false) != SorteJoueur::Personne ||
        r.joueurQuiCommence != attendus.joueurQuiCommence || r.joueur != attendus.joueur ||
        r.manchesPourGagner != attendus.manchesPourGagner || r.manche != 1)
        return false;
    reprise_ = true;
    ouverture_.reset();
    partage_ = 0;
    etat_ = Etat::Jeu;
    evenement<evenement::EnJeu>();
    // The lines that came meanwhile follow, by poursuivre.
    return true;
}

void Dialogue::recevoirCoup(const Session& s, const message::Coup& c, Instant t) {
    const std::size_t n = s.coups().size();
    const Partie& p = s.partie();
    // The other side plays nothing while its own request waits for our answer, and only on its
    // turn, with the next number.
    if (demandeDistante_ || c.numero != n + 1 || finie(p) || p.joueur == campLocalSud())
        return terminer(Raison::HorsTour, t);
    const Trou trou = trouDe(p.joueur, c.colonne);
    const Tour essai = jouerTour(p, trou, false, false);
    if (essai.refus != Refus::Aucun) return terminer(Raison::CoupRefuse, t);
    if (empreinte(essai.partie) != c.empreinte) return terminer(Raison::EmpreinteDifferente, t);
    partage_ = n + 1;
    if (attendu_ && partage_ == attendu_->coups) {
        // Caught up with what it said it had: it must be its match.
        if (empreinte(essai.partie) != attendu_->empreinte)
            return terminer(Raison::EmpreinteDifferente, t);
        attendu_.reset();
    }
    evenement<evenement::CoupDistant>(c.colonne);
}

void Dialogue::recevoirAnnuler(const Session& s, const message::Annuler& a, Instant t) {
    if (demandeDistante_) return terminer(Raison::HorsTour, t);
    const std::optional<std::size_t> n = s.avantDernierCoupDe(!campLocalSud());
    if (!n || a.coups != *n) return terminer(Raison::AnnulationInvalide, t);
    // Requests that cross are both refused; over, the match has nothing to take back.
    if (demandeLocale_ || finie(s.partie())) return envoyer(message::ReponseAnnuler{false}, t);
    demandeDistante_ = *n;
    evenement<evenement::DemandeAnnulation>(*n);
}

void Dialogue::recevoirReponse(const Session& s, const message::ReponseAnnuler& r, Instant t) {
    // Over, the match had its requests ended by the concession: a late answer crossed it.
    if (!demandeLocale_) return finie(s.partie()) ? void() : terminer(Raison::HorsTour, t);
    const std::size_t n = *demandeLocale_;
    demandeLocale_.reset();
    // The match ended meanwhile (a concession crossed the request): nothing more to take back.
    if (finie(s.partie())) return;
    if (r.accepte) partage_ = n;
    evenement<evenement::ReponseAnnulation>(r.accepte);
}

void Dialogue::recevoirAbandon(const Session& s) {
    // Requests, either way, go with the concession.
    demandeDistante_.reset();
    demandeLocale_.reset();
    // Both conceding at once, or the concession resent after a cut: already over.
    if (finie(s.partie())) return;
    evenement<evenement::Abandon>();
}

bool Dialogue::peutJouer() const {
    return etat_ == Etat::Jeu && !demandeLocale_ && !demandeDistante_;
}

bool Dialogue::coupJoue(const Session& s, Instant t) {
    const auto coups = s.coups();
    // Nothing new: the other side's move, shared already.
    if (etat_ != Etat::Jeu || coups.size() == partage_) return false;
    // A move that cannot be ours now (a request waits), or both sides no longer hold the same
    // record: the next connection sets it right.
    if (!peutJouer() || coups.size() != partage_ + 1 || coups.back().camp != campLocalSud()) {
        terminer(Raison::ConnexionPerdue, t, false);
        return false;
    }
    envoyer(message::Coup{coups.size(), coups.back().colonne, empreinte(s.partie())}, t);
    partage_ = coups.size();
    return true;
}

std::optional<std::size_t> Dialogue::demanderAnnulation(const Session& s, Instant t) {
    if (!peutJouer() || finie(s.partie())) return std::nullopt;
    const std::optional<std::size_t> n = s.avantDernierCoupDe(campLocalSud());
    if (!n) return std::nullopt;
    demandeLocale_ = *n;
    envoyer(message::Annuler{*n}, t);
    return n;
}

bool Dialogue::repondreAnnulation(bool accepte, Instant t) {
    if (etat_ != Etat::Jeu || !demandeDistante_) return false;
    const std::size_t n = *demandeDistante_;
    demandeDistante_.reset();
    if (accepte) partage_ = n;
    envoyer(message::ReponseAnnuler{accepte}, t);
    return true;
}

bool Dialogue::abandonner(const Session& s, Instant t) {
    if (etat_ != Etat::Jeu || abandonDit_ || !abandonDe(s.partie(), campLocalSud())) return false;
    // Requests, either way, go with the match: the concession ends them, unanswered.
    demandeDistante_.reset();
    demandeLocale_.reset();
    envoyer(message::Abandon{}, t);
    abandonDit_ = true;
    return true;
}

void Dialogue::partir(Instant t) {
    if (etat_ == Etat::Fini) return;
    if (etat_ != Etat::AvantConnexion) envoyer(message::Depart{}, t);
    etat_ = Etat::Fini;
    enAttente_.clear();
    sorties_.fermer = true;
}

Sorties Dialogue::prendre() {
    return std::exchange(sorties_, Sorties{});
}

} // namespace nolvara::reseau
