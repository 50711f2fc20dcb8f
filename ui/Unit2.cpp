// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit2.h"

#include "joueurs/arbitre.h"
#include "joueurs/personne.h"
#include "ui/accessibilite.h"
#include "ui/apparence.h"
#include "ui/boites.h"
#include "ui/controles_plateau.h"
#include "ui/geometrie.h"
#include "ui/paintbox.h"
#include "ui/regles.h"
#include "ui/textes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace nolvara {

// Builds the controls first, because every later step writes to them: it copies their pointers
// into the public fields, wires the buttons to the arbitre or the gestures, and points the board's
// mouse callback at PaintBox1MouseDown. The accessibility layer's press action calls that same
// callback, so it goes through the same checks as a mouse press.
TForm2::TForm2(Arbitre& arbitre, JoueurPersonne& personne, Reflexion& reflexion, QWidget* parent)
    : QDialog(parent), arbitre_(arbitre), personne_(personne),
      presentation_(arbitre, personne, reflexion),
      ajustement_(*this, QSize(1298, 799), disposition_) {
    setWindowTitle(QStringLiteral("Nolvara"));
    setSizeGripEnabled(false);
    setModal(true);
    // Closing the board window does not count toward quitting the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    disposition_.police(this, policeSegoe, 12);
    installerAccessibilite();
    controles_ = creerControles(*this, disposition_);
    const ControlesPlateau& c = controles_;
    Button1 = c.aide;
    boutonAnnuler = c.annuler;
    boutonRetablir = c.retablir;
    boutonConseil = c.conseil;
    boutonAbandonner = c.abandonner;
    boutonRevoir = c.revoir;
    PaintBox1 = c.plateau;
    Label1 = c.statut;
    ligneConseil = c.ligneInfo;
    ligneCamp = c.ligneCamp;
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(boutonAnnuler, &QPushButton::clicked, this, [this] { arbitre_.annuler(); });
    connect(boutonRetablir, &QPushButton::clicked, this, [this] { arbitre_.retablir(); });
    connect(boutonConseil, &QPushButton::clicked, this, [this] { gestes_.conseiller(); });
    connect(boutonAbandonner, &QPushButton::clicked, this, &TForm2::abandonner);
    connect(boutonRevoir, &QPushButton::clicked, this, &TForm2::revoirDemande);
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        PaintBox1MouseDown(b, m, x, y);
    };

    // ferme_ is still true here, so the first peindre turns off every board button until montrer
    // and the show run.
    retraduire();
    disposition_.appliquer(1.0);
    setFixedSize(1298, 799);
    // When the screen fit changes the scale, the board takes the new factor and the camp line is
    // fitted again, because its width in pixels has changed.
    ajustement_.surChangement = [this](double f) {
        PaintBox1->setFacteur(f);
        setCamp(camp_);
    };

    gestes_.jouerColonne = [this](int c) { jouerColonne(c); };
    gestes_.deplacerSelection = [this](int pas) { presentation_.deplacerSelection(pas); };
    // A selected column of 0 is taken as no selection, so nothing is played.
    gestes_.jouerSelection = [this] {
        if (presentation_.colonneSelectionnee()) jouerColonne(presentation_.colonneSelectionnee());
    };
    gestes_.sauter = [this] { lecture().sauter(); };
    gestes_.aide = [this] { Button1->click(); };
    gestes_.annuler = [this] { arbitre_.annuler(); };
    gestes_.retablir = [this] { arbitre_.retablir(); };
    gestes_.conseiller = [this] { presentation_.conseiller(profondeurConseil_); };
    installerRaccourcis(*this, gestes_);

    connect(&presentation_, &Presentation::aPeindre, this, &TForm2::peindre);
    connect(&presentation_, &Presentation::statut, this, &TForm2::afficherStatut);
    connect(&presentation_, &Presentation::message, this, &TForm2::afficherMessage);
    connect(&presentation_, &Presentation::annonce, this, [this] { annoncer(*PaintBox1); });
    connect(&presentation_, &Presentation::lectureFinie, this, &TForm2::finLecture);
    // When the arbitre ends the match, the window closes through closeEvent.
    connect(&arbitre_, &Arbitre::terminee, this, &QWidget::close);
    peindre(false);
}

// The last status and message are kept in statut_ and message_, so after a language change they
// can be rebuilt in the new language rather than left in the old one.
void TForm2::retraduire() {
    traduire(controles_);
    PaintBox1->setAccessibleName(textePlateau());
    if (statut_) {
        Label1->setText(texteStatut(*statut_));
        disposition_.ajusterAuTexte(Label1);
    }
    if (boite_ && message_) boite_->setText(texteMessage(*message_));
    setCamp(camp_);
    peindre(false);
}

// The text is cut to the label's current width with its font metrics. That is why a change of
// scale calls this again with the stored camp_.
void TForm2::setCamp(const std::optional<LigneCamp>& l) {
    camp_ = l;
    ligneCamp->setText(l ? texteCampAjuste(*l, ligneCamp->fontMetrics(), ligneCamp->width())
                         : QString());
}

void TForm2::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QDialog::changeEvent(e);
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    // Keys that the board's gestures use stop here. Any other key goes to QDialog, where Escape
    // leads to reject and so to close.
    if (!toucheDuPlateau(*e, focusWidget(), gestes_)) QDialog::keyPressEvent(e);
}

