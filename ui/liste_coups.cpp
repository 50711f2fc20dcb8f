// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/liste_coups.h"

#include "ui/revue_partie.h"

#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace nolvara {

// The bounds are tested first, so a value at or past kGain or kPerte reads as a word, never a
// number; a negative one is written with U+2212, so -2 shows as "−2", not with a hyphen.
QString texteValeur(std::int32_t valeur) {
    if (valeur >= kGain) return ModeleCoups::tr("gagnée", "a move's value: the round won");
    if (valeur <= kPerte) return ModeleCoups::tr("perdue", "a move's value: the round lost");
    if (valeur > 0) return QStringLiteral("+%1").arg(valeur);
    if (valeur < 0) return QStringLiteral("\u2212%1").arg(-valeur);
    return QStringLiteral("0");
}

// Aucune has no name and gives an empty string.
QString nomMarque(Marque m) {
    switch (m) {
    case Marque::Imprecision:
        return ModeleCoups::tr("Imprécision");
    case Marque::Erreur:
        return ModeleCoups::tr("Erreur");
    case Marque::Gaffe:
        return ModeleCoups::tr("Gaffe");
    case Marque::Aucune:
        break;
    }
    return {};
}

// Only deplierManches opens the round rows: with no decoration, no indentation and no expanding by
// the user, the tree reads as one list, selected a whole row at a time and never edited.
QTreeView* creerListeCoups(ModeleCoups* modele, QWidget* parent) {
    auto* v = new QTreeView(parent);
    v->setModel(modele);
    v->setUniformRowHeights(true); // a record of any length lists at once
    v->setRootIsDecorated(false);
    v->setItemsExpandable(false);
    v->setIndentation(0);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAllColumnsShowFocus(true);
    v->header()->setStretchLastSection(false);
    v->header()->setSectionsMovable(false);
    return v;
}

// A model reset leaves the rows closed, so this follows each montrer; a round row's name then
// spans every column instead of being cut at the first one's width.
void deplierManches(QTreeView& vue) {
    vue.expandAll();
    for (int m = 0; m < vue.model()->rowCount(); ++m) vue.setFirstColumnSpanned(m, {}, true);
}

void ajusterColonnes(QTreeView& vue) {
    const QFontMetrics fm = vue.fontMetrics();
    // The widest sample, plus two average characters and 4 pixels: a widest text of 30 px with 7
    // px characters gives 48.
    const auto largeur = [&fm](std::initializer_list<QString> textes) {
        int l = 0;
        for (const QString& t : textes) l = std::max(l, fm.horizontalAdvance(t));
        return l + 2 * fm.averageCharWidth() + 4;
    };
    const auto titre = [&vue](int c) {
        return vue.model()->headerData(c, Qt::Horizontal).toString();
    };
    using M = ModeleCoups;
    // The samples for both value columns, written by texteValeur just as the list writes them.
    const QString valeurs[] = {texteValeur(kGain), texteValeur(kPerte), texteValeur(-kEcartManche)};
    // Indexed by column below, so this order must follow the Colonne enum.
    const int largeurs[] = {
        largeur({titre(M::ColonneNumero), QStringLiteral("9999")}),
        largeur({titre(M::ColonneCamp), ModeleCoups::tr("Sud"), ModeleCoups::tr("Nord")}),
        largeur({titre(M::ColonneTrou), QStringLiteral("6")}),
        largeur({titre(M::ColonneValeur), valeurs[0], valeurs[1], valeurs[2]}),
        largeur({titre(M::ColonneMeilleure), valeurs[0], valeurs[1], valeurs[2]}),
        largeur({titre(M::ColonneMarque), QStringLiteral("??")})};
    int total = 0;
    for (int c = 0; c < M::NbColonnes; ++c) {
        vue.setColumnWidth(c, largeurs[c]);
        total += largeurs[c];
    }
    // The sum of the columns, both frame edges, a vertical scroll bar and 2 pixels, so that no
    // column needs a horizontal scroll.
    vue.setMinimumWidth(total + 2 * vue.frameWidth() +
                        vue.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
}

ModeleCoups::ModeleCoups(QObject* parent) : QAbstractItemModel(parent) {}

// The analysis of the record before is dropped with it; montrerAnalyse must follow for the new
// one.
void ModeleCoups::montrer(const PartieRevue* r) {
    beginResetModel();
    revue_ = r;
    analyse_ = nullptr;
    endResetModel();
}

// No reset, so the selection stays: only the value, best value and mark cells are announced, for
// each round that has moves.
void ModeleCoups::montrerAnalyse(const Analyse* a) {
    analyse_ = a;
    for (int m = 0; m < rowCount(); ++m) {
        const QModelIndex manche = index(m, 0);
        const int n = rowCount(manche);
        if (n > 0)
            emit dataChanged(index(0, ColonneValeur, manche), index(n - 1, ColonneMarque, manche));
    }
}

void ModeleCoups::retraduire() {
    // First the header, then the round rows' names, then, through montrerAnalyse, the analysed
    // cells of the move rows.
    emit headerDataChanged(Qt::Horizontal, 0, NbColonnes - 1);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, NbColonnes - 1));
    montrerAnalyse(analyse_);
}

// A round's rows hold 0 as their id, a move's the number of its round from 1.
std::size_t ModeleCoups::debut(std::size_t manche) const {
    // manche must be below the number of rounds; the result is the record index of the round's
    // first move.
    return revue_->debutsManches[manche];
}

