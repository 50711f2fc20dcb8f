// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/regles.h"

#include "ui/boites.h"
#include "ui/textes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace nolvara {
namespace {

// Declares only tr() under the context "Regles", so the message below can be translated in a free
// function, with no QObject around it.
class Regles {
    Q_DECLARE_TR_FUNCTIONS(Regles)
};

} // namespace

// The current folder comes first, then the installed copy; cleanPath folds the "..", so a program
// folder "/a/bin" gives "/a/share/nolvara/" followed by nom.
QStringList placesDesRegles(const QString& dossierCourant, const QString& dossierProgramme,
                            const QString& nom) {
    return {QDir(dossierCourant).absoluteFilePath(nom),
            QDir::cleanPath(dossierProgramme + QStringLiteral("/../share/nolvara/") + nom)};
}

QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme,
                     const QString& nom) {
    // The first existing file wins, so a copy in the current folder takes precedence over the
    // installed one.
    for (const QString& p : placesDesRegles(dossierCourant, dossierProgramme, nom))
        if (QFileInfo::exists(p)) return p;
    return {};
}

void ouvrirRegles(QWidget* parent, const std::function<void(const QUrl&)>& ouvrir) {
    const QString courant = QDir::currentPath(), programme = QCoreApplication::applicationDirPath();
    const QString chemin = cheminRegles(courant, programme, nomDesRegles());
    // Empty means neither place exists; the box lists both full paths so the player can see where
    // to put the file.
    if (chemin.isEmpty()) {
        const QStringList places = placesDesRegles(courant, programme, nomDesRegles());
        // Shown with open() rather than exec(), so this returns at once without waiting for the
        // box to close.
        boite(parent,
              Regles::tr("La règle du jeu est introuvable. Elle a été cherchée ici :\n%1")
                  .arg(places.join(QLatin1Char('\n'))),
              QMessageBox::Warning)
            ->open();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(chemin);
    // A caller-supplied opener takes precedence; without one, the desktop's handler for local
    // files opens it.
    if (ouvrir)
        ouvrir(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace nolvara
