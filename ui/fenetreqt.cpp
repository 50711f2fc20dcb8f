// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fenetreqt.h"

#include "ui/Unit2.h"
#include "ui/paintbox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace nolvara {

// A function-local static, so the window and the tests share one set of hooks, built at the first
// call.
CrochetsFenetre& crochetsFenetre() {
    static CrochetsFenetre c;
    return c;
}

void afficherMessage(QWidget* parent, const QString& texte) {
    // When a message hook is set, the text goes to it and no box is built; otherwise exec() waits
    // for OK while events keep being processed.
    if (const auto& m = crochetsFenetre().message) {
        m(texte.toStdString());
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Nolvara"), texte, QMessageBox::Ok,
                      parent);
    boite.setWindowModality(Qt::ApplicationModal);
    boite.exec();
}

void ouvrirDocument(const QUrl& url) {
    // When an opener hook is set, the URL goes to it and the desktop's opener is not called.
    if (const auto& o = crochetsFenetre().ouvrir) {
        o(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

QString nomVitesse(Vitesse v) {
    switch (v) {
    case Vitesse::Lente:
        return QStringLiteral("Lente");
    case Vitesse::Normale:
        return QStringLiteral("Normale");
    case Vitesse::Rapide:
        return QStringLiteral("Rapide");
    case Vitesse::Instantanee:
        // Instantanee breaks out to the return below, which also leaves a return on every path.
        break;
    }
    return QStringLiteral("Instantanée");
}

int FenetreQt::dureePause(int demandee) const {
    // Only Lente keeps the rules' duration; for a requested 600 this gives 600, 250, 80 or 0 in
    // the order of the enum.
    switch (vitesse_) {
    case Vitesse::Lente:
        return demandee;
    case Vitesse::Normale:
        return 250;
    case Vitesse::Rapide:
        return 80;
    case Vitesse::Instantanee:
        break;
    }
    return 0;
}

void FenetreQt::message(const std::string& texte) {
    // Once cut short, messages are dropped, so a closing window opens no box.
    if (coupe_) return;
    afficherMessage(&form_, QString::fromStdString(texte));
}

void FenetreQt::repeindre() {
    // repaint() paints at once rather than scheduling, so each seed's picture shows while the
    // rules run without returning to the event loop.
    form_.PaintBox1->repaint();
}

void FenetreQt::traiterEvenements() {
    QCoreApplication::processEvents();
}

bool FenetreQt::animer() const {
    return vitesse_ != Vitesse::Instantanee && !saute_ && !coupe_;
}

void FenetreQt::pause(int millisecondes) {
    // Nothing waits when not animating; a hook receives the speed-adjusted duration, not the
    // requested one.
    if (!animer()) return;
    const int duree = dureePause(millisecondes);
    if (const auto& p = crochetsFenetre().pause) {
        p(duree);
        return;
    }
    // The window keeps painting and takes close requests and skips meanwhile; presses find feu
    // set.
    QEventLoop boucle;
    QTimer::singleShot(duree, &boucle, &QEventLoop::quit);
    // attente_ points at the loop only while it runs, so sauter and couperCourt, reached from
    // events handled inside it, can end the wait early; it is cleared before the loop goes out of
    // scope.
    attente_ = &boucle;
    boucle.exec();
    attente_ = nullptr;
}

void FenetreQt::commencerCoup() {
    coupEnCours_ = true;
    saute_ = false;
}

void FenetreQt::finirCoup() {
    coupEnCours_ = false;
    saute_ = false;
}

void FenetreQt::sauter() {
    // A skip outside a move is ignored, so it cannot cut the next move's pauses.
    if (!coupEnCours_) return;
    saute_ = true;
    if (attente_) attente_->quit();
}

void FenetreQt::couperCourt() {
    coupe_ = true;
    // coupe_ stays set until reprendre, so every later pause returns at once.
    if (attente_) attente_->quit();
}

void FenetreQt::reprendre() {
    coupe_ = false;
    saute_ = false;
    // All three flags go back to their initial values.
    coupEnCours_ = false;
}

void FenetreQt::fermer() {
    form_.demanderFermeture();
}

void FenetreQt::texteLabel(const std::string& texte) {
    form_.Label1->setText(QString::fromStdString(texte));
    form_.ajusterLabel1();
}

} // namespace nolvara
