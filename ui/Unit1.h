// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window, the program's main window: players, difficulty, depth, who begins.
#pragma once

#include "game/partie.h"
#include "ui/echelle.h"

#include <QTranslator>
#include <QWidget>

#include <random>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace nolvara {

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // generateur: the random source of the computer's choices, seeded by the caller.
    explicit TForm1(std::mt19937 generateur, QWidget* parent = nullptr);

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
    // The language of every text, for the run: French, the game's own, whatever the system's.
    QLabel* labelLangue;
    QComboBox* choixLangue; // "Français", "English", each in its own language

    // The board window, created hidden with this one; the same serves every match.
    TForm2* Form2;

    // The settings as the controls last wrote them, which the next match is played under.
    const Partie& reglages() const { return reglages_; }
    std::mt19937& generateur() { return generateur_; }

    // The code of the language chosen ("fr", "en"), and the choice of another: both windows
    // take it at once.
    QString langue() const;
    void choisirLangue(const QString& code);

    // Index of the selected item of RadioGroup1, -1 when none.
    int RadioGroup1ItemIndex() const;
    // 1, unless the window had to shrink to fit its screen.
    double facteur() const { return ajustement_.facteur(); }

public slots:
    void TrackBar1Change();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retraduire();
    void afficherDifficulte();
    int lireProfondeur() const;

    Disposition disposition_;
    AjustementEcran ajustement_;
    Partie reglages_;
    std::mt19937 generateur_;
    QTranslator traductionJeu_, traductionQt_;
};

} // namespace nolvara
