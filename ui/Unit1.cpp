// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "ui/apparence.h"
#include "ui/parties.h"
#include "ui/statistiques.h"
#include "ui/textes.h"
#include "ui/vitesse.h"

#include "game/manche.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QUrl>
#include <QValidator>

#include <algorithm>

namespace nolvara {

namespace {

// The first local file of a drag or a drop that holds a match's record, by its extension.
QString fichierDePartie(const QMimeData* donnees) {
    // With no data or no URLs there is no file, and callers take the empty string to mean exactly
    // that.
    if (!donnees || !donnees->hasUrls()) return {};
    // URLs are tried in the order the drag gives them, and the first local one whose name ends in
    // ".nolvara" wins, in any case, so "A.NOLVARA" counts. Remote URLs are skipped.
    for (const QUrl& u : donnees->urls())
        if (u.isLocalFile() &&
            u.toLocalFile().endsWith(QStringLiteral(".nolvara"), Qt::CaseInsensitive))
            return u.toLocalFile();
    return {};
}

// The depth field: a typed value out of 1 to 10, or none at all, may stand while the field has
// the focus; when the field loses it, the value goes to the nearer limit, and an empty field
// to the minimum.
class ChampProfondeur final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // Empty text or a lone sign is Intermediate, so typing can go on. Text that is not a whole
    // number is Invalid, so the keystroke is refused. A whole number out of range is Intermediate
    // and not Invalid: with a range of 1 to 10, "15" can be typed and is corrected later.
    QValidator::State validate(QString& texte, int& position) const override {
        const QString t = texte.trimmed();
        if (t.isEmpty() || t == QStringLiteral("-") || t == QStringLiteral("+"))
            return QValidator::Intermediate;
        bool ok = false;
        t.toLongLong(&ok);
        if (!ok) return QValidator::Invalid;
        // The base check still handles prefix, suffix and range. Anything it does not fully accept
        // is softened to Intermediate.
        const QValidator::State s = QSpinBox::validate(texte, position);
        return s == QValidator::Acceptable ? s : QValidator::Intermediate;
    }
    // Any text becomes a number inside the range. Text that is not a number gives the minimum: ""
    // or "abc" gives 1. Out-of-range values clamp: "-3" gives 1 and "25" gives 10. Parsing into
    // long long lets "99999999999" clamp to 10 instead of failing as an int would.
    void fixup(QString& texte) const override {
        bool ok = false;
        const long long v = texte.trimmed().toLongLong(&ok);
        const long long borne = !ok ? minimum() : std::clamp<long long>(v, minimum(), maximum());
        texte = QString::number(borne);
    }
};

} // namespace

// Every control is placed in the coordinates of a 638×452 design through disposition_. Controls
// given only a top-left point through placerAuTexte are resized later, once retraduire has given
// them text.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ajustement_(*this, QSize(638, 452), disposition_), messages_(*this) {
    setWindowTitle(QStringLiteral("Nolvara"));
    disposition_.police(this, policeSegoe, 12);

    Label1 = new QLabel(QStringLiteral("Nolvara"), this);
    disposition_.police(Label1, policeSegoe, 21);
    disposition_.placerAuTexte(Label1, {256, 24});

    Label3 = new QLabel(this);
    disposition_.placerAuTexte(Label3, {256, 88});

    SpinEdit1 = new ChampProfondeur(this);
    disposition_.placer(SpinEdit1, {240, 109, 121, 24});
    SpinEdit1->setRange(1, 10);
    SpinEdit1->setSingleStep(1);
    // The depth starts at 4 within 1 to 10, until appliquer sets a remembered value.
    SpinEdit1->setValue(4);
    // Text that is out of range when editing ends goes to the nearer bound, not back to the
    // previous value.
    SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);

    Label4 = new QLabel(this);
    disposition_.placerAuTexte(Label4, {40, 179});
    Label2 = new QLabel(QStringLiteral("100%"), this);
    disposition_.placerAuTexte(Label2, {112, 179});

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    disposition_.placer(TrackBar1, {160, 179, 449, 45});
    TrackBar1->setRange(0, 100);
    // The value is set before valueChanged is connected, so this first value does not reach
    // reglages_ through TrackBar1Change. It matches Label2's "100%".
    TrackBar1->setValue(100);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(10);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    // Each label names its control for screen readers; neither text has a mnemonic to show.
    Label3->setBuddy(SpinEdit1);
    Label4->setBuddy(TrackBar1);

    RadioGroup1 = new QGroupBox(this);
    disposition_.placer(RadioGroup1, {216, 264, 185, 105});
    RadioGroup1Items[0] = new QRadioButton(RadioGroup1);
    RadioGroup1Items[1] = new QRadioButton(RadioGroup1);
    for (int i = 0; i < 2; ++i) disposition_.placerAuTexte(RadioGroup1Items[i], {16, 30 + 32 * i});
    // The two buttons share a parent, so they exclude each other, and two players is the default.
    RadioGroup1Items[1]->setChecked(true);

    CheckBox1 = new QCheckBox(this);
    disposition_.placer(CheckBox1, {240, 392, 97, 17});
    CheckBox1->setChecked(true);

    Button1 = new QPushButton(this);
    disposition_.placer(Button1, {504, 376, 97, 33});
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // The focus chain starts at the group's buttons. creerAjouts continues it from SpinEdit1.
    setTabOrder(RadioGroup1Items[0], RadioGroup1Items[1]);
    setTabOrder(RadioGroup1Items[1], Button1);
    setTabOrder(Button1, CheckBox1);
    setTabOrder(CheckBox1, TrackBar1);
    setTabOrder(TrackBar1, SpinEdit1);

    // The order matters. creerAjouts builds choixLangue, which choisirLangue needs. retraduire
    // needs every control to exist. Layout runs last, once texts have sizes. retraduire is called
    // here because choisirLangue may install no translator, and then no LanguageChange reaches
    // changeEvent.
    creerAjouts();
    choisirLangue(QStringLiteral("fr"));
    retraduire();
    disposition_.appliquer(1.0);
    setFixedSize(638, 452);

    // Each box that messages_ opens is passed on as its text through messageAffiche.
    connect(&messages_, &FileMessages::ouverte, this,
            [this](QMessageBox* b) { emit messageAffiche(b->text()); });
}

