// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/champs_partie.h"

#include "game/manche.h"
#include "json/position.h"

#include <algorithm>
#include <iterator>

namespace nolvara::champs_partie {
namespace {

using fichier::echouer;
using lecture::Json;
using lecture::Objet;

constexpr std::int64_t kScoreMax = kGrainesTotal + kSeuilFin; // seeds one side captures in a round
constexpr std::size_t kIdentifiantPartie = 32;                // hex digits of a match's identifier

// The letters of the moves, one per move in each string: the side, the column, who played it.
constexpr char kLettreSud = 'S', kLettreNord = 'N', kLettreOrdinateur = 'O', kLettrePersonne = 'P';

// The two rows at chemin, a fault refused with the pointer of the pit, the row or the whole.
template <class Grille>
void lireDeuxRangees(const Json& v, const std::string& chemin, Grille& g,
                     std::optional<FauteRangees> (*lire)(const Json&, Ecriture, Grille&)) {
    // lire fills g and gives the position of the first fault, if any; ligne and colonne count from
    // 1, and 0 means the fault is not at that level.
    const std::optional<FauteRangees> f = lire(v, Ecriture::Entiere, g);
    if (!f) return;
    std::string ou = chemin;
    // Example: a fault at ligne 2, colonne 3 appends the indices 1 and then 2 to chemin; a fault
    // of the whole, with both at 0, is refused at chemin itself.
    if (f->ligne > 0) ou = lecture::sousChemin(ou, static_cast<std::size_t>(f->ligne - 1));
    if (f->colonne > 0) ou = lecture::sousChemin(ou, static_cast<std::size_t>(f->colonne - 1));
    echouer(CodeErreur::ChampInvalide, ou);
}

} // namespace

sortie ecrireReglages(const Partie& r) {
    sortie j = sortie::object();
    // The fields are written in the order lireReglages reads them, and ordered_json keeps that
    // order in the text.
    j["nbJoueurs"] = r.nbJoueurs;
    j["joueurCPU"] = r.joueurCPU;
    j["profondeur"] = r.profondeur;
    j["difficulte"] = r.difficulte;
    j["joueurQuiCommence"] = r.joueurQuiCommence;
    j["joueur"] = r.joueur;
    j["manche"] = r.manche;
    j["colonneCPU"] = r.colonneCPU;
    j["manchesPourGagner"] = r.manchesPourGagner;
    return j;
}

Partie lireReglages(const Json& v, std::int64_t version) {
    Objet o(v, "/reglages");
    Partie r;
    // Each field is checked against its range as it is read, and a refusal names the field's
    // pointer under /reglages.
    r.nbJoueurs = static_cast<std::int32_t>(o.entier("nbJoueurs", 1, 2));
    r.joueurCPU = o.booleen("joueurCPU");
    r.profondeur = static_cast<std::int32_t>(o.entier("profondeur", 1, kProfondeurReglageMax));
    r.difficulte = static_cast<std::int32_t>(o.entier("difficulte", 0, 100));
    r.joueurQuiCommence = o.booleen("joueurQuiCommence");
    // Joueur 1 opens every match at this screen, in round 1: "Commencer" decides who plays
    // Joueur 1. Over the network the host plays Joueur 1, and "Commencer" unticked has Joueur 2
    // open: a match of two persons may open with the side that opens the next rounds.
    r.joueur = o.booleen("joueur");
    // joueur false is accepted only with two players and joueurQuiCommence false; for example
    // nbJoueurs 1 with joueur false is refused at /reglages/joueur.
    if (!r.joueur && (r.nbJoueurs != 2 || r.joueurQuiCommence))
        echouer(CodeErreur::ChampInvalide, o.chemin("joueur"));
    // The bounds 1 and 1 make round 1 the only round the settings can hold.
    r.manche = static_cast<std::int32_t>(o.entier("manche", 1, 1));
    r.colonneCPU = static_cast<std::int32_t>(o.entier("colonneCPU", 0, kColonnes));
    // A version 1 text has no manchesPourGagner, so r keeps Partie's default for it; from version
    // 2 on, the value must also be one of kLongueursDePartie, not just within 0 to kMancheMax.
    if (version >= 2) {
        const std::int64_t n = o.entier("manchesPourGagner", 0, kMancheMax);
        if (std::find(std::begin(kLongueursDePartie), std::end(kLongueursDePartie), n) ==
            std::end(kLongueursDePartie))
            echouer(CodeErreur::ChampInvalide, o.chemin("manchesPourGagner"));
        r.manchesPourGagner = static_cast<std::int32_t>(n);
    }
    o.fin();
    return r;
}

sortie ecrireControle(const Partie& p) {
    sortie j = sortie::object();
    j["plateau"] = enDeuxRangees<sortie>(p.TableauJeu.Tableau);
    j["score_nord"] = p.TableauJeu.score_nord;
    j["score_sud"] = p.TableauJeu.score_sud;
    j["fosses"] = enDeuxRangees<sortie>(p.TableauFosses);
    j["joueur"] = p.joueur;
    j["manche"] = p.manche;
    // manches_nord and manches_sud hold the rounds won, Partie::score_nord and score_sud;
    // score_nord and score_sud hold the board's captured seeds.
    j["manches_nord"] = p.score_nord;
    j["manches_sud"] = p.score_sud;
    return j;
}

Controle lireControle(const Json& v) {
    Objet o(v, "/controle");
    Controle c;
    lireDeuxRangees(o.champ("plateau"), o.chemin("plateau"), c.jeu.Tableau, lireGraines);
    // Each side's captured seeds in the round are bounded by kScoreMax.
    c.jeu.score_nord = static_cast<std::int32_t>(o.entier("score_nord", 0, kScoreMax));
    c.jeu.score_sud = static_cast<std::int32_t>(o.entier("score_sud", 0, kScoreMax));
    lireDeuxRangees(o.champ("fosses"), o.chemin("fosses"), c.fosses, lireProprietaires);
    c.joueur = o.booleen("joueur");
    // Unlike the settings, the check may stand in any round up to kMancheMax.
    c.manche = static_cast<std::int32_t>(o.entier("manche", 1, kMancheMax));
    c.manchesNord = static_cast<std::int32_t>(o.entier("manches_nord", 0, kMancheMax));
    c.manchesSud = static_cast<std::int32_t>(o.entier("manches_sud", 0, kMancheMax));
    o.fin();
    return c;
}

const char* ecart(const Controle& c, const Partie& m) {
    // The fields are compared in the order ecrireControle writes them, and only the first
    // difference is returned, even when several differ; nullptr means they all agree.
    if (!(m.TableauJeu.Tableau == c.jeu.Tableau)) return "/controle/plateau";
    if (m.TableauJeu.score_nord != c.jeu.score_nord) return "/controle/score_nord";
    if (m.TableauJeu.score_sud != c.jeu.score_sud) return "/controle/score_sud";
    if (!(m.TableauFosses == c.fosses)) return "/controle/fosses";
    if (m.joueur != c.joueur) return "/controle/joueur";
    if (m.manche != c.manche) return "/controle/manche";
    if (m.score_nord != c.manchesNord) return "/controle/manches_nord";
    if (m.score_sud != c.manchesSud) return "/controle/manches_sud";
    return nullptr;
}

sortie ecrireReseau(const LienReseau& l) {
    sortie j = sortie::object();
    // Only a guest's record holds an address; a host's has no adresse field, and lireReseau asks
    // for one only when the role is invite.
    j["role"] = l.hote ? "hote" : "invite";
    j["partie"] = l.partie;
    if (!l.hote) j["adresse"] = l.adresse;
    j["port"] = l.port;
    return j;
}

LienReseau lireReseau(const Json& v) {
    Objet o(v, "/reseau");
    LienReseau l;
    // Lengths 1 to 6 admit both accepted words, "hote" and "invite"; any other word is refused at
    // /reseau/role.
    const std::string& role = o.chaine("role", 1, 6);
    if (role != "hote" && role != "invite") o.refuser("role");
    l.hote = role == "hote";
    // The identifier must be exactly 32 characters, each a digit or a lowercase a to f, so an
    // uppercase hex digit is refused.
    l.partie = o.chaine("partie", kIdentifiantPartie, kIdentifiantPartie);
    if (!std::all_of(l.partie.begin(), l.partie.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        o.refuser("partie");
    // The host's address, as the friend gave it: printable characters only.
    if (!l.hote) {
        l.adresse = o.chaine("adresse", 1, kAdresseMax);
        // Space, DEL and any byte below space are refused; bytes from 0x80 up pass this check.
        if (!std::all_of(l.adresse.begin(), l.adresse.end(),
                         [](unsigned char c) { return c > ' ' && c != 0x7F; }))
            o.refuser("adresse");
    }
    // The bound of 65535 keeps the cast to 16 bits exact, and port 0 is refused.
    l.port = static_cast<std::uint16_t>(o.entier("port", 1, 65535));
    o.fin();
    return l;
}

sortie ecrireCoups(std::span<const CoupEnregistre> coups) {
    // A letter per move in each of three strings: the moves cost no JSON value each.
    std::string camps(coups.size(), kLettreSud), colonnes(coups.size(), '1'),
        ordinateur(coups.size(), kLettrePersonne);
    // Each string starts filled with its default letter, S, '1' and P, and the loop overwrites
    // only Nord's moves, the column digit and the computer's moves.
    for (std::size_t i = 0; i < coups.size(); ++i) {
        const CoupEnregistre& c = coups[i];
        // The refusal carries the move's number counted from 1, so a bad third move gives 3.
        if (c.colonne < 1 || c.colonne > kColonnes)
            echouer(CodeErreur::ChampInvalide, "/coups/colonne", static_cast<std::int64_t>(i + 1));
        if (!c.camp) camps[i] = kLettreNord;
        colonnes[i] = static_cast<char>('0' + c.colonne);
        if (c.parOrdinateur) ordinateur[i] = kLettreOrdinateur;
    }
    sortie liste = sortie::object();
    liste["camp"] = std::move(camps);
    liste["colonne"] = std::move(colonnes);
    liste["parOrdinateur"] = std::move(ordinateur);
    return liste;
}

// The three strings of the moves, read together: of one length, each letter one of its own.
std::vector<CoupEnregistre> lireCoups(const Json& v) {
    Objet o(v, "/coups");
    // The lambda hands back a reference into v, so the three strings stay valid only while v
    // lives; a field that is not a string is refused at its own pointer.
    const auto chaine = [&o](const char* nom) -> const std::string& {
        const Json& c = o.champ(nom);
        if (!c.is_string()) echouer(CodeErreur::ChampInvalide, o.chemin(nom));
        return c.get_ref<const std::string&>();
    };
    const std::string& camps = chaine("camp");
    // Only camp's length is bounded by kCoupsMax; the other two must then equal it, which bounds
    // them as well.
    if (camps.size() > kCoupsMax)
        echouer(CodeErreur::TropDeCoups, {}, static_cast<std::int64_t>(kCoupsMax));
    const std::string& colonnes = chaine("colonne");
    const std::string& ordinateur = chaine("parOrdinateur");
    if (colonnes.size() != camps.size()) echouer(CodeErreur::ChampInvalide, o.chemin("colonne"));
    if (ordinateur.size() != camps.size())
        echouer(CodeErreur::ChampInvalide, o.chemin("parOrdinateur"));
    o.fin();
    // The vector is sized only once all three lengths agree.
    std::vector<CoupEnregistre> coups(camps.size());
    for (std::size_t i = 0; i < coups.size(); ++i) {
        // The move's number with the string that holds a wrong letter.
        const auto refuser = [i](const char* nom) {
            echouer(CodeErreur::ChampInvalide, std::string("/coups/") + nom,
                    static_cast<std::int64_t>(i + 1));
        };
        // Example: camp "SN", colonne "11" and parOrdinateur "PO" give Sud in column 1 by a
        // person, then Nord in column 1 by the computer.
        if (camps[i] != kLettreSud && camps[i] != kLettreNord) refuser("camp");
        // '0' + kColonnes is the digit of the last column, so this is the same range ecrireCoups
        // checks.
        if (colonnes[i] < '1' || colonnes[i] > '0' + kColonnes) refuser("colonne");
        if (ordinateur[i] != kLettreOrdinateur && ordinateur[i] != kLettrePersonne)
            refuser("parOrdinateur");
        coups[i] = {camps[i] == kLettreSud, static_cast<std::uint8_t>(colonnes[i] - '0'),
                    ordinateur[i] == kLettreOrdinateur};
    }
    return coups;
}

sortie ecrireCommun(const Partie& reglages, std::span<const CoupEnregistre> coups,
                    const Partie& actuelle, const std::optional<LienReseau>& reseau) {
    // Too many moves are refused before any field is built.
    if (coups.size() > kCoupsMax)
        echouer(CodeErreur::TropDeCoups, {}, static_cast<std::int64_t>(kCoupsMax));
    // The settings and the check go through their own readers: what is written is read back.
    sortie r = ecrireReglages(reglages);
    // What the reader returns is dropped; only its refusal matters, so a value the reader would
    // not accept is never written.
    lireReglages(Json(r), kVersionSauvegarde);
    sortie controle = ecrireControle(actuelle);
    lireControle(Json(controle));

    // The fields go into j in the order the text shows them: format and version first, then the
    // settings, the moves, the check and, when there is one, the link.
    sortie j;
    j["format"] = kFormat;
    j["version"] = kVersionSauvegarde;
    j["reglages"] = std::move(r);
    j["coups"] = ecrireCoups(coups);
    j["controle"] = std::move(controle);
    if (reseau) {
        sortie l = ecrireReseau(*reseau);
        lireReseau(Json(l));
        // The link is read back like the other fields, and is then refused unless the match has
        // two players.
        if (reglages.nbJoueurs != 2) echouer(CodeErreur::ChampInvalide, "/reseau");
        j["reseau"] = std::move(l);
    }
    return j;
}

std::string texte(const sortie& j) {
    // dump() without an indent gives the whole JSON text on one line, and the newline ends the
    // file.
    std::string t = j.dump();
    t += '\n';
    // The limit counts that newline, so a dump of exactly kTailleSauvegardeMax bytes is refused.
    if (t.size() > kTailleSauvegardeMax)
        echouer(CodeErreur::TropGros, {}, static_cast<std::int64_t>(kTailleSauvegardeMax));
    return t;
}

} // namespace nolvara::champs_partie
