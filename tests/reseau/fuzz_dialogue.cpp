// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness: any bytes, cut at newlines, as what the other program sends, interleaved
// with what the person here does. Lines that start with '#' are the person's (or the clock's):
//   #j<c>  plays column c when it may      #a  asks to undo     #o / #n  answers yes / no
//   #b     concedes     #p  leaves     #t<s>  s seconds pass     #c  the socket is lost
//   #l     a line too long arrives
// Every other line goes to the dialogue as received, ten milliseconds after the one before.
// The first line may name who hears them: "#hote" a host whose friend may bring no match (as
// when it names none), "#hote-reprise" a host that waits again for its match, "#invite" a
// friend without a match, "#invite-reprise" a friend rejoining its match.
//
// Every line must be read without a crash; a line read writes back to one that reads the same.
// The dialogue must never crash or hang, and after each step: every line it sends is read back
// within the limit; once closed it says nothing more; the session's record plays again to its
// match; a line from the other side either ends the connection and leaves the session as it
// was, or adds moves of the other side only, or takes the record back to our own request's
// length once the other side accepted it, or is the other side's concession.
#include "game/empreinte.h"
#include "reseau/dialogue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace nolvara;
using namespace nolvara::reseau;
using Message = nolvara::reseau::Message; // not the game's message boxes

constexpr std::string_view kPartie = "0123456789abcdef0123456789abcdef";

[[noreturn]] void echec(const char* quoi) {
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}

Partie reglages() {
    Partie r;
    r.nbJoueurs = 2;
    r.manchesPourGagner = 3;
    return r;
}

// A match of a few moves, each the first column its side may play.
std::vector<CoupEnregistre> record() {
    std::vector<CoupEnregistre> coups;
    Partie p = ouvrirPartie(reglages(), false).partie;
    for (int i = 0; i < 6; ++i) {
        const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
        coups.push_back({p.joueur, cp.coups[0], false});
        p = jouerTour(p, trouDe(p.joueur, cp.coups[0]), false, false).partie;
    }
    return coups;
}

void lectureStable(std::string_view l) {
    const LigneLue lue = lireLigne(l);
    const auto* m = std::get_if<Message>(&lue);
    if (!m) return;
    const std::string ecrite = ligne(*m);
    if (ecrite.size() > kLigneMax || ecrite.back() != '\n') echec("ligne écrite hors limite");
    const LigneLue relue = lireLigne(std::string_view(ecrite).substr(0, ecrite.size() - 1));
    const auto* r = std::get_if<Message>(&relue);
    if (!r || !(*r == *m)) echec("message relu différent");
}

class Essai {
public:
    explicit Essai(int sorte, const std::vector<CoupEnregistre>& coups) {
        const Partie r = reglages();
        switch (sorte) {
        case 0:
            session_ = std::make_unique<Session>(r, SorteJoueur::Personne, SorteJoueur::Distant);
            dialogue_ = Dialogue::hote(std::string(kPartie));
            break;
        case 1:
            session_ = std::make_unique<Session>(
                *Session::reprendre(r, coups, SorteJoueur::Personne, SorteJoueur::Distant));
            dialogue_ = Dialogue::hote(std::string(kPartie), false);
            break;
        case 2:
            dialogue_ = Dialogue::invite();
            break;
        default:
            session_ = std::make_unique<Session>(
                *Session::reprendre(r, coups, SorteJoueur::Distant, SorteJoueur::Personne));
            dialogue_ = Dialogue::inviteReprise(std::string(kPartie));
            break;
        }
        ici_ = sorte < 2;
        dialogue_.connecte(match(), t_);
        verifier(false);
    }

    void pas(std::string_view l) {
        if (l.size() >= 2 && l[0] == '#') {
            action(l);
            verifier(false);
            return;
        }
        lectureStable(l);
        t_ += 10;
        avant();
        dialogue_.ligneRecue(match(), l, t_);
        verifier(true);
    }

private:
    const Session& match() const { return session_ ? *session_ : vide_; }

    void action(std::string_view l) {
        const int n = l.size() > 2 ? (static_cast<unsigned char>(l[2]) - '0') : 0;
        switch (l[1]) {
        case 'j':
            if (session_ && dialogue_.peutJouer() &&
                session_->attente() == Session::Attente::Personne) {
                const Partie& p = session_->partie();
                const int c = (n % 6 + 6) % 6 + 1;
                session_->jouer(trouDe(p.joueur, c));
                const std::size_t apres = session_->coups().size();
                const bool envoye = dialogue_.coupJoue(*session_, t_);
                if (envoye != (apres == partage_ + 1)) echec("coup local mal pris");
            }
            break;
        case 'a':
            if (const auto n = dialogue_.demanderAnnulation(match(), t_)) demande_ = n;
            break;
        case 'o':
        case 'n': {
            const std::optional<std::size_t> n = dialogue_.demandeRecue();
            if (dialogue_.repondreAnnulation(l[1] == 'o', t_) && l[1] == 'o' && n)
                session_->revenirA(*n);
            break;
        }
        case 'b':
            if (session_ && session_->abandonner(ici_)) dialogue_.abandonner(*session_, t_);
            break;
        case 'p':
            dialogue_.partir(t_);
            break;
        case 't':
            t_ += 1000 * static_cast<Instant>(n < 0 ? 0 : n % 100);
            dialogue_.tic(t_);
            break;
        case 'c':
            dialogue_.connexionPerdue(t_);
            break;
        case 'l':
            dialogue_.ligneTropLongue(t_);
            break;
        default:
            break;
        }
    }

