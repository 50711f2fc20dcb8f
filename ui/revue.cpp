// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/revue.h"

#include "ui/analyse_revue.h"
#include "ui/apparence.h"
#include "ui/boites.h"
#include "ui/graphique.h"
#include "ui/liste_coups.h"
#include "ui/paintbox.h"
#include "ui/parties.h"
#include "ui/plateau_revue.h"
#include "ui/resume_revue.h"
#include "ui/textes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace nolvara {
namespace {

// The size the window opens at, when the screen holds it.
constexpr QSize kTaille(1100, 640);

} // namespace

// Each refusal names the move at fault by r.numero and, for a rule's refusal or a wrong side, its
// round r.manche; too long a match gives the limit kCoupsRejeuMax instead.
QString texteRefusRevue(const RefusRejoue& r) {
    using R = RefusRejoue::Raison;
    switch (r.raison) {
    case R::TropDeCoups:
        return FenetreRevue::tr(
                   "Cette partie ne peut pas être revue : elle compte plus de %1 coups.")
            .arg(kCoupsRejeuMax);
    case R::CoupRefuse:
        return FenetreRevue::tr(
                   "Cette partie ne peut pas être revue : la règle refuse son coup n° %1 "
                   "(manche %2).")
            .arg(r.numero)
            .arg(r.manche);
    case R::MauvaisCamp:
        return FenetreRevue::tr(
                   "Cette partie ne peut pas être revue : son coup n° %1 (manche %2) est joué "
                   "par le camp qui n'a pas le trait.")
            .arg(r.numero)
            .arg(r.manche);
    // This case leaves the switch for the text after it, which also answers any reason the cases
    // do not list.
    case R::CoupApresLaFin:
        break;
    }
    return FenetreRevue::tr(
               "Cette partie ne peut pas être revue : son coup n° %1 vient après la fin de la "
               "partie.")
        .arg(r.numero);
}

FenetreRevue::FenetreRevue(QWidget* parent) : QDialog(parent) {
    setFont(policeSegoe(12));
    setSizeGripEnabled(true);
    // Kept out of Qt's quit-on-last-window rule, so that closing the review does not end the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Over whatever window is up, the modal board included, whichever window it belongs to;
    // the windows behind wait for it.
    setWindowModality(Qt::ApplicationModal);

    plateau = new PlateauRevue(this);
    ligneStatut = new QLabel(this);
    ligneStatut->setTextFormat(Qt::PlainText);
    graphique = new GraphiquePartie(this);

    modele = new ModeleCoups(this);
    listeCoups = creerListeCoups(modele, this);

    resume = new ResumeRevue(this);

    labelProfondeur = new QLabel(this);
    choixProfondeur = new QSpinBox(this);
    choixProfondeur->setRange(kProfondeurAnalyseMin, kProfondeurAnalyseMax);
    choixProfondeur->setValue(kProfondeurAnalyseDefaut);
    // A depth typed applies once it is whole (Return, or the focus leaving), not at each digit.
    choixProfondeur->setKeyboardTracking(false);
    labelProfondeur->setBuddy(choixProfondeur);
    avancement = new QProgressBar(this);
    // A range of 0 to 1 at 0 gives an empty bar until an analysis reports, rather than the busy
    // look Qt gives a 0-to-0 range.
    avancement->setRange(0, 1);
    avancement->setValue(0);
    boutonJouerDIci = new QPushButton(this);
    boutonEnregistrer = new QPushButton(this);
    // Not auto-default, so Return typed in the list or in the depth's field presses neither
    // button.
    for (QPushButton* b : {boutonJouerDIci, boutonEnregistrer}) b->setAutoDefault(false);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(ligneStatut);
    // The board as high as its width asks, the graph taking what height is left.
    gauche->addWidget(plateau);
    gauche->addWidget(graphique, 1);
    gauche->addWidget(resume);
    auto* ligneProfondeur = new QHBoxLayout;
    ligneProfondeur->addWidget(labelProfondeur);
    ligneProfondeur->addWidget(choixProfondeur);
    ligneProfondeur->addStretch();
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(boutonJouerDIci);
    boutons->addWidget(boutonEnregistrer);
    auto* droite = new QVBoxLayout;
    droite->addWidget(listeCoups, 1);
    droite->addLayout(ligneProfondeur);
    droite->addWidget(avancement);
    droite->addLayout(boutons);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(gauche, 1);
    tout->addLayout(droite);

    analyse = new AnalyseRevue(this);
    connect(analyse, &AnalyseRevue::terminee, this, &FenetreRevue::analyseTerminee);
    connect(analyse, &AnalyseRevue::avance, this, &FenetreRevue::montrerAvancement);
    connect(graphique, &GraphiquePartie::positionChoisie, this, &FenetreRevue::allerA);
    connect(listeCoups->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid()) allerA(modele->positionDe(i));
            });
    connect(choixProfondeur, &QSpinBox::valueChanged, this, &FenetreRevue::montrerProfondeur);
    connect(boutonJouerDIci, &QPushButton::clicked, this, &FenetreRevue::jouerDIci);
    connect(boutonEnregistrer, &QPushButton::clicked, this, &FenetreRevue::demanderFichier);
    creerRaccourcis();

    setTabOrder(listeCoups, choixProfondeur);
    setTabOrder(choixProfondeur, boutonJouerDIci);
    setTabOrder(boutonJouerDIci, boutonEnregistrer);
    // This runs before any review is open, so montrerAnalyse(nullptr) only blanks the model and
    // the summary; the resize comes once every widget has its text.
    retraduire();
    resize(kTaille);
}

