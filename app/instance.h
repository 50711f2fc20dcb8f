// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// One program per set of files. The first start for a configuration folder and a data folder
// takes a lock named after them in the runtime folder ($XDG_RUNTIME_DIR) and listens on a local
// socket of the same name. A later start with the same folders finds the lock taken, asks the
// first over the socket to bring its windows forward, and ends, reading and writing nothing of
// the player's files; two programs never overwrite each other's. Starts with other folders run
// side by side. A lock left by a program killed outright names a process that is gone: the next
// start takes it over, however old it is; a lock of a running program is never taken, however
// old it is. A later start given a match's file hands the file's absolute path to the first,
// which opens it.
//
// The requests are one line each: "premier-plan", or "ouvrir " and the path's bytes in base64
// (a path may hold any byte but NUL, a newline included); the first program answers "ok" once it
// has done what was asked, and hangs up on anything else: a line too long, a path that is not
// absolute, empty, longer than kCheminMax bytes or with a NUL.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace nolvara {

inline constexpr std::size_t kCheminMax = 4096; // bytes of a path handed over, as PATH_MAX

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

    // Takes the folders, or calls the program that has them, handing it fichier to open when
    // given (an absolute path); waits a few seconds at most. A path too long to hand over is
    // said in avertissement(), and the other program is only asked to come forward.
    Issue demarrer(const QString& fichier = {});
    // What went wrong, in a sentence for the terminal: why the folders could not be locked or
    // the other program not called. Empty when nothing did.
    const QString& avertissement() const { return avertissement_; }

signals:
    // A later start with the same folders asked this program to bring its windows forward.
    void appelee();
    // ... and to open the match's file at chemin, an absolute path; after appelee().
    void fichierDemande(const QString& chemin);

private:
    void ecouter();
    void accueillir();
    bool traiter(const QByteArray& ligne);
    bool appeler(const QByteArray& demande);

    QString socket_;
    QLockFile verrou_;
    QLocalServer serveur_;
    QString avertissement_;
};

} // namespace nolvara
