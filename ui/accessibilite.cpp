// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibilite.h"

#include "game/coup.h"
#include "ui/apparence.h"
#include "ui/geometrie.h"
#include "ui/paintbox.h"
#include "ui/textes.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include <array>

namespace nolvara {

namespace {

// Children 0 to 11 are pits. The higher indices are the stores, the turn and the live status.
constexpr bool estUnTrou(int i) {
    return i >= 0 && i < kEnfantsTrous;
}
// Maps a child index to a 1-based row and column. With six columns, index 7 gives row 7/6+1 = 2
// and column 7%6+1 = 2.
constexpr Trou trouDe(int i) {
    return {static_cast<std::int8_t>(i / kColonnes + 1),
            static_cast<std::int8_t>(i % kColonnes + 1)};
}
// The inverse of trouDe. Row 2, column 2 gives (2-1)*6+2-1 = 7. A Trou with ligne 0 stands for
// none and must not be passed here, which is why callers test t.ligne first.
constexpr int indexDe(Trou t) {
    return (t.ligne - 1) * kColonnes + t.colonne - 1;
}

class PlateauAccessible;

// A pit, a store, the turn or the live status: drawn, with no widget of its own.
class EnfantAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EnfantAccessible(PlateauAccessible& plateau, int index) : plateau_(plateau), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // Only pits expose the action interface, so screen readers offer a press on the twelve pits
    // alone.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && estUnTrou(index_))
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    PlateauAccessible& plateau_;
    int index_;
};

// PaintBox1: a grouping named "Plateau" whose children are drawn.
class PlateauAccessible final : public QAccessibleWidget {
public:
    // Each child is registered with Qt so that it gets an id, and the destructor frees the
    // children through those ids. The first fifteen names are stored now, so the first signaler
    // sends only names that have changed since.
    explicit PlateauAccessible(TPaintBox* w) : QAccessibleWidget(w, QAccessible::Grouping) {
        for (int i = 0; i < kEnfantsPlateau; ++i) {
            enfants_[i] = new EnfantAccessible(*this, i);
            ids_[i] = QAccessible::registerAccessibleInterface(enfants_[i]);
        }
        for (int i = 0; i < kEnfantAnnonce; ++i) noms_[i] = enfants_[i]->text(QAccessible::Name);
    }
    ~PlateauAccessible() override {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    TPaintBox* boite() const { return static_cast<TPaintBox*>(widget()); }
    const VuePlateau& vue() const { return boite()->vue(); }

    int childCount() const override { return kEnfantsPlateau; }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < kEnfantsPlateau ? enfants_[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < kEnfantsPlateau; ++i)
            if (enfants_[i] == c) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The loop stops before the live status, which has an empty rectangle and could never be
        // hit.
        for (int i = 0; i < kEnfantAnnonce; ++i)
            if (enfants_[i]->rect().contains(x, y)) return enfants_[i];
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const Trou t = trouFocalise();
        // A ligne of 0 means no pit is ringed, or the board lacks focus. The focus then falls back
        // to the widget's default.
        return t.ligne ? enfants_[indexDe(t)] : QAccessibleWidget::focusChild();
    }

    // The ringed pit while the board holds the keyboard's focus.
    Trou trouFocalise() const { return boite()->hasFocus() ? vue().selection : Trou{}; }
    // Whether the side to move may play the pit now, a person here to move.
    bool jouable(Trou t) const {
        const VuePlateau& v = vue();
        const Partie& p = v.partie;
        return v.jouable && t.ligne == ligneDe(p.joueur) &&
               coupLegal(p.TableauJeu, p.TableauFosses, p.joueur, t.colonne);
    }
    // A rectangle of the drawing's logical pixels on the screen, at the board's factor.
    QRect surEcran(const QRectF& r) const {
        // Scales the drawing's rectangle by the board factor and moves it to screen coordinates.
        // At factor 0.5, (100,200 80×80) becomes (50,100 40×40) plus the board's position on
        // screen.
        const double f = boite()->facteur();
        return QRectF(r.topLeft() * f, r.size() * f)
            .toAlignedRect()
            .translated(boite()->mapToGlobal(QPoint(0, 0)));
    }

    void signaler() {
        for (int i = 0; i < kEnfantAnnonce; ++i) {
            const QString nom = enfants_[i]->text(QAccessible::Name);
            if (nom == noms_[i]) continue;
            noms_[i] = nom;
            QAccessibleEvent e(enfants_[i], QAccessible::NameChanged);
            QAccessible::updateAccessibility(&e);
        }
        // Focus moves in two events: the old pit loses its focused state, then the new one gets
        // Focus. focus_ starts as none, so the first ring produces only the Focus event.
        const Trou t = trouFocalise();
        if (t == focus_) return;
        if (focus_.ligne) {
            QAccessible::State perdu;
            perdu.focused = true;
            QAccessibleStateChangeEvent e(enfants_[indexDe(focus_)], perdu);
            QAccessible::updateAccessibility(&e);
        }
        focus_ = t;
        if (t.ligne) {
            QAccessibleEvent e(enfants_[indexDe(t)], QAccessible::Focus);
            QAccessible::updateAccessibility(&e);
        }
    }

