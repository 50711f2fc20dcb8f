// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A bridge of Qt's accessibility, built into the window tests: it hears every event Qt hands to
// the platform's bridges, which is all Qt's offscreen platform does with them, and keeps them.
#pragma once

#include <QAccessible>
#include <QAccessibleBridgePlugin>
#include <QString>

#include <vector>

namespace nolvara::test {

// An event as a bridge hears it: the object, its place among the board's children (-1 for
// another object), its name and states at that moment.
struct EvenementAccessible {
    QAccessible::Event type;
    int enfant;
    QString nom;
    QAccessible::State etats;
    QAccessible::State changes; // for a state change
};

class EspionAccessibilite final : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "espion.json")
public:
    QAccessibleBridge* create(const QString& cle) override;

    // The events heard since the last clear, in order.
    std::vector<EvenementAccessible> evenements;

    // The plugin as Qt built it.
    static EspionAccessibilite* instance();

private:
    // The bridge Qt asked for: Qt keeps it to the end without deleting it, as it keeps this
    // plugin.
    QAccessibleBridge* pont_ = nullptr;
};

} // namespace nolvara::test