// The list's model reads the record and the values, which go before the list does.
FenetreRevue::~FenetreRevue() {
    modele->montrer(nullptr);
}

// The keys go through the window whichever part has the focus, but for the depth's field, whose
// text takes its own arrows, Home and End.
void FenetreRevue::creerRaccourcis() {
    // Each shortcut passes the record and the current position to aller and goes to the position
    // it returns; keys pressed before ouvrir do nothing.
    const auto raccourci = [this](int touche, auto aller) {
        auto* r = new QShortcut(QKeySequence(touche), this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, [this, aller] {
            if (revue_) allerA(aller(*revue_, position_));
        });
    };
    // Left stops at the opening and Right at the end: from 0, Left stays at 0; in a 20-move
    // record, Right from 20 stays at 20.
    raccourci(Qt::Key_Left, [](const PartieRevue&, std::size_t k) { return k > 0 ? k - 1 : k; });
    raccourci(Qt::Key_Right,
              [](const PartieRevue& r, std::size_t k) { return std::min(k + 1, r.nbCoups()); });
    raccourci(Qt::Key_Home, [](const PartieRevue&, std::size_t) { return std::size_t{0}; });
    raccourci(Qt::Key_End, [](const PartieRevue& r, std::size_t) { return r.nbCoups(); });
    // Page Up and Page Down go by round openings: with debutsManches {0, 5, 12} and 20 moves, Page
    // Down from 5 gives 12 and from 12 gives 20; Page Up from 12 gives 5 and from 3 gives 0.
    raccourci(Qt::Key_PageUp,
              [](const PartieRevue& r, std::size_t k) { return r.manchePrecedente(k); });
    raccourci(Qt::Key_PageDown,
              [](const PartieRevue& r, std::size_t k) { return r.mancheSuivante(k); });
}

void FenetreRevue::retraduire() {
    setWindowTitle(tr("Revue de la partie — Nolvara"));
    listeCoups->setAccessibleName(tr("Coups", "the list of the moves, for screen readers"));
    graphique->setAccessibleName(tr("Graphique de la partie"));
    graphique->nommerCamps(tr("Sud"), tr("Nord"));
    plateau->surface()->setAccessibleName(textePlateau());
    labelProfondeur->setText(tr("Profondeur de la revue :"));
    choixProfondeur->setAccessibleName(tr("Profondeur de la revue", "for screen readers"));
    avancement->setAccessibleName(tr("Avancement de l'analyse"));
    boutonJouerDIci->setText(tr("Jouer d'ici"));
    boutonEnregistrer->setText(tr("Enregistrer…"));
    modele->retraduire();
    ajusterColonnes(*listeCoups);
    const Analyse* a = analyseAffichee();
    montrerAnalyse(a); // and the position with it
}

void FenetreRevue::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QDialog::changeEvent(e);
}

QString FenetreRevue::ouvrir(const EnregistrementPartie& e) {
    RefusRejoue refus;
    // On a refusal this returns before anything is touched: no analysis stopped, no record
    // replaced, the window left as it was.
    std::optional<PartieRevue> r = preparerRevue(e, &refus);
    if (!r) {
        const QString texte = texteRefusRevue(refus);
        dire(texte);
        return texte;
    }
    // The running analysis stops before its moves and results are replaced below.
    analyse->arreter();
    modele->montrer(nullptr); // nothing read of the record or the values they replace
    revue_ = std::make_unique<PartieRevue>(std::move(*r));
    // The analysis is handed this shared, read-only copy of the moves rather than revue_, which
    // the next ouvrir replaces.
    coups_ = std::make_shared<const std::vector<CoupRejoue>>(revue_->coups);
    // Values found at any depth belong to one record, so the previous record's go; a kept analysis
    // that fits these moves is seeded at its depth and shows without a search.
    analyses_.clear();
    if (e.analyse)
        if (std::optional<Analyse> a = analyseGardee(revue_->coups, *e.analyse))
            analyses_.emplace(a->profondeur, std::move(*a));
    position_ = 0;
    modele->montrer(revue_.get());
    deplierManches(*listeCoups);
    graphique->montrerPartie(revue_->nbCoups(), revue_->debutsManches);
    // Saving is offered only when the program has set enregistrer.
    boutonEnregistrer->setEnabled(static_cast<bool>(enregistrer));
    montrerPosition();
    // Sized to the screen only when first shown, so a window already open keeps its size.
    if (!isVisible()) ajusterAEcran();
    show();
    raise();
    activateWindow();
    listeCoups->setFocus(Qt::OtherFocusReason);
    // Last, once the record and the list are in place: it shows the values kept at the chosen
    // depth or starts the analysis for it.
    montrerProfondeur();
    return {};
}