// In the free space left of the group and of the title, after the other controls in the focus
// order; each list named by its label for screen readers.
void TForm1::creerAjouts() {
    // This creates a label at the given point and a list below it at x 40, 25 pixels high. It
    // writes both into the members passed by reference and names the list by its label.
    const auto liste = [this](QLabel*& label, QPoint place, QComboBox*& choix, int haut,
                              int largeur = 153) {
        label = new QLabel(this);
        disposition_.placerAuTexte(label, place);
        choix = new QComboBox(this);
        disposition_.placer(choix, {40, haut, largeur, 25});
        label->setBuddy(choix);
    };
    liste(labelVitesse, {40, 272}, choixVitesse, 294);
    // Blank items are added, one per entry of kVitesses. retraduire names them, so an item's index
    // is its position in kVitesses, and preferences stores that index.
    for (std::size_t i = 0; i < std::size(kVitesses); ++i) choixVitesse->addItem(QString());
    liste(labelLangue, {40, 330}, choixLangue, 350);
    // Each item's data is its language code. langue() and choisirLangue go by this code, never by
    // the shown name.
    choixLangue->addItem(QStringLiteral("Français"), QStringLiteral("fr"));
    choixLangue->addItem(QStringLiteral("English"), QStringLiteral("en"));
    // activated fires only on a choice made in the list, not on setCurrentIndex. So the
    // choisirLangue call in appliquer does not emit preferencesChangees.
    connect(choixLangue, &QComboBox::activated, this, [this](int i) {
        choisirLangue(choixLangue->itemData(i).toString());
        emit preferencesChangees();
    });
    caseSouvenir = new QCheckBox(this);
    disposition_.placer(caseSouvenir, {40, 392, 150, 17});
    // Toggled, not clicked: a screen reader's toggle action changes the box without a click.
    connect(caseSouvenir, &QCheckBox::toggled, this, &TForm1::souvenirChange);
    // Each button is tied straight to one of the form's signals, passed as a member pointer.
    const auto bouton = [this](QPushButton*& b, int haut, void (TForm1::*signal)()) {
        b = new QPushButton(this);
        disposition_.placer(b, {504, haut, 97, 33});
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, signal);
    };
    bouton(boutonStatistiques, 328, &TForm1::statistiquesDemandees);
    bouton(boutonReseau, 280, &TForm1::reseauDemande);
    // Up to 8 pixels short of the depth field: "En 10 manches gagnées" whole, with room to spare
    // for a window shrunk to fit a small screen, whose list's arrow keeps its size.
    liste(labelPartie, {40, 100}, choixPartie, 120, 192);
    // Each item's data is a number of rounds to win, and retraduire names it by that number.
    // reglagesDuMatch and preferences read the data, not the text.
    for (int n : kLongueursDePartie) choixPartie->addItem(QString(), n);
    // Right of the depth field, above the slider.
    boutonParties = new QPushButton(this);
    disposition_.placer(boutonParties, {504, 120, 97, 33});
    boutonParties->setAutoDefault(false);

    setTabOrder(SpinEdit1, choixVitesse);
    setTabOrder(choixVitesse, choixLangue);
    setTabOrder(choixLangue, caseSouvenir);
    setTabOrder(caseSouvenir, boutonStatistiques);
    setTabOrder(boutonStatistiques, boutonReseau);
    setTabOrder(boutonReseau, choixPartie);
    setTabOrder(choixPartie, boutonParties);
    // Both windows have the form as parent, so Qt deletes them with it.
    fenetreStatistiques = new TFormStatistiques(this);
    fenetreParties = new FenetreParties(this);
    connect(boutonParties, &QPushButton::clicked, fenetreParties, &FenetreParties::montrer);
    setAcceptDrops(true);
}

