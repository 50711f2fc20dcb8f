// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/parties.h"

#include "memoire/statistiques.h"
#include "ui/apparence.h"
#include "ui/boites.h"
#include "ui/statistiques.h"
#include "ui/textes.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace nolvara {
namespace {

// A match with no end time shows a dash; any other shows its end in local time, to the minute.
QString texteDate(const EntreePartie& e) {
    if (!e.fin) return QStringLiteral("—");
    return QDateTime::fromSecsSinceEpoch(*e.fin).toLocalTime().toString(
        QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

EntreePartie entreeDe(const EnregistrementPartie& e, const QString& id) {
    EntreePartie r;
    r.id = id;
    r.fin = e.fin;
    const Partie& reglages = e.reglages;
    // Over the network against a person there, from the side played here; against the computer
    // from the person's side; two persons at this screen from Sud's.
    if (e.reseau) {
        r.adversaire = Adversaire{false, 0, 0, true, 0};
        // The side played here is Sud exactly when this end hosted.
        r.camp = e.reseau->hote;
    } else {
        // Settings that name no opponent give a default Adversaire.
        r.adversaire = adversaireDe(reglages).value_or(Adversaire{});
        // A single person takes the side the computer does not.
        r.camp = reglages.nbJoueurs == 1 ? !reglages.joueurCPU : true;
    }
    // Set after either branch, so a network opponent or a default one carries the match's length
    // too.
    r.adversaire.manchesPourGagner = reglages.manchesPourGagner;
    r.issue = e.partie.issue;
    r.manchesSud = e.partie.score_sud;
    r.manchesNord = e.partie.score_nord;
    return r;
}

QString texteAdversaire(const EntreePartie& e) {
    return nomAdversaire(e.adversaire);
}

QString texteResultat(const EntreePartie& e) {
    if (e.issue == IssuePartie::Continue) return FenetreParties::tr("Non terminée");
    const bool abandon = e.issue == IssuePartie::AbandonSud || e.issue == IssuePartie::AbandonNord;
    // A Partie that holds only the issue, so that sudGagne decides the winning side.
    Partie p;
    p.issue = e.issue;
    const bool sud = sudGagne(p);
    // Two persons at this screen: by side; else from the side played here.
    if (!e.adversaire.ordinateur && !e.adversaire.reseau) {
        if (abandon)
            return sud ? FenetreParties::tr("Abandonnée par Nord")
                       : FenetreParties::tr("Abandonnée par Sud");
        return sud ? FenetreParties::tr("Gagnée par Sud") : FenetreParties::tr("Gagnée par Nord");
    }
    // Won when the side played here is the winning one: Nord played (camp false) with Sud not
    // winning gives "Gagnée".
    const bool gagnee = e.camp == sud;
    if (abandon)
        return gagnee ? FenetreParties::tr("Gagnée, l'adversaire a abandonné")
                      : FenetreParties::tr("Abandonnée");
    return gagnee ? FenetreParties::tr("Gagnée") : FenetreParties::tr("Perdue");
}

QString texteManches(const EntreePartie& e) {
    return QStringLiteral("%1 – %2").arg(e.manchesSud).arg(e.manchesNord);
}

FenetreParties::FenetreParties(QWidget* parent) : QDialog(parent) {
    setFont(policeSegoe(12));
    // Closing this window never ends the program, even when it is the last one shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    liste = new QTreeWidget(this);
    liste->setColumnCount(5);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setAllColumnsShowFocus(true);
    liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    liste->header()->setStretchLastSection(false);
    ligneVide = new QLabel(this);
    ligneVide->setWordWrap(true);
    boutonRevoir = new QPushButton(this);
    boutonSupprimer = new QPushButton(this);
    boutonOuvrir = new QPushButton(this);
    boutonFermer = new QPushButton(this);
    // No button answers Enter by itself; activating a line reviews it as "Revoir" does.
    for (QPushButton* b : {boutonRevoir, boutonSupprimer, boutonOuvrir}) b->setAutoDefault(false);
    boutonFermer->setAutoDefault(false);
    connect(boutonRevoir, &QPushButton::clicked, this, &FenetreParties::revoirSelection);
    connect(boutonSupprimer, &QPushButton::clicked, this, &FenetreParties::supprimerSelection);
    connect(boutonOuvrir, &QPushButton::clicked, this, &FenetreParties::choisirFichier);
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::close);
    connect(liste, &QTreeWidget::itemActivated, this, &FenetreParties::revoirSelection);
    // Each change of line enables or disables the buttons for the new one.
    connect(liste, &QTreeWidget::currentItemChanged, this, &FenetreParties::majBoutons);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(boutonRevoir);
    boutons->addWidget(boutonSupprimer);
    boutons->addStretch();
    boutons->addWidget(boutonOuvrir);
    boutons->addWidget(boutonFermer);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(liste);
    tout->addWidget(ligneVide);
    tout->addLayout(boutons);
    // Texts only: the window is still hidden, so its lines wait for montrer.
    retraduire();
    resize(720, 360);
}

void FenetreParties::retraduire() {
    setWindowTitle(tr("Parties — Nolvara"));
    liste->setHeaderLabels({tr("Date"), tr("Adversaire"), tr("Résultat"),
                            tr("Manches (Sud – Nord)"),
                            tr("Partie", "the match's length, named as in the settings window")});
    liste->setAccessibleName(tr("Parties gardées"));
    ligneVide->setText(tr("Aucune partie n'est gardée : cochez « Se souvenir » dans les réglages "
                          "pour garder les parties jouées."));
    boutonRevoir->setText(tr("Revoir"));
    boutonSupprimer->setText(tr("Supprimer"));
    boutonOuvrir->setText(tr("Ouvrir un fichier…"));
    boutonFermer->setText(tr("Fermer"));
    // The lines' words too; a hidden list is read afresh when shown.
    if (isVisible()) remplir();
}

void FenetreParties::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QDialog::changeEvent(e);
}

void FenetreParties::setDernierePartie(std::optional<EnregistrementPartie> e) {
    // The list is refreshed at once if the window is open, and otherwise at the next montrer.
    derniere_ = std::move(e);
    if (isVisible()) remplir();
}

void FenetreParties::montrer() {
    // Filled before show, so the window opens at its list's width.
    remplir();
    show();
    raise();
    activateWindow();
    liste->setFocus(Qt::OtherFocusReason);
}

void FenetreParties::remplir() {
    std::vector<EntreePartie> gardees = lister ? lister() : std::vector<EntreePartie>{};
    // Newest end first; a line with no end sorts as the oldest, and equal ends keep the order
    // lister gave.
    std::stable_sort(gardees.begin(), gardees.end(),
                     [](const EntreePartie& a, const EntreePartie& b) {
                         return a.fin.value_or(INT64_MIN) > b.fin.value_or(INT64_MIN);
                     });
    lignes_.clear();
    avecDerniere_ = derniere_.has_value();
    if (derniere_) {
        EntreePartie d = entreeDe(*derniere_);
        // Kept as well: listed once, first, and deleted as the kept one.
        const auto meme = std::find_if(gardees.begin(), gardees.end(), [&d](EntreePartie g) {
            // d is built without an id, so the copy g takes d's id and only the other fields are
            // compared; only the first equal kept match is taken out.
            g.id = d.id;
            return g == d;
        });
        if (meme != gardees.end()) {
            d.id = meme->id;
            gardees.erase(meme);
        }
        lignes_.push_back(std::move(d));
    }
    lignes_.insert(lignes_.end(), gardees.begin(), gardees.end());

    liste->clear();
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        const EntreePartie& e = lignes_[i];
        QString date = texteDate(e);
        // Only the first line, and only when it is the match just played, gets this note.
        if (i == 0 && avecDerniere_) date = tr("%1 (la dernière jouée)").arg(date);
        auto* item =
            new QTreeWidgetItem(liste, {date, texteAdversaire(e), texteResultat(e), texteManches(e),
                                        nomLongueur(e.adversaire.manchesPourGagner)});
        // Column 3, the rounds won, is centred.
        item->setTextAlignment(3, Qt::AlignCenter);
    }
    // majBoutons is called below as well, for a list left empty.
    if (!lignes_.empty()) liste->setCurrentItem(liste->topLevelItem(0));
    ligneVide->setVisible(lignes_.empty());
    majBoutons();
    // As wide as the list, so that every column shows, within the screen.
    const QMargins m = layout()->contentsMargins();
    // The header's full length with frame, margins and scroll bar, capped at the screen's width
    // less 16 pixels; here the window only widens, never narrows.
    int largeur = liste->header()->length() + 2 * liste->frameWidth() + m.left() + m.right() +
                  liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (const QScreen* ecran = screen())
        largeur = std::min(largeur, ecran->availableSize().width() - 16);
    resize(std::max(largeur, width()), height());
}

