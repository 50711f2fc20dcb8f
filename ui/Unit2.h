// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window: a view of the match that its arbitre runs. It paints what its presentation
// shows, turns presses and keys into a person's gestures, and shows the message boxes, the status
// line and the advice.
#pragma once

#include "ui/clavier.h"
#include "ui/controles_plateau.h"
#include "ui/echelle.h"
#include "ui/ligne_camp.h"
#include "ui/presentation.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class QPushButton;

namespace nolvara {

class Arbitre;
class JoueurPersonne;
class Reflexion;
class TPaintBox;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    // What the window is doing; presses and keys count at rest only, or end a move being shown.
    // Attente: another player is to move (the computer thinks, or the friend over the network).
    enum class Etat { Fermee, Repos, Attente, Lecture, Message };

    TForm2(Arbitre& arbitre, JoueurPersonne& personne, Reflexion& reflexion,
           QWidget* parent = nullptr);

    TPaintBox* PaintBox1;
    QLabel* Label1;
    QPushButton* Button1;
    // Beyond them, in the free strips above and below the board.
    QPushButton* boutonAnnuler;
    QPushButton* boutonRetablir;
    QPushButton* boutonConseil;
    QPushButton* boutonAbandonner;
    QPushButton* boutonRevoir; // the match so far in the review; over the network once it ended
    QLabel* ligneConseil;      // the advice, in words
    QLabel* ligneCamp;         // over the network: the side played here, and with whom

    void PaintBox1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Button1Click();
    void montrer() { ferme_ = false, show(); } // modally, on the match the arbitre has begun

    Etat etat() const;
    Presentation& presentation() { return presentation_; }
    Lecture& lecture() { return presentation_.lecture(); }
    void setProfondeurConseil(int p) { profondeurConseil_ = p; }
    // Over the network: the side played here, with whom, and how the connection is; none at
    // one screen.
    void setCamp(const std::optional<LigneCamp>& l);

    // A person's gestures: a column of the side to move, a concession.
    void jouerColonne(int colonne);
    void abandonner(); // asks first

    QMessageBox* boiteOuverte() const { return boite_; }
    std::function<void(const QUrl&)> ouvrirDocument; // the desktop's viewer when empty
    double facteur() const { return ajustement_.facteur(); }
    void reject() override { close(); }

signals:
    void ouvertureTerminee(); // the opening, the computer's first moves included, is shown
    void messageAffiche(const QString& texte);
    void fermee();
    // "Revoir": the match as far as it went, for its review.
    void revoirDemande();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retraduire();
    void peindre(bool maintenant);
    void afficherMessage(const Message& m);
    void afficherStatut(const Partie& p);
    void finLecture();

    Arbitre& arbitre_;
    JoueurPersonne& personne_;
    Presentation presentation_;
    Gestes gestes_;
    Disposition disposition_;
    ControlesPlateau controles_{};
    AjustementEcran ajustement_;
    QPointer<QMessageBox> boite_;
    bool ouverture_ = false; // the opening is not yet shown
    bool ferme_ = true;
    std::optional<Partie> statut_;   // what the status line and the box say, for a change of
    std::optional<Message> message_; // language
    int profondeurConseil_ = 4;
    std::optional<LigneCamp> camp_;
};

} // namespace nolvara
