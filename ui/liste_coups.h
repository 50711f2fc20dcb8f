// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves of a review, by round: a row for each round ("Manche 2"), and under it a row for
// each of its moves, with its number, its side, its pit, the value of the move played, the best
// value and its mark once the analysis has found them. A model over the review's own data, so
// that a record of any length lists at once.
#pragma once

#include "analyse/analyse.h"

#include <QAbstractItemModel>

class QTreeView;

#include <cstddef>
#include <vector>

namespace nolvara {

struct PartieRevue;

class ModeleCoups : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Colonne {
        ColonneNumero,
        ColonneCamp,
        ColonneTrou,
        ColonneValeur,
        ColonneMeilleure,
        ColonneMarque,
        NbColonnes
    };

    explicit ModeleCoups(QObject* parent = nullptr);

    // The record listed; its values once found (none: not yet). Both outlive their showing.
    void montrer(const PartieRevue* r);
    void montrerAnalyse(const Analyse* a);

    // A round's row opens its position; a move's row, the position it leaves.
    QModelIndex indexDe(std::size_t position) const;
    std::size_t positionDe(const QModelIndex& i) const;
    bool estManche(const QModelIndex& i) const { return i.isValid() && i.internalId() == 0; }

    // The header's and the rounds' words again, in the language now chosen.
    void retraduire();

    QModelIndex index(int ligne, int colonne, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& i) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;

private:
    QVariant donneeCoup(std::size_t coup, int colonne, int role) const;
    std::size_t debut(std::size_t manche) const;
    std::size_t fin(std::size_t manche) const;

    const PartieRevue* revue_ = nullptr;
    const Analyse* analyse_ = nullptr;
};

// The view of the moves: a tree of rounds and moves, one line selected at a time, its rounds'
// lines across the whole line, and its columns as wide as their widest word.
QTreeView* creerListeCoups(ModeleCoups* modele, QWidget* parent);
void deplierManches(QTreeView& vue);
void ajusterColonnes(QTreeView& vue);

// A value as the list writes it, from the mover's side: "+4", "−2", "0", or for a round seen won
// or lost "gagnée", "perdue".
QString texteValeur(std::int32_t valeur);
// A mark in words, for screen readers and tooltips: "Imprécision", "Erreur", "Gaffe".
QString nomMarque(Marque m);

} // namespace nolvara
