// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness: any bytes as a saved match, as a match's record, and as statistics. Each
// reader must refuse them with a reason of its own, never an internal error, or read a value that
// writes back to a text that reads back the same. A saved match read is one in progress; a record
// reads wherever the save does, the same match, and where the save finds it ended.
#include "memoire/enregistrement.h"
#include "memoire/sauvegarde.h"
#include "memoire/statistiques.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void echec(const char* quoi) {
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}

template <class T> void refusPropre(const nolvara::Resultat<T>& r) {
    if (r.ok()) return;
    if (r.erreur().code == nolvara::CodeErreur::Interne)
        echec(("erreur interne : " + r.erreur().detail).c_str());
    if (nolvara::texteFrancais(r.erreur()).empty()) echec("raison vide");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace nolvara;
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);

    const Resultat<PartieRestauree> partie = lireSauvegarde(texte);
    refusPropre(partie);
    if (partie) {
        const PartieRestauree& p = partie.valeur();
        if (finie(p.partie)) echec("partie terminée lue");
        const Resultat<std::string> ecrite = ecrireSauvegarde(p.reglages, p.coups, p.partie);
        if (!ecrite) echec("partie lue que l'écriture refuse");
        const Resultat<PartieRestauree> relue = lireSauvegarde(ecrite.valeur());
        if (!relue || !(relue.valeur().partie == p.partie) || relue.valeur().coups != p.coups ||
            !(relue.valeur().reglages == p.reglages))
            echec("partie relue différente");
    }

    const Resultat<EnregistrementPartie> enregistrement = lireEnregistrement(texte);
    refusPropre(enregistrement);
    if (partie && (!enregistrement || !(enregistrement.valeur().partie == partie.valeur().partie)))
        echec("sauvegarde lue autrement que l'enregistrement");
    if (enregistrement) {
        const EnregistrementPartie& e = enregistrement.valeur();
        if (!partie && (!finie(e.partie) || partie.erreur().code != CodeErreur::Terminee))
            echec("enregistrement lu que la sauvegarde refuse");
        const Resultat<std::string> ecrit = ecrireEnregistrement(e);
        if (!ecrit) echec("enregistrement lu que l'écriture refuse");
        EnregistrementPartie attendu = e;
        attendu.analyseEcartee.reset();
        const Resultat<EnregistrementPartie> relu = lireEnregistrement(ecrit.valeur());
        if (!relu || !(relu.valeur() == attendu)) echec("enregistrement relu différent");
    }

    const Resultat<Statistiques> statistiques = lireStatistiques(texte);
    refusPropre(statistiques);
    if (statistiques) {
        const Resultat<std::string> ecrites = ecrireStatistiques(statistiques.valeur());
        if (!ecrites) echec("statistiques lues que l'écriture refuse");
        const Resultat<Statistiques> relues = lireStatistiques(ecrites.valeur());
        if (!relues || !(relues.valeur() == statistiques.valeur()))
            echec("statistiques relues différentes");
    }
    return 0;
}
