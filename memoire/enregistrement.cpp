// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/enregistrement.h"

#include "game/coup.h"
#include "memoire/champs_partie.h"
#include "memoire/horodatage.h"

#include <charconv>

namespace nolvara {
namespace {

using sortie = champs_partie::sortie;
using fichier::echouer;
using lecture::Json;
using lecture::Objet;

constexpr const char* kCheminValeurs = "/analyse/valeurs";

// The legal columns of the side to move before the move i (from 0) of the session's record.
int coupsLegaux(const Session& s, std::size_t i) {
    const Partie& p = s.partieApres(i);
    return coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur).nb_coups;
}

std::string texteValeurs(const std::vector<std::vector<std::int32_t>>& valeurs) {
    std::string t;
    char nombre[16];
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        if (i > 0) t += ';';
        for (std::size_t k = 0; k < valeurs[i].size(); ++k) {
            if (k > 0) t += ',';
            const auto r = std::to_chars(nombre, nombre + sizeof nombre, valeurs[i][k]);
            t.append(nombre, r.ptr);
        }
    }
    return t;
}

// The values of the n moves of the session's record, as many for each move as its side had legal
// columns; a fault refused with the number of the move it belongs to (n + 1: more moves than
// the record's).
std::vector<std::vector<std::int32_t>> lireValeurs(std::string_view t, const Session& s,
                                                   std::size_t n) {
    std::vector<std::vector<std::int32_t>> valeurs(n);
    std::size_t pos = 0;
    const auto fini = [&] { return pos >= t.size(); };
    for (std::size_t i = 0; i < n; ++i) {
        const auto refuser = [i] {
            echouer(CodeErreur::ChampInvalide, kCheminValeurs, static_cast<std::int64_t>(i + 1));
        };
        if (i > 0) {
            if (fini() || t[pos] != ';') refuser();
            ++pos;
        }
        const int attendues = coupsLegaux(s, i);
        valeurs[i].resize(static_cast<std::size_t>(attendues));
        for (int k = 0; k < attendues; ++k) {
            if (k > 0) {
                if (fini() || t[pos] != ',') refuser();
                ++pos;
            }
            // -?(0|[1-9][0-9]*), at most kValeurGardeeMax in size, never "-0".
            const bool negatif = !fini() && t[pos] == '-';
            const std::size_t debut = pos + (negatif ? 1 : 0);
            std::size_t fin = debut;
            while (fin < t.size() && t[fin] >= '0' && t[fin] <= '9' && fin - debut <= 5) ++fin;
            if (fin == debut || fin - debut > 5 || (t[debut] == '0' && fin - debut > 1)) refuser();
            std::int32_t v = 0;
            std::from_chars(t.data() + debut, t.data() + fin, v);
            if (v > kValeurGardeeMax || (negatif && v == 0)) refuser();
            valeurs[i][static_cast<std::size_t>(k)] = negatif ? -v : v;
            pos = fin;
        }
        // A value too many for this move.
        if (!fini() && t[pos] == ',') refuser();
    }
    if (!fini())
        echouer(CodeErreur::ChampInvalide, kCheminValeurs, static_cast<std::int64_t>(n + 1));
    return valeurs;
}

ValeursGardees lireAnalyse(const Json& v, const Session& s, std::size_t n) {
    Objet o(v, "/analyse");
    ValeursGardees a;
    a.profondeur = static_cast<int>(o.entier("profondeur", 1, kProfondeurReglageMax));
    const Json& valeurs = o.champ("valeurs");
    if (!valeurs.is_string()) echouer(CodeErreur::ChampInvalide, kCheminValeurs);
    o.fin();
    a.valeurs = lireValeurs(valeurs.get_ref<const std::string&>(), s, n);
    return a;
}

// The values kept, or why they are set aside: the record reads without them.
void lireAnalyse(const Json& v, const Session& s, EnregistrementPartie& e) {
    Resultat<ValeursGardees> a =
        fichier::proteger<ValeursGardees>([&] { return lireAnalyse(v, s, e.coups.size()); });
    if (a)
        e.analyse = std::move(a).valeur();
    else
        e.analyseEcartee = a.erreur();
}

// The side that conceded, from "abandon".
bool lireAbandon(const Json& v) {
    if (v == "sud") return true;
    if (v != "nord") echouer(CodeErreur::ChampInvalide, "/abandon");
    return false;
}

