// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memoire/dossiers.h"

#include <QDir>
#include <QFile>

namespace nolvara {
namespace {

// The folder that the variable names, when absolute; else the default under the home folder.
QString dossierXdg(const char* variable, const QString& sousLaMaison) {
    const QString v = QFile::decodeName(qgetenv(variable));
    if (!v.isEmpty() && QDir::isAbsolutePath(v)) return v;
    return QDir::homePath() + QLatin1Char('/') + sousLaMaison;
}

} // namespace

Dossiers dossiersStandard() {
    const QString nolvara = QStringLiteral("/nolvara");
    return {QDir::cleanPath(dossierXdg("XDG_CONFIG_HOME", QStringLiteral(".config")) + nolvara),
            QDir::cleanPath(dossierXdg("XDG_DATA_HOME", QStringLiteral(".local/share")) + nolvara)};
}

} // namespace nolvara
