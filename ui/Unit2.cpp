// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit2.h"

#include "game/manche.h"
#include "ui/accessibilite.h"
#include "ui/apparence.h"
#include "ui/paintbox.h"
#include "ui/textes.h"
#include "ui/touches.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace nolvara {

namespace {

QPushButton* bouton(QWidget* parent) {
    auto* b = new QPushButton(parent);
    // Return plays the ringed pit unless a button holds the focus; a click leaves the focus where
    // it was, so that the keys go on reaching the board.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme,
                     const QString& nom) {
    const QString ici = QDir(dossierCourant).absoluteFilePath(nom);
    if (QFileInfo::exists(ici)) return ici;
    const QString installe =
        QDir::cleanPath(dossierProgramme + QStringLiteral("/../share/nolvara/") + nom);
    if (QFileInfo::exists(installe)) return installe;
    return ici;
}

bool trouSousPoint(int X, int Y, std::int32_t& ligne, std::int32_t& colonne) {
    colonne = -1;
    for (int i = 1; i <= kLignes; ++i) {
        for (int j = 1; j <= kColonnes; ++j) {
            const int centerx = (140 * j + 90 + 140 * j + 190) / 2;
            const int centery = (140 * i + 40 + 140 * i + 140) / 2;
            const float distance_ =
                std::hypot(static_cast<float>(X - centerx), static_cast<float>(Y - centery));
            if (distance_ <= 40.0f) {
                ligne = i;
                colonne = j;
                return true;
            }
        }
    }
    return false;
}

TForm2::TForm2(QWidget* parent)
    : QDialog(parent), ajustement_(*this, QSize(1298, 799), disposition_) {
    setWindowTitle(QStringLiteral("Nolvara"));
    setSizeGripEnabled(false);
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    disposition_.police(this, policeSegoe, 12);

    Button1 = bouton(this);
    disposition_.placer(Button1, {40, 680, 153, 49});
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    installerAccessibilite();
    PaintBox1 = new TPaintBox(this);
    disposition_.placer(PaintBox1, {24, 65, 1300, 609});
    PaintBox1->OnPaint = [this](QPainter& p) { PaintBox1Paint(p); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        PaintBox1MouseDown(b, m, x, y);
    };

    Label1 = new QLabel(this);
    disposition_.police(Label1, policeSegoe, 23);
    disposition_.placerAuTexte(Label1, {160, 24}, 31);

    // Beyond them, in the free strip right of "Aide" and after it in the focus order; the board
    // itself comes last.
    boutonAnnuler = bouton(this);
    boutonRetablir = bouton(this);
    boutonConseil = bouton(this);
    disposition_.placer(boutonAnnuler, {213, 680, 120, 49});
    disposition_.placer(boutonRetablir, {345, 680, 120, 49});
    disposition_.placer(boutonConseil, {477, 680, 120, 49});
    connect(boutonAnnuler, &QPushButton::clicked, this, &TForm2::annuler);
    connect(boutonRetablir, &QPushButton::clicked, this, &TForm2::retablir);
    connect(boutonConseil, &QPushButton::clicked, this, &TForm2::conseiller);
    ligneConseil = new QLabel(this);
    ligneConseil->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    disposition_.police(ligneConseil, policeSegoe, 15);
    disposition_.placer(ligneConseil, {617, 680, 657, 49});
    setTabOrder(Button1, boutonAnnuler);
    setTabOrder(boutonAnnuler, boutonRetablir);
    setTabOrder(boutonRetablir, boutonConseil);
    setTabOrder(boutonConseil, PaintBox1);

    retraduire();
    disposition_.appliquer(1.0);
    setFixedSize(1298, 799);
    ajustement_.surChangement = [this](double f) { PaintBox1->setFacteur(f); };
    creerRaccourcis();

    minuterie_.setSingleShot(true);
    connect(&minuterie_, &QTimer::timeout, this, &TForm2::avancer);
    connect(&reflexion_, &QFutureWatcher<Tour>::finished, this, [this] {
        // A close during the search drops its result.
        if (etat_ == Etat::Ordinateur) commencer(reflexion_.result());
    });
    majBoutons();
}

TForm2::~TForm2() {
    reflexion_.waitForFinished();
}

void TForm2::retraduire() {
    Button1->setText(tr("Aide"));
    boutonAnnuler->setText(tr("Annuler"));
    boutonRetablir->setText(tr("Rétablir"));
    boutonConseil->setText(tr("Conseil"));
    PaintBox1->setAccessibleName(textePlateau());
    if (statut_) {
        Label1->setText(texteStatut(*statut_));
        ajusterLabel1();
    }
    ligneConseil->setText(conseilAffiche_ ? texteConseil(*conseilAffiche_, profondeurConseil_)
                                          : QString());
    if (boite_ && messageAffiche_) boite_->setText(texteMessage(*messageAffiche_));
    PaintBox1->update();
    signalerPlateau(*this);
}

void TForm2::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QDialog::changeEvent(e);
}

