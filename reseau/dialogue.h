// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One connection's conversation, as a state machine with no socket and no clock of its own: the
// caller says what happened (the connection is up, a line came, time passed, the person here
// played, asked to undo, answered, conceded or left) with the time from its own monotonic clock,
// and takes back the lines to send, the events to show and whether to close.
//
// The host plays Sud, the friend Nord. Each side's match is its own Session, in which the other
// side is SorteJoueur::Distant; the dialogue never changes it, and reads it as it stands at each
// call. A move from the other side is taken only when the match waits for it, with the next
// number, a column the rules accept and the digest of the match after it: the dialogue then
// reports the column, which the caller plays into the match before the next call; anything else
// ends the connection, and reports nothing. What the peer sends can bring nothing but its own
// moves, an undo both sides agreed on, and its own concession.
#pragma once

#include "game/session.h"
#include "reseau/protocole.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace nolvara::reseau {

using Instant = std::int64_t; // milliseconds

inline constexpr Instant kDelaiSalut = 10'000;   // for the greeting, and the opening after it
inline constexpr Instant kDelaiPing = 10'000;    // without sending: a ping
inline constexpr Instant kDelaiSilence = 30'000; // without receiving: the connection ends
inline constexpr int kSeauLignes = 64;           // lines that may come at once
inline constexpr int kLignesParSeconde = 16;     // and how fast the bucket fills again
// How many moves a side rejoining may have that the other lacks: the moves of its own it played
// while the other could not hear them, a few at most.
inline constexpr std::size_t kAvanceMax = kSeauLignes;

namespace evenement {

// The friend's side, a new match: the caller opens Session(reglages, SorteJoueur::Distant,
// SorteJoueur::Personne) and attaches it; the lines that come meanwhile wait for it.
struct Ouverture {
    Partie reglages;
    std::string partie;
};
// The connection is set up (after the opening): the match may be played. Moves that a side
// missed during a cut come next, as CoupDistant.
struct EnJeu {};
// A move of the other side, checked: the caller plays its column on the other side's row.
struct CoupDistant {
    std::uint8_t colonne = 0;
};
// The other side asks to take back its last move: the record would keep its first coups moves.
// The caller asks the person here, who answers with Dialogue::repondreAnnulation.
struct DemandeAnnulation {
    std::size_t coups = 0;
};
// The answer to our request; accepted, the caller takes the match back to where it asked.
struct ReponseAnnulation {
    bool accepte = false;
};
// The other side conceded: the caller ends the match as conceded by it.
struct Abandon {};
// The connection ended. parLAdversaire: the peer ended it and gave raison in an "erreur" line.
struct Fin {
    Raison raison = Raison::ConnexionPerdue;
    bool parLAdversaire = false;
};

} // namespace evenement

using Evenement = std::variant<evenement::Ouverture, evenement::EnJeu, evenement::CoupDistant,
                               evenement::DemandeAnnulation, evenement::ReponseAnnulation,
                               evenement::Abandon, evenement::Fin>;

struct Sorties {
    std::vector<std::string> lignes; // each with its newline, in order
    std::vector<Evenement> evenements;
    bool fermer = false; // once the lines are written
};

class Dialogue {
public:
    // The host's side, played by a person here as Sud with the friend as Nord under settings
    // whose joueur is joueurQuiCommence, in round 1; partie is its identifier. With nouvelle, a
    // friend may come to it without a match (it then gets the whole record); without, only a
    // rejoin of this very match is taken, as when waiting again after a cut.
    static Dialogue hote(std::string partie, bool nouvelle = true);
    // The friend's side of a new match: the match comes with the opening.
    static Dialogue invite();
    // The friend's side rejoining its match partie (the host Distant as Sud, a person here as
    // Nord).
    static Dialogue inviteReprise(std::string partie);

    // Each call that reads the match takes it as it stands now, s.
    void connecte(const Session& s, Instant t);
    // A line as it came, without its newline.
    void ligneRecue(const Session& s, std::string_view ligne, Instant t);
    // A line longer than kLigneMax came, or was coming.
    void ligneTropLongue(Instant t);
    // The socket closed or failed; before connecte, it never was (Injoignable).
    void connexionPerdue(Instant t);
    void tic(Instant t);

    // The friend's match, opened for the opening it was told of; false, nothing done, when it is
    // not that opening's.
    bool attacher(const Session& s);
    // Takes the lines that waited for the match to have what was reported before them (the
    // moves, the undo), now that the caller has played it.
    void poursuivre(const Session& s);

