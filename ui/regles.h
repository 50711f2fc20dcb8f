// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules document that "Aide" opens: the one of the player's language in the current folder,
// else the copy installed with the program, in ../share/nolvara beside the program's folder.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace nolvara {

// Where the rules of file name nom are looked for, in order.
QStringList placesDesRegles(const QString& dossierCourant, const QString& dossierProgramme,
                            const QString& nom);
// The first of them that exists; empty when none does.
QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme,
                     const QString& nom);

// Opens the rules with ouvrir (the desktop's viewer when empty); where there are none, a message
// box over parent says where they were looked for.
void ouvrirRegles(QWidget* parent, const std::function<void(const QUrl&)>& ouvrir);

} // namespace nolvara
