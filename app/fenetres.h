// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program does with its windows when asked from outside: another start wants them in
// front (Instance::appelee), or the session ends (Signaux::finDemandee).
#pragma once

#include <functional>

class QWidget;

namespace nolvara {

// The visible windows come forward, the one that takes the input (a modal box, the board) last,
// on top. Said in one line on stderr, for whoever started the program.
void mettreAuPremierPlan();

// The windows close as a person would close them: the board first when it is shown, so that
// everything its close keeps is kept, then the settings window; then ensuite runs, or, without
// it, the event loop ends with status 0.
void fermerCommeUnePersonne(QWidget& reglages, QWidget* plateau,
                            const std::function<void()>& ensuite = {});

} // namespace nolvara
