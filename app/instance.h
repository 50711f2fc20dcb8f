// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One program per set of files. The first start for a configuration folder and a data folder
// takes a lock named after them in the runtime folder ($XDG_RUNTIME_DIR) and listens on a local
// socket of the same name. A later start with the same folders finds the lock taken, asks the
// first over the socket to bring its windows forward, and ends, reading and writing nothing of
// the player's files; two programs never overwrite each other's. Starts with other folders run
// side by side. A lock left by a program killed outright names a process that is gone: the next
// start takes it over, however old it is; a lock of a running program is never taken, however
// old it is.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <cstdint>

namespace nolvara {

// The name of the lock and of the socket for these folders: a hash of their absolute paths.
QString nomInstance(const QString& dossierConfig, const QString& dossierDonnees);

// The socket's path for these folders, in the runtime folder; empty when there is none.
QString cheminSocket(const QString& dossierConfig, const QString& dossierDonnees);

class Instance : public QObject {
    Q_OBJECT
public:
    enum class Issue : std::uint8_t {
        Seule,   // this program has the folders to itself, or could not tell (avertissement())
        Appelee, // another program has them and was asked to come forward: this one ends
        Muette,  // another program has them but did not answer: this one ends all the same
    };

    Instance(const QString& dossierConfig, const QString& dossierDonnees);
    ~Instance() override;

    // Takes the folders, or calls the program that has them; waits a few seconds at most.
    Issue demarrer();
    // What went wrong, in a sentence for the terminal: why the folders could not be locked or
    // the other program not called. Empty when nothing did.
    const QString& avertissement() const { return avertissement_; }

signals:
    // A later start with the same folders asked this program to bring its windows forward.
    void appelee();

private:
    void ecouter();
    void accueillir();
    bool appeler();

    QString socket_;
    QLockFile verrou_;
    QLocalServer serveur_;
    QString avertissement_;
};

} // namespace nolvara
