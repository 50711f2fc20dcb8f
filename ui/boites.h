// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's message boxes: titled "Nolvara", modal to their window, opened without a nested
// event loop, gone once closed, and showing their text as plain text, whatever it quotes.
#pragma once

#include <QMessageBox>

namespace nolvara {

// A box with one OK button.
QMessageBox* boite(QWidget* parent, const QString& texte,
                   QMessageBox::Icon icone = QMessageBox::NoIcon);
// A question answered "Oui" or "Non"; oui is set to the "Oui" button. defautOui: which button
// Return presses.
QMessageBox* question(QWidget* parent, const QString& texte, bool defautOui, QAbstractButton** oui);

} // namespace nolvara
