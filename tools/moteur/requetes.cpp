/*
 * Serves one request line and returns one answer line: traiter refuses over-long lines, and servir
 * checks that the line is a non-blank JSON object within the nesting and value limits, with a
 * string "op", then hands it to the handler for jouer, coups, finPartie, valeurs or match. Each
 * handler reads its fields through champ, booleen, entier, coordonnee and the board readers, which
 * throw Refus on the first fault before the handler plays or searches anything. The handlers that
 * run finPartie or a whole match record the window's output in an Enregistreur and hold an
 * Isolement, so the installed window and the game globals are put back whether they return or
 * throw. traiter turns a Refus, an allocation failure or any other exception into an
 * {"erreur":...} answer marked not ok, so no exception escapes it.
 */
#include "tools/moteur/requetes.h"

#include "cpu/choix.h"
#include "game/fenetre.h"
#include "game/globals.h"
#include "game/jouer.h"
#include "game/manche.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>

namespace nolvara::moteur {
namespace {

using json = nlohmann::json;
// Answers keep their fields in the documented order.
using sortie = nlohmann::ordered_json;

// A request that cannot be served; the message names the field at fault.
struct Refus {
    // Text placed under "erreur" in the answer; it names the field and, for a board, the pit.
    std::string message;
};

// Thrown by lire's parser callback when nesting goes too deep; lire catches it and turns it into a
// Refus.
struct TropImbrique {};
// Thrown the same way for too many values; neither type carries data, since the type alone says
// which limit was hit.
struct TropDeValeurs {};

// [[noreturn]] lets lire's catch blocks and the last line of servir end without a return
// statement.
[[noreturn]] void refuser(std::string message) {
    throw Refus{std::move(message)};
}

std::string nomChamp(std::string_view nom) {
    return "champ \"" + std::string(nom) + "\"";
}

std::string enTexte(std::int64_t n) {
    return std::to_string(n);
}

// Answers are dumped with invalid UTF-8 replaced, so that dumping can never throw on text.
std::string ecrire(const sortie& s) {
    // An indent of -1 writes everything on one line, and strings are escaped, so a newline inside
    // a message cannot split an answer; non-ASCII text stays UTF-8.
    return s.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// The false member marks the line as failed, which makes main exit with 1. The try ensures that
// building the error answer itself, for instance when memory runs out, cannot throw out of
// traiter.
Reponse erreur(const std::string& message) {
    try {
        sortie s;
        s["erreur"] = message;
        return {ecrire(s), false};
    } catch (...) {
        // A fixed text that needs no JSON value to be built.
        return {R"({"erreur":"erreur interne"})", false};
    }
}

// Returns a reference into requete, valid as long as the parsed request lives. A missing field is
// refused by name, e.g. champ "fosses" manquant.
const json& champ(const json& requete, const char* nom) {
    const auto it = requete.find(nom);
    if (it == requete.end()) refuser(nomChamp(nom) + " manquant");
    return *it;
}

// Only JSON true or false passes: 1, 0 and "true" are refused.
bool booleen(const json& requete, const char* nom) {
    const json& v = champ(requete, nom);
    if (!v.is_boolean()) refuser(nomChamp(nom) + " : true ou false attendu");
    return v.get<bool>();
}

// The value of a JSON number without a fractional part (3, 3.0 and 3e0 alike), saturated to the
// range of std::int64_t; nothing for any other value (1.5, a string, a Boolean...).
std::optional<std::int64_t> entierSature(const json& v) {
    constexpr std::int64_t plus = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t moins = std::numeric_limits<std::int64_t>::min();
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        // E.g. 18446744073709551615 saturates to 9223372036854775807 instead of wrapping negative.
        return u > static_cast<std::uint64_t>(plus) ? plus : static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN, infinities and fractions such as 1.5 give nothing.
        if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
        // 0x1p63 is 2^63, the smallest double above the signed maximum, which cannot be converted;
        // it and anything larger saturate.
        if (d >= 0x1p63) return plus;
        // -2^63 itself is exact and converts; only values below it saturate.
        if (d < -0x1p63) return moins;
        return static_cast<std::int64_t>(d);
    }
    return std::nullopt;
}

// Bounds are inclusive. A saturated value such as 1e30 becomes the signed maximum and is refused
// by the range test, never wrapped into range.
std::int64_t entier(const json& requete, const char* nom, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> x = entierSature(champ(requete, nom));
    if (!x || *x < min || *x > max)
        refuser(nomChamp(nom) + " : entier de " + enTexte(min) + " à " + enTexte(max) + " attendu");
    return *x;
}

// A column or row: any integer. One outside the board is the rules' affair (the move is
// refused), so values beyond 32 bits are only brought back to a value that is just as far off.
std::int32_t coordonnee(const json& requete, const char* nom) {
    const std::optional<std::int64_t> x = entierSature(champ(requete, nom));
    if (!x) refuser(nomChamp(nom) + " : entier attendu");
    // E.g. -1e12 becomes -2147483648 and 5e9 becomes 2147483647.
    if (*x < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (*x > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(*x);
}

// A JSON array of 2 arrays of 6 values, as [[row 1], [row 2]].
bool deuxRangees(const json& v) {
    // The && order checks each level's type and size before v[0] and v[1] are indexed.
    return v.is_array() && v.size() == kLignes && v[0].is_array() && v[0].size() == kColonnes &&
           v[1].is_array() && v[1].size() == kColonnes;
}

// E.g. ouTrou("plateau", 2, 5) gives champ "plateau" : rangée 2, trou 5.
std::string ouTrou(const char* nom, int ligne, int colonne) {
    return nomChamp(nom) + " : rangée " + enTexte(ligne) + ", trou " + enTexte(colonne);
}

// Pits are checked in row order and the first faulty one is refused; the board total is tested
// only after all pits pass.
T_Tableau lirePlateau(const json& requete) {
    const json& v = champ(requete, "plateau");
    if (!deuxRangees(v))
        refuser(nomChamp("plateau") +
                " : 2 rangées de 6 nombres de graines attendues, [[rangée 1], [rangée 2]]");
    T_Tableau t;
    std::int32_t total = 0;
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c) {
            // t(l, c) counts from 1 and the JSON arrays from 0, hence l - 1 and c - 1.
            const std::optional<std::int64_t> x = entierSature(v[l - 1][c - 1]);
            if (!x) refuser(ouTrou("plateau", l, c) + " : entier attendu");
            // Negative counts are tested apart from the upper bound, so each case gets its own
            // message.
            if (*x < 0) refuser(ouTrou("plateau", l, c) + " : nombre de graines négatif");
            if (*x > kGrainesTrouMax)
                refuser(ouTrou("plateau", l, c) + " : au plus " + enTexte(kGrainesTrouMax) +
                        " graines par trou");
            t(l, c) = static_cast<std::int32_t>(*x);
            // A pit is added to the total only after it has passed its own bounds.
            total += t(l, c);
        }
    if (total > kGrainesPlateauMax)
        refuser(nomChamp("plateau") + " : " + enTexte(total) + " graines en tout, au plus " +
                enTexte(kGrainesPlateauMax));
    return t;
}

// Takes the value rather than the request, so that requeteFinPartie can pass its optional "fosses"
// field found with find.
T_Fosses lireFosses(const json& v) {
    if (!deuxRangees(v))
        refuser(nomChamp("fosses") +
                " : 2 rangées de 6 codes propriétaires attendues, [[rangée 1], [rangée 2]]");
    T_Fosses f;
    for (int l = 1; l <= kLignes; ++l)
        for (int c = 1; c <= kColonnes; ++c) {
            const std::optional<std::int64_t> x = entierSature(v[l - 1][c - 1]);
            if (!x || *x < kPersonne || *x > kNord)
                refuser(ouTrou("fosses", l, c) + " : code propriétaire 0, 1 ou 2 attendu");
            // Each side owns pits of its home row only: Nord's code 2 in row 1, Sud's 1 in row 2.
            const std::uint8_t code = static_cast<std::uint8_t>(*x);
            // codeDe(l == 2) is the code of the side whose home row is l, with row 2 being Sud's
            // (true). 0 passes in any row, so 1 in row 1 or 2 in row 2 is refused.
            if (code != kPersonne && code != codeDe(l == 2))
                refuser(ouTrou("fosses", l, c) + " : code " + enTexte(code) +
                        " interdit dans cette rangée (rangée 1 : 0 ou 2, rangée 2 : 0 ou 1)");
            f(l, c) = code;
        }
    return f;
}

// Fields are read in the order plateau, score_nord, score_sud, so a request faulty in several
// fields is refused for the first.
T_TableauJeu lirePosition(const json& requete) {
    T_TableauJeu jeu;
    jeu.Tableau = lirePlateau(requete);
    jeu.score_nord = static_cast<std::int32_t>(entier(requete, "score_nord", 0, kScoreMax));
    jeu.score_sud = static_cast<std::int32_t>(entier(requete, "score_sud", 0, kScoreMax));
    return jeu;
}

// Writes the same [[row 1], [row 2]] shape that lirePlateau reads, so a board from an answer can
// be sent back in a request.
sortie enJson(const T_Tableau& t) {
    sortie s = sortie::array();
    for (int l = 1; l <= kLignes; ++l) {
        sortie rangee = sortie::array();
        for (int c = 1; c <= kColonnes; ++c) rangee.push_back(t(l, c));
        s.push_back(std::move(rangee));
    }
    return s;
}

sortie enJson(const T_Fosses& f) {
    sortie s = sortie::array();
    for (int l = 1; l <= kLignes; ++l) {
        sortie rangee = sortie::array();
        for (int c = 1; c <= kColonnes; ++c) rangee.push_back(f(l, c));
        s.push_back(std::move(rangee));
    }
    return s;
}

// Only the first nb_coups entries are moves; the rest of the array is not written.
sortie enJson(const TCoups& cp) {
    sortie s = sortie::array();
    for (int i = 0; i < cp.nb_coups; ++i) s.push_back(cp.coups[i]);
    return s;
}

// The board window as finPartie and a shown move see it: message texts in order and the last
// status line; the pause costs nothing.
class Enregistreur final : public Fenetre {
public:
    std::vector<std::string> messages;
    // Empty until texteLabel is called; each call replaces the text, so only the last status line
    // is kept.
    std::optional<std::string> label;

    void message(const std::string& texte) override { messages.push_back(texte); }
    void repeindre() override {}
    void traiterEvenements() override {}
    // Pauses return at once, so a whole match played here does not wait between moves.
    void pause(int) override {}
    void fermer() override {}
    void texteLabel(const std::string& texte) override { label = texte; }
};

// Installs a window and keeps every game global; puts all of it back when the request is over,
// whichever way it ends, so that no request sees what an earlier one left.
class Isolement {
public:
    // avant_ is declared before precedente_, so the globals are copied before the new window is
    // installed; the value installerFenetre returns is what the destructor reinstalls.
    explicit Isolement(Fenetre* f) : avant_(globales), precedente_(installerFenetre(f)) {}
    // The previous window is reinstalled first, then every global is overwritten with the copy
    // taken at construction.
    ~Isolement() {
        installerFenetre(precedente_);
        globales = avant_;
    }
    // Copying is forbidden, since two objects would each restore the globals when destroyed.
    Isolement(const Isolement&) = delete;
    Isolement& operator=(const Isolement&) = delete;

private:
    const Globales avant_;
    Fenetre* precedente_;
};

// All fields are read and checked before anything is played, so a refused request plays nothing.
// jeu is const, so both runs start from the same position.
sortie requeteJouer(const json& requete) {
    const T_TableauJeu jeu = lirePosition(requete);
    const T_Fosses fosses = lireFosses(champ(requete, "fosses"));
    const bool joueur_ = booleen(requete, "joueur");
    const std::int32_t colonne = coordonnee(requete, "colonne");
    const std::int32_t ligne = coordonnee(requete, "ligne");
    const bool recherche = booleen(requete, "recherche");

    // The move is played twice, joueur_suivant holding true before the one and false before the
    // other: where the move does not write it, each keeps its own value.
    bool suivantA = true, suivantB = false, bon = false, bonB = false;
    std::int32_t gagne = kEnCours, gagneB = kEnCours;
    const T_TableauJeu apres =
        jouerMuet(fosses, joueur_, jeu, colonne, ligne, suivantA, bon, gagne, recherche);
    // Only suivantB is used from this run; its position, bon and gagne are dropped.
    jouerMuet(fosses, joueur_, jeu, colonne, ligne, suivantB, bonB, gagneB, recherche);

    sortie s;
    s["plateau"] = enJson(apres.Tableau);
    s["score_nord"] = apres.score_nord;
    s["score_sud"] = apres.score_sud;
    s["bon"] = bon;
    s["gagne"] = gagne;
    // Null exactly when the runs disagree, that is, when the move left the flag unwritten: A keeps
    // true and B keeps false.
    s["joueur_suivant"] = suivantA == suivantB ? sortie(suivantA) : sortie(nullptr);
    return s;
}

// Fields are checked in the order plateau, scores, fosses, joueur; the moves come back as an array
// of columns.
sortie requeteCoups(const json& requete) {
    const T_TableauJeu jeu = lirePosition(requete);
    const T_Fosses fosses = lireFosses(champ(requete, "fosses"));
    const bool joueur_ = booleen(requete, "joueur");
    sortie s;
    s["coups"] = enJson(coupsPossibles(jeu, fosses, joueur_));
    return s;
}

// Every field is checked before the Isolement is set up, so a refused request leaves the game
// globals as they were.
sortie requeteFinPartie(const json& requete) {
    const auto gagne_ = static_cast<std::int32_t>(entier(requete, "gagne", kEnCours, kEgalite));
    T_TableauJeu jeu;
    jeu.score_nord = static_cast<std::int32_t>(entier(requete, "score_nord", 0, kScoreMax));
    jeu.score_sud = static_cast<std::int32_t>(entier(requete, "score_sud", 0, kScoreMax));
    const auto manche_ = static_cast<std::int32_t>(entier(requete, "manche", 0, kCompteurMax));
    const auto roundsNord =
        static_cast<std::int32_t>(entier(requete, "rounds_nord", 0, kCompteurMax));
    const auto roundsSud =
        static_cast<std::int32_t>(entier(requete, "rounds_sud", 0, kCompteurMax));
    const bool commence = booleen(requete, "joueurQuiCommence");
    const auto it = requete.find("fosses");
    // Without the field, fossesInitiales is used; with it, the field is checked like any other
    // "fosses".
    const T_Fosses fosses = it == requete.end() ? fossesInitiales() : lireFosses(*it);

    Enregistreur fenetre_;
    Isolement isolement(&fenetre_);
    // These globals stand for the board window's state when a round ends; finPartie reads them and
    // the answer reports them afterwards.
    TableauJeu = jeu;
    TableauFosses = fosses;
    manche = manche_;
    score_nord = roundsNord;
    score_sud = roundsSud;
    joueurQuiCommence = commence;
    // finPartie takes the captured-seed scores from jeu, while score_nord and score_sud now hold
    // rounds won.
    const bool fini = finPartie(gagne_, jeu);

    // The answer is built while the Isolement still lives, before its destructor restores the
    // globals at return.
    sortie s;
    s["messages"] = fenetre_.messages;
    s["fini"] = fini;
    s["fosses"] = enJson(TableauFosses);
    s["manche"] = manche;
    s["rounds_nord"] = score_nord;
    s["rounds_sud"] = score_sud;
    s["joueurQuiCommence"] = joueurQuiCommence;
    s["label"] = fenetre_.label ? sortie(*fenetre_.label) : sortie(nullptr);
    return s;
}

sortie requeteValeurs(const json& requete, const Limites& limites) {
    const T_TableauJeu jeu = lirePosition(requete);
    const T_Fosses fosses = lireFosses(champ(requete, "fosses"));
    const bool cpu = booleen(requete, "joueurCPU");
    const auto prof = static_cast<int>(entier(requete, "profondeur", 0, limites.profondeurValeurs));
    const ValeursCandidats v = valeursCandidats(fosses, cpu, jeu, prof);
    sortie s;
    s["coups"] = enJson(v.coups);
    s["valeurs"] = sortie::array();
    // valeurs[i] belongs to the move at index i of coups, so both arrays have nb_coups entries.
    for (int i = 0; i < v.coups.nb_coups; ++i) s["valeurs"].push_back(v.valeurs[i]);
    return s;
}

// How the match ended, from finPartie's last message.
bool finDeMatch(const std::string& message, sortie& fin, sortie& vainqueur) {
    struct Issue {
        const char* texte;
        const char* fin;
        const char* vainqueur;
    };
    static constexpr Issue issues[] = {
        {"Nord a gagné par élimination ! ", "elimination", "nord"},
        {"Sud a gagné par élimination ! ", "elimination", "sud"},
        {"Sud a gagné par domination ! ", "domination", "sud"},
        {"Nord a gagné par domination ! ", "domination", "nord"},
    };
    for (const Issue& i : issues)
        if (message == i.texte) {
            fin = i.fin;
            vainqueur = i.vainqueur;
            return true;
        }
    return false;
}

// The computer plays both sides of a match from the opening, as the board window plays the
// computer's turns: choose, play the move shown, hand its outcome to finPartie.
sortie requeteMatch(const json& requete, const Limites& limites) {
    // All five fields are checked before the Isolement is set up, so a refused match leaves the
    // globals alone.
    const auto profSud =
        static_cast<int>(entier(requete, "profondeur_sud", 0, limites.profondeurMatch));
    const auto profNord =
        static_cast<int>(entier(requete, "profondeur_nord", 0, limites.profondeurMatch));
    const auto diffSud =
        static_cast<std::int32_t>(entier(requete, "difficulte_sud", 0, kDifficulteMax));
    const auto diffNord =
        static_cast<std::int32_t>(entier(requete, "difficulte_nord", 0, kDifficulteMax));
    // The seed may take any unsigned 32-bit value, from 0 to 4294967295.
    const auto graine = static_cast<std::uint32_t>(
        entier(requete, "graine", 0, std::numeric_limits<std::uint32_t>::max()));

    Enregistreur fenetre_;
    Isolement isolement(&fenetre_);
    // One generator, seeded from graine, draws for both sides in turn order.
    std::mt19937 rng(graine);
    // The board window opening a match, "Commencer" checked.
    TableauJeu = positionInitiale();
    TableauFosses = fossesInitiales();
    score_nord = score_sud = 0;
    colonneCPU = 0;
    manche = 1;
    // true is Sud, so Sud moves first in the first round.
    joueur = true;
    joueurQuiCommence = true;
    feu = false;
    updateLabelManche();

    sortie manches = sortie::array();
    sortie coups = sortie::array();
    sortie fin = nullptr, vainqueur = nullptr;
    int manchesJouees = 0, coupsManche = 0;
    // Moves the round's coups into manches along with the round's number, result and final scores.
    // It then starts an empty list and a zero move count for the next round.
    const auto fermerManche = [&](std::int32_t gagne, const T_TableauJeu& finale,
                                  std::int32_t numero) {
        sortie m;
        m["manche"] = numero;
        m["coups"] = std::move(coups);
        m["gagne"] = gagne;
        m["score_sud"] = finale.score_sud;
        m["score_nord"] = finale.score_nord;
        manches.push_back(std::move(m));
        coups = sortie::array();
        coupsManche = 0;
    };
    for (;;) {
        // camp is fixed for the whole turn; joueur changes only after the move.
        const bool camp = joueur;
        const ValeursCandidats v =
            valeursCandidats(TableauFosses, camp, TableauJeu, camp ? profSud : profNord);
        const std::uint8_t colonne = choisirCoup(v, camp ? diffSud : diffNord, rng);
        // The side to move always has a move: a round opens with seeds in every pit and owned
        // pits on both sides, and a move names as next side one that can move.
        if (colonne == 0) throw std::logic_error("le camp au trait n'a aucun coup");
        colonneCPU = colonne;
        // suivant starts as camp, so a move that names no next side leaves the turn with the same
        // side.
        bool suivant = camp, bon = false;
        std::int32_t gagne = kEnCours;
        // The move is played from the mover's own row, ligneDe(camp), on the shared TableauJeu.
        TableauJeu =
            jouer(camp, TableauJeu, false, colonne, ligneDe(camp), suivant, bon, gagne, true);
        if (!bon) throw std::logic_error("coup de l'ordinateur refusé");
        coups.push_back(sortie{{"joueur", camp}, {"colonne", colonne}});
        ++coupsManche;
        // After a round's last move, joueur is not taken from the move; the opener is set from
        // joueurQuiCommence once finPartie has run.
        if (gagne == kEnCours) joueur = suivant;

        // The final position and the round number are copied before finPartie, which may start a
        // new round and change TableauJeu and manche.
        const T_TableauJeu finale = TableauJeu;
        const std::int32_t numero = manche;
        const bool fini = finPartie(gagne, TableauJeu);
        if (gagne != kEnCours) {
            // The round is closed with the position it ended on, not the one finPartie left.
            fermerManche(gagne, finale, numero);
            ++manchesJouees;
            if (fini) {
                // The end reason comes from finPartie's last message; a missing or unknown one is
                // an internal error.
                if (fenetre_.messages.empty() ||
                    !finDeMatch(fenetre_.messages.back(), fin, vainqueur))
                    throw std::logic_error("fin de partie sans message de fin");
                break;
            }
            // finPartie records who opens the next round in joueurQuiCommence.
            joueur = joueurQuiCommence;
            // Counts only rounds finished in this request; e.g. with manchesMax at 200, the 200th
            // finished round without a match winner stops the match.
            if (manchesJouees >= limites.manchesMax) {
                fin = "limite_manches";
                break;
            }
        } else if (coupsManche >= limites.coupsParMancheMax) {
            fermerManche(kEnCours, finale, numero);
            fin = "limite_coups";
            break;
        }
    }

    // Built before the Isolement restores the globals, so rounds_nord and rounds_sud are this
    // match's counts.
    sortie s;
    s["manches"] = std::move(manches);
    s["messages"] = fenetre_.messages;
    s["rounds_nord"] = score_nord;
    s["rounds_sud"] = score_sud;
    s["fin"] = fin;
    s["vainqueur"] = vainqueur;
    s["label"] = fenetre_.label ? sortie(*fenetre_.label) : sortie(nullptr);
    return s;
}

// Only space, tab, CR and LF count as blank, and an empty line is blank too.
bool blanche(std::string_view ligne) {
    for (const char c : ligne)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

json lire(std::string_view ligne) {
    // Deeper nesting and more values than any request needs are refused while parsing, before
    // they cost memory.
    std::size_t valeurs = 0;
    const json::parser_callback_t garde = [&valeurs](int profondeur, json::parse_event_t evenement,
                                                     json&) {
        if (profondeur > kImbricationMax) throw TropImbrique{};
        // Counts array and object starts and scalar values, not keys or closings: [1,2] counts 3
        // and {"a":1} counts 2.
        if (evenement != json::parse_event_t::key && evenement != json::parse_event_t::object_end &&
            evenement != json::parse_event_t::array_end && ++valeurs > kValeursMax)
            throw TropDeValeurs{};
        // Returning true keeps every value; the callback only enforces limits and filters nothing.
        return true;
    };
    try {
        return json::parse(ligne.begin(), ligne.end(), garde);
    } catch (const json::parse_error& e) {
        // e.byte is the parser's byte position of the error, reported so the sender can find it.
        refuser("la ligne n'est pas du JSON valide (erreur vers l'octet " + enTexte(e.byte) + ")");
    } catch (const json::out_of_range&) {
        // Raised for a number too large for the parser to store, such as 1e400.
        refuser("la ligne contient un nombre trop grand pour être lu");
    } catch (const TropDeValeurs&) {
        refuser("la ligne contient plus de " + enTexte(kValeursMax) + " valeurs JSON");
    } catch (const TropImbrique&) {
        refuser("la ligne imbrique plus de " + enTexte(kImbricationMax) +
                " niveaux de tableaux ou d'objets");
    }
}

// Checks run in this order: blank line, JSON syntax and limits, object, "op" present and a string,
// known operation. The first that fails is refused.
sortie servir(std::string_view ligne, const Limites& limites) {
    if (blanche(ligne)) refuser("ligne vide : une requête JSON est attendue");
    const json requete = lire(ligne);
    if (!requete.is_object())
        refuser("la requête doit être un objet JSON, par exemple {\"op\":\"coups\", ...}");
    const json& op = champ(requete, "op");
    if (!op.is_string())
        refuser(nomChamp("op") + " : chaîne attendue (jouer, coups, finPartie, valeurs ou match)");
    // A reference into the request, without copying the string.
    const std::string& nom = op.get_ref<const std::string&>();
    if (nom == "jouer") return requeteJouer(requete);
    if (nom == "coups") return requeteCoups(requete);
    if (nom == "finPartie") return requeteFinPartie(requete);
    if (nom == "valeurs") return requeteValeurs(requete, limites);
    if (nom == "match") return requeteMatch(requete, limites);
    // Any other op is refused; names are compared exactly, so "Jouer" is unknown.
    refuser(nomChamp("op") + " : opération inconnue (jouer, coups, finPartie, valeurs ou match)");
}

} // namespace

// No exception leaves this function: every failure becomes an answer marked not ok.
Reponse traiter(std::string_view ligne, const Limites& limites) {
    try {
        // The length is checked here as well, so a caller passing a line directly gets the same
        // refusal that main gives.
        if (ligne.size() > kLigneMax) return ligneTropLongue();
        return {ecrire(servir(ligne, limites)), true};
    } catch (const Refus& r) {
        return erreur(r.message);
    } catch (const std::bad_alloc&) {
        // Caught before std::exception, from which bad_alloc derives; in the reverse order this
        // message could never be chosen.
        return erreur("mémoire insuffisante pour cette requête");
    } catch (const std::exception& e) {
        // Carries the exception's what(), e.g. a logic_error thrown by requeteMatch.
        return erreur(std::string("erreur interne : ") + e.what());
    } catch (...) {
        return erreur("erreur interne");
    }
}

Reponse ligneTropLongue() {
    // kLigneMax >> 20 states the limit in MiB, rounding down: a limit of 4194304 bytes prints 4.
    return erreur("ligne trop longue : au plus " + enTexte(kLigneMax >> 20) + " Mio par requête");
}

// The help text that main prints for --help, -h or --aide; its formats and bounds describe what
// the handlers here check.
std::string aide() {
    return R"(nolvara-moteur : le moteur de Nolvara en ligne de commande.

Usage : nolvara-moteur [--help]

Lit une requête JSON par ligne sur l'entrée standard et écrit, pour chacune, une ligne JSON sur
la sortie standard, aussitôt la ligne lue (la sortie est vidée après chaque réponse : un autre
programme peut le piloter requête par requête à travers un tube).

Conventions : les trous se désignent par leur rangée (ligne 1 = Nord, en haut ; ligne 2 = Sud,
en bas) et leur colonne (1 à 6). Un plateau s'écrit [[6 trous de la rangée 1],[6 trous de la
rangée 2]]. Un camp est un booléen : true = Joueur 1 (Sud, code 1, rangée 2), false = Joueur 2
(Nord, code 2, rangée 1). Les propriétaires ("fosses") suivent le même format que le plateau,
avec les codes 0 (personne), 1 (Sud, rangée 2 seulement) et 2 (Nord, rangée 1 seulement).
"gagne" : 0 la manche continue, 1 Joueur 1 la gagne, 2 Joueur 2 la gagne, 3 égalité.

Requêtes :

