// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/graphique.h"

#include "ui/couleurs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nolvara {
namespace {

// Room for the values' labels on the left, the rounds' numbers above.
constexpr double kMargeGauche = 34;
constexpr double kMargeHaut = 16;
constexpr double kMarge = 6;
constexpr double kRayonMarque = 4;
// Rounds narrower than this on average are not told apart.
constexpr double kLargeurMancheMin = 4;

QColor couleurMarque(Marque m) {
    switch (m) {
    case Marque::Gaffe:
        return {200, 0, 0};
    case Marque::Erreur:
        return {235, 110, 0};
    case Marque::Imprecision:
    case Marque::Aucune:
        break;
    }
    return {230, 190, 0};
}

QString texteEchelle(std::int32_t v) {
    if (v > 0) return QStringLiteral("+%1").arg(v);
    if (v < 0) return QStringLiteral("\u2212%1").arg(-v);
    return QStringLiteral("0");
}

} // namespace

GraphiquePartie::GraphiquePartie(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphiquePartie::montrerPartie(std::size_t nbCoups, std::vector<std::size_t> debutsManches) {
    nbCoups_ = nbCoups;
    debuts_ = std::move(debutsManches);
    courbe_.clear();
    marques_.clear();
    position_ = 0;
    echelle_ = 8;
    refaire();
}

void GraphiquePartie::montrerValeurs(std::vector<std::int32_t> courbe,
                                     std::vector<Marque> marques) {
    courbe_ = std::move(courbe);
    marques_ = std::move(marques);
    // Rounded up to a multiple of 4 seeds (a capture), at least 8 and at most a round's worth.
    std::int32_t plus = 0;
    for (std::int32_t v : courbe_) plus = std::max(plus, std::abs(v));
    echelle_ = std::clamp((plus + 3) / 4 * 4, 8, kEcartManche);
    refaire();
}

void GraphiquePartie::nommerCamps(const QString& haut, const QString& bas) {
    nomHaut_ = haut;
    nomBas_ = bas;
    refaire();
}

void GraphiquePartie::montrerPosition(std::size_t k) {
    if (k == position_) return;
    position_ = k;
    update();
}

QRectF GraphiquePartie::zone() const {
    return QRectF(rect()).adjusted(kMargeGauche, kMargeHaut, -kMarge, -kMarge);
}

double GraphiquePartie::abscisse(std::size_t k) const {
    const QRectF z = zone();
    if (nbCoups_ == 0) return z.left();
    return z.left() + z.width() * static_cast<double>(k) / static_cast<double>(nbCoups_);
}

std::size_t GraphiquePartie::positionEn(double x) const {
    const QRectF z = zone();
    if (nbCoups_ == 0 || z.width() <= 0) return 0;
    const double k = std::round((x - z.left()) / z.width() * static_cast<double>(nbCoups_));
    return static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(nbCoups_)));
}

double GraphiquePartie::ordonnee(std::int32_t v) const {
    const QRectF z = zone();
    const double c = std::clamp(v, -echelle_, echelle_);
    return z.center().y() - c * z.height() / 2 / echelle_;
}

// The picture of everything but the position shown, made again only when the match, its values,
// the size or the palette change: stepping through the moves draws one line over it.
void GraphiquePartie::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    if (fond_.size() != size() * dpr || fond_.devicePixelRatio() != dpr) fond_ = {};
    if (fond_.isNull()) {
        fond_ = QPixmap(size() * dpr);
        fond_.setDevicePixelRatio(dpr);
        QPainter q(&fond_);
        peindreFond(q);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, fond_);
    const QRectF z = zone();
    const double x = abscisse(position_);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawLine(QPointF(x, z.top()), QPointF(x, z.bottom()));
}

void GraphiquePartie::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange ||
        e->type() == QEvent::StyleChange)
        refaire();
    QWidget::changeEvent(e);
}

void GraphiquePartie::refaire() {
    fond_ = {};
    update();
}

void GraphiquePartie::peindreFond(QPainter& p) const {
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Window));
    const QRectF z = zone();
    p.fillRect(z, pal.color(QPalette::Base));
    peindreManches(p, z);

    // The scale: the middle line and the largest values either way, Sud's lead upwards.
    const QFontMetrics fm = fontMetrics();
    p.setPen(QPen(pal.color(QPalette::Mid), 1, Qt::DashLine));
    p.drawLine(QPointF(z.left(), ordonnee(0)), QPointF(z.right(), ordonnee(0)));
    p.setPen(pal.color(QPalette::WindowText));
    for (std::int32_t v : {echelle_, 0, -echelle_}) {
        const QRectF r(0, ordonnee(v) - fm.height() / 2.0, kMargeGauche - 4, fm.height());
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, texteEchelle(v));
    }
    p.setPen(pal.color(QPalette::PlaceholderText));
    const QRectF interieur = z.adjusted(4, 2, -4, -2);
    p.drawText(interieur, Qt::AlignLeft | Qt::AlignTop, nomHaut_);
    p.drawText(interieur, Qt::AlignLeft | Qt::AlignBottom, nomBas_);

    p.setRenderHint(QPainter::Antialiasing, true);
    if (!courbe_.empty()) peindreCourbe(p, z);
}

