// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings window, the program's main window: players, difficulty, depth, who begins, and
// beyond them the pace, the language, the match's length, the memory and play over the network.
// It shows and edits; what its choices start is the program's (app/).
#pragma once

#include "game/partie.h"
#include "memoire/depot.h"
#include "ui/echelle.h"
#include "ui/file_messages.h"

#include <QMessageBox>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace nolvara {

class FenetreParties;
class TFormStatistiques;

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
    // Beyond them, in the free space, after them in the focus order.
    QLabel* labelVitesse;
    QComboBox* choixVitesse; // "Lente", "Normale", "Rapide", "Instantanée"
    QLabel* labelLangue;
    QComboBox* choixLangue;  // "Français", "English", each in its own language
    QCheckBox* caseSouvenir; // "Se souvenir"
    QPushButton* boutonStatistiques;
    QPushButton* boutonReseau; // "Réseau…"
    QLabel* labelPartie;
    QComboBox* choixPartie;     // "Jusqu'à la fin", "En 3 manches gagnées"...
    QPushButton* boutonParties; // "Parties…": the kept matches
    TFormStatistiques* fenetreStatistiques;
    FenetreParties* fenetreParties;

    // The settings as the controls last wrote them, which the next match is played under.
    const Partie& reglages() const { return reglages_; }
    // The settings OK gives, without playing: for a match over the network.
    Partie reglagesDuMatch();

    // The code of the language chosen ("fr", "en"), and the choice of another: every window
    // takes it at once.
    QString langue() const;
    void choisirLangue(const QString& code);

    // The choices as kept between runs, and back.
    Preferences preferences() const;
    void appliquer(const Preferences& p);
    int profondeurConseil() const { return lireProfondeur(); }

    // A message about the program's files, after those already waiting; each over this window,
    // or over the board when it is open.
    void signaler(const QString& texte);
    // A question answered "Oui" or "Non", after the messages waiting, over the same window.
    void demander(const QString& texte, std::function<void(bool)> reponse);
    // "Reprendre la partie interrompue ?", once the messages waiting have been read.
    void offrirReprise(std::function<void(bool)> reponse);
    // The offer while it is up; the box of the messages that is open, if any.
    QMessageBox* offre() const { return offre_; }
    QMessageBox* boiteOuverte() const { return messages_.courante(); }

    // Index of the selected item of RadioGroup1, -1 when none.
    int RadioGroup1ItemIndex() const;
    // 1, unless the window had to shrink to fit its screen.
    double facteur() const { return ajustement_.facteur(); }

signals:
    // OK: a match under these settings.
    void ok(const nolvara::Partie& reglages);
    // A choice that is kept between runs changed.
    void preferencesChangees();
    void souvenirChange(bool oui);
    void statistiquesDemandees();
    void reseauDemande();
    // A message box opened with this text.
    void messageAffiche(const QString& texte);
    // A match's record file dropped on the window, for its review.
    void fichierDepose(const QString& chemin);

public slots:
    void TrackBar1Change();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void creerAjouts();
    void retraduire();
    void afficherDifficulte();
    int lireProfondeur() const;

    Disposition disposition_;
    AjustementEcran ajustement_;
    Partie reglages_;
    QTranslator traductionJeu_, traductionQt_;
    FileMessages messages_;
    QPointer<QMessageBox> offre_;
};

} // namespace nolvara