    void avant() {
        if (!session_) return;
        partieAvant_ = session_->partie();
        coupsAvant_.assign(session_->coups().begin(), session_->coups().end());
    }

    // Takes what the dialogue gave, as the program does: its lines checked, its events played
    // into the match (a move reported must play), then the lines that waited for them.
    void verifier(bool distant) {
        bool fin = false, reponseAcceptee = false, abandon = false, coup = false;
        for (;;) {
            const bool etaitFini = ferme_;
            Sorties s = dialogue_.prendre();
            if (s.lignes.empty() && s.evenements.empty() && !s.fermer) break;
            if (etaitFini && !s.lignes.empty()) echec("des lignes après la fermeture");
            for (const std::string& x : s.lignes) {
                if (x.empty() || x.size() > kLigneMax || x.back() != '\n')
                    echec("ligne hors limite");
                if (!std::holds_alternative<Message>(
                        lireLigne(std::string_view(x).substr(0, x.size() - 1))))
                    echec("ligne envoyée illisible");
            }
            if (s.fermer && !dialogue_.fini()) echec("fermer sans fin");
            ferme_ = ferme_ || s.fermer;
            for (const Evenement& e : s.evenements) {
                if (const auto* o = std::get_if<evenement::Ouverture>(&e)) {
                    if (session_) echec("une ouverture de trop");
                    session_ = std::make_unique<Session>(o->reglages, SorteJoueur::Distant,
                                                         SorteJoueur::Personne);
                    if (!dialogue_.attacher(*session_)) echec("session refusée");
                    coupsAvant_.clear();
                    partieAvant_ = session_->partie();
                } else if (const auto* c = std::get_if<evenement::CoupDistant>(&e)) {
                    const Partie& p = match().partie();
                    if (!session_ || p.joueur == ici_ ||
                        !session_->jouer(trouDe(p.joueur, c->colonne)))
                        echec("un coup signalé qui ne se joue pas");
                    coup = true;
                } else if (const auto* r = std::get_if<evenement::ReponseAnnulation>(&e)) {
                    if (r->accepte) {
                        if (!demande_ || !session_->revenirA(*demande_))
                            echec("une annulation acceptée impossible");
                        reponseAcceptee = true;
                    }
                    demande_.reset();
                } else if (std::holds_alternative<evenement::Abandon>(e)) {
                    if (!session_->abandonner(!ici_)) echec("un abandon de trop");
                    abandon = true;
                }
                fin = fin || std::holds_alternative<evenement::Fin>(e);
            }
            dialogue_.poursuivre(match());
        }
        if (!session_) return;
        const Session& se = *session_;
        if (distant) {
            const auto coups = se.coups();
            const bool prefixe = coups.size() <= coupsAvant_.size() &&
                                 std::equal(coups.begin(), coups.end(), coupsAvant_.begin());
            const bool prolonge = coups.size() >= coupsAvant_.size() &&
                                  std::equal(coupsAvant_.begin(), coupsAvant_.end(), coups.begin());
            if (fin && !coup && !abandon && !reponseAcceptee &&
                (!(se.partie() == partieAvant_) || coups.size() != coupsAvant_.size()))
                echec("une ligne refusée a changé la partie");
            if (prolonge) {
                for (std::size_t i = coupsAvant_.size(); i < coups.size(); ++i)
                    if (coups[i].camp == ici_) echec("un coup de ce côté venu d'en face");
            } else if (!(prefixe && reponseAcceptee)) {
                echec("le record a changé sans accord");
            }
            // A move may end the match; nothing else of the other side's but its concession or
            // our agreed undo.
            if (se.partie().issue != partieAvant_.issue && !abandon && !reponseAcceptee &&
                coups.size() == coupsAvant_.size())
                echec("issue changée par l'adversaire");
        }
        partage_ = se.coups().size();
    }

public:
    // The record plays again to the match, a concession aside: once, at the end, since it
    // costs the whole record.
    void rejouer() const {
        if (!session_) return;
        const Session& se = *session_;
        const std::optional<Session> rejeu =
            Session::reprendre(se.reglages(), se.coups(), se.joueur(true), se.joueur(false));
        if (!rejeu) echec("record injouable");
        Partie a = rejeu->partie(), b = se.partie();
        a.issue = b.issue = IssuePartie::Continue;
        if (!(a == b)) echec("record et partie différents");
        if (finie(se.partie()) != finie(rejeu->partie()) &&
            se.partie().issue != IssuePartie::AbandonSud &&
            se.partie().issue != IssuePartie::AbandonNord)
            echec("issue différente");
    }

private:
    inline static const Session vide_{Partie{}};
    std::unique_ptr<Session> session_;
    Dialogue dialogue_ = Dialogue::invite();
    std::optional<std::size_t> demande_; // our request, waiting
    bool ici_ = true;                    // the side played here: Sud for the host
    bool ferme_ = false;
    Instant t_ = 0;
    std::size_t partage_ = 0;
    Partie partieAvant_;
    std::vector<CoupEnregistre> coupsAvant_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    static const std::vector<CoupEnregistre> coups = record();
    constexpr std::string_view sortes[] = {"#hote\n", "#hote-reprise\n", "#invite\n",
                                           "#invite-reprise\n"};
    int sorte = 0;
    for (int i = 0; i < 4; ++i)
        if (texte.starts_with(sortes[i])) {
            sorte = i;
            texte.remove_prefix(sortes[i].size());
        }
    Essai e(sorte, coups);
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        const std::size_t fin = texte.find('\n', debut);
        const std::size_t n = (fin == std::string_view::npos ? texte.size() : fin) - debut;
        e.pas(texte.substr(debut, n));
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    e.rejouer();
    return 0;
}
