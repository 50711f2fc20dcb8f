// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The review window: a match's record played again, the board at any of its moves, the list of
// its moves with their values and marks, the graph of the match and a summary for each side.
// The values come from the computer's search at the depth chosen here, found off the windows'
// thread; a record that keeps them at that depth shows them at once. From any move a new match
// may be played on, and the record (with its values) kept in a file. What needs files, and the
// matches it opens, are the program's.
#pragma once

#include "ui/revue_partie.h"

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeView;

namespace nolvara {

class AnalyseRevue;
class GraphiquePartie;
class ModeleCoups;
class PlateauRevue;
class ResumeRevue;

class FenetreRevue : public QDialog {
    Q_OBJECT
public:
    explicit FenetreRevue(QWidget* parent = nullptr);
    ~FenetreRevue() override;

    // Opens the review of e at its opening and shows the window. A record that does not play
    // again is refused: the window stays hidden, a message box over the parent says why, and
    // its text comes back (empty when the review opened).
    QString ouvrir(const EnregistrementPartie& e);

    // The players of a new match as the settings window has them now (nbJoueurs, joueurCPU,
    // profondeur, difficulte); two persons at this screen when unset.
    std::function<Partie()> reglagesActuels;
    // Writes the record e to the file chemin: the reason it could not, or empty.
    std::function<QString(const EnregistrementPartie& e, const QString& chemin)> enregistrer;

    // The position shown: after the first k moves, 0 for the opening.
    std::size_t position() const { return position_; }
    void allerA(std::size_t k);
    // The record played again, once opened.
    const PartieRevue* revue() const { return revue_.get(); }
    // The values shown, at the chosen depth; none until they are found.
    const Analyse* analyseAffichee() const;
    int profondeur() const;
    void choisirProfondeur(int p);
    // "Jouer d'ici" and "Enregistrer…" to the file chemin, without their dialog.
    void jouerDIci();
    void enregistrerSous(const QString& chemin);
    QMessageBox* boiteOuverte() const { return boite_; }
    // Escape closes the window, as its frame's button does.
    void reject() override { close(); }

    PlateauRevue* plateau;
    QLabel* ligneStatut;
    QTreeView* listeCoups; // "Coups"
    ModeleCoups* modele;
    GraphiquePartie* graphique; // "Graphique de la partie"
    ResumeRevue* resume;
    QLabel* labelProfondeur;
    QSpinBox* choixProfondeur;
    QProgressBar* avancement;
    QPushButton* boutonJouerDIci;
    QPushButton* boutonEnregistrer;
    AnalyseRevue* analyse;

signals:
    // The values found at a depth, for the program to keep in the record.
    void valeursTrouvees(const nolvara::ValeursGardees& v);
    // "Jouer d'ici": the new match, to be played on the board.
    void partieAJouer(const nolvara::Session& s);
    void messageAffiche(const QString& texte);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void creerRaccourcis();
    void retraduire();
    void montrerAnalyse(const Analyse* a);
    void montrerPosition();
    void montrerAvancement(std::size_t faits, std::size_t total);
    void montrerProfondeur();
    void analyseTerminee(const Analyse& a);
    void demanderFichier();
    void dire(const QString& texte);
    void ajusterAEcran();

    std::unique_ptr<PartieRevue> revue_;
    std::shared_ptr<const std::vector<CoupRejoue>> coups_; // what the analysis reads
    std::map<int, Analyse> analyses_;                      // by depth, for this record
    std::size_t position_ = 0;
    QPointer<QMessageBox> boite_;
};

// Why a record cannot be reviewed: "Cette partie ne peut pas être revue : la règle refuse son
// coup n° 12 (manche 2)." and the like.
QString texteRefusRevue(const RefusRejoue& r);

} // namespace nolvara
