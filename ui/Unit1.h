// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window, the program's main window: players, difficulty, depth, who begins.
#pragma once

#include "ui/echelle.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace nolvara {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label3;
    QSpinBox* SpinEdit1;
    QLabel* Label4;
    QLabel* Label2;
    QSlider* TrackBar1;
    QGroupBox* RadioGroup1;
    QRadioButton* RadioGroup1Items[2]; // "1 joueur", "2 joueurs"
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    // Beyond them: how fast the board window shows the moves.
    QLabel* labelVitesse;
    QComboBox* choixVitesse; // "Lente", "Normale", "Rapide", "Instantanée"

    // Index of the selected item of RadioGroup1, -1 when none.
    int RadioGroup1ItemIndex() const;
    // 1, unless the window had to shrink to fit its screen.
    double facteur() const { return ajustement_.facteur(); }

public slots:
    void TrackBar1Change();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void afficherDifficulte();
    int lireProfondeur() const;

    Disposition disposition_;
    AjustementEcran ajustement_;
};

// The one settings window, created at start-up.
extern TForm1* Form1;

} // namespace nolvara
