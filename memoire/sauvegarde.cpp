// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/sauvegarde.h"

#include "memoire/champs_partie.h"
#include "memoire/enregistrement.h"

#include <algorithm>

namespace nolvara {

void noterCoups(std::vector<CoupEnregistre>& coups, const Tour& t, std::size_t n) {
    // The clamp lets the default n (the largest size_t) take every move. With n = 5 on a turn of 3
    // moves, 3 are appended.
    const std::size_t fin = std::min(n, t.coups.size());
    for (std::size_t i = 0; i < fin; ++i)
        coups.push_back({t.coups[i].camp, t.coups[i].colonne, t.coups[i].parOrdinateur});
}

Resultat<Session> rejouerSession(const Partie& reglages, std::span<const CoupEnregistre> coups) {
    RefusRejeu refus;
    // refus is filled in only when reprendre gives no session, and only then is it read below.
    std::optional<Session> s = Session::reprendre(reglages, coups, &refus);
    if (s) return std::move(*s);
    // The move's number, with the string of the letter at fault.
    const auto erreur = [&refus](CodeErreur code, const char* liste) {
        return Erreur{code, std::string("/coups/") + liste,
                      static_cast<std::int64_t>(refus.numero)};
    };
    switch (refus.raison) {
    case RefusRejeu::Raison::MauvaisCamp:
        return erreur(CodeErreur::MauvaisCamp, "camp");
    case RefusRejeu::Raison::MauvaisJoueur:
        return erreur(CodeErreur::MauvaisJoueur, "parOrdinateur");
    case RefusRejeu::Raison::CoupApresLaFin:
        return erreur(CodeErreur::CoupApresLaFin, "colonne");
    case RefusRejeu::Raison::CoupRefuse:
        break;
    }
    return erreur(CodeErreur::CoupRefuse, "colonne");
}

Resultat<Partie> rejouer(const Partie& reglages, std::span<const CoupEnregistre> coups) {
    Resultat<Session> s = rejouerSession(reglages, coups);
    if (!s) return s.erreur();
    return s.valeur().partie();
}

Resultat<std::string> ecrireSauvegarde(const Partie& reglages,
                                       std::span<const CoupEnregistre> coups,
                                       const Partie& actuelle,
                                       const std::optional<LienReseau>& reseau) {
    // A finished match is refused before any field is written, since there is nothing to resume.
    if (finie(actuelle)) return Erreur{CodeErreur::Terminee, {}, 0};
    // Faults thrown while writing the fields or the text, such as ChampInvalide, TropDeCoups or
    // TropGros, come back as the Resultat's Erreur.
    return fichier::proteger<std::string>([&] {
        return champs_partie::texte(champs_partie::ecrireCommun(reglages, coups, actuelle, reseau));
    });
}

Resultat<PartieRestauree> lireSauvegarde(std::string_view texte) {
    Resultat<EnregistrementPartie> e = champs_partie::lire(texte, true);
    if (!e) return e.erreur();
    EnregistrementPartie& r = e.valeur();
    return PartieRestauree{std::move(r.reglages), std::move(r.coups), std::move(r.partie),
                           std::move(r.reseau)};
}

} // namespace nolvara
