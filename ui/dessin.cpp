// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the board, in PaintBox1's logical pixels.
#include "ui/dessin.h"

#include "ui/apparence.h"
#include "ui/geometrie.h"
#include "ui/textes.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace nolvara {
namespace {

const QColor kMarron(128, 0, 0);
const QColor kJaune(255, 255, 0);
const QColor kRouge(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kBlanc(255, 255, 255);
// The board's texts stay black whatever the desktop's palette: they sit on light fills.
const QColor kTexte(0, 0, 0);

// The rings around a pit, outside its circle so that its fill never changes: the last move's
// start (thin), the keyboard's selection, the computer's advice (dashed).
const QColor kAnneauDernier(255, 255, 255);
const QColor kAnneauSelection(30, 144, 255);
const QColor kAnneauConseil(50, 205, 50);

// The pits' fills other than white, one picture of the pits each.
const std::array<QColor, 3> kCouleurs = {kRouge, kJaune, kCyan};

// The drawing surface as the paint routine uses it: an outline (width and colour), a fill
// colour and a font kept from one operation to the next. Boxes exclude their right and bottom
// edges; text is opaque, its cell filled with the fill colour.
class Canevas {
public:
    Canevas(QPainter& p, const QFont& police, const QColor& couleurPolice)
        : p_(p), police_(police), couleurPolice_(couleurPolice) {}

    void largeurTrait(int largeur) { trait_.setWidth(largeur); }
    void couleurTrait(const QColor& c) { trait_.setColor(c); }
    void couleurFond(const QColor& c) { fond_ = c; }
    void police(const QFont& f) { police_ = f; }

    void rectangle(int x1, int y1, int x2, int y2) {
        preparerForme();
        p_.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
    }
    void ellipse(int x1, int y1, int x2, int y2) { ellipse(QRect(x1, y1, x2 - x1, y2 - y1)); }
    void ellipse(const QRect& r) {
        preparerForme();
        p_.drawEllipse(r);
    }
    void texte(QPoint a, const QString& s) { texte(a.x(), a.y(), s); }
    void texte(int x, int y, const QString& s) {
        p_.setFont(police_);
        const QFontMetrics fm = p_.fontMetrics();
        p_.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), fond_);
        p_.setPen(couleurPolice_);
        p_.setBrush(Qt::NoBrush);
        p_.drawText(QPoint(x, y + fm.ascent()), s);
    }

private:
    void preparerForme() {
        QPen pen(trait_);
        pen.setStyle(Qt::SolidLine);
        p_.setPen(pen);
        p_.setBrush(fond_);
    }

    QPainter& p_;
    QPen trait_{Qt::black, 1};
    QColor fond_ = Qt::white;
    QFont police_;
    QColor couleurPolice_;
};

void anneau(QPainter& p, Trou t, int rayon, const QColor& couleur, qreal largeur,
            Qt::PenStyle style) {
    if (t.ligne == 0) return;
    QPen pen(couleur, largeur, style);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(geometrie::centreTrou(t.ligne, t.colonne)), rayon, rayon);
}

// Every shape has a maroon outline, two pixels wide; the body is filled maroon too.
void traitMarron(Canevas& c) {
    c.largeurTrait(2);
    c.couleurFond(kMarron);
    c.couleurTrait(kMarron);
}
void dessinerCorps(Canevas& c) {
    c.rectangle(220, 51, 1000, 550);
    c.ellipse(0, 50, 500, 550);
    c.ellipse(750, 50, 1250, 550);
}

const QColor& couleurTrou(const Partie& m, Trou cpu, int I, int J) {
    if (I == cpu.ligne && J == cpu.colonne) return kCyan;
    if (m.TableauFosses(I, J) == kNord) return kRouge;
    if (m.TableauFosses(I, J) == kSud) return kJaune;
    return kBlanc;
}

std::size_t indexTrou(int I, int J) {
    return static_cast<std::size_t>((I - 1) * kColonnes + (J - 1));
}

// What a pit's picture covers, its outline included, and all the pits together.
QRectF autourDuTrou(int I, int J) {
    return QRectF(geometrie::boiteTrou(I, J)).adjusted(-2, -2, 2, 2);
}
QRectF autourDesTrous() {
    return autourDuTrou(1, 1).united(autourDuTrou(kLignes, kColonnes));
}
const QRectF kAutourDuCorps(-2, 48, 1256, 506);

// Whether every pixel of img is wholly drawn or not drawn at all.
bool net(const QImage& img) {
    const int largeur = img.width(), hauteur = img.height();
    for (int y = 0; y < hauteur; ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        unsigned partiels = 0; // alphas from 1 to 254; no branch, so that it runs wide
        for (int x = 0; x < largeur; ++x) partiels |= (qAlpha(ligne[x]) - 1u) < 254u;
        if (partiels) return false;
    }
    return true;
}

// Leaves the device's own part of the mapping undone: one pixel of an image is one of the device.
// It maps a point by the world, then by that part; this world is the part's inverse.
void unPourUn(QPainter& p) {
    p.setWorldTransform(p.deviceTransform().inverted() * p.worldTransform());
}

} // namespace

FondPlateau::FondPlateau() = default;
FondPlateau::~FondPlateau() = default;