    // A notification shown anew with its new name: what screen readers read out.
    void annoncer() {
        EnfantAccessible* a = enfants_[kEnfantAnnonce];
        // An empty announcement sends nothing. Otherwise a name change is followed by an
        // ObjectShow, so that the notification is read out again even when its text repeats.
        if (a->text(QAccessible::Name).isEmpty()) return;
        QAccessibleEvent nom(a, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nom);
        QAccessibleEvent montre(a, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&montre);
    }

private:
    std::array<EnfantAccessible*, kEnfantsPlateau> enfants_{};
    std::array<QAccessible::Id, kEnfantsPlateau> ids_{};
    std::array<QString, kEnfantAnnonce> noms_; // as last sent; the live status is sent as said
    Trou focus_;                               // as last sent
};

bool EnfantAccessible::isValid() const {
    return plateau_.isValid();
}

QWindow* EnfantAccessible::window() const {
    return plateau_.window();
}

QAccessibleInterface* EnfantAccessible::parent() const {
    return &plateau_;
}

QString EnfantAccessible::text(QAccessible::Text t) const {
    // Only the name is given. Once the board's interface is no longer valid, every text is empty.
    if (t != QAccessible::Name || !plateau_.isValid()) return {};
    const VuePlateau& v = plateau_.vue();
    const Partie& m = v.partie;
    if (estUnTrou(index_)) {
        const Trou p = trouDe(index_);
        return texteTrou(p.ligne, p.colonne, m.TableauJeu.Tableau(p.ligne, p.colonne),
                         m.TableauFosses(p.ligne, p.colonne));
    }
    switch (index_) {
    case kEnfantReserveSud:
        return texteReserve(true, m.TableauJeu.score_sud);
    case kEnfantReserveNord:
        return texteReserve(false, m.TableauJeu.score_nord);
    case kEnfantTrait:
        return v.patientez ? textePatientez() : texteTrait(m.joueur);
    default:
        return v.annonce;
    }
}

QRect EnfantAccessible::rect() const {
    if (estUnTrou(index_)) {
        const Trou p = trouDe(index_);
        return plateau_.surEcran(geometrie::boiteTrou(p.ligne, p.colonne));
    }
    switch (index_) {
    case kEnfantReserveSud:
        return plateau_.surEcran(geometrie::boiteReserve(true));
    case kEnfantReserveNord:
        return plateau_.surEcran(geometrie::boiteReserve(false));
    case kEnfantTrait: {
        // Where the board draws it, in its font.
        const QFontMetrics fm(policeComic(27), plateau_.boite());
        return plateau_.surEcran(QRectF(
            geometrie::kTrait, QSizeF(fm.horizontalAdvance(text(QAccessible::Name)), fm.height())));
    }
    default:
        return {}; // the live status is not drawn
    }
}

QAccessible::Role EnfantAccessible::role() const {
    if (estUnTrou(index_)) return QAccessible::Button;
    return index_ == kEnfantAnnonce ? QAccessible::Notification : QAccessible::StaticText;
}

QAccessible::State EnfantAccessible::state() const {
    QAccessible::State s;
    // Any child of a hidden board is reported invisible.
    if (!plateau_.boite()->isVisible()) s.invisible = true;
    if (estUnTrou(index_)) {
        const Trou p = trouDe(index_);
        s.focusable = true;
        s.focused = plateau_.trouFocalise() == p;
        // A pit shows as disabled whenever the side to move may not play it now, including when no
        // person is to move.
        s.disabled = !plateau_.jouable(p);
    } else if (index_ == kEnfantAnnonce) {
        // The live status is hidden whenever it has nothing to say.
        s.invisible = s.invisible || text(QAccessible::Name).isEmpty();
    } else {
        s.readOnly = true;
    }
    return s;
}

QStringList EnfantAccessible::actionNames() const {
    // Reached only for pits, since only they return the action interface.
    if (!plateau_.jouable(trouDe(index_))) return {};
    return {pressAction()};
}

void EnfantAccessible::doAction(const QString& action) {
    const Trou p = trouDe(index_);
    if (action != pressAction() || !plateau_.jouable(p)) return;
    // A click at the pit's centre, through the same way as the mouse's.
    const QPoint centre = geometrie::centreTrou(p.ligne, p.colonne);
    // Goes through the board's mouse callback, so the board window's state checks apply exactly as
    // they do for a real click.
    if (const auto& clic = plateau_.boite()->OnMouseDown)
        clic(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
}

QStringList EnfantAccessible::keyBindingsForAction(const QString& action) const {
    if (action != pressAction() || !plateau_.jouable(trouDe(index_))) return {};
    // The key given is the pit's column number, the same digit the keyboard plays.
    return {QString::number(trouDe(index_).colonne)};
}

QAccessibleInterface* fabrique(const QString&, QObject* o) {
    auto* boite = qobject_cast<TPaintBox*>(o);
    // Qt asks this for every object. Anything other than a TPaintBox gets nullptr, so Qt uses its
    // own interfaces for it.
    return boite ? new PlateauAccessible(boite) : nullptr;
}

PlateauAccessible* plateauDe(TPaintBox& b) {
    // Null when the board's interface was not built by fabrique, for example before
    // installerAccessibilite. Both callers then do nothing.
    return dynamic_cast<PlateauAccessible*>(QAccessible::queryAccessibleInterface(&b));
}

} // namespace

void installerAccessibilite() {
    QAccessible::installFactory(fabrique);
}

void signalerPlateau(TPaintBox& plateau) {
    if (PlateauAccessible* p = plateauDe(plateau)) p->signaler();
}

void annoncer(TPaintBox& plateau) {
    if (PlateauAccessible* p = plateauDe(plateau)) p->annoncer();
}

} // namespace nolvara