// Every other round shaded and each numbered above, where the rounds are wide enough to tell
// apart: a match of hundreds of rounds shows its curve alone.
void GraphiquePartie::peindreManches(QPainter& p, const QRectF& z) const {
    if (nbCoups_ == 0 || z.width() / static_cast<double>(debuts_.size()) < kLargeurMancheMin)
        return;
    const QPalette& pal = palette();
    const QFontMetrics fm = fontMetrics();
    for (std::size_t m = 0; m < debuts_.size(); ++m) {
        const double x0 = abscisse(debuts_[m]);
        const double x1 = abscisse(m + 1 < debuts_.size() ? debuts_[m + 1] : nbCoups_);
        if (m % 2 == 1)
            p.fillRect(QRectF(x0, z.top(), x1 - x0, z.height()),
                       pal.color(QPalette::AlternateBase));
        if (m > 0) {
            p.setPen(QPen(pal.color(QPalette::Mid), 1));
            p.drawLine(QPointF(x0, z.top() - 3), QPointF(x0, z.bottom()));
        }
        const QString n = QString::number(m + 1);
        if (fm.horizontalAdvance(n) + 4 < x1 - x0) {
            p.setPen(pal.color(QPalette::WindowText));
            p.drawText(QRectF(x0, 0, x1 - x0, kMargeHaut), Qt::AlignCenter, n);
        }
    }
}

// The curve through each move's point, the lead filled in each side's colour beneath it; where
// moves are closer than a pixel, each pixel's column filled from the middle line to the highest
// and the lowest of its values. The marked moves over it, the worst of those a dot's width apart.
void GraphiquePartie::peindreCourbe(QPainter& p, const QRectF& z) const {
    const QPalette& pal = palette();
    const std::size_t n = courbe_.size();
    const double milieu = ordonnee(0);
    QColor sud = couleurs::kJaune, nord = couleurs::kRouge;
    if (z.width() >= static_cast<double>(n)) {
        QPolygonF ligne;
        ligne.reserve(static_cast<qsizetype>(n));
        for (std::size_t i = 0; i < n; ++i) ligne << QPointF(abscisse(i + 1), ordonnee(courbe_[i]));
        QPainterPath aire;
        aire.moveTo(ligne.front().x(), milieu);
        for (const QPointF& pt : ligne) aire.lineTo(pt);
        aire.lineTo(ligne.back().x(), milieu);
        aire.closeSubpath();
        sud.setAlpha(110);
        nord.setAlpha(70);
        p.save();
        p.setPen(Qt::NoPen);
        p.setClipRect(QRectF(z.left(), z.top(), z.width(), milieu - z.top()));
        p.fillPath(aire, sud);
        p.setClipRect(QRectF(z.left(), milieu, z.width(), z.bottom() - milieu));
        p.fillPath(aire, nord);
        p.restore();
        p.setPen(QPen(pal.color(QPalette::Text), 1.5));
        p.drawPolyline(ligne);
    } else {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        nord.setAlpha(160);
        for (std::size_t i = 0; i < n;) {
            const double x = std::floor(abscisse(i + 1));
            std::int32_t bas = 0, haut = 0;
            for (; i < n && std::floor(abscisse(i + 1)) == x; ++i) {
                bas = std::min(bas, courbe_[i]);
                haut = std::max(haut, courbe_[i]);
            }
            if (haut > 0) p.fillRect(QRectF(x, ordonnee(haut), 1, milieu - ordonnee(haut)), sud);
            if (bas < 0) p.fillRect(QRectF(x, milieu, 1, ordonnee(bas) - milieu), nord);
        }
        p.restore();
    }

    // One dot a dot's width at most, the worst mark there.
    struct Point {
        double x = -1e9;
        std::int32_t valeur = 0;
        Marque marque = Marque::Aucune;
    };
    std::vector<Point> points;
    for (std::size_t i = 0; i < n && i < marques_.size(); ++i) {
        if (marques_[i] == Marque::Aucune) continue;
        const double x = abscisse(i + 1);
        if (points.empty() || x - points.back().x >= 2 * kRayonMarque)
            points.push_back({x, courbe_[i], marques_[i]});
        else if (marques_[i] > points.back().marque)
            points.back() = {points.back().x, courbe_[i], marques_[i]};
    }
    p.setPen(QPen(pal.color(QPalette::Text), 1));
    for (const Point& pt : points) {
        p.setBrush(couleurMarque(pt.marque));
        p.drawEllipse(QPointF(pt.x, ordonnee(pt.valeur)), kRayonMarque, kRayonMarque);
    }
}

void GraphiquePartie::choisir(double x) {
    const std::size_t k = positionEn(x);
    if (k != position_) emit positionChoisie(k);
}

void GraphiquePartie::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    e->accept();
    choisir(e->position().x());
}

void GraphiquePartie::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(e);
    e->accept();
    choisir(e->position().x());
}

} // namespace nolvara
