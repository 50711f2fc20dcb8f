// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boites.h"

#include <QCoreApplication>
#include <QPushButton>

namespace nolvara {
namespace {

class Boites {
    Q_DECLARE_TR_FUNCTIONS(Boites)
};

QMessageBox* nouvelle(QWidget* parent, const QString& texte, QMessageBox::Icon icone) {
    auto* b =
        new QMessageBox(icone, QStringLiteral("Nolvara"), texte, QMessageBox::NoButton, parent);
    // A box guesses rich text from a '<': a file's name or content must never become markup.
    b->setTextFormat(Qt::PlainText);
    b->setAttribute(Qt::WA_DeleteOnClose);
    b->setWindowModality(Qt::WindowModal);
    return b;
}

} // namespace

QMessageBox* boite(QWidget* parent, const QString& texte, QMessageBox::Icon icone) {
    QMessageBox* b = nouvelle(parent, texte, icone);
    b->setStandardButtons(QMessageBox::Ok);
    return b;
}

QMessageBox* question(QWidget* parent, const QString& texte, bool defautOui,
                      QAbstractButton** oui) {
    QMessageBox* b = nouvelle(parent, texte, QMessageBox::Question);
    QPushButton* o = b->addButton(Boites::tr("Oui"), QMessageBox::YesRole);
    QPushButton* n = b->addButton(Boites::tr("Non"), QMessageBox::NoRole);
    b->setDefaultButton(defautOui ? o : n);
    b->setEscapeButton(n);
    *oui = o;
    return b;
}

} // namespace nolvara
