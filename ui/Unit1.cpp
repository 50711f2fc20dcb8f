// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Unit1.h"

#include "cpu/choix.h"
#include "ui/Unit2.h"
#include "ui/apparence.h"
#include "ui/statistiques.h"
#include "ui/textes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QValidator>

#include <algorithm>

namespace nolvara {

namespace {

// The depth field: a typed value out of 1 to 10, or none at all, may stand while the field has
// the focus; when the field loses it, the value goes to the nearer limit, and an empty field
// to the minimum.
class ChampProfondeur final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString& texte, int& position) const override {
        const QString t = texte.trimmed();
        if (t.isEmpty() || t == QStringLiteral("-") || t == QStringLiteral("+"))
            return QValidator::Intermediate;
        bool ok = false;
        t.toLongLong(&ok);
        if (!ok) return QValidator::Invalid;
        const QValidator::State s = QSpinBox::validate(texte, position);
        return s == QValidator::Acceptable ? s : QValidator::Intermediate;
    }
    void fixup(QString& texte) const override {
        bool ok = false;
        const long long v = texte.trimmed().toLongLong(&ok);
        const long long borne = !ok ? minimum() : std::clamp<long long>(v, minimum(), maximum());
        texte = QString::number(borne);
    }
};

} // namespace

TForm1::TForm1(std::mt19937 generateur, Depot depot, QWidget* parent)
    : QWidget(parent), ajustement_(*this, QSize(638, 452), disposition_),
      generateur_(std::move(generateur)), depot_(std::move(depot)) {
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
    SpinEdit1->setValue(4);
    SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);

    Label4 = new QLabel(this);
    disposition_.placerAuTexte(Label4, {40, 179});
    Label2 = new QLabel(QStringLiteral("100%"), this);
    disposition_.placerAuTexte(Label2, {112, 179});

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    disposition_.placer(TrackBar1, {160, 179, 449, 45});
    TrackBar1->setRange(0, 100);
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
    RadioGroup1Items[1]->setChecked(true);

    CheckBox1 = new QCheckBox(this);
    disposition_.placer(CheckBox1, {240, 392, 97, 17});
    CheckBox1->setChecked(true);

    Button1 = new QPushButton(this);
    disposition_.placer(Button1, {504, 376, 97, 33});
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    // In the free space left of the group, after the other controls in the focus order.
    labelVitesse = new QLabel(this);
    disposition_.placerAuTexte(labelVitesse, {40, 272});
    choixVitesse = new QComboBox(this);
    for (std::size_t i = 0; i < std::size(kVitesses); ++i) choixVitesse->addItem(QString());
    choixVitesse->setCurrentIndex(0);
    disposition_.placer(choixVitesse, {40, 294, 153, 25});
    labelLangue = new QLabel(this);
    disposition_.placerAuTexte(labelLangue, {40, 330});
    choixLangue = new QComboBox(this);
    choixLangue->addItem(QStringLiteral("Français"), QStringLiteral("fr"));
    choixLangue->addItem(QStringLiteral("English"), QStringLiteral("en"));
    disposition_.placer(choixLangue, {40, 350, 153, 25});
    connect(choixLangue, &QComboBox::activated, this, [this](int i) {
        choisirLangue(choixLangue->itemData(i).toString());
        ecrirePreferences();
    });
    caseSouvenir = new QCheckBox(this);
    disposition_.placer(caseSouvenir, {40, 392, 150, 17});
    connect(caseSouvenir, &QCheckBox::clicked, this, &TForm1::changerSouvenir);
    boutonStatistiques = new QPushButton(this);
    disposition_.placer(boutonStatistiques, {504, 328, 97, 33});
    boutonStatistiques->setAutoDefault(false);
    connect(boutonStatistiques, &QPushButton::clicked, this, &TForm1::montrerStatistiques);

    setTabOrder(RadioGroup1Items[0], RadioGroup1Items[1]);
    setTabOrder(RadioGroup1Items[1], Button1);
    setTabOrder(Button1, CheckBox1);
    setTabOrder(CheckBox1, TrackBar1);
    setTabOrder(TrackBar1, SpinEdit1);
    setTabOrder(SpinEdit1, choixVitesse);
    setTabOrder(choixVitesse, choixLangue);
    setTabOrder(choixLangue, caseSouvenir);
    setTabOrder(caseSouvenir, boutonStatistiques);

    choisirLangue(QStringLiteral("fr"));
    retraduire();
    disposition_.appliquer(1.0);
    setFixedSize(638, 452);

    Form2 = new TForm2(this);
    Form2->setOrdinateur([this](const Partie& p) { return jouerCPU(p, generateur_); });
    connect(Form2, &TForm2::fermee, this, [this] {
        finDePartie();
        // After each match the computer's choices start from a fresh seed.
        generateur_ = generateurDeLHorloge();
    });
    // The match in progress is kept whenever the board waits for a person.
    connect(Form2, &TForm2::auRepos, this, &TForm1::sauverPartie);
    fenetreStatistiques = new TFormStatistiques(this);
    connect(&ecritures_, &Ecritures::echec, this, [this](const QString&, const Erreur& e) {
        if (echecSignale_) return;
        echecSignale_ = true;
        signaler(messageEcriturePartie(e));
    });
    lireMemoire();
}

