// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the board, in PaintBox1's logical pixels.
#include "ui/dessin.h"

#include "ui/apparence.h"
#include "ui/geometrie.h"
#include "ui/textes.h"

#include <QPainter>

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

} // namespace

void dessinerPlateau(QPainter& p, const QFont& police, const VuePlateau& v) {
    using namespace geometrie;
    const Partie& m = v.partie;
    const T_TableauJeu& TableauJeu = m.TableauJeu;
    const T_Fosses& TableauFosses = m.TableauFosses;
    Canevas c(p, police, kTexte);
    c.largeurTrait(2);
    c.couleurFond(kMarron);
    c.couleurTrait(kMarron);
    c.police(policeComic(27));
    c.rectangle(220, 51, 1000, 550);
    c.ellipse(0, 50, 500, 550);
    c.ellipse(750, 50, 1250, 550);
    for (bool sud : {false, true}) c.texte(nomJoueur(sud), texteJoueur(sud));
    c.couleurFond(kJaune);
    for (bool sud : {false, true}) c.ellipse(boiteReserve(sud));
    c.texte(texteReserve(false), QString::number(TableauJeu.score_nord));
    c.texte(texteReserve(true), QString::number(TableauJeu.score_sud));

    const Trou cpu = trouCPU(m);
    for (int I = 1; I <= kLignes; ++I) {
        for (int J = 1; J <= kColonnes; ++J) {
            if (I == cpu.ligne && J == cpu.colonne)
                c.couleurFond(kCyan);
            else if (TableauFosses(I, J) == kNord)
                c.couleurFond(kRouge);
            else if (TableauFosses(I, J) == kSud)
                c.couleurFond(kJaune);
            else
                c.couleurFond(kBlanc);
            c.ellipse(boiteTrou(I, J));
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
