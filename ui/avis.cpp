// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/avis.h"

#include "ui/boites.h"

#include <QCoreApplication>
#include <QPushButton>

namespace nolvara {
namespace {

class Avis {
    Q_DECLARE_TR_FUNCTIONS(Avis)
};

} // namespace

void AvisReseau::dire(QWidget* parent, const QString& texte, bool reessayer) {
    // A notice still up over another window is closed, so that the next one belongs to parent.
    if (avis_ && avis_->parentWidget() != parent) avis_->close();
    if (!avis_) {
        avis_ = boite(parent, texte, QMessageBox::Information);
        // The board stays in use, and may close, while it is up.
        avis_->setWindowModality(Qt::NonModal);
    }
    avis_->setText(texte);
    // The Retry button is added only when it is missing and removed only when it is there, so
    // repeated calls never stack a second one; its click is relayed as reessayerDemande.
    QAbstractButton* essai = avis_->button(QMessageBox::Retry);
    if (reessayer && !essai) {
        essai = avis_->addButton(QMessageBox::Retry);
        essai->setText(Avis::tr("Réessayer"));
        connect(essai, &QAbstractButton::clicked, this, &AvisReseau::reessayerDemande);
    } else if (!reessayer && essai) {
        avis_->removeButton(essai);
        // removeButton leaves the button alive, so it is deleted here through the event loop.
        essai->deleteLater();
    }
    avis_->show();
    emit affiche(texte);
}

void AvisReseau::retirer() {
    if (avis_) avis_->close();
}

void AvisReseau::demander(QWidget* parent, const QString& texte,
                          std::function<void(bool)> reponse) {
    // Any question still up is withdrawn first, so at most one stands at a time.
    retirerQuestion();
    QAbstractButton* oui = nullptr;
    question_ = nolvara::question(parent, texte, false, &oui);
    question_->setWindowModality(Qt::NonModal);
    QMessageBox* b = question_;
    // The handler captures this box and its Oui button, so it answers for this question alone,
    // even once question_ points to a newer one.
    connect(b, &QMessageBox::finished, this, [b, oui, reponse = std::move(reponse)] {
        // Closed unanswered, as a void question is, it says nothing.
        if (b->clickedButton()) reponse(b->clickedButton() == oui);
    });
    b->show();
    emit affiche(texte);
}

void AvisReseau::retirerQuestion() {
    if (!question_) return;
    QMessageBox* b = question_;
    question_ = nullptr;
    // Disconnecting this box from this object first drops the finished handler, so a withdrawn
    // question never calls reponse while it closes.
    b->disconnect(this);
    b->close();
}

} // namespace nolvara