// The order of the tests decides ties. A closed window wins over everything, and an open box wins
// over a running animation. So a press while a message is up during playback gets Message and is
// dropped, not treated as a skip.
TForm2::Etat TForm2::etat() const {
    const Lecture& l = presentation_.lecture();
    if (ferme_ || !isVisible()) return Etat::Fermee;
    if (boite_ || l.enMessage()) return Etat::Message;
    if (l.enCours()) return Etat::Lecture;
    return presentation_.auRepos() ? Etat::Repos : Etat::Attente;
}

// The board as the presentation shows it, the buttons that may act, the advice in words.
void TForm2::peindre(bool maintenant) {
    PaintBox1->montrer(presentation_.vue());
    if (maintenant)
        PaintBox1->repaint();
    else
        PaintBox1->update();
    // A closed or hidden window gets an empty set of buttons, so no control can act on a match
    // that is no longer shown.
    activer(controles_, !ferme_ && isVisible() ? presentation_.boutons() : BoutonsPlateau{});
    ligneConseil->setText(presentation_.texteInfo(profondeurConseil_));
    if (!presentation_.lecture().enCours()) signalerPlateau(*PaintBox1); // not of each seed
}

// Ignored after closing: closeEvent has already emitted ouvertureTerminee if the opening was still
// pending.
void TForm2::finLecture() {
    if (ferme_) return;
    // The opening is over once no player works on its move here: the computer's first moves are
    // part of it.
    if (ouverture_ && arbitre_.auRepos()) {
        ouverture_ = false;
        emit ouvertureTerminee();
    }
}

void TForm2::afficherMessage(const Message& m) {
    // With true, the board is repainted at once rather than scheduled, so it already shows the
    // move's result when the modal box opens over it.
    peindre(true);
    signalerPlateau(*PaintBox1); // the board as the move left it is read before the box
    message_ = m;
    const QString s = texteMessage(m);
    boite_ = boite(this, s);
    // Reading resumes only when the box is dismissed, so the next move waits for the user.
    connect(boite_, &QMessageBox::finished, this, [this] {
        boite_ = nullptr;
        if (!ferme_) lecture().reprendre(); // not when closed with the window
    });
    boite_->open();
    emit messageAffiche(s);
}

void TForm2::afficherStatut(const Partie& p) {
    statut_ = p;
    const QString s = texteStatut(p);
    // An unchanged text skips relabelling, which would otherwise refit the label's layout for
    // nothing.
    if (Label1->text() == s) return;
    Label1->setText(s);
    disposition_.ajusterAuTexte(Label1);
}

void TForm2::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // A press while a move is shown ends its animation; it is never played. One during the
    // computer's search, a message box or once the match is over is dropped; one during the
    // friend's turn is said to be.
    if (etat() == Etat::Lecture) return lecture().sauter();
    if (etat() == Etat::Attente) return presentation_.presseIgnoree();
    if (etat() != Etat::Repos) return;
    std::int32_t ligne = 0, colonne = -1;
    geometrie::trouSousPoint(X, Y, ligne, colonne);
    personne_.presser({static_cast<std::int8_t>(ligne), static_cast<std::int8_t>(colonne)});
}

void TForm2::jouerColonne(int colonne) {
    // The pit is taken in the row of the side to move, so a column number alone is enough for the
    // keyboard.
    if (etat() != Etat::Repos) return;
    const Partie& p = arbitre_.session().partie();
    personne_.presser(trouDe(p.joueur, colonne));
}

void TForm2::abandonner() {
    // Nothing happens while another box is open or while the arbitre does not allow a concession
    // now.
    if (boite_ || !arbitre_.peutAbandonner()) return;
    QAbstractButton* oui = nullptr;
    boite_ = question(this, tr("Abandonner la partie ?"), false, &oui);
    connect(boite_, &QMessageBox::finished, this, [this, oui] {
        // The clicked button is read before boite_ is cleared. If the box is already gone, the
        // QPointer is null and the answer counts as No.
        const bool abandon = boite_ && boite_->clickedButton() == oui;
        boite_ = nullptr;
        if (abandon && !ferme_) arbitre_.abandonner();
    });
    boite_->open();
    emit messageAffiche(boite_->text());
}

void TForm2::Button1Click() {
    // When ouvrirDocument is empty, the rules open in the desktop's viewer.
    ouvrirRegles(this, ouvrirDocument);
}

void TForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shows that come from the window system, such as restoring from minimised, skip the refit and
    // the opening.
    if (e->spontaneous()) return;
    ajustement_.ajuster();
    ajustement_.centrer();
    // The opening follows the show once, whatever the window system does.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The queued call runs after the show has finished. The window may have been closed in
            // between, and then the opening is skipped.
            if (ferme_ || !isVisible()) return;
            presentation_.ouvrir();
            PaintBox1->setFocus(Qt::OtherFocusReason);
            ouverture_ = true;
            arbitre_.vuePrete();
        },
        Qt::QueuedConnection);
}

void TForm2::closeEvent(QCloseEvent* e) {
    // Closes at once, whatever is going on: the move being shown keeps its result unseen, no
    // further move is played and no further message shown; a running search is dropped.
    ferme_ = true;
    lecture().arreter();
    arbitre_.fermer();
    if (boite_) boite_->close();
    peindre(false);
    e->accept();
    // std::exchange emits ouvertureTerminee only if the opening was still pending, so whatever
    // waits on it is never left waiting.
    if (std::exchange(ouverture_, false)) emit ouvertureTerminee();
    emit fermee();
}

} // namespace nolvara
