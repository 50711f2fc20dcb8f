// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commande.h"

#include "reseau/protocole.h"

#include <charconv>

namespace nolvara {
namespace {

bool lirePort(std::string_view t, std::uint16_t& port) {
    unsigned n = 0;
    const auto [fin, e] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (e != std::errc{} || fin != t.data() + t.size() || n == 0 || n > 65535) return false;
    port = static_cast<std::uint16_t>(n);
    return true;
}

Commande erreur(std::string texte) {
    Commande c;
    c.sorte = Commande::Sorte::Erreur;
    c.erreur = std::move(texte);
    return c;
}

} // namespace

Commande lireCommande(const std::vector<std::string_view>& a) {
    Commande c;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string_view x = a[i];
        if (x == "--help" || x == "-h" || x == "--aide") {
            c.sorte = Commande::Sorte::Aide;
            return c;
        }
        if (c.sorte != Commande::Sorte::Jouer)
            return erreur("argument inattendu « " + std::string(x) + " »");
        if (x == "--heberger") {
            c.sorte = Commande::Sorte::Heberger;
            if (i + 1 < a.size() && !a[i + 1].starts_with("-")) {
                if (!lirePort(a[++i], c.port))
                    return erreur("port invalide « " + std::string(a[i]) +
                                  " » : un nombre de 1 à 65535");
            }
        } else if (x == "--rejoindre") {
            if (i + 1 >= a.size() || a[i + 1].empty())
                return erreur("--rejoindre attend une adresse : HOTE[:PORT]");
            c.sorte = Commande::Sorte::Rejoindre;
            c.hote = std::string(a[++i]);
        } else {
            return erreur("argument inattendu « " + std::string(x) + " »");
        }
    }
    return c;
}

std::string texteAide() {
    const std::string port = std::to_string(reseau::kPortDefaut);
    return "nolvara : jeu de semailles à deux rangées.\n"
           "\n"
           "Usage : nolvara [--heberger [PORT] | --rejoindre HOTE[:PORT] | --help]\n"
           "\n"
           "Sans argument, la fenêtre des réglages s'ouvre : une partie à deux devant l'écran,\n"
           "ou contre l'ordinateur.\n"
           "\n"
           "  --heberger [PORT]       héberge une partie en réseau sous les réglages de la\n"
           "                          fenêtre, et attend un adversaire sur PORT (par défaut " +
           port +
           ") ;\n"
           "                          l'hôte joue Joueur 1 (Sud), l'adversaire Joueur 2 (Nord).\n"
           "  --rejoindre HOTE[:PORT] rejoint la partie hébergée par HOTE (un nom ou une adresse\n"
           "                          IP, une adresse IPv6 entre crochets) sur PORT (par défaut " +
           port +
           ").\n"
           "  --help                  affiche cette aide.\n"
           "\n"
           "Le réseau : des lignes JSON sur TCP (port " +
           port +
           " par défaut) ; l'hôte annonce sa partie sur le\n"
           "réseau local par UDP (port " +
           std::to_string(reseau::kPortAnnonce) +
           ") tant qu'il attend. Ce qui est échangé : les versions\n"
           "des programmes, les réglages de la partie, chaque coup avec l'empreinte de la partie\n"
           "après lui, les demandes d'annulation et leurs réponses, l'abandon, le départ ; rien\n"
           "d'autre (docs/protocole.md).\n";
}

} // namespace nolvara