void FenetreRevue::ajusterAEcran() {
    QScreen* ecran = screen();
    // The screen of the parent's window is preferred, so the review opens where the window that
    // asked for it is.
    if (parentWidget() && parentWidget()->window()->screen())
        ecran = parentWidget()->window()->screen();
    if (!ecran) return;
    // Room left for a window manager's frame and title.
    const QSize zone = ecran->availableGeometry().size() - QSize(16, 48);
    // An available area of 1366 by 728 leaves 1350 by 680, which holds kTaille whole; one of 1024
    // by 600 leaves 1008 by 552, used unless the layout's minimum hint is larger.
    resize(kTaille.boundedTo(zone).expandedTo(minimumSizeHint()));
}

int FenetreRevue::profondeur() const {
    return choixProfondeur->value();
}

const Analyse* FenetreRevue::analyseAffichee() const {
    const auto i = analyses_.find(profondeur());
    return i == analyses_.end() ? nullptr : &i->second;
}

void FenetreRevue::choisirProfondeur(int p) {
    choixProfondeur->setValue(p); // montrerProfondeur() when it changes
}

// The values at the depth chosen: at once when found before, else from an analysis, which stops
// the one that ran.
void FenetreRevue::montrerProfondeur() {
    // Before ouvrir there are no moves to analyse.
    if (!revue_) return;
    const Analyse* a = analyseAffichee();
    montrerAnalyse(a);
    if (a) {
        // A run at another depth is no longer needed; the bar is shown full for the stored result.
        analyse->arreter();
        montrerAvancement(revue_->nbCoups(), revue_->nbCoups());
        return;
    }
    // Progress comes back through avance and the result through terminee, both connected in the
    // constructor.
    analyse->lancer(coups_, profondeur());
}

void FenetreRevue::analyseTerminee(const Analyse& a) {
    // A result whose move count differs from the open record's is dropped, such as one with no
    // record open or from a run on an earlier record of another length.
    if (!revue_ || a.coups.size() != revue_->nbCoups()) return;
    // Stored, replacing any earlier one at that depth, even when another depth has since been
    // chosen, so that going back to it shows at once; it is displayed only if its depth is still
    // the one chosen.
    const Analyse& gardee = analyses_.insert_or_assign(a.profondeur, a).first->second;
    if (a.profondeur == profondeur()) montrerAnalyse(&gardee);
    // The program gets the values of each accepted result, at whatever depth, to keep with the
    // record.
    emit valeursTrouvees(valeursAGarder(a));
}

void FenetreRevue::montrerAvancement(std::size_t faits, std::size_t total) {
    // The maximum is at least 1, so an empty record gives a 0-to-1 bar instead of Qt's busy
    // indicator; the value is capped at the total.
    avancement->setRange(0, static_cast<int>(std::max<std::size_t>(total, 1)));
    avancement->setValue(static_cast<int>(std::min(faits, total)));
    // %v and %m are QProgressBar's value and maximum: 12 of 40 reads "Analyse : 12 coups sur 40";
    // at 40 of 40 the finished text counts the moves.
    avancement->setFormat(faits < total ? tr("Analyse : %v coups sur %m")
                                        : tr("Analyse faite : %n coup(s)", "", int(total)));
}

// The values in the list, the graph and the summary; none yet: blank.
void FenetreRevue::montrerAnalyse(const Analyse* a) {
    modele->montrerAnalyse(a);
    if (a) {
        std::vector<Marque> marques;
        marques.reserve(a->coups.size());
        for (const CoupAnalyse& c : a->coups) marques.push_back(c.marque);
        graphique->montrerValeurs(courbe(*a), std::move(marques));
    } else if (revue_) {
        // With no analysis the graph is blanked only when a record is open; before ouvrir it is
        // left untouched.
        graphique->montrerValeurs({}, {});
    }
    resume->montrer(a);
    // The status and the graph's description read the analysis, so the position is shown again.
    if (revue_) montrerPosition();
}