// Called at construction and on each LanguageChange. Every shown text and every accessible name is
// set again from tr().
void TForm1::retraduire() {
    Label3->setText(tr("Profondeur"));
    Label4->setText(tr("Difficulté :"));
    // What screen readers call the controls; the labels' texts stay as they are shown.
    SpinEdit1->setAccessibleName(tr("Profondeur"));
    TrackBar1->setAccessibleName(tr("Difficulté", "the difficulty slider, for screen readers"));
    RadioGroup1->setTitle(tr("NbJoueurs"));
    RadioGroup1Items[0]->setText(tr("1 joueur"));
    RadioGroup1Items[1]->setText(tr("2 joueurs"));
    CheckBox1->setText(tr("Commencer"));
    Button1->setText(tr("OK"));
    labelVitesse->setText(tr("Vitesse de l'animation :"));
    choixVitesse->setAccessibleName(tr("Vitesse de l'animation", "a list, for screen readers"));
    // Item texts follow kVitesses by index, so that order must match the one used in creerAjouts.
    for (std::size_t i = 0; i < std::size(kVitesses); ++i)
        choixVitesse->setItemText(static_cast<int>(i), nomVitesse(kVitesses[i]));
    labelLangue->setText(tr("Langue :"));
    choixLangue->setAccessibleName(tr("Langue", "a list, for screen readers"));
    caseSouvenir->setText(tr("Se souvenir"));
    boutonStatistiques->setText(tr("Statistiques"));
    boutonReseau->setText(tr("Réseau…"));
    boutonParties->setText(tr("Parties…"));
    labelPartie->setText(tr("Partie :"));
    choixPartie->setAccessibleName(tr("Partie", "the match's length, for screen readers"));
    for (int i = 0; i < choixPartie->count(); ++i)
        choixPartie->setItemText(i, nomLongueur(choixPartie->itemData(i).toInt()));
    // Only controls placed by a point are resized to their new text, since translations differ in
    // length.
    for (QWidget* w :
         {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
          static_cast<QWidget*>(RadioGroup1Items[0]), static_cast<QWidget*>(RadioGroup1Items[1]),
          static_cast<QWidget*>(labelVitesse), static_cast<QWidget*>(labelLangue),
          static_cast<QWidget*>(labelPartie)})
        disposition_.ajusterAuTexte(w);
}

void TForm1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QWidget::changeEvent(e);
}

QString TForm1::langue() const {
    return choixLangue->currentData().toString();
}