TForm1::~TForm1() {
    ecritures_.attendre();
}

void TForm1::retraduire() {
    Label3->setText(tr("Profondeur"));
    Label4->setText(tr("Difficulté :"));
    // What screen readers call the two controls; the labels' texts stay as they are shown.
    SpinEdit1->setAccessibleName(tr("Profondeur"));
    TrackBar1->setAccessibleName(tr("Difficulté", "the difficulty slider, for screen readers"));
    RadioGroup1->setTitle(tr("NbJoueurs"));
    RadioGroup1Items[0]->setText(tr("1 joueur"));
    RadioGroup1Items[1]->setText(tr("2 joueurs"));
    CheckBox1->setText(tr("Commencer"));
    Button1->setText(tr("OK"));
    labelVitesse->setText(tr("Vitesse de l'animation :"));
    for (std::size_t i = 0; i < std::size(kVitesses); ++i)
        choixVitesse->setItemText(static_cast<int>(i), nomVitesse(kVitesses[i]));
    labelLangue->setText(tr("Langue :"));
    caseSouvenir->setText(tr("Se souvenir"));
    boutonStatistiques->setText(tr("Statistiques"));
    for (QWidget* w :
         {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
          static_cast<QWidget*>(RadioGroup1Items[0]), static_cast<QWidget*>(RadioGroup1Items[1]),
          static_cast<QWidget*>(labelVitesse), static_cast<QWidget*>(labelLangue)})
        disposition_.ajusterAuTexte(w);
}

void TForm1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QWidget::changeEvent(e);
}

QString TForm1::langue() const {
    return choixLangue->currentData().toString();
}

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

int TForm1::RadioGroup1ItemIndex() const {
    for (int i = 0; i < 2; ++i)
        if (RadioGroup1Items[i]->isChecked()) return i;
    return -1;
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    ajustement_.ajuster();
    // The first control of the focus order, the selected item of the group, has the focus.
    const int i = RadioGroup1ItemIndex();
    RadioGroup1Items[i < 0 ? 0 : i]->setFocus(Qt::OtherFocusReason);
    if (dejaMontree_) return;
    dejaMontree_ = true;
    // What went wrong reading the files, then the match to resume, over this window.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const QString& m : std::exchange(aSignaler_, {})) signaler(m);
            offrirReprise();
        },
        Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* e) {
    ecrirePreferences();
    ecritures_.attendre();
    QWidget::closeEvent(e);
}

// Memory between runs. Nothing is read but the settings file, which exists only once the player
// has ticked "Se souvenir"; nothing is written while the box is unticked.
void TForm1::lireMemoire() {
    const Lu<Preferences> lu = depot_.lirePreferences();
    if (lu.probleme) aSignaler_.push_back(messagePreferences(*lu.probleme));
    if (!lu.valeur.seSouvenir) return;
    seSouvenir_ = true;
    caseSouvenir->setChecked(true);
    appliquer(lu.valeur);
    const Lu<Statistiques> stats = depot_.lireStatistiques();
    if (stats.probleme) aSignaler_.push_back(messageStatistiques(*stats.probleme));
    stats_ = stats.valeur;
    const Lu<std::optional<PartieRestauree>> partie = depot_.lirePartie();
    if (partie.probleme) aSignaler_.push_back(messagePartie(*partie.probleme));
    aReprendre_ = partie.valeur;
}

void TForm1::appliquer(const Preferences& p) {
    SpinEdit1->setValue(p.profondeur);
    TrackBar1->setValue(p.difficulte);
    RadioGroup1Items[p.nbJoueurs == 1 ? 0 : 1]->setChecked(true);
    CheckBox1->setChecked(p.commencer);
    choixVitesse->setCurrentIndex(std::clamp(p.vitesse, 0, choixVitesse->count() - 1));
    choisirLangue(p.langue);
}

