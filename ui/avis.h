// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the friend over the network brings to the person here, each in one place that does not
// block the board: one notice, whose text the next notice replaces, that may offer to try again;
// and the friend's question, which closes itself once it no longer stands. Neither ever piles up.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>

namespace nolvara {

class AvisReseau : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The notice, over parent: shown, or its text replaced when one is up. With reessayer, it
    // offers to try again (reessayerDemande).
    void dire(QWidget* parent, const QString& texte, bool reessayer = false);
    // The notice goes: what it said no longer holds.
    void retirer();
    // The friend's question, answered "Oui" or "Non" (reponse); one at a time.
    void demander(QWidget* parent, const QString& texte, std::function<void(bool)> reponse);
    // The question no longer stands: it closes, unanswered.
    void retirerQuestion();

    QMessageBox* avis() const { return avis_; }
    QMessageBox* question() const { return question_; }

signals:
    void reessayerDemande();
    // A box opened or changed its text, for whoever watches (tests).
    void affiche(const QString& texte);

private:
    QPointer<QMessageBox> avis_;
    QPointer<QMessageBox> question_;
};

} // namespace nolvara
