// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The analyse request: a match as the match request answers it ("manches"), every move valued
// at one depth, with its loss and mark, and a summary for each side. The record is played again
// first; what the request says of each round (its number, how it ended, its scores) must agree
// with the replay.
#include "analyse/analyse.h"
#include "moteur/champs.h"
#include "moteur/json_jeu.h"
#include "moteur/operations.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace nolvara::moteur {

static_assert(Limites{}.profondeurAnalyse == kProfondeurAnalyseMax);

namespace {

// One entry of "manches" as read: its control fields and where its moves lie in the record.
struct MancheLue {
    std::int64_t manche = 0;
    std::int32_t gagne = kEnCours;
    std::int32_t scoreSud = 0, scoreNord = 0;
    std::size_t premier = 0, nombre = 0; // its moves in the record
};

std::string element(std::size_t e) {
    return nomChamp("manches") + ", élément " + std::to_string(e + 1);
}

// A field read inside an element of an array: what is wrong with it is reported after where.
template <class Lire> auto dans(const std::string& ou, Lire&& lire) {
    try {
        return lire();
    } catch (const Refus& r) {
        refuser(ou + " : " + r.message);
    }
}

// The rounds and the record of "manches". A column outside 1 to 6 is kept as 0, which the rules
// refuse as they refuse any pit off the board.
std::vector<MancheLue> lireManches(const json& requete, std::vector<CoupEnregistre>& record) {
    const json& manches = champ(requete, "manches");
    if (!manches.is_array())
        refuser(nomChamp("manches") + " : tableau attendu, celui que \"match\" répond");
    std::vector<MancheLue> lues;
    lues.reserve(manches.size());
    for (std::size_t e = 0; e < manches.size(); ++e) {
        const json& m = manches[e];
        const std::string ou = element(e);
        if (!m.is_object())
            refuser(ou + " : objet {\"manche\":..,\"coups\":[..],\"gagne\":..,\"score_sud\":..,"
                         "\"score_nord\":..} attendu");
        MancheLue l;
        l.manche = dans(ou, [&] { return entier(m, "manche", kCompteur); });
        l.gagne = static_cast<std::int32_t>(dans(ou, [&] { return entier(m, "gagne", kGagne); }));
        l.scoreSud =
            static_cast<std::int32_t>(dans(ou, [&] { return entier(m, "score_sud", kScore); }));
        l.scoreNord =
            static_cast<std::int32_t>(dans(ou, [&] { return entier(m, "score_nord", kScore); }));
        const json& coups = dans(ou, [&]() -> const json& { return champ(m, "coups"); });
        if (!coups.is_array()) refuser(ou + " : " + nomChamp("coups") + " : tableau attendu");
        if (coups.empty()) refuser(ou + " : " + nomChamp("coups") + " : une manche a des coups");
        l.premier = record.size();
        l.nombre = coups.size();
        for (std::size_t k = 0; k < coups.size(); ++k) {
            const std::string ouCoup =
                ou + ", " + nomChamp("coups") + ", coup " + std::to_string(k + 1);
            const json& c = coups[k];
            if (!c.is_object()) refuser(ouCoup + " : objet {\"joueur\":..,\"colonne\":..} attendu");
            const bool joueur = dans(ouCoup, [&] { return booleen(c, "joueur"); });
            const std::int32_t colonne = dans(ouCoup, [&] { return coordonnee(c, "colonne"); });
            const bool surLePlateau = colonne >= 1 && colonne <= kColonnes;
            record.push_back(
                {joueur, static_cast<std::uint8_t>(surLePlateau ? colonne : 0), false});
        }
        lues.push_back(l);
    }
    return lues;
}

std::string raison(const RefusRejoue& r) {
    switch (r.raison) {
    case RefusRejoue::Raison::CoupRefuse:
        switch (r.regle) {
        case nolvara::Refus::PasUnTrou:
            return "la colonne n'est pas un trou du plateau (1 à 6)";
        case nolvara::Refus::TrouVide:
            return "la règle refuse ce coup : le trou est vide";
        case nolvara::Refus::PasAVous:
            return "la règle refuse ce coup : le trou n'appartient pas à ce camp";
        case nolvara::Refus::Aucun:
            break;
        }
        return "la règle refuse ce coup";
    case RefusRejoue::Raison::MauvaisCamp:
        return "ce n'est pas à ce camp de jouer";
    case RefusRejoue::Raison::CoupApresLaFin:
        return "la partie est déjà finie";
    case RefusRejoue::Raison::TropDeCoups:
        break;
    }
    return "plus de " + std::to_string(kCoupsRejeuMax) + " coups";
}

// "coup 5 (coup 41 de la partie)": the move at index i of the record, inside its entry.
std::string nommerCoup(const MancheLue& l, std::size_t i) {
    return "coup " + std::to_string(i - l.premier + 1) + " (coup " + std::to_string(i + 1) +
           " de la partie)";
}

// Goes through the rounds in the order of the record and refuses at the first thing that does
// not hold: a move the replay refused, or a control field that the replay contradicts.
void verifier(const std::vector<MancheLue>& lues, const Rejeu& rejeu) {
    const std::size_t refuse = rejeu.refus ? rejeu.refus->numero - 1 : SIZE_MAX;
    for (std::size_t e = 0; e < lues.size(); ++e) {
        const MancheLue& l = lues[e];
        const std::string ou = element(e);
        for (std::size_t i = l.premier; i < l.premier + l.nombre; ++i) {
            if (i == refuse)
                refuser(ou + " (manche " + std::to_string(rejeu.refus->manche) + "), " +
                        nommerCoup(l, i) + " : " + raison(*rejeu.refus));
            const CoupRejoue& c = rejeu.coups[i];
            if (c.manche == l.manche) continue;
            if (i > l.premier && rejeu.coups[i - 1].gagne != kEnCours)
                refuser(ou + " : la manche " + std::to_string(l.manche) + " finit à son " +
                        nommerCoup(l, i - 1) + ", la requête lui en donne " +
                        std::to_string(l.nombre));
            refuser(ou + " : " + nomChamp("manche") + " vaut " + std::to_string(l.manche) +
                    ", mais son " + nommerCoup(l, i) + " se joue dans la manche " +
                    std::to_string(c.manche));
        }
        const CoupRejoue& dernier = rejeu.coups[l.premier + l.nombre - 1];
        const auto dementi = [&](const char* nom, std::int32_t dit, std::int32_t rejoue) {
            if (dit != rejoue)
                refuser(ou + " (manche " + std::to_string(l.manche) + ") : " + nomChamp(nom) +
                        " vaut " + std::to_string(dit) + ", la manche rejouée donne " +
                        std::to_string(rejoue));
        };
        dementi("gagne", l.gagne, dernier.gagne);
        dementi("score_sud", l.scoreSud, dernier.apres.score_sud);
        dementi("score_nord", l.scoreNord, dernier.apres.score_nord);
    }
}

const char* nomMarque(Marque m) {
    switch (m) {
    case Marque::Imprecision:
        return "imprecision";
    case Marque::Erreur:
        return "erreur";
    case Marque::Gaffe:
        return "gaffe";
    case Marque::Aucune:
        break;
    }
    return nullptr;
}

sortie resume(const ResumeCamp& r) {
    sortie s;
    s["coups"] = r.coups;
    s["imprecisions"] = r.imprecisions;
    s["erreurs"] = r.erreurs;
    s["gaffes"] = r.gaffes;
    s["perte_moyenne"] = r.perteMoyenne;
    return s;
}

} // namespace

