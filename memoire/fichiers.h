// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The files kept between runs, as bytes: read under a size limit, replaced whole, removed. A
// failure to write or remove says which file and the system's reason, as the error's detail:
// "/home/…/partie.json : No space left on device".
#pragma once

#include "memoire/erreur.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace nolvara {

// The content of the file at chemin: Inaccessible when it is not a regular file or cannot be
// read, TropGros past max bytes (not read whole).
Resultat<QByteArray> lireFichier(const QString& chemin, std::size_t max);
// The bytes read, as the formats' readers take them.
inline std::string_view vue(const QByteArray& octets) {
    return {octets.constData(), static_cast<std::size_t>(octets.size())};
}

// Replaces the file at chemin with texte, whole or not at all, its folder made as needed. Every
// step is checked to the end: each write as the system takes it, then the sync to the disk, then
// the rename over the old file. On any failure the old file stays as it was and no temporary
// file is left beside it (EcritureImpossible).
std::optional<Erreur> ecrireAtomique(const QString& chemin, std::string_view texte);

// Removes the file at chemin; nothing there is no failure (EcritureImpossible otherwise).
std::optional<Erreur> supprimerFichier(const QString& chemin);

// Renames the file at chemin aside in its folder, as "<name>.illisible-2026-03-14-150926" by the
// time quand, never over another file: a name taken gets "-2", "-3"... The new path; empty when
// it could not be moved.
QString mettreDeCote(const QString& chemin, const QDateTime& quand);

} // namespace nolvara
