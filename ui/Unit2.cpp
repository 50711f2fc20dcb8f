// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit2.h"

#include "cpu/choix.h"
#include "game/globals.h"
#include "game/jouer.h"
#include "game/manche.h"
#include "ui/apparence.h"
#include "ui/paintbox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

#include <cmath>

namespace nolvara {

TForm2* Form2 = nullptr;

namespace {

QPushButton* bouton(QWidget* parent, const QString& texte) {
    auto* b = new QPushButton(texte, parent);
    // Return plays the ringed pit; it clicks no button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

QString cheminRegles(const QString& dossierCourant, const QString& dossierProgramme) {
    const QString ici = QDir(dossierCourant).absoluteFilePath(QStringLiteral("regles.pdf"));
    if (QFileInfo::exists(ici)) return ici;
    const QString installe =
        QDir::cleanPath(dossierProgramme + QStringLiteral("/../share/nolvara/regles.pdf"));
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

// Counts a press, the opening or a close request as being handled. When the outermost
// handling ends, a close asked for meanwhile is carried out; otherwise the window goes back to
// waiting, on a picture of the state as it now is.
class TForm2::Traitement {
public:
    explicit Traitement(TForm2& f) : f_(f) {
        if (f_.traitement_++ == 0) f_.majBoutons();
    }
    ~Traitement() {
        if (--f_.traitement_ == 0) f_.finTraitement();
    }
    Traitement(const Traitement&) = delete;
    Traitement& operator=(const Traitement&) = delete;

private:
    TForm2& f_;
};

TForm2::TForm2(QWidget* parent)
    : QDialog(parent), fenetre_(*this), ajustement_(*this, QSize(1298, 799), disposition_) {
    setWindowTitle(QStringLiteral("Nolvara"));
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);
    disposition_.police(this, policeSegoe, 12);

    Button1 = bouton(this, QStringLiteral("Aide"));
    disposition_.placer(Button1, {40, 680, 153, 49});
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    PaintBox1 = new TPaintBox(this);
    disposition_.placer(PaintBox1, {24, 65, 1300, 609});
    PaintBox1->OnPaint = [this](QPainter& p) { PaintBox1Paint(p); };
    PaintBox1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        PaintBox1MouseDown(b, m, x, y);
    };

    Label1 = new QLabel(this);
    disposition_.police(Label1, policeSegoe, 23);
    disposition_.placerAuTexte(Label1, {160, 24}, 31);

    // Beyond them, in the free strip right of "Aide" and after it in the focus order.
    boutonAnnuler = bouton(this, QStringLiteral("Annuler"));
    boutonRetablir = bouton(this, QStringLiteral("Rétablir"));
    boutonConseil = bouton(this, QStringLiteral("Conseil"));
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

    disposition_.appliquer(1.0);
    setFixedSize(1298, 799);
    ajustement_.surChangement = [this](double f) { PaintBox1->setFacteur(f); };
    creerRaccourcis();
    majBoutons();

    fenetrePrecedente_ = installerFenetre(&fenetre_);
}

TForm2::~TForm2() {
    installerFenetre(fenetrePrecedente_);
}

void TForm2::creerRaccourcis() {
    // Window-wide, so that they reach the board whichever control holds the focus.
    const auto raccourci = [this](QKeySequence touches, auto action) {
        auto* r = new QShortcut(touches, this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, action);
    };
    for (int c = 1; c <= kColonnes; ++c) {
        raccourci(QKeySequence(Qt::Key_0 + c), [this, c] { jouerColonne(c); });
        raccourci(QKeySequence(Qt::KeypadModifier | (Qt::Key_0 + c)),
                  [this, c] { jouerColonne(c); });
    }
    raccourci(QKeySequence(Qt::Key_Left), [this] { deplacerSelection(-1); });
    raccourci(QKeySequence(Qt::Key_Right), [this] { deplacerSelection(1); });
    raccourci(QKeySequence(Qt::Key_Return), [this] { jouerSelection(); });
    raccourci(QKeySequence(Qt::KeypadModifier | Qt::Key_Enter), [this] { jouerSelection(); });
    raccourci(QKeySequence(Qt::Key_Space), [this] { sauterAnimation(); });
    raccourci(QKeySequence(Qt::Key_F1), [this] { Button1->click(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { annuler(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { retablir(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { retablir(); });
    raccourci(QKeySequence(Qt::Key_H), [this] { conseiller(); });
}

void TForm2::ajusterLabel1() {
    disposition_.ajusterAuTexte(Label1);
}

bool TForm2::attendUnePersonne() const {
    return isVisible() && traitement_ == 0 && !feu && !(nbJoueurs == 1 && joueur == joueurCPU);
}

void TForm2::refuser(const char* texte) {
    fenetre_.message(texte);
    feu = false;
}

void TForm2::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // A press while a move is shown finishes it; it is never played.
    if (fenetre_.coupEnCours()) return sauterAnimation();
    // A press that arrives while an earlier one (the computer's replies included) or the
    // opening is still being handled is dropped, and so is one that reaches a board already
    // closed at the end of its match.
    if (traitement_ > 0 || !isVisible()) return;
    if (feu) return;
    if (nbJoueurs == 1 && joueur == joueurCPU) return;
    std::int32_t ligne = 0, colonne = -1;
    trouSousPoint(X, Y, ligne, colonne);
    jouerTrou(ligne, colonne);
}

void TForm2::jouerColonne(int colonne) {
    if (!attendUnePersonne()) return;
    jouerTrou(ligneDe(joueur), colonne);
}

void TForm2::jouerTrou(std::int32_t ligne, std::int32_t colonne) {
    Traitement t(*this);
    const Instant avant = instant();
    std::int32_t gagne_ = kEnCours;
    bool joueur_suivant = joueur, bon = true;
    feu = true;
    if (colonne < 1 || colonne > kColonnes || ligne < 1 || ligne > kLignes)
        return refuser(kMsgPasUnTrou);
    if (TableauJeu.Tableau(ligne, colonne) == 0) return refuser(kMsgTrouVide);
    if (TableauFosses(ligne, colonne) != codeDe(joueur)) return refuser(kMsgPasAVous);

    historique_.noter(avant);
    TableauJeu = jouerMontre(joueur, colonne, ligne, joueur_suivant, bon, gagne_);
    if (finPartie(gagne_, TableauJeu)) {
        demanderFermeture();
        feu = false;
        return;
    }
    joueur = joueur_suivant;
    // A move that ended the round names no next side: the recorded side opens the new round.
    if (gagne_ != kEnCours) joueur = joueurQuiCommence;
    PaintBox1->repaint();
    QCoreApplication::processEvents();
    if (nbJoueurs == 1 && joueur == joueurCPU) tourCPU();
    feu = false;
}

T_TableauJeu TForm2::jouerMontre(bool camp, std::int32_t colonne, std::int32_t ligne,
                                 bool& joueur_suivant, bool& bon, std::int32_t& gagne_) {
    effacerConseil();
    // The keyboard's ring starts afresh for the next mover, on a pit it may play.
    colonneSelection_ = 0;
    dernierCoup_ = {static_cast<std::int8_t>(ligne), static_cast<std::int8_t>(colonne)};
    fenetre_.commencerCoup();
    const T_TableauJeu r =
        jouer(camp, TableauJeu, false, colonne, ligne, joueur_suivant, bon, gagne_, true);
    fenetre_.finirCoup();
    return r;
}

void TForm2::tourCPU() {
    Traitement t(*this);
    // A close asked for meanwhile lets no further move start.
    while (joueur == joueurCPU && !fermetureDemandee_) {
        const std::uint8_t choix = jouerCPU();
        if (choix == 0) return; // no legal move: the turn ends without a move
        colonneCPU = choix;
        std::int32_t gagne_ = kEnCours;
        bool joueur_suivant = joueur, bon = true;
        TableauJeu =
            jouerMontre(joueurCPU, colonneCPU, ligneDe(joueurCPU), joueur_suivant, bon, gagne_);
        joueur = joueur_suivant;
        PaintBox1->repaint();
        QCoreApplication::processEvents();
        if (finPartie(gagne_, TableauJeu)) {
            demanderFermeture();
            return;
        }
        if (gagne_ != kEnCours) joueur = joueurQuiCommence;
    }
}

void TForm2::finTraitement() {
    if (fermetureDemandee_) {
        fermetureDemandee_ = false;
        close();
        return;
    }
    // Whatever the handling changed last, the window waits on a picture of the current state.
    PaintBox1->repaint();
    majBoutons();
}

void TForm2::sauterAnimation() {
    fenetre_.sauter();
}

Trou TForm2::selection() const {
    if (colonneSelection_ == 0 || !attendUnePersonne()) return {};
    return {static_cast<std::int8_t>(ligneDe(joueur)), static_cast<std::int8_t>(colonneSelection_)};
}

void TForm2::deplacerSelection(int pas) {
    if (!attendUnePersonne()) return;
    // The first key shows the ring where a pit may be played; then it goes round the row.
    if (colonneSelection_ == 0) {
        const TCoups cp = coupsPossibles(TableauJeu, TableauFosses, joueur);
        colonneSelection_ = cp.nb_coups ? cp.coups[pas > 0 ? 0 : cp.nb_coups - 1] : 1;
    } else {
        colonneSelection_ = (colonneSelection_ - 1 + pas + kColonnes) % kColonnes + 1;
    }
    PaintBox1->repaint();
}

void TForm2::jouerSelection() {
    if (colonneSelection_ != 0) jouerColonne(colonneSelection_);
}

Instant TForm2::instant() const {
    Instant i{globales, dernierCoup_};
    i.globales.feu = false; // taken at rest, before the press sets it
    return i;
}

void TForm2::restaurer(const Instant& i) {
    globales = i.globales;
    dernierCoup_ = i.dernierCoup;
    effacerConseil();
    updateLabelManche();
    PaintBox1->repaint();
    majBoutons();
}

bool TForm2::peutAnnuler() const {
    return isVisible() && traitement_ == 0 && !feu && historique_.peutAnnuler();
}

bool TForm2::peutRetablir() const {
    return isVisible() && traitement_ == 0 && !feu && historique_.peutRetablir();
}

void TForm2::annuler() {
    if (peutAnnuler()) restaurer(historique_.annuler(instant()));
}

void TForm2::retablir() {
    if (peutRetablir()) restaurer(historique_.retablir(instant()));
}

bool TForm2::peutConseiller() const {
    return attendUnePersonne();
}

void TForm2::conseiller() {
    if (!peutConseiller()) return;
    const Conseil c = nolvara::conseiller(TableauFosses, joueur, TableauJeu, profondeurConseil_);
    if (c.colonne == 0) return;
    conseil_ = {static_cast<std::int8_t>(ligneDe(joueur)), static_cast<std::int8_t>(c.colonne)};
    ligneConseil->setText(QString::fromStdString(texteConseil(c, profondeurConseil_)));
    PaintBox1->repaint();
}

void TForm2::effacerConseil() {
    conseil_ = {};
    ligneConseil->clear();
}

void TForm2::majBoutons() {
    boutonAnnuler->setEnabled(peutAnnuler());
    boutonRetablir->setEnabled(peutRetablir());
    boutonConseil->setEnabled(peutConseiller());
}

void TForm2::FormShow() {
    inittableau();
}

void TForm2::FormActivate() {
    if (!isVisible()) return;
    {
        Traitement t(*this);
        inittableau();
        score_sud = 0;
        score_nord = 0;
        updateLabelManche();
        for (int c = 1; c <= kColonnes; ++c) {
            TableauFosses(1, c) = kNord;
            TableauFosses(2, c) = kSud;
        }
        historique_.vider();
        dernierCoup_ = {};
        colonneSelection_ = 0;
        effacerConseil();
        PaintBox1->update();
        if (nbJoueurs == 1 && joueur == joueurCPU) tourCPU();
    }
    emit ouvertureTerminee();
}

void TForm2::Button1Click() {
    ouvrirDocument(QUrl::fromLocalFile(
        cheminRegles(QDir::currentPath(), QCoreApplication::applicationDirPath())));
}

void TForm2::demanderFermeture() {
    if (traitement_ > 0)
        fermetureDemandee_ = true;
    else
        close();
}

void TForm2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    fenetre_.reprendre();
    ajustement_.ajuster();
    FormShow();
    // The activation follows the show once per opening, whatever the window system does.
    QMetaObject::invokeMethod(this, &TForm2::FormActivate, Qt::QueuedConnection);
}

void TForm2::closeEvent(QCloseEvent* e) {
    if (traitement_ > 0) {
        // Closes at once: the running move goes to its end unseen, no further move is played
        // and no further message shown; the window closes when the handling unwinds.
        fermetureDemandee_ = true;
        fenetre_.couperCourt();
        e->ignore();
        return;
    }
    // Let pending events through before closing; presses that arrive meanwhile are dropped.
    ++traitement_;
    QCoreApplication::processEvents();
    --traitement_;
    fermetureDemandee_ = false;
    e->accept();
}

void TForm2::reject() {
    close();
}

void TForm2::keyPressEvent(QKeyEvent* e) {
    // The board window has no keyboard shortcut for closing.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace nolvara