std::int64_t lireFin(const Json& v) {
    const std::optional<std::int64_t> s =
        v.is_string() ? lireInstant(v.get_ref<const std::string&>()) : std::nullopt;
    if (!s) echouer(CodeErreur::ChampInvalide, "/fin");
    return *s;
}

} // namespace

namespace champs_partie {

Resultat<EnregistrementPartie> lire(std::string_view texte, bool enCours) {
    return fichier::proteger<EnregistrementPartie>([&]() -> Resultat<EnregistrementPartie> {
        const Json j = fichier::analyser(texte, kLimites);
        Objet o = fichier::racine(j, kFormat, 1, kVersionSauvegarde);
        const auto version = j.at("version").get<std::int64_t>();
        EnregistrementPartie e;
        e.reglages = lireReglages(o.champ("reglages"), version);
        e.coups = lireCoups(o.champ("coups"));
        const Controle controle = lireControle(o.champ("controle"));
        // Version 3's optional fields; before it, fin() refuses them as unknown.
        const auto facultatif = [&](const char* nom) {
            return version >= 3 ? o.facultatif(nom) : nullptr;
        };
        if (const Json* l = facultatif("reseau")) {
            e.reseau = lireReseau(*l);
            // Over the network, a match of two persons.
            if (e.reglages.nbJoueurs != 2) echouer(CodeErreur::ChampInvalide, "/reseau");
        }
        std::optional<bool> abandon;
        if (const Json* a = facultatif("abandon")) abandon = lireAbandon(*a);
        if (const Json* f = facultatif("fin")) e.fin = lireFin(*f);
        const Json* analyse = facultatif("analyse");
        o.fin();

        Resultat<Session> s = rejouerSession(e.reglages, e.coups);
        if (!s) return s.erreur();
        e.partie = s.valeur().partie();
        if (enCours && (finie(e.partie) || abandon)) return Erreur{CodeErreur::Terminee, {}, 0};
        if (abandon) {
            // A concession ends a match that goes on, never one that the rules ended.
            if (finie(e.partie)) echouer(CodeErreur::ChampInvalide, "/abandon");
            e.partie.issue = *abandon ? IssuePartie::AbandonSud : IssuePartie::AbandonNord;
        }
        if (const char* partie = ecart(controle, e.partie))
            return Erreur{CodeErreur::ControleFaux, partie, 0};
        if (e.fin && !finie(e.partie)) echouer(CodeErreur::ChampInvalide, "/fin");
        if (analyse) lireAnalyse(*analyse, s.valeur(), e);
        return e;
    });
}

} // namespace champs_partie

EnregistrementPartie enregistrementDe(const Session& s, const std::optional<LienReseau>& reseau,
                                      std::optional<std::int64_t> fin) {
    const std::span<const CoupEnregistre> coups = s.coups();
    return {s.reglages(), {coups.begin(), coups.end()}, s.partie(), reseau, fin, {}, {}};
}

Resultat<EnregistrementPartie> lireEnregistrement(std::string_view texte) {
    return champs_partie::lire(texte, false);
}

Resultat<std::string> ecrireEnregistrement(const EnregistrementPartie& e) {
    return fichier::proteger<std::string>([&] {
        sortie j = champs_partie::ecrireCommun(e.reglages, e.coups, e.partie, e.reseau);
        if (e.partie.issue == IssuePartie::AbandonSud) j["abandon"] = "sud";
        if (e.partie.issue == IssuePartie::AbandonNord) j["abandon"] = "nord";
        if (e.fin) {
            const std::optional<std::string> t = texteInstant(*e.fin);
            if (!t) echouer(CodeErreur::ChampInvalide, "/fin");
            j["fin"] = *t;
        }
        if (e.analyse) {
            sortie a = sortie::object();
            a["profondeur"] = e.analyse->profondeur;
            a["valeurs"] = texteValeurs(e.analyse->valeurs);
            j["analyse"] = std::move(a);
        }
        std::string texte = champs_partie::texte(j);

        // Read back: the moves lead to the match as it is, its end or concession included, and
        // the values are those of its legal columns.
        const Resultat<EnregistrementPartie> relu = champs_partie::lire(texte, false);
        if (!relu) throw fichier::Echec{relu.erreur()};
        if (relu.valeur().analyseEcartee) throw fichier::Echec{*relu.valeur().analyseEcartee};
        if (relu.valeur().partie.issue != e.partie.issue)
            echouer(CodeErreur::ControleFaux, "/coups");
        return texte;
    });
}

} // namespace nolvara