int FenetreParties::ligneChoisie() const {
    QTreeWidgetItem* i = liste->currentItem();
    // -1 when no line is current, which each action here treats as nothing to do.
    return i ? liste->indexOfTopLevelItem(i) : -1;
}

void FenetreParties::majBoutons() {
    const int i = ligneChoisie();
    boutonRevoir->setEnabled(i >= 0);
    // The match just played may not be on disk.
    boutonSupprimer->setEnabled(i >= 0 && !lignes_[static_cast<std::size_t>(i)].id.isEmpty() &&
                                static_cast<bool>(supprimer));
}

void FenetreParties::revoirSelection() {
    const int i = ligneChoisie();
    if (i < 0) return;
    const QString& id = lignes_[static_cast<std::size_t>(i)].id;
    // The match just played is reviewed from memory, with the kept id if a kept copy was found and
    // empty otherwise; any other line is read through lire.
    if (i == 0 && avecDerniere_ && derniere_) {
        emit revoir(*derniere_, id);
        return;
    }
    if (!lire) return;
    const Lecture l = lire(id);
    if (l.enregistrement)
        emit revoir(*l.enregistrement, id);
    else
        dire(tr("La partie n'a pas pu être lue : %1").arg(l.erreur));
}

void FenetreParties::supprimerSelection() {
    const int i = ligneChoisie();
    // One question at a time; with no deleter set, or a line with no id, there is nothing to ask.
    if (i < 0 || boite_ || !supprimer || lignes_[static_cast<std::size_t>(i)].id.isEmpty()) return;
    // Copied by value, since remplir may rebuild lignes_ before the answer comes.
    const QString id = lignes_[static_cast<std::size_t>(i)].id;
    QAbstractButton* oui = nullptr;
    boite_ = question(
        this,
        tr("Supprimer la partie du %1 ?").arg(texteDate(lignes_[static_cast<std::size_t>(i)])),
        false, &oui);
    connect(boite_, &QMessageBox::finished, this, [this, id, oui] {
        // Deleted only when the box still exists and the button pressed is the one question gave
        // back as oui; closing it any other way keeps the match.
        const bool supprimee = boite_ && boite_->clickedButton() == oui;
        boite_ = nullptr;
        if (!supprimee) return;
        const QString erreur = supprimer(id);
        if (!erreur.isEmpty())
            return dire(tr("La partie n'a pas pu être supprimée : %1").arg(erreur));
        // Deleting the match just played forgets it too, so remplir does not list it again.
        if (avecDerniere_ && lignes_.front().id == id) derniere_.reset();
        remplir();
    });
    boite_->open();
    // The question's text goes out as well, as with every box this window opens.
    emit messageAffiche(boite_->text());
}

void FenetreParties::choisirFichier() {
    // Deleted when it closes; the path chosen goes out unchanged as fichierChoisi.
    auto* d = new QFileDialog(this, tr("Ouvrir une partie"), QString(),
                              tr("Parties de Nolvara (*.nolvara)"));
    d->setAcceptMode(QFileDialog::AcceptOpen);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QFileDialog::fileSelected, this, &FenetreParties::fichierChoisi);
    d->open();
}

void FenetreParties::dire(const QString& texte) {
    // Held in boite_ too, so no deletion question opens while this box is up.
    boite_ = boite(this, texte);
    boite_->open();
    emit messageAffiche(texte);
}

} // namespace nolvara