    // Whether the person here may move now, as far as the connection goes (the match says
    // whether it is that person's turn).
    bool peutJouer() const;
    // The person here just played one move into s: it is sent. False when it cannot be now: it
    // is then sent when the other side catches up on the next connection.
    bool coupJoue(const Session& s, Instant t);
    // Asks the other side to take back our last move: the length the record would keep, none
    // when no undo can be asked now.
    std::optional<std::size_t> demanderAnnulation(const Session& s, Instant t);
    // The person's answer to the other side's request; false when none is waiting.
    bool repondreAnnulation(bool accepte, Instant t);
    // The person here conceded, as s shows: the other side is told. False when there is nothing
    // to tell now (it is told on the next connection).
    bool abandonner(const Session& s, Instant t);
    // The person here leaves: the other side is told, the connection closes, the match stays.
    void partir(Instant t);

    // What to do, since the last call.
    Sorties prendre();
    // When tic is next due; none once the connection has ended.
    std::optional<Instant> echeance() const;

    bool estHote() const { return hote_; }
    // The host's side: the friend rejoined this match (its greeting named it).
    bool rejointe() const { return rejointe_; }
    bool fini() const { return etat_ == Etat::Fini; }
    bool enJeu() const { return etat_ == Etat::Jeu; }
    // Requests waiting for an answer: ours (the length asked), and the other side's.
    std::optional<std::size_t> demandeEnvoyee() const { return demandeLocale_; }
    std::optional<std::size_t> demandeRecue() const { return demandeDistante_; }
    const std::string& partie() const { return partie_; }

private:
    enum class Etat : std::uint8_t {
        AvantConnexion,
        Salut,     // our greeting sent, waiting for the other's
        Ouverture, // the friend, waiting for the host's opening
        Attache,   // the friend, waiting for the caller's session (within the greeting's delay)
        Jeu,
        Fini,
    };

    Dialogue(bool hote, bool reprise, std::string partie, bool nouvelle);

    bool campLocalSud() const { return hote_; }

    void envoyer(const Message& m, Instant t);
    // Built in place: moving a variant of empty structs trips GCC 12's maybe-uninitialized.
    template <class E, class... A> void evenement(A&&... a) {
        sorties_.evenements.emplace_back(std::in_place_type<E>, E{std::forward<A>(a)...});
    }
    void terminer(Raison r, Instant t, bool dire = true);
    bool prendreJeton(Instant t);
    void traiter(const Session& s, const Message& m, Instant t);
    void recevoirBonjour(const Session& s, const message::Bonjour& b, Instant t);
    void recevoirOuverture(const Session& s, const message::Ouverture& o, Instant t);
    void recevoirCoup(const Session& s, const message::Coup& c, Instant t);
    void recevoirAnnuler(const Session& s, const message::Annuler& a, Instant t);
    void recevoirReponse(const Session& s, const message::ReponseAnnuler& r, Instant t);
    void recevoirAbandon(const Session& s);
    // Whether the other side's record of chezLui moves, ending on sonEmpreinte, is this match's.
    static bool rejoignable(const Session& s, std::size_t chezLui, std::uint64_t sonEmpreinte);
    // In play again from chezLui moves on the other side: ours beyond them sent, its own awaited.
    void reprendreA(const Session& s, std::size_t chezLui, Instant t);
    // The moves of the record after the first n, which must all be ours, sent for the other
    // side to catch up; false when some are not ours.
    bool rattraper(const Session& s, std::size_t n, Instant t);
    void entrerEnJeu(const Session& s, Instant t);
    // Whether s has everything reported so far, and no line waits: a line may be taken now.
    bool aJour(const Session& s) const;

    bool hote_ = false;
    bool reprise_ = false; // the friend rejoins a match it has
    bool nouvelle_ = true;
    std::string partie_;
    Etat etat_ = Etat::AvantConnexion;
    std::optional<message::Ouverture> ouverture_; // the friend's, until its match is attached
    std::deque<std::string> enAttente_; // lines waiting for the match (attached, up to date)
    std::size_t partage_ = 0;           // moves both sides have
    bool abandonDit_ = false;           // our concession, told on this connection
    bool rejointe_ = false;
    // The moves the other side said it had that we lack, and the digest they lead to: they come
    // first, within the greeting's delay.
    struct Attendu {
        std::size_t coups = 0;
        std::uint64_t empreinte = 0;
    };
    std::optional<Attendu> attendu_;
    Instant debutJeu_ = 0;
    std::optional<std::size_t> demandeLocale_, demandeDistante_;
    Instant debut_ = 0, dernierEnvoi_ = 0, derniereReception_ = 0, dernierJeton_ = 0;
    std::int64_t jetons_ = 0; // thousandths of a line
    Sorties sorties_;
};

} // namespace nolvara::reseau
