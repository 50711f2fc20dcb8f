// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes shown one after the other: each opens once the one before it has closed, so that
// none hides another, over the modal window that is up (the board, while a match is played), or
// else over the window given. Nothing opens before that window is first shown.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

namespace nolvara {

class FileMessages : public QObject {
    Q_OBJECT
public:
    explicit FileMessages(QWidget& fenetre);

    // A message with an OK button.
    void ajouter(const QString& texte);
    // A question answered "Oui" or "Non", after the messages before it; ouverte runs with its box
    // once it is up, reponse with the answer.
    void demander(const QString& texte, bool defautOui, std::function<void(bool)> reponse,
                  std::function<void(QMessageBox*)> ouverte = {});
    // The window has shown: the boxes may open.
    void liberer();
    QMessageBox* courante() const { return courante_; }

signals:
    void ouverte(QMessageBox* b);

private:
    struct Element {
        QString texte;
        bool question = false;
        bool defautOui = false;
        std::function<void(bool)> reponse;
        std::function<void(QMessageBox*)> ouverte;
    };
    void suivante();

    QWidget& fenetre_;
    std::deque<Element> file_;
    QPointer<QMessageBox> courante_;
    bool libre_ = false;
};

} // namespace nolvara
