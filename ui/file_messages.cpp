// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/file_messages.h"

#include "ui/boites.h"

#include <QApplication>

namespace nolvara {

// The window is the parent, so this object is deleted with it.
FileMessages::FileMessages(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {}

void FileMessages::ajouter(const QString& texte) {
    file_.push_back({texte, false, false, {}, {}});
    suivante();
}

void FileMessages::demander(const QString& texte, bool defautOui, std::function<void(bool)> reponse,
                            std::function<void(QMessageBox*)> ouverte) {
    file_.push_back({texte, true, defautOui, std::move(reponse), std::move(ouverte)});
    suivante();
}

void FileMessages::liberer() {
    libre_ = true;
    suivante();
}

void FileMessages::suivante() {
    // Nothing opens before liberer, while a box is up, or when the queue is empty; each box's
    // close calls back here, which chains them one by one.
    if (!libre_ || courante_ || file_.empty()) return;
    Element e = std::move(file_.front());
    file_.pop_front();
    QWidget* modale = QApplication::activeModalWidget();
    // The box goes over a visible modal widget when there is one, else over the window.
    QWidget* parent = modale && modale->isVisible() ? modale : &fenetre_;
    QAbstractButton* oui = nullptr;
    QMessageBox* b = e.question ? question(parent, e.texte, e.defautOui, &oui)
                                : boite(parent, e.texte, QMessageBox::Warning);
    courante_ = b;
    connect(b, &QMessageBox::finished, this, [this, b, oui, reponse = std::move(e.reponse)] {
        // A plain message has no "Oui" button, so it always answers false; courante_ is cleared
        // before reponse runs, so a box queued from reponse can open at once.
        const bool accepte = oui && b->clickedButton() == oui;
        courante_ = nullptr;
        if (reponse) reponse(accepte);
        suivante();
    });
    // open() returns at once, so ouverte callbacks run with the box already up.
    b->open();
    if (e.ouverte) e.ouverte(b);
    emit ouverte(b);
}

} // namespace nolvara
