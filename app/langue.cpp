// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/langue.h"

#include "memoire/fichiers.h"
#include "memoire/preferences.h"

#include <cstddef>
#include <string_view>

namespace nolvara {

QString langueRetenue(const QString& chemin) {
    // A settings file holds a few lines; one much larger is no settings file.
    constexpr std::size_t kTailleMax = 64 * 1024;
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleMax);
    if (!octets) return QStringLiteral("fr");
    const QByteArray& o = octets.valeur();
    // The valid values of a damaged file count, as they do when the program starts.
    const PreferencesLues lues =
        lireTextePreferences(std::string_view(o.constData(), static_cast<std::size_t>(o.size())));
    return lues.valeur.seSouvenir ? lues.valeur.langue : QStringLiteral("fr");
}

} // namespace nolvara