const FondPlateau* FondPlateau::pour(const QTransform& appareil) {
    // Only whole device pixels apart: a picture moved by a fraction would not be the same. And
    // at most one device pixel per board pixel: beyond, copying the pictures costs as much as
    // stroking the outlines, or more (nolvara-bench-dessin).
    if (appareil.type() > QTransform::TxScale || appareil.dx() != std::floor(appareil.dx()) ||
        appareil.dy() != std::floor(appareil.dy()) || appareil.m11() > 1 || appareil.m22() > 1)
        return nullptr;
    const QTransform echelle = QTransform::fromScale(appareil.m11(), appareil.m22());
    origine_ = QPoint(static_cast<int>(appareil.dx()), static_cast<int>(appareil.dy()));
    if (echelle != echelle_) {
        echelle_ = echelle;
        peintures_ = 0;
        nets_ = false;
        corps_ = QImage();
        trous_ = {};
    }
    // A board painted once at a scale does not pay for them: they are made at its second paint.
    if (peintures_ < 2) {
        if (++peintures_ < 2) return nullptr;
        faire();
    }
    return nets_ ? this : nullptr;
}

void FondPlateau::faire() {
    zone_ = echelle_.mapRect(kAutourDuCorps).toAlignedRect();
    bande_ = echelle_.mapRect(autourDesTrous()).toAlignedRect();
    // Each picture is drawn where it lies, moved by whole pixels only.
    const auto peindre = [&](QRect ou, const QColor& trous, bool corps) {
        QImage img(ou.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing, false);
        q.setTransform(echelle_ * QTransform::fromTranslate(-ou.x(), -ou.y()));
        Canevas c(q, QFont(), kTexte);
        traitMarron(c);
        if (corps) dessinerCorps(c);
        c.couleurFond(trous);
        for (int I = 1; I <= kLignes; ++I)
            for (int J = 1; J <= kColonnes; ++J) c.ellipse(geometrie::boiteTrou(I, J));
        return img;
    };
    corps_ = peindre(zone_, kBlanc, true);
    // Only the pits: their corners let the body's picture through.
    for (std::size_t k = 0; k < trous_.size(); ++k)
        trous_[k] = peindre(bande_, kCouleurs[k], false);
    // A pixel laid over what lies beneath gives what drawing there gives only if it is wholly
    // drawn or not at all; below a pixel's width the outlines are partly drawn.
    nets_ = std::all_of(trous_.begin(), trous_.end(), net) && net(corps_);
    if (!nets_) {
        corps_ = QImage();
        trous_ = {};
    }
}

void FondPlateau::poserCorps(QPainter& p) const {
    p.save();
    unPourUn(p);
    p.drawImage(origine_ + zone_.topLeft(), corps_);
    p.restore();
}

void FondPlateau::poserTrous(QPainter& p, const CouleursTrous& couleurs) const {
    p.save();
    unPourUn(p);
    for (int I = 1; I <= kLignes; ++I)
        for (int J = 1; J <= kColonnes; ++J) {
            const QColor& couleur = couleurs[indexTrou(I, J)];
            if (couleur == kBlanc) continue; // the body's picture holds the pits white
            std::size_t k = 0;
            while (kCouleurs[k] != couleur) ++k;
            const QRect r = echelle_.mapRect(autourDuTrou(I, J)).toAlignedRect();
            p.drawImage(origine_ + r.topLeft(), trous_[k], r.translated(-bande_.topLeft()));
        }
    p.restore();
}

void dessinerPlateau(QPainter& p, const QFont& police, const VuePlateau& v, FondPlateau* fond) {
    using namespace geometrie;
    const Partie& m = v.partie;
    const T_TableauJeu& TableauJeu = m.TableauJeu;
    const FondPlateau* image = fond ? fond->pour(p.deviceTransform()) : nullptr;
    Canevas c(p, police, kTexte);
    traitMarron(c);
    if (image)
        image->poserCorps(p);
    else
        dessinerCorps(c);
    c.police(policeComic(27));
    for (bool sud : {false, true}) c.texte(nomJoueur(sud), texteJoueur(sud));
    c.couleurFond(kJaune);
    for (bool sud : {false, true}) c.ellipse(boiteReserve(sud));
    c.texte(texteReserve(false), QString::number(TableauJeu.score_nord));
    c.texte(texteReserve(true), QString::number(TableauJeu.score_sud));

    const Trou cpu = trouCPU(m);
    FondPlateau::CouleursTrous couleurs;
    for (int I = 1; I <= kLignes; ++I)
        for (int J = 1; J <= kColonnes; ++J) couleurs[indexTrou(I, J)] = couleurTrou(m, cpu, I, J);
    // The pits' pictures cover no count: they may all go first.
    if (image) image->poserTrous(p, couleurs);
    for (int I = 1; I <= kLignes; ++I) {
        for (int J = 1; J <= kColonnes; ++J) {
            c.couleurFond(couleurs[indexTrou(I, J)]);
            if (!image) c.ellipse(boiteTrou(I, J));
            c.texte(geometrie::texteTrou(I, J), QString::number(TableauJeu.Tableau(I, J)));
        }
    }

    // While a move is shown the waiting text keeps the fill of the last pit drawn.
    if (v.patientez) {
        c.texte(kTrait, textePatientez());
    } else {
        c.couleurFond(m.joueur ? kJaune : kRouge);
        c.texte(kTrait, texteTrait(m.joueur));
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    anneau(p, v.dernierCoup, 55, kAnneauDernier, 2, Qt::SolidLine);
    anneau(p, v.selection, 60, kAnneauSelection, 3, Qt::SolidLine);
    anneau(p, v.conseil, 65, kAnneauConseil, 3, Qt::DashLine);
}

} // namespace nolvara
