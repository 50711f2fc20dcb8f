// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window: a view of the match it owns. It paints the match at rest, or one picture of
// a move being shown; it hands presses and keys to the turn engine, plays what the engine tells
// back with one timer, shows the message boxes in order, and starts the computer's turn when a
// playback is over. Beyond the board: the pace of the moves, the keys, taking moves back and the
// computer's advice.
#pragma once

#include "cpu/conseil.h"
#include "game/historique.h"
#include "game/tour.h"
#include "memoire/sauvegarde.h"
#include "ui/echelle.h"
#include "ui/vitesse.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;

namespace nolvara {

class TPaintBox;

// The rules document that "Aide" opens, of file name nom (the player's language's): in the
// current directory, else the copy installed with the program, in ../share/nolvara beside the
// program's directory; the first when neither is there.
QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme,
                     const QString& nom);

// The pit under the point (X, Y) of PaintBox1: the first, row 1 first, whose centre lies at most
// 40 pixels away. Gives false, with colonne -1, when there is none.
bool trouSousPoint(int X, int Y, std::int32_t& ligne, std::int32_t& colonne);

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // What the window is doing. Presses and keys are taken at rest only; while a move is shown a
    // fresh press ends its animation; otherwise they are dropped.
    enum class Etat {
        Fermee,     // not shown
        Repos,      // waiting for a person, or for nothing once the match is over
        Ordinateur, // the computer chooses its move
        Lecture,    // a move or an opening is being shown
        Message,    // a message box is up
    };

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

    // Shows the window modally on a new match under reglages. The pit of the computer's last
    // move carries over from the match shown before.
    void jouerPartie(const Partie& reglages);
    // Shows the window modally on a match kept from an earlier run, as it was.
    void reprendrePartie(const PartieRestauree& r);
    // The computer's choice of move; the settings window gives it, with its random generator.
    // It runs off the window's thread, one search at a time.
    void setOrdinateur(Choix choisir) { choisir_ = std::move(choisir); }

    // The match, as the last press or computer's turn left it.
    const Partie& partie() const { return partie_; }
    // The match as the board shows it now: a picture of a move being shown, or the match.
    const Partie& partieAffichee() const;
    // Whether the board shows a move being carried out ("Patientez ...").
    bool patientez() const;
    // The match as far as it has been shown: on a close during a move, the match that move left,
    // without the moves that would have followed.
    Partie partieMontree() const;
    // Puts the match p on the board at rest, for the player to go on with.
    void remplacerPartie(const Partie& p);

    // The record of the match: the settings it was opened with, and the moves played since, up
    // to the match as it stands (a close cuts the moves not shown).
    const Partie& ouverture() const { return ouverture_; }
    std::span<const CoupEnregistre> coupsJoues() const { return {coups_.data(), nbCoups_}; }

    Etat etat() const { return etat_; }
    // True while the window waits for a person to press a pit.
    bool attendUnePersonne() const;

    // The settings the board window takes from the settings window at each match.
    void setVitesse(Vitesse v) { vitesse_ = v; }
    Vitesse vitesse() const { return vitesse_; }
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
    Trou dernierCoup() const { return partieAffichee().dernierCoup; }
    Trou selection() const;
    Trou trouConseille() const { return conseil_; }

    // What the live status says for screen readers: the computer's moves of the last turn that
    // had any ("L'ordinateur a joué le trou 4"), empty on a new match or a restored one.
    QString annonce() const;

    // The open message box, if any.
    QMessageBox* boiteOuverte() const { return boite_; }

    // Sizes Label1 to its text again at the window's scale.
    void ajusterLabel1();
    double facteur() const { return ajustement_.facteur(); }

    // What tests replace: the timer's interval for a pause of the given length, and the
    // desktop's document opener.
    std::function<int(int)> dureeReelle = [](int ms) { return ms; };
    std::function<void(const QUrl&)> ouvrirDocument;
    // Whether a pause after a seed is running, and its end now, as the timer would end it.
    bool pauseEnCours() const { return minuterie_.isActive(); }
    void finirPause();

    void reject() override;

signals:
    // The opening of a match (the computer's first moves included) is over.
    void ouvertureTerminee();
    // The window waits for a person, once a press, a computer's turn or an opening is over.
    void auRepos();
    // A message box has opened with this text.
    void messageAffiche(const QString& texte);
    // The window has closed: the match is over, or abandoned.
    void fermee();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Every text in the player's language, again after a change of language.
    void retraduire();
    void jouerTrou(std::int32_t ligne, std::int32_t colonne);
    void commencer(Tour t);
    void avancer();
    void finLecture();
    void tourOrdinateur();
    void afficherMessage(const Message& m);
    bool animer() const { return vitesse_ != Vitesse::Instantanee; }
    void changerEtat(Etat e);
    void majBoutons();
    void effacerConseil();
    void afficherStatut(const Partie& p);
    std::size_t coupsMontres() const;
    // A moment of the match, to take moves back to: the match and the moves that led to it.
    struct Instant {
        Partie partie;
        std::size_t nbCoups = 0;
    };
    void restaurer(const Instant& i);
    void creerRaccourcis();
    // Tells screen readers the computer's moves shown up to now.
    void annoncerCoupsOrdinateur();

    Disposition disposition_;
    AjustementEcran ajustement_;

    Partie partie_;
    Partie reglages_;                        // of the match the next opening starts
    std::optional<PartieRestauree> reprise_; // or the match it takes up again
    Partie ouverture_;                       // the settings the match was opened with
    std::vector<CoupEnregistre> coups_;      // its moves, a redo's included
    std::size_t nbCoups_ = 0;                // of which the match as it stands played these
    std::size_t nbCoupsAvantTour_ = 0;       // and these before the turn being shown
    Etat etat_ = Etat::Fermee;
    bool ouvertureEnCours_ = false; // the opening is not over yet

    // The playback: the steps of the last turn, the next one to show, the picture on the board.
    Tour tour_{Partie{}};
    std::size_t etape_ = 0;
    std::optional<std::size_t> image_;
    QTimer minuterie_;
    QPointer<QMessageBox> boite_;

    Choix choisir_;
    QFutureWatcher<Tour> reflexion_;

    Historique<Instant> historique_;
    Trou conseil_;
    // What the status line, the advice line and the message box say, for a change of language.
    std::optional<Partie> statut_;
    std::optional<Conseil> conseilAffiche_;
    std::optional<Message> messageAffiche_;
    int colonneSelection_ = 0;      // 0 until a key moves the ring
    std::vector<int> annonce_;      // the columns the live status says the computer played
    std::size_t coupsAnnonces_ = 0; // the moves of tour_ that it has said
    Vitesse vitesse_ = Vitesse::Lente;
    int profondeurConseil_ = 4;
};

} // namespace nolvara