// One past the round's last move: with starts {0, 5, 9} and 12 moves, round 1 runs from 5 to 9 (4
// rows) and round 2 from 9 to 12.
std::size_t ModeleCoups::fin(std::size_t manche) const {
    return manche + 1 < revue_->debutsManches.size() ? revue_->debutsManches[manche + 1]
                                                     : revue_->nbCoups();
}

// A move's index carries its round's row plus 1, so parent() finds that round from the index
// alone.
QModelIndex ModeleCoups::index(int ligne, int colonne, const QModelIndex& parent) const {
    if (!hasIndex(ligne, colonne, parent)) return {};
    if (!parent.isValid()) return createIndex(ligne, colonne, quintptr{0});
    return createIndex(ligne, colonne, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex ModeleCoups::parent(const QModelIndex& i) const {
    if (!i.isValid() || i.internalId() == 0) return {};
    return createIndex(static_cast<int>(i.internalId() - 1), 0, quintptr{0});
}

// An empty record lists no round either; move rows, and any column but the first, have no
// children.
int ModeleCoups::rowCount(const QModelIndex& parent) const {
    if (!revue_ || revue_->nbCoups() == 0) return 0;
    if (!parent.isValid()) return static_cast<int>(revue_->debutsManches.size());
    if (parent.internalId() != 0 || parent.column() != 0) return 0;
    const auto m = static_cast<std::size_t>(parent.row());
    return static_cast<int>(fin(m) - debut(m));
}

int ModeleCoups::columnCount(const QModelIndex&) const {
    return NbColonnes;
}

// A position p above 0 maps to the row of move p − 1, the move that leads to it, capped at the
// last move: with starts {0, 5, 9}, where mancheDe puts move 4 in round 0, position 5 gives that
// round's last row.
QModelIndex ModeleCoups::indexDe(std::size_t position) const {
    if (!revue_ || revue_->nbCoups() == 0) return {};
    if (position == 0) return index(0, 0);
    const std::size_t coup = std::min(position, revue_->nbCoups()) - 1;
    const std::size_t m = revue_->mancheDe(coup);
    return index(static_cast<int>(coup - debut(m)), 0, index(static_cast<int>(m), 0));
}

// The inverse of indexDe for move rows: under starts {0, 5, 9}, row 1 of round 1 gives 5 + 1 + 1 =
// 7; a round's row gives the position before its first move.
std::size_t ModeleCoups::positionDe(const QModelIndex& i) const {
    if (!revue_ || !i.isValid()) return 0;
    if (i.internalId() == 0) return debut(static_cast<std::size_t>(i.row()));
    return debut(i.internalId() - 1) + static_cast<std::size_t>(i.row()) + 1;
}

Qt::ItemFlags ModeleCoups::flags(const QModelIndex& i) const {
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Spares the view from asking a move row for children.
    if (i.internalId() != 0) f |= Qt::ItemNeverHasChildren;
    return f;
}

QVariant ModeleCoups::data(const QModelIndex& i, int role) const {
    if (!revue_ || !i.isValid()) return {};
    // A move row is found by its record index: its round's first move plus its row.
    if (i.internalId() != 0)
        return donneeCoup(debut(i.internalId() - 1) + static_cast<std::size_t>(i.row()), i.column(),
                          role);
    // A round's row: its name across the row, in bold.
    if (role == Qt::FontRole) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (i.column() == 0 && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
        // Named after the round number held by its first move, in column 0 only, which
        // deplierManches spans across the row.
        const CoupRejoue& premier = revue_->coups[debut(static_cast<std::size_t>(i.row()))];
        return tr("Manche %1").arg(premier.manche);
    }
    return {};
}

QVariant ModeleCoups::donneeCoup(std::size_t coup, int colonne, int role) const {
    const CoupRejoue& c = revue_->coups[coup];
    // An analysis shorter than the record leaves its later moves with no values: a is null and
    // their cells stay blank.
    const CoupAnalyse* a =
        analyse_ && coup < analyse_->coups.size() ? &analyse_->coups[coup] : nullptr;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(colonne == ColonneCamp ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
    const bool texte = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
    // The mark's word goes to tooltips and screen readers, while the cell itself shows the mark's
    // symbol.
    if (colonne == ColonneMarque && a && a->marque != Marque::Aucune &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole))
        return nomMarque(a->marque);
    if (!texte) return {};
    switch (colonne) {
    case ColonneNumero:
        return QString::number(c.numero);
    case ColonneCamp:
        return c.camp ? tr("Sud") : tr("Nord");
    case ColonneTrou:
        return QString::number(c.colonne);
    case ColonneValeur:
        return a ? texteValeur(a->valeur) : QString();
    case ColonneMeilleure:
        return a ? texteValeur(a->meilleure) : QString();
    case ColonneMarque:
        return a ? QString::fromLatin1(symbole(a->marque)) : QString();
    default:
        break;
    }
    return {};
}

QVariant ModeleCoups::headerData(int section, Qt::Orientation o, int role) const {
    // Horizontal display text only: no vertical labels and no other role.
    if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case ColonneNumero:
        return tr("N°", "the move's number");
    case ColonneCamp:
        return tr("Camp");
    case ColonneTrou:
        return tr("Trou");
    case ColonneValeur:
        return tr("Valeur", "of the move played");
    case ColonneMeilleure:
        return tr("Meilleure", "the best value");
    case ColonneMarque:
        return tr("Marque");
    default:
        break;
    }
    return {};
}

} // namespace nolvara