// An unknown code returns early, leaving the list and the translators as they were. Otherwise both
// translators are removed before loading. If a file fails to load, its translator stays out, and
// the tr() source texts, written in French, are shown.
void TForm1::choisirLangue(const QString& code) {
    const int i = choixLangue->findData(code);
    if (i < 0) return;
    choixLangue->setCurrentIndex(i);
    QCoreApplication::removeTranslator(&traductionJeu_);
    QCoreApplication::removeTranslator(&traductionQt_);
    // The game's texts (for French, its plurals), and Qt's own: a spin box's menu, a box's
    // buttons.
    if (traductionJeu_.load(QStringLiteral(":/traductions/nolvara_") + code))
        QCoreApplication::installTranslator(&traductionJeu_);
    if (traductionQt_.load(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductionQt_);
}

// Returns 0 or 1 for the checked button, or -1 if none is checked. Callers add 1, so the second
// button gives two players and none gives 0.
int TForm1::RadioGroup1ItemIndex() const {
    for (int i = 0; i < 2; ++i)
        if (RadioGroup1Items[i]->isChecked()) return i;
    return -1;
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Shows coming from the window system, such as a restore, are ignored. Only a show asked for
    // by the program adjusts the window and sets the focus.
    if (e->spontaneous()) return;
    ajustement_.ajuster();
    // The first control of the focus order, the selected item of the group, has the focus.
    const int i = RadioGroup1ItemIndex();
    // If no button is checked, the focus goes to the first one.
    RadioGroup1Items[i < 0 ? 0 : i]->setFocus(Qt::OtherFocusReason);
    // What waited for the window, over it, one box after the other.
    QMetaObject::invokeMethod(
        this, [this] { messages_.liberer(); }, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* e) {
    // Listeners can read preferences() while the controls still exist.
    emit preferencesChangees();
    QWidget::closeEvent(e);
}

void TForm1::dragEnterEvent(QDragEnterEvent* e) {
    // Other drags are not accepted, so the cursor shows that no drop is possible.
    if (!fichierDePartie(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* e) {
    // The data is checked again on the drop itself, not trusted from the drag's entry.
    const QString chemin = fichierDePartie(e->mimeData());
    if (chemin.isEmpty()) return;
    e->acceptProposedAction();
    emit fichierDepose(chemin);
}

void TForm1::appliquer(const Preferences& p) {
    SpinEdit1->setValue(p.profondeur);
    // If the value changes, TrackBar1Change runs, which updates reglages_.difficulte and Label2.
    TrackBar1->setValue(p.difficulte);
    // Any count other than 1 selects two players.
    RadioGroup1Items[p.nbJoueurs == 1 ? 0 : 1]->setChecked(true);
    CheckBox1->setChecked(p.commencer);
    {
        // What was remembered, shown: nothing to remember anew.
        const QSignalBlocker silence(caseSouvenir);
        caseSouvenir->setChecked(p.seSouvenir);
    }
    // An index beyond the list is clamped: a stored 7 with three speeds gives 2.
    choixVitesse->setCurrentIndex(std::clamp(p.vitesse, 0, choixVitesse->count() - 1));
    // A count not in the list, where findData gives -1, falls back to the first item.
    choixPartie->setCurrentIndex(std::max(0, choixPartie->findData(p.manchesPourGagner)));
    // The language comes last. An unknown code keeps the current one.
    choisirLangue(p.langue);
}

Preferences TForm1::preferences() const {
    Preferences p;
    p.seSouvenir = caseSouvenir->isChecked();
    p.profondeur = lireProfondeur();
    p.difficulte = TrackBar1->value();
    // This gives 1 or 2, or 0 if no button is checked.
    p.nbJoueurs = RadioGroup1ItemIndex() + 1;
    p.commencer = CheckBox1->isChecked();
    // An empty selection of -1 is stored as 0.
    p.vitesse = std::max(0, choixVitesse->currentIndex());
    // No current item gives 0.
    p.manchesPourGagner = choixPartie->currentData().toInt();
    p.langue = langue();
    return p;
}

void TForm1::signaler(const QString& texte) {
    messages_.ajouter(texte);
}

void TForm1::demander(const QString& texte, std::function<void(bool)> reponse) {
    messages_.demander(texte, false, std::move(reponse));
}

void TForm1::offrirReprise(std::function<void(bool)> reponse) {
    // While the question is open, offre_ holds its box, from the last callback. offre_ is cleared
    // before reponse runs, so reponse already sees it null.
    messages_.demander(
        tr("Reprendre la partie interrompue ?"), true,
        [this, reponse = std::move(reponse)](bool oui) {
            offre_ = nullptr;
            reponse(oui);
        },
        [this](QMessageBox* b) { offre_ = b; });
}

void TForm1::afficherDifficulte() {
    // The percentage comes from reglages_, not from the slider, and the label is resized to fit
    // it.
    Label2->setText(QString::number(reglages_.difficulte) + QStringLiteral("%"));
    disposition_.ajusterAuTexte(Label2);
}

void TForm1::TrackBar1Change() {
    reglages_.difficulte = TrackBar1->value();
    afficherDifficulte();
}

// Reading the text rather than value() catches what was typed and not yet corrected: "" gives 1
// and "15" gives 10.
int TForm1::lireProfondeur() const {
    // The field's text as a whole number; any other text counts as the minimum.
    bool ok = false;
    const int v = SpinEdit1->cleanText().trimmed().toInt(&ok);
    if (!ok) return SpinEdit1->minimum();
    return std::clamp(v, SpinEdit1->minimum(), SpinEdit1->maximum());
}

// reglages_ is updated in place and a copy is returned. The round restarts at 1. In two-player
// mode, the computer, difficulty and depth fields keep their earlier values. Example: one player,
// box unchecked, slider at 60 and "15" typed give joueurCPU true, difficulte 60 and profondeur 10.
Partie TForm1::reglagesDuMatch() {
    Partie& p = reglages_;
    p.joueur = true;
    p.joueurQuiCommence = CheckBox1->isChecked();
    p.manche = 1;
    p.nbJoueurs = RadioGroup1ItemIndex() + 1;
    if (p.nbJoueurs == 1) {
        p.joueurCPU = !CheckBox1->isChecked();
        p.difficulte = TrackBar1->value();
        afficherDifficulte();
        p.profondeur = lireProfondeur();
    }
    p.manchesPourGagner = choixPartie->currentData().toInt();
    return p;
}

void TForm1::Button1Click() {
    // The settings are read at the moment of the click and sent with ok.
    emit ok(reglagesDuMatch());
}

} // namespace nolvara