void TForm2::creerRaccourcis() {
    // Keys that no control takes for itself work wherever the focus is in the window.
    const auto raccourci = [this](QKeySequence touches, auto action) {
        auto* r = new QShortcut(touches, this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, action);
    };
    raccourci(QKeySequence(Qt::Key_F1), [this] { Button1->click(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { annuler(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { retablir(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { retablir(); });
    raccourci(QKeySequence(Qt::Key_H), [this] { conseiller(); });
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    // The board's keys reach here when the focused control has not taken them: Space and the
    // arrows belong to a focused button, Return too.
    if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return QDialog::keyPressEvent(e);
    auto* focalise = qobject_cast<QPushButton*>(focusWidget());
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        e->accept(); // the board window has no key for closing
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (focalise && focalise->isEnabled())
            focalise->click();
        else
            jouerSelection();
    } else if (k == Qt::Key_Space) {
        sauterAnimation();
    } else if (k == Qt::Key_Left || k == Qt::Key_Right) {
        deplacerSelection(k == Qt::Key_Left ? -1 : 1);
    } else if (const int colonne = colonneDeLaTouche(*e)) {
        jouerColonne(colonne);
    } else {
        return QDialog::keyPressEvent(e);
    }
}

void TForm2::ajusterLabel1() {
    disposition_.ajusterAuTexte(Label1);
}

const Partie& TForm2::partieAffichee() const {
    return image_ ? tour_.etapes[*image_].partie : partie_;
}

bool TForm2::patientez() const {
    return image_ && tour_.etapes[*image_].patientez;
}

Partie TForm2::partieMontree() const {
    const std::size_t k = coupsMontres();
    return k < tour_.coups.size() ? tour_.coups[k - 1].partie : partie_;
}

// How many of the turn's moves the board has shown, the one being shown included.
std::size_t TForm2::coupsMontres() const {
    if (etat_ != Etat::Lecture && etat_ != Etat::Message) return tour_.coups.size();
    for (std::size_t k = 0; k < tour_.coups.size(); ++k)
        if (etape_ <= tour_.coups[k].fin) return k + 1;
    return tour_.coups.size();
}

bool TForm2::attendUnePersonne() const {
    return isVisible() && etat_ == Etat::Repos && !finie(partie_) && !auTourDeLOrdinateur(partie_);
}

void TForm2::changerEtat(Etat e) {
    etat_ = e;
    majBoutons();
}

void TForm2::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // A press while a move is shown finishes it; it is never played. One during the computer's
    // search, a message box or once the match is over is dropped.
    if (etat_ == Etat::Lecture) return sauterAnimation();
    if (!attendUnePersonne()) return;
    std::int32_t ligne = 0, colonne = -1;
    trouSousPoint(X, Y, ligne, colonne);
    jouerTrou(ligne, colonne);
}

void TForm2::jouerColonne(int colonne) {
    if (attendUnePersonne()) jouerTrou(ligneDe(partie_.joueur), colonne);
}

void TForm2::jouerTrou(std::int32_t ligne, std::int32_t colonne) {
    Tour t = jouerTour(partie_,
                       Trou{static_cast<std::int8_t>(ligne), static_cast<std::int8_t>(colonne)});
    if (t.refus == Refus::Aucun) {
        historique_.noter({partie_, nbCoups_});
        // The keyboard's ring starts afresh for the next mover, on a pit it may play.
        colonneSelection_ = 0;
    }
    commencer(std::move(t));
}

// Commits the turn's match and its moves at once, then shows its steps.
void TForm2::commencer(Tour t) {
    tour_ = std::move(t);
    etape_ = 0;
    coupsAnnonces_ = 0;
    image_.reset();
    partie_ = tour_.partie;
    // A move after an undo takes the place of the moves undone.
    coups_.resize(nbCoups_);
    nbCoupsAvantTour_ = nbCoups_;
    noterCoups(coups_, tour_);
    nbCoups_ = coups_.size();
    if (!tour_.coups.empty()) effacerConseil();
    changerEtat(Etat::Lecture);
    avancer();
}

// Shows the steps in order up to the next pause or message box; each picture is painted as it
// comes, so that none is merged away.
void TForm2::avancer() {
    if (etat_ != Etat::Lecture) return;
    while (etape_ < tour_.etapes.size()) {
        const std::size_t i = etape_++;
        const Etape& e = tour_.etapes[i];
        switch (e.sorte) {
        case Etape::Sorte::Image:
            if (e.graine && !animer()) break;
            image_ = i;
            PaintBox1->repaint();
            if (e.graine) {
                minuterie_.start(std::max(0, dureeReelle(dureePause(vitesse_))));
                return;
            }
            break;
        case Etape::Sorte::Statut:
            afficherStatut(e.partie);
            break;
        case Etape::Sorte::Message:
            afficherMessage(e.message);
            return;
        }
    }
    finLecture();
}

void TForm2::finirPause() {
    if (!minuterie_.isActive()) return;
    minuterie_.stop();
    avancer();
}

void TForm2::sauterAnimation() {
    if (etat_ != Etat::Lecture || !minuterie_.isActive()) return;
    // The rest of this move's seeds go unseen; its last picture and what follows are shown.
    minuterie_.stop();
    while (etape_ < tour_.etapes.size() && tour_.etapes[etape_].graine) ++etape_;
    avancer();
}

void TForm2::finLecture() {
    image_.reset();
    // The match is over: the window closes on its last picture.
    if (finie(partie_)) {
        close();
        return;
    }
    afficherStatut(partie_);
    PaintBox1->repaint();
    const bool ordinateur = choisir_ && auTourDeLOrdinateur(partie_);
    if (ordinateur)
        tourOrdinateur();
    else
        changerEtat(Etat::Repos);
    signalerPlateau(*this);
    annoncerCoupsOrdinateur();
    if (ordinateur) return;
    if (ouvertureEnCours_) {
        ouvertureEnCours_ = false;
        emit ouvertureTerminee();
    }
    emit auRepos();
}

void TForm2::tourOrdinateur() {
    changerEtat(Etat::Ordinateur);
    reflexion_.setFuture(QtConcurrent::run(
        [p = partie_, choisir = choisir_] { return jouerTour(p, std::nullopt, choisir); }));
}

void TForm2::afficherMessage(const Message& m) {
    changerEtat(Etat::Message);
    // The board as the move left it, and the computer's move, are read before the box.
    signalerPlateau(*this);
    annoncerCoupsOrdinateur();
    messageAffiche_ = m;
    const QString s = texteMessage(m);
    boite_ =
        new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Nolvara"), s, QMessageBox::Ok, this);
    boite_->setAttribute(Qt::WA_DeleteOnClose);
    connect(boite_, &QMessageBox::finished, this, [this] {
        boite_ = nullptr;
        if (etat_ != Etat::Message) return; // closed with the window
        changerEtat(Etat::Lecture);
        avancer();
    });
    boite_->open();
    emit messageAffiche(s);
}

void TForm2::annoncerCoupsOrdinateur() {
    std::vector<int> colonnes;
    // A move is said once its steps have begun; the steps up to etape_ have been shown.
    for (; coupsAnnonces_ < tour_.coups.size(); ++coupsAnnonces_) {
        if (coupsAnnonces_ > 0 && tour_.coups[coupsAnnonces_ - 1].fin >= etape_) break;
        const CoupJoue& c = tour_.coups[coupsAnnonces_];
        if (c.parOrdinateur) colonnes.push_back(c.colonne);
    }
    if (colonnes.empty()) return;
    annonce_ = std::move(colonnes);
    annoncer(*this);
}

QString TForm2::annonce() const {
    QStringList phrases;
    for (int c : annonce_) phrases << texteCoupOrdinateur(c);
    return phrases.join(QLatin1Char(' '));
}

void TForm2::afficherStatut(const Partie& p) {
    statut_ = p;
    const QString s = texteStatut(p);
    if (Label1->text() == s) return;
    Label1->setText(s);
    ajusterLabel1();
}

Trou TForm2::selection() const {
    if (colonneSelection_ == 0 || !attendUnePersonne()) return {};
    return {static_cast<std::int8_t>(ligneDe(partie_.joueur)),
            static_cast<std::int8_t>(colonneSelection_)};
}

void TForm2::deplacerSelection(int pas) {
    if (!attendUnePersonne()) return;
    // The first key shows the ring where a pit may be played; then it goes round the row.
    if (colonneSelection_ == 0) {
        const TCoups cp = coupsPossibles(partie_.TableauJeu, partie_.TableauFosses, partie_.joueur);
        colonneSelection_ = cp.nb_coups ? cp.coups[pas > 0 ? 0 : cp.nb_coups - 1] : 1;
    } else {
        colonneSelection_ = (colonneSelection_ - 1 + pas + kColonnes) % kColonnes + 1;
    }
    PaintBox1->update();
    signalerPlateau(*this);
}

void TForm2::jouerSelection() {
    if (colonneSelection_ != 0) jouerColonne(colonneSelection_);
}

void TForm2::remplacerPartie(const Partie& p) {
    if (etat_ != Etat::Repos) return;
    restaurer({p, nbCoups_});
    if (choisir_ && auTourDeLOrdinateur(partie_) && !finie(partie_)) tourOrdinateur();
}

void TForm2::restaurer(const Instant& i) {
    partie_ = i.partie;
    nbCoups_ = i.nbCoups;
    // The ring starts afresh on the restored match; the computer's last words no longer hold.
    colonneSelection_ = 0;
    annonce_.clear();
    effacerConseil();
    afficherStatut(partie_);
    PaintBox1->update();
    majBoutons();
    signalerPlateau(*this);
}

bool TForm2::peutAnnuler() const {
    return isVisible() && etat_ == Etat::Repos && historique_.peutAnnuler();
}

bool TForm2::peutRetablir() const {
    return isVisible() && etat_ == Etat::Repos && historique_.peutRetablir();
}

void TForm2::annuler() {
    if (peutAnnuler()) restaurer(historique_.annuler({partie_, nbCoups_}));
}

void TForm2::retablir() {
    if (peutRetablir()) restaurer(historique_.retablir({partie_, nbCoups_}));
}

bool TForm2::peutConseiller() const {
    return attendUnePersonne();
}

void TForm2::conseiller() {
    if (!peutConseiller()) return;
    const Conseil c = nolvara::conseiller(partie_.TableauFosses, partie_.joueur, partie_.TableauJeu,
                                          profondeurConseil_);
    if (c.colonne == 0) return;
    conseil_ = {static_cast<std::int8_t>(ligneDe(partie_.joueur)),
                static_cast<std::int8_t>(c.colonne)};
    conseilAffiche_ = c;
    ligneConseil->setText(texteConseil(c, profondeurConseil_));
    PaintBox1->update();
}

void TForm2::effacerConseil() {
    conseil_ = {};
    conseilAffiche_.reset();
    ligneConseil->clear();
}

void TForm2::majBoutons() {
    boutonAnnuler->setEnabled(peutAnnuler());
    boutonRetablir->setEnabled(peutRetablir());
    boutonConseil->setEnabled(peutConseiller());
}

void TForm2::jouerPartie(const Partie& reglages) {
    reglages_ = reglages;
    // The opening resets neither the pit of the computer's last move nor anything the settings
    // window set.
    reglages_.colonneCPU = partie_.colonneCPU;
    reprise_.reset();
    show();
}

void TForm2::reprendrePartie(const PartieRestauree& r) {
    reprise_ = r;
    show();
}

void TForm2::FormShow() {
    if (reprise_)
        partie_ = reprise_->partie;
    else
        partie_.TableauJeu = positionInitiale();
}

void TForm2::FormActivate() {
    if (!isVisible() || etat_ != Etat::Fermee) return;
    historique_.vider();
    colonneSelection_ = 0;
    annonce_.clear();
    effacerConseil();
    PaintBox1->setFocus(Qt::OtherFocusReason);
    ouvertureEnCours_ = true;
    coups_.clear();
    nbCoups_ = 0;
    if (reprise_) {
        // The match as it was left: its record goes on from where it stopped.
        ouverture_ = reprise_->reglages;
        coups_ = reprise_->coups;
        nbCoups_ = coups_.size();
        Tour t(reprise_->partie);
        t.statut();
        t.image();
        reprise_.reset();
        commencer(std::move(t));
        return;
    }
    ouverture_ = reglages_;
    commencer(ouvrirPartie(reglages_));
}

void TForm2::Button1Click() {
    const QUrl url = QUrl::fromLocalFile(
        cheminRegles(QDir::currentPath(), QCoreApplication::applicationDirPath(), nomDesRegles()));
    if (ouvrirDocument)
        ouvrirDocument(url);
    else
        QDesktopServices::openUrl(url);
}

void TForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    ajustement_.ajuster();
    ajustement_.centrer();
    FormShow();
    // The activation follows the show once per opening, whatever the window system does.
    QMetaObject::invokeMethod(this, &TForm2::FormActivate, Qt::QueuedConnection);
}

void TForm2::closeEvent(QCloseEvent* e) {
    // Closes at once, whatever is going on: the move being shown keeps its result unseen, no
    // further move is played and no further message shown. A running search is let finish (it
    // shares the settings window's random generator) and its move dropped.
    minuterie_.stop();
    reflexion_.waitForFinished();
    const Partie montree = partieMontree();
    nbCoups_ = nbCoupsAvantTour_ + coupsMontres();
    coups_.resize(nbCoups_);
    image_.reset();
    if (boite_) {
        etat_ = Etat::Fermee;
        boite_->close();
    }
    partie_ = montree;
    changerEtat(Etat::Fermee);
    e->accept();
    if (ouvertureEnCours_) {
        ouvertureEnCours_ = false;
        emit ouvertureTerminee();
    }
    emit fermee();
}

void TForm2::reject() {
    close();
}

} // namespace nolvara