void FenetreRevue::allerA(std::size_t k) {
    if (!revue_) return;
    // Past the end is clamped: in a 20-move record, allerA(25) shows position 20.
    position_ = std::min(k, revue_->nbCoups());
    montrerPosition();
}

void FenetreRevue::montrerPosition() {
    // Callers check revue_ first; allerA and ouvrir keep position_ within 0 to nbCoups.
    const Partie& p = revue_->positions[position_];
    VuePlateau v;
    v.partie = p;
    v.dernierCoup = p.dernierCoup;
    plateau->montrer(v);
    graphique->montrerPosition(position_);
    const std::size_t n = revue_->nbCoups();
    QString statut = texteStatut(p) + QStringLiteral(" — ") +
                     (position_ == 0 ? tr("début de la partie, %n coup(s) en tout", "", int(n))
                                     : tr("coup %1 sur %2").arg(position_).arg(n));
    // At the end, how the match ended, a concession included.
    const EnregistrementPartie& e = revue_->enregistrement;
    if (position_ == n && finie(e.partie))
        statut += QStringLiteral(" — ") + texteResultat(entreeDe(e));
    ligneStatut->setText(statut);
    QString description = tr("Coup %1 sur %2").arg(position_).arg(n);
    // The value is that of the move that led here, a->coups[position_ - 1]; the opening has none.
    if (const Analyse* a = analyseAffichee(); a && position_ > 0)
        description +=
            QStringLiteral(" ; ") +
            tr("valeur pour Sud : %1").arg(texteValeur(valeurPourSud(a->coups[position_ - 1])));
    graphique->setAccessibleDescription(description);
    const QModelIndex i = modele->indexDe(position_);
    // Setting the index fires currentChanged, whose handler calls allerA on this same position;
    // the check ends that round once the list is there.
    if (i.isValid() && listeCoups->currentIndex() != i) {
        listeCoups->setCurrentIndex(i);
        listeCoups->scrollTo(i);
    }
    // A match that ended there has nothing more to play.
    boutonJouerDIci->setEnabled(!finie(p));
}

void FenetreRevue::jouerDIci() {
    if (!revue_ || finie(revue_->positions[position_])) return;
    Partie joueurs;
    // Without reglagesActuels the players are a default-built Partie.
    if (reglagesActuels) joueurs = reglagesActuels();
    std::optional<Session> s = sessionDepuis(*revue_, position_, joueurs);
    if (!s) return; // the record played again: its moves are all the rules' own
    // The review closes, stopping its analysis, before the new match is handed on.
    close();
    emit partieAJouer(*s);
}

void FenetreRevue::demanderFichier() {
    // Not blocking: open() shows it over this window, it deletes itself when closed, and only a
    // chosen file reaches enregistrerSous.
    auto* d = new QFileDialog(this, tr("Enregistrer la partie"), QString(),
                              tr("Parties de Nolvara (*.nolvara)"));
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setDefaultSuffix(QStringLiteral("nolvara"));
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QFileDialog::fileSelected, this, &FenetreRevue::enregistrerSous);
    d->open();
}

void FenetreRevue::enregistrerSous(const QString& chemin) {
    if (!revue_ || !enregistrer) return;
    // A copy, so the record in revue_ stays as it was opened.
    EnregistrementPartie e = revue_->enregistrement;
    // With the values shown, so that the review opens at once next time.
    if (const Analyse* a = analyseAffichee()) e.analyse = valeursAGarder(*a);
    const QString erreur = enregistrer(e, chemin);
    // An empty text means the write succeeded; otherwise the path and the reason are shown in a
    // box.
    if (!erreur.isEmpty())
        dire(tr("La partie n'a pas pu être enregistrée dans %1 : %2").arg(chemin, erreur));
}

void FenetreRevue::dire(const QString& texte) {
    // Hidden, over the window that takes the input: a modal one, or its own.
    QWidget* sur = this;
    if (!isVisible() && QApplication::activeModalWidget())
        sur = QApplication::activeModalWidget();
    else if (!isVisible() && parentWidget())
        sur = parentWidget()->window();
    // boite_ is a QPointer, so boiteOuverte returns null once the box is destroyed.
    boite_ = boite(sur, texte);
    boite_->open();
    emit messageAffiche(texte);
}

void FenetreRevue::closeEvent(QCloseEvent* e) {
    // Stopped at once; its thread ends on its own, unwaited for.
    analyse->arreter();
    e->accept(); // QDialog's own would ask reject(), which closes
}

} // namespace nolvara
