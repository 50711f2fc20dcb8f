// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows laid out in fixed logical pixels, shrunk by one factor where the screen is too small.
//
// Every position, size and font height of a window is given at 1:1. Where the screen's available
// area holds the window with its frame, the factor is 1 and nothing changes; where it does not,
// the whole client area (controls, fonts and the board's drawing alike) is scaled down just
// enough to fit.
#pragma once

#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

namespace nolvara {

// The largest factor, at most 1 and to a thousandth, at which a client area of size client with
// a frame of cadre fits zone.
double facteurPourEcran(QSize client, QMargins cadre, QRect zone);

// A logical value at factor f: edges are scaled, so that neighbours stay neighbours.
int aLEchelle(int v, double f);
QRect aLEchelle(const QRect& r, double f);

// The placement of a window's controls at 1:1, applied at any factor.
class Disposition {
public:
    using Police = QFont (*)(int px);

    // w at the logical rectangle r.
    void placer(QWidget* w, QRect r);
    // A label at p, sized to its text, at least hauteurMin high.
    void placerAuTexte(QWidget* w, QPoint p, int hauteurMin = 0);
    // w's font: police at a character height of px logical pixels.
    void police(QWidget* w, Police police, int px);

    // Sets every geometry and font for the factor f; a label is sized to its text again.
    void appliquer(double f) const;
    // Sizes a label placed with placerAuTexte to its current text, at the factor last applied.
    void ajusterAuTexte(QWidget* w) const;

private:
    struct Place {
        QWidget* w;
        QRect r;      // for placer
        bool auTexte; // placerAuTexte: r holds the point and the minimum height
    };
    struct Fonte {
        QWidget* w;
        Police police;
        int px;
    };
    void placerUn(const Place& p, double f) const;

    std::vector<Place> places_;
    std::vector<Fonte> polices_;
    mutable double facteur_ = 1.0;
};

// Fits a fixed-size top-level window of logical client size taille to its screen: computes the
// factor from the screen's available area and the window's frame (once the window system has
// given it one), applies it when it changed, and centres the window with its frame. The window
// calls ajuster() when it is shown; the window system's moves, which bring the frame, fit it
// again by themselves. The window centres itself at every show.
class AjustementEcran : public QObject {
public:
    AjustementEcran(QWidget& fenetre, QSize taille, Disposition& disposition);

    // Gives true when the factor changed.
    bool ajuster();
    // Centres the window with its frame on its screen's available area.
    void centrer();
    double facteur() const { return facteur_; }
    // Runs with the new factor whenever it changes.
    std::function<void(double)> surChangement;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget& fenetre_;
    QSize taille_;
    Disposition& disposition_;
    double facteur_ = 0; // none applied yet
    QMargins cadre_;
};

} // namespace nolvara