  {"op":"jouer","plateau":[[..],[..]],"score_nord":n,"score_sud":s,"fosses":[[..],[..]],
   "joueur":true,"colonne":c,"ligne":l,"recherche":true}
    Joue en silence le coup du camp "joueur" depuis le trou (ligne, colonne) ; "recherche"
    demande de chercher le camp suivant. Réponse :
    {"plateau":..,"score_nord":..,"score_sud":..,"bon":bool,"gagne":g,"joueur_suivant":bool|null}
    "bon" est false quand le coup est refusé (trou hors du plateau, vide, ou pas à ce camp) ;
    "joueur_suivant" vaut null quand le coup ne nomme pas de camp suivant.

  {"op":"coups","plateau":..,"score_nord":n,"score_sud":s,"fosses":..,"joueur":bool}
    Les coups permis du camp. Réponse : {"coups":[colonnes, en ordre croissant]}

  {"op":"finPartie","gagne":g,"score_nord":n,"score_sud":s,"manche":m,"rounds_nord":a,
   "rounds_sud":b,"joueurQuiCommence":bool,"fosses":..}
    La fin de manche sur une position dont les camps ont capturé n (Nord) et s (Sud) graines,
    à la manche m, Nord ayant gagné a manches et Sud b. "fosses" (facultatif) : les
    propriétaires avant l'appel ; sans lui, chaque camp possède toute sa rangée. Réponse :
    {"messages":[textes des boîtes de message, dans l'ordre],"fini":bool,"fosses":..,
     "manche":..,"rounds_nord":..,"rounds_sud":..,"joueurQuiCommence":bool,"label":texte|null}
    "label" est la ligne d'état écrite, ou null quand elle ne l'a pas été (gagne 0).

  {"op":"valeurs","plateau":..,"score_nord":n,"score_sud":s,"fosses":..,"joueurCPU":bool,
   "profondeur":d}
    Les coups de l'ordinateur jouant le camp "joueurCPU" et la valeur minimax de chacun,
    cherchée à la profondeur d (0 à 20). Réponse : {"coups":[..],"valeurs":[..]}

  {"op":"match","profondeur_sud":d1,"profondeur_nord":d2,"difficulte_sud":p1,
   "difficulte_nord":p2,"graine":g}
    L'ordinateur joue les deux camps d'une partie entière depuis l'ouverture, chacun à sa
    profondeur (0 à 10) et à sa difficulté (0 à 100), Sud commençant ; le tirage au sort est
    semé par g (0 à 4294967295), si bien qu'une même graine rejoue la même partie. Après la
    première manche, ouvre le camp qui a reçu le plus de trous (à égalité, le même qu'avant).
    Réponse :
    {"manches":[{"manche":n,"coups":[{"joueur":bool,"colonne":c},..],"gagne":g,
                 "score_sud":..,"score_nord":..},..],
     "messages":[..],"rounds_nord":..,"rounds_sud":..,"fin":..,"vainqueur":"sud"|"nord"|null,
     "label":..}
    "fin" vaut "elimination" ou "domination" ; "limite_manches" quand la partie dure encore
    après 200 manches, "limite_coups" quand une manche dure encore après 2000 coups.

Bornes : un trou tient de 0 à 48 graines et le plateau 48 au plus ; un score de graines
capturées va de 0 à 56 ; manche et manches gagnées de 0 à 1000000. Une ligne fait 4 Mio au
plus, n'imbrique pas plus de 16 niveaux et ne compte pas plus de 10000 valeurs JSON ; les
champs inconnus sont ignorés. Un nombre entier peut s'écrire 3, 3.0 ou 3e0. Une colonne ou une
rangée hors du plateau n'est pas une erreur pour "jouer" : le coup est refusé ("bon" false).

Erreurs : une ligne qu'on ne peut servir (JSON invalide, champ manquant, de mauvais type ou
hors bornes) reçoit {"erreur":"<message nommant le champ>"} et rien n'en est appliqué ; le
moteur passe à la ligne suivante.

Code de sortie : 0 quand toutes les lignes ont été servies, 1 quand au moins une a reçu une
erreur.
)";
}

} // namespace nolvara::moteur
