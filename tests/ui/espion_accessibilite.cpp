// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/espion_accessibilite.h"

#include "ui/paintbox.h"

#include <QPluginLoader>

namespace nolvara::test {

namespace {

// Pont adds each accessibility event Qt hands it to the spy's evenements, with the object's child
// index when its parent is a TPaintBox, and -1 otherwise.
class Pont final : public QAccessibleBridge {
public:
    explicit Pont(EspionAccessibilite& espion) : espion_(espion) {}
    // The root object is not needed, because each event carries its own interface.
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* e) override {
        // An object being destroyed is asked nothing.
        if (e->type() == QAccessible::ObjectDestroyed) return;
        QAccessibleInterface* i = e->accessibleInterface();
        // An event with no interface, or an invalid one, is dropped, since its name and states
        // cannot be read.
        if (!i || !i->isValid()) return;
        int enfant = -1;
        if (QAccessibleInterface* parent = i->parent();
            parent && qobject_cast<TPaintBox*>(parent->object()))
            enfant = parent->indexOfChild(i);
        // Stays empty for every event but a state change.
        QAccessible::State changes;
        if (e->type() == QAccessible::StateChanged)
            changes = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
        espion_.evenements.push_back(
            {e->type(), enfant, i->text(QAccessible::Name), i->state(), changes});
    }

private:
    EspionAccessibilite& espion_;
};

} // namespace

QAccessibleBridge* EspionAccessibilite::create(const QString&) {
    // Each call builds a new bridge and keeps the latest in pont_.
    pont_ = new Pont(*this);
    return pont_;
}

EspionAccessibilite* EspionAccessibilite::instance() {
    // Looks through Qt's statically linked plugin instances; gives null when none of them is this
    // plugin.
    for (QObject* o : QPluginLoader::staticInstances())
        if (auto* e = qobject_cast<EspionAccessibilite*>(o)) return e;
    return nullptr;
}

} // namespace nolvara::test
