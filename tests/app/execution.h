// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A test's own folder, with the runtime folder inside it as the desktop's rules want it (the
// user's own, closed to others) and named by XDG_RUNTIME_DIR: the program started from the
// test, and the test itself, compute the one-program socket's name in it, away from the user's.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace nolvara::test {

// None when the folders could not be made.
inline std::unique_ptr<QTemporaryDir> dossierAvecExecution() {
    auto d = std::make_unique<QTemporaryDir>();
    const QString execution = d->path() + QStringLiteral("/execution");
    if (!d->isValid() || !QDir().mkpath(execution) ||
        !QFile::setPermissions(execution, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution));
    return d;
}

} // namespace nolvara::test