Preferences TForm1::preferences() const {
    return {seSouvenir_,
            lireProfondeur(),
            TrackBar1->value(),
            RadioGroup1ItemIndex() + 1,
            CheckBox1->isChecked(),
            std::max(0, choixVitesse->currentIndex()),
            langue()};
}

void TForm1::ecrirePreferences() {
    if (!seSouvenir_) return;
    if (const std::optional<Erreur> e = depot_.ecrirePreferences(preferences()))
        signaler(messageEcriturePreferences(*e));
}

void TForm1::changerSouvenir(bool oui) {
    seSouvenir_ = oui;
    if (oui) {
        ecrirePreferences();
        return;
    }
    // The settings file is what tells the next run to remember: without it, that run reads
    // nothing. The match and the statistics kept so far stay where they are.
    depot_.oublierPreferences();
}

void TForm1::offrirReprise() {
    if (!aReprendre_ || !seSouvenir_) return;
    offre_ = new QMessageBox(QMessageBox::Question, QStringLiteral("Nolvara"),
                             tr("Reprendre la partie interrompue ?"), QMessageBox::NoButton, this);
    QPushButton* oui = offre_->addButton(tr("Oui"), QMessageBox::YesRole);
    offre_->addButton(tr("Non"), QMessageBox::NoRole);
    offre_->setDefaultButton(oui);
    offre_->setAttribute(Qt::WA_DeleteOnClose);
    connect(offre_, &QMessageBox::finished, this, [this, oui] {
        const bool reprendre = offre_ && offre_->clickedButton() == oui;
        const PartieRestauree r = *std::exchange(aReprendre_, std::nullopt);
        if (!reprendre) {
            ecritures_.supprimer(depot_.cheminPartie());
            return;
        }
        Form2->setVitesse(kVitesses[std::max(0, choixVitesse->currentIndex())]);
        Form2->setProfondeurConseil(lireProfondeur());
        Form2->reprendrePartie(r);
    });
    offre_->open();
    emit messageAffiche(offre_->text());
}

void TForm1::sauverPartie() {
    if (!seSouvenir_) return;
    const Resultat<std::string> texte =
        ecrireSauvegarde(Form2->ouverture(), Form2->coupsJoues(), Form2->partie());
    if (texte.ok())
        ecritures_.ecrire(depot_.cheminPartie(), texte.valeur());
    else if (texte.erreur().code == CodeErreur::Terminee)
        ecritures_.supprimer(depot_.cheminPartie());
}

// The board window has closed: a match that ended is counted and no longer kept; one abandoned
// is kept as it was left.
void TForm1::finDePartie() {
    if (!seSouvenir_) return;
    if (!finie(Form2->partie())) return sauverPartie();
    ecritures_.supprimer(depot_.cheminPartie());
    if (!compterPartie(stats_, Form2->partie())) return;
    const Resultat<std::string> texte = ecrireStatistiques(stats_);
    if (texte.ok()) ecritures_.ecrire(depot_.cheminStatistiques(), texte.valeur());
}

void TForm1::montrerStatistiques() {
    fenetreStatistiques->montrer(stats_, [this] {
        stats_ = {};
        if (seSouvenir_) ecritures_.supprimer(depot_.cheminStatistiques());
    });
}

// A message box about the files kept, over this window; the program goes on.
void TForm1::signaler(const QString& texte) {
    if (!isVisible()) {
        aSignaler_.push_back(texte);
        return;
    }
    auto* b = new QMessageBox(QMessageBox::Warning, QStringLiteral("Nolvara"), texte,
                              QMessageBox::Ok, this);
    b->setAttribute(Qt::WA_DeleteOnClose);
    b->open();
    emit messageAffiche(texte);
}

void TForm1::afficherDifficulte() {
    Label2->setText(QString::number(reglages_.difficulte) + QStringLiteral("%"));
    disposition_.ajusterAuTexte(Label2);
}

void TForm1::TrackBar1Change() {
    reglages_.difficulte = TrackBar1->value();
    afficherDifficulte();
}

int TForm1::lireProfondeur() const {
    // The field's text as a whole number; any other text counts as the minimum.
    bool ok = false;
    const int v = SpinEdit1->cleanText().trimmed().toInt(&ok);
    if (!ok) return SpinEdit1->minimum();
    return std::clamp(v, SpinEdit1->minimum(), SpinEdit1->maximum());
}

void TForm1::Button1Click() {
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
    Form2->setVitesse(kVitesses[std::max(0, choixVitesse->currentIndex())]);
    Form2->setProfondeurConseil(lireProfondeur());
    ecrirePreferences();
    // Modal: this window takes no input until the board window has closed.
    Form2->jouerPartie(p);
}

} // namespace nolvara
