// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reseau/datagramme.h"

#include "reseau/champs.h"
#include "reseau/identifiants.h"

#include <exception>

namespace nolvara::reseau {

std::string ecrireAnnonce(const Annonce& a) {
    // The fields are written in the order of the ordered_json literal, type first; the name goes
    // out through nomAffichable.
    return enTexte(sortie{{"type", "annonce"},
                          {"programme", kProgramme},
                          {"protocole", kProtocole},
                          {"port", a.port},
                          {"partie", a.partie},
                          {"nom", nomAffichable(a.nom)}});
}

std::optional<Annonce> lireAnnonce(std::string_view d) {
    try {
        const lecture::Analyse j = lecture::analyser(d, limitesDuTexte(kAnnonceMax));
        // A text that does not parse within kAnnonceMax bytes and the limits of limitesDuTexte is
        // dropped.
        if (j.echec) return std::nullopt;
        lecture::Objet o(j.valeur, "");
        if (chaineDe(o, "type") != "annonce") return std::nullopt;
        verifierProgramme(o);
        // The version is read before the announcement's own fields, so one of another version is
        // dropped whatever those fields hold.
        if (versionDe(o) != kProtocole) return std::nullopt;
        Annonce a;
        // Port 0 is refused: only 1 to 65535 are accepted, so the cast cannot truncate.
        a.port = static_cast<std::uint16_t>(o.naturel("port", 1, 65535));
        a.partie = hexDe(o, "partie", kIdentifiantLongueur);
        // The name may be empty, unlike the other strings.
        a.nom = chaineDe(o, "nom", 0);
        o.fin();
        return a;
    } catch (const lecture::Echec&) {
    } catch (const std::exception&) {}
    return std::nullopt;
}

} // namespace nolvara::reseau