sortie requeteAnalyse(const json& requete, const Limites& limites) {
    std::vector<CoupEnregistre> record;
    const std::vector<MancheLue> lues = lireManches(requete, record);
    const auto prof = static_cast<int>(
        entier(requete, "profondeur", {kProfondeurAnalyseMin, limites.profondeurAnalyse}));
    // As match plays: Sud opens unless told otherwise, the rules' own end unless a length is given.
    Partie reglages;
    reglages.joueur = reglages.joueurQuiCommence =
        requete.contains("joueurQuiCommence") ? booleen(requete, "joueurQuiCommence") : true;
    reglages.manchesPourGagner =
        requete.contains("manches_pour_gagner")
            ? static_cast<std::int32_t>(entier(requete, "manches_pour_gagner", kManchesPourGagner))
            : 0;

    const Rejeu rejeu = rejouerPartie(reglages, record);
    if (rejeu.refus && rejeu.refus->raison == RefusRejoue::Raison::TropDeCoups)
        refuser(nomChamp("manches") + " : " + raison(*rejeu.refus));
    verifier(lues, rejeu);

    OptionsAnalyse options;
    options.profondeur = prof;
    const ResultatAnalyse r = analyser(rejeu.coups, options);
    if (!r.faite()) throw std::logic_error("analyse d'un rejeu vérifié refusée");

    sortie coups = sortie::array();
    for (const CoupAnalyse& c : r.analyse.coups) {
        sortie s;
        s["manche"] = c.manche;
        s["numero"] = c.numero;
        s["joueur"] = c.camp;
        s["colonne"] = c.colonne;
        s["coups"] = c.candidats.coups;
        s["valeurs"] = sortie::array();
        for (int i = 0; i < c.candidats.coups.nb_coups; ++i)
            s["valeurs"].push_back(c.candidats.valeurs[i]);
        s["valeur"] = c.valeur;
        s["meilleure"] = c.meilleure;
        s["perte"] = c.perte;
        const char* marque = nomMarque(c.marque);
        s["marque"] = marque ? sortie(marque) : sortie(nullptr);
        coups.push_back(std::move(s));
    }
    sortie s;
    s["coups"] = std::move(coups);
    s["resume"]["sud"] = resume(r.analyse.sud);
    s["resume"]["nord"] = resume(r.analyse.nord);
    return s;
}

} // namespace nolvara::moteur
