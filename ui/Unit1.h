// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window, the program's main window: players, difficulty, depth, who begins.
#pragma once

#include "game/partie.h"
#include "memoire/depot.h"
#include "memoire/ecritures.h"
#include "memoire/sauvegarde.h"
#include "memoire/statistiques.h"
#include "ui/echelle.h"

#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <optional>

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
class TFormStatistiques;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // generateur: the random source of the computer's choices, seeded by the caller; depot:
    // where the program keeps what it remembers when the player asks it to.
    TForm1(std::mt19937 generateur, Depot depot, QWidget* parent = nullptr);
    ~TForm1() override;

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
    // Memory between runs, the player's choice, off by default: the settings, the match in
    // progress and the statistics.
    QCheckBox* caseSouvenir; // "Se souvenir"
    QPushButton* boutonStatistiques;
    TFormStatistiques* fenetreStatistiques;

    // The board window, created hidden with this one; the same serves every match.
    TForm2* Form2;

    // The settings as the controls last wrote them, which the next match is played under.
    const Partie& reglages() const { return reglages_; }
    std::mt19937& generateur() { return generateur_; }

    // The code of the language chosen ("fr", "en"), and the choice of another: both windows
    // take it at once.
    QString langue() const;
    void choisirLangue(const QString& code);

    // Whether the program remembers, and the statistics it keeps.
    bool seSouvient() const { return seSouvenir_; }
    const Statistiques& statistiques() const { return stats_; }
    // The message box that asks whether to resume an interrupted match, while it is up.
    QMessageBox* offre() const { return offre_; }
    // Every write asked so far is done.
    void attendreEcritures() { ecritures_.attendre(); }

    // Index of the selected item of RadioGroup1, -1 when none.
    int RadioGroup1ItemIndex() const;
    // 1, unless the window had to shrink to fit its screen.
    double facteur() const { return ajustement_.facteur(); }

signals:
    // A message box about the files kept between runs opened with this text.
    void messageAffiche(const QString& texte);

public slots:
    void TrackBar1Change();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void retraduire();
    void appliquer(const Preferences& p);
    Preferences preferences() const;
    void ecrirePreferences();
    void changerSouvenir(bool oui);
    void lireMemoire();
    void offrirReprise();
    void sauverPartie();
    void finDePartie();
    void montrerStatistiques();
    void signaler(const QString& texte);
    void afficherDifficulte();
    int lireProfondeur() const;

    Disposition disposition_;
    AjustementEcran ajustement_;
    Partie reglages_;
    std::mt19937 generateur_;
    QTranslator traductionJeu_, traductionQt_;

    Depot depot_;
    bool seSouvenir_ = false;
    Statistiques stats_;
    std::optional<PartieRestauree> aReprendre_; // read at start, offered once shown
    std::vector<QString> aSignaler_;            // troubles met before the window showed
    QPointer<QMessageBox> offre_;
    bool dejaMontree_ = false;
    bool echecSignale_ = false; // one word of a failed write a run is enough
    Ecritures ecritures_;
};

} // namespace nolvara
