// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/echelle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nolvara {

// Returns the largest scale in thousandths, from 0.1 to 1, at which client's size, rounded as
// aLEchelle rounds it, fits the zone less the frame; an empty client or a zone with no room left
// gives 1.
double facteurPourEcran(QSize client, QMargins cadre, QRect zone) {
    const int largeur = zone.width() - cadre.left() - cadre.right();
    const int hauteur = zone.height() - cadre.top() - cadre.bottom();
    if (client.isEmpty() || largeur <= 0 || hauteur <= 0) return 1.0;
    const auto tient = [&](int milliemes) {
        const double f = milliemes / 1000.0;
        return aLEchelle(client.width(), f) <= largeur && aLEchelle(client.height(), f) <= hauteur;
    };
    // The largest thousandth at which the rounded sizes fit.
    int m =
        static_cast<int>(std::min(1000.0, 1000.0 * std::min(double(largeur) / client.width(),
                                                            double(hauteur) / client.height())));
    while (m < 1000 && tient(m + 1)) ++m;
    while (m > 100 && !tient(m)) --m;
    return m / 1000.0;
}

int aLEchelle(int v, double f) {
    // Rounds halves away from zero, as lround does.
    return static_cast<int>(std::lround(v * f));
}

QRect aLEchelle(const QRect& r, double f) {
    const int x = aLEchelle(r.x(), f), y = aLEchelle(r.y(), f);
    // The edges are scaled rather than the width, so rectangles that touch still touch: x 5 and
    // width 5 at 0.5 give x 3, right edge 5, width 2.
    return {x, y, aLEchelle(r.x() + r.width(), f) - x, aLEchelle(r.y() + r.height(), f) - y};
}

void Disposition::placer(QWidget* w, QRect r) {
    // Only recorded: nothing moves until appliquer.
    places_.push_back({w, r, false});
}

void Disposition::placerAuTexte(QWidget* w, QPoint p, int hauteurMin) {
    // Only the corner and the minimum height are kept; the width stays 0 because the size comes
    // from the text.
    places_.push_back({w, QRect(p, QSize(0, hauteurMin)), true});
}

void Disposition::police(QWidget* w, Police police, int px) {
    polices_.push_back({w, police, px});
}

void Disposition::placerUn(const Place& p, double f) const {
    if (!p.auTexte) {
        p.w->setGeometry(aLEchelle(p.r, f));
        return;
    }
    p.w->move(aLEchelle(p.r.x(), f), aLEchelle(p.r.y(), f));
    p.w->setMinimumHeight(aLEchelle(p.r.height(), f));
    // adjustSize sizes the widget to its text, at no less than the minimum height just set.
    p.w->adjustSize();
}

void Disposition::appliquer(double f) const {
    // The factor is kept so that ajusterAuTexte can place a widget again later.
    facteur_ = f;
    // Fonts first: the labels' sizes follow them.
    for (const Fonte& p : polices_) p.w->setFont(p.police(std::max(1, aLEchelle(p.px, f))));
    for (const Place& p : places_) placerUn(p, f);
}

void Disposition::ajusterAuTexte(QWidget* w) const {
    // Call after a text placed by placerAuTexte changes, so its widget is sized again to the new
    // text at the current factor.
    for (const Place& p : places_)
        if (p.w == w && p.auTexte) placerUn(p, facteur_);
}

namespace {

// The window system's frame around w; empty until it has put one there.
QMargins cadreDe(const QWidget& w) {
    // frameGeometry takes in the window system's frame and geometry leaves it out; the difference
    // on each side is that side's width.
    const QRect g = w.geometry(), fg = w.frameGeometry();
    return {g.left() - fg.left(), g.top() - fg.top(), fg.right() - g.right(),
            fg.bottom() - g.bottom()};
}

} // namespace

AjustementEcran::AjustementEcran(QWidget& fenetre, QSize taille, Disposition& disposition)
    : fenetre_(fenetre), taille_(taille), disposition_(disposition) {
    // The window's moves are watched, so its size is worked out again after each one, on whatever
    // screen it then lies.
    fenetre_.installEventFilter(this);
}

bool AjustementEcran::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::Move && fenetre_.isVisible()) ajuster();
    // Returning false lets the move event go on to the window.
    return false;
}

bool AjustementEcran::ajuster() {
    // A window on no screen yet is measured against the primary one; with no screen at all nothing
    // changes.
    QScreen* ecran = fenetre_.screen() ? fenetre_.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return false;
    // Before the window system has framed the window, the frame of the window it belongs to
    // stands in for its own.
    QMargins cadre = cadreDe(fenetre_);
    if (cadre.isNull() && fenetre_.parentWidget())
        cadre = cadreDe(*fenetre_.parentWidget()->window());
    const double f = facteurPourEcran(taille_, cadre, ecran->availableGeometry());
    // An exact comparison is enough, as every factor is a whole number of thousandths worked out
    // the same way.
    const bool change = f != facteur_;
    if (change) {
        facteur_ = f;
        // The window's size is fixed at the scaled size, so it cannot be resized by hand.
        fenetre_.setFixedSize(aLEchelle(taille_.width(), f), aLEchelle(taille_.height(), f));
        disposition_.appliquer(f);
        if (surChangement) surChangement(f);
    }
    // A frame that appears or changes centres the window again, even when the factor stays the
    // same.
    if (change || cadre != cadre_) {
        cadre_ = cadre;
        centrer();
    }
    return change;
}

void AjustementEcran::centrer() {
    QScreen* ecran = fenetre_.screen() ? fenetre_.screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    // The frame's top-left corner, so that the window and its frame are centred together.
    const QRect zone = ecran->availableGeometry();
    // A 1000x700 window with a 30 pixel top frame in a zone of 1920x1040 counts as 1000x730, so
    // its frame's corner goes to 460, 155.
    const QSize avecCadre = fenetre_.size().grownBy(cadre_);
    fenetre_.move(zone.x() + (zone.width() - avecCadre.width()) / 2,
                  zone.y() + (zone.height() - avecCadre.height()) / 2);
}

} // namespace nolvara
