// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the board, in PaintBox1's logical pixels.
#include "ui/dessin.h"

#include "ui/apparence.h"
#include "ui/couleurs.h"
#include "ui/formes.h"
#include "ui/geometrie.h"
#include "ui/textes.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace nolvara {
namespace {

// The pits' fills other than white, one picture of the pits each.
const std::array<QColor, 3> kCouleurs = {couleurs::kRouge, couleurs::kJaune, couleurs::kCyan};

// The board's texts as the paint routine draws them: in a font kept from one text to the next,
// opaque, their cell filled with the fill colour last set.
class Canevas {
public:
    Canevas(QPainter& p, const QFont& police, const QColor& couleurPolice)
        : p_(p), police_(police), couleurPolice_(couleurPolice) {}

    void couleurFond(const QColor& c) { fond_ = c; }
    void police(const QFont& f) { police_ = f; }

    void texte(QPoint a, const QString& s) {
        p_.setFont(police_);
        const QFontMetrics fm = p_.fontMetrics();
        p_.fillRect(QRect(a.x(), a.y(), fm.horizontalAdvance(s), fm.height()), fond_);
        p_.setPen(couleurPolice_);
        p_.setBrush(Qt::NoBrush);
        p_.drawText(QPoint(a.x(), a.y() + fm.ascent()), s);
    }

private:
    QPainter& p_;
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

QColor couleurTrou(const Partie& m, Trou cpu, int I, int J) {
    if (I == cpu.ligne && J == cpu.colonne) return couleurs::kCyan;
    return couleurs::couleurProprietaire(m.TableauFosses(I, J));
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
const QRectF kAutourDuCorps =
    QRectF(geometrie::boiteDisque(false).united(geometrie::boiteDisque(true)))
        .adjusted(-2, -2, 4, 4);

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
        if (corps) peindreCorps(q);
        for (int I = 1; I <= kLignes; ++I)
            for (int J = 1; J <= kColonnes; ++J) peindreTrou(q, I, J, trous);
        return img;
    };
    corps_ = peindre(zone_, couleurs::kBlanc, true);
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

void FondPlateau::poserTrous(QPainter& p, const CouleursTrous& fonds) const {
    p.save();
    unPourUn(p);
    for (int I = 1; I <= kLignes; ++I)
        for (int J = 1; J <= kColonnes; ++J) {
            const QColor& couleur = fonds[indexTrou(I, J)];
            if (couleur == couleurs::kBlanc) continue; // the body's picture holds the pits white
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
    Canevas c(p, police, couleurs::kTexte);
    if (image)
        image->poserCorps(p);
    else
        peindreCorps(p);
    // The names' cells are maroon, on the body.
    c.couleurFond(couleurs::kMarron);
    c.police(policeComic(27));
    for (bool sud : {false, true}) c.texte(nomJoueur(sud), texteJoueur(sud));
    for (bool sud : {false, true}) peindreReserve(p, sud);
    c.couleurFond(couleurs::kJaune);
    c.texte(texteReserve(false), QString::number(TableauJeu.score_nord));
    c.texte(texteReserve(true), QString::number(TableauJeu.score_sud));

    const Trou cpu = trouCPU(m);
    FondPlateau::CouleursTrous fonds;
    for (int I = 1; I <= kLignes; ++I)
        for (int J = 1; J <= kColonnes; ++J) fonds[indexTrou(I, J)] = couleurTrou(m, cpu, I, J);
    // The pits' pictures cover no count: they may all go first.
    if (image) image->poserTrous(p, fonds);
    for (int I = 1; I <= kLignes; ++I) {
        for (int J = 1; J <= kColonnes; ++J) {
            c.couleurFond(fonds[indexTrou(I, J)]);
            if (!image) peindreTrou(p, I, J, fonds[indexTrou(I, J)]);
            c.texte(geometrie::texteTrou(I, J), QString::number(TableauJeu.Tableau(I, J)));
        }
    }

    // While a move is shown the waiting text keeps the fill of the last pit drawn.
    if (v.patientez) {
        c.texte(kTrait, textePatientez());
    } else {
        c.couleurFond(m.joueur ? couleurs::kJaune : couleurs::kRouge);
        c.texte(kTrait, texteTrait(m.joueur));
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    anneau(p, v.dernierCoup, 55, couleurs::kAnneauDernier, 2, Qt::SolidLine);
    anneau(p, v.selection, 60, couleurs::kAnneauSelection, 3, Qt::SolidLine);
    anneau(p, v.conseil, 65, couleurs::kAnneauConseil, 3, Qt::DashLine);
}

} // namespace nolvara
