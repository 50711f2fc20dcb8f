// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window: the drawing of the board, the presses on its pits and the turn flow of one
// match, shown modally by the settings window; beyond them the pace of the moves, the keys,
// taking moves back and the computer's advice.
#pragma once

#include "cpu/conseil.h"
#include "game/historique.h"
#include "ui/echelle.h"
#include "ui/fenetreqt.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPainter;
class QPushButton;

namespace nolvara {

class TPaintBox;

// The rules document that "Aide" opens: regles.pdf in the current directory, else the copy
// installed with the program, in ../share/nolvara beside the program's directory; the first
// when neither is there.
QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme);

// The pit under the point (X, Y) of PaintBox1: the first, row 1 first, whose centre lies at most
// 40 pixels away. Gives false, with colonne -1, when there is none.
bool trouSousPoint(int X, int Y, std::int32_t& ligne, std::int32_t& colonne);

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    TPaintBox* PaintBox1;
    QLabel* Label1;
    QPushButton* Button1;
    QPushButton* boutonAnnuler;
    QPushButton* boutonRetablir;
    QPushButton* boutonConseil;
    QLabel* ligneConseil; // the advice, in words

    void PaintBox1Paint(QPainter& canvas);
    void PaintBox1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void FormShow();
    void FormActivate();
    void Button1Click();

    // The computer's moves, for as long as it is the computer's side to move.
    void tourCPU();
    // Closes now, or once the press or opening being handled is over.
    void demanderFermeture();

    // True while a press, the opening or a close request is being handled.
    bool enTraitement() const { return traitement_ > 0; }
    // True while the window waits for a person to press a pit.
    bool attendUnePersonne() const;

    // The settings the board window takes from the settings window at each match.
    void setVitesse(Vitesse v) { fenetre_.setVitesse(v); }
    Vitesse vitesse() const { return fenetre_.vitesse(); }
    void setProfondeurConseil(int p) { profondeurConseil_ = p; }

    // Plays a column of the side to move as a press on that pit would (the keys 1 to 6).
    void jouerColonne(int colonne);
    // The keyboard's selection ring: moves over the mover's pits, and plays the ringed one.
    void deplacerSelection(int pas);
    void jouerSelection();
    // A press on the board or Space while a move is shown: that move goes to its end at once.
    void sauterAnimation();
    // Back to the last moment a person was to move, and forward again.
    void annuler();
    void retablir();
    bool peutAnnuler() const;
    bool peutRetablir() const;
    // The computer's advice for the side to move.
    void conseiller();
    bool peutConseiller() const;

    // What the rings on the board mark (row 0: no ring).
    Trou dernierCoup() const { return dernierCoup_; }
    Trou selection() const;
    Trou trouConseille() const { return conseil_; }

    // Sizes Label1 to its text again at the window's scale.
    void ajusterLabel1();
    double facteur() const { return ajustement_.facteur(); }

    void reject() override;

signals:
    // The opening of a match (reset, and the computer's first moves) is over.
    void ouvertureTerminee();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    class Traitement;
    void jouerTrou(std::int32_t ligne, std::int32_t colonne);
    T_TableauJeu jouerMontre(bool camp, std::int32_t colonne, std::int32_t ligne,
                             bool& joueur_suivant, bool& bon, std::int32_t& gagne_);
    void refuser(const char* texte);
    void finTraitement();
    void majBoutons();
    void effacerConseil();
    Instant instant() const;
    void restaurer(const Instant& i);
    void creerRaccourcis();

    FenetreQt fenetre_;
    Fenetre* fenetrePrecedente_ = nullptr;
    Disposition disposition_;
    AjustementEcran ajustement_;
    int traitement_ = 0;
    bool fermetureDemandee_ = false;

    Historique historique_;
    Trou dernierCoup_;
    Trou conseil_;
    int colonneSelection_ = 0; // 0 until a key moves the ring
    int profondeurConseil_ = 4;
};

// The one board window, created hidden at start-up.
extern TForm2* Form2;

} // namespace nolvara
