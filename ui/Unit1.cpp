#include "ui/Unit1.h"

#include "cpu/choix.h"
#include "game/globals.h"
#include "ui/Unit2.h"
#include "ui/apparence.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace nolvara {

TForm1* Form1 = nullptr;

namespace {

QLabel* etiquette(QWidget* parent, const QString& texte, int x, int y) {
    auto* l = new QLabel(texte, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Nolvara"));
    setFont(policeSegoe(12));
    setFixedSize(638, 452);

    Label1 = new QLabel(QStringLiteral("Nolvara"), this);
    Label1->setFont(policeSegoe(21));
    Label1->move(256, 24);
    Label1->adjustSize();

    Label3 = etiquette(this, QStringLiteral("Profondeur"), 256, 88);

    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setGeometry(240, 109, 121, 24);
    SpinEdit1->setRange(1, 10);
    SpinEdit1->setSingleStep(1);
    SpinEdit1->setValue(4);

    Label4 = etiquette(this, QStringLiteral("Difficulté :"), 40, 179);
    Label2 = etiquette(this, QStringLiteral("100%"), 112, 179);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setGeometry(160, 179, 449, 45);
    TrackBar1->setRange(0, 100);
    TrackBar1->setValue(100);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(10);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);

    RadioGroup1 = new QGroupBox(QStringLiteral("NbJoueurs"), this);
    RadioGroup1->setGeometry(216, 264, 185, 105);
    RadioGroup1Items[0] = new QRadioButton(QStringLiteral("1 joueur"), RadioGroup1);
    RadioGroup1Items[1] = new QRadioButton(QStringLiteral("2 joueurs"), RadioGroup1);
    for (int i = 0; i < 2; ++i) {
        RadioGroup1Items[i]->move(16, 30 + 32 * i);
        RadioGroup1Items[i]->adjustSize();
    }
    RadioGroup1Items[1]->setChecked(true);

    CheckBox1 = new QCheckBox(QStringLiteral("Commencer"), this);
    CheckBox1->setGeometry(240, 392, 97, 17);
    CheckBox1->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(504, 376, 97, 33);
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    setTabOrder(RadioGroup1Items[0], RadioGroup1Items[1]);
    setTabOrder(RadioGroup1Items[1], Button1);
    setTabOrder(Button1, CheckBox1);
    setTabOrder(CheckBox1, TrackBar1);
    setTabOrder(TrackBar1, SpinEdit1);
}

int TForm1::RadioGroup1ItemIndex() const {
    for (int i = 0; i < 2; ++i)
        if (RadioGroup1Items[i]->isChecked()) return i;
    return -1;
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    centrerSurEcran(this);
    // The first control of the focus order, the selected item of the group, has the focus.
    const int i = RadioGroup1ItemIndex();
    RadioGroup1Items[i < 0 ? 0 : i]->setFocus(Qt::OtherFocusReason);
}

void TForm1::afficherDifficulte() {
    Label2->setText(QString::number(difficulte) + QStringLiteral("%"));
    Label2->adjustSize();
}

void TForm1::TrackBar1Change() {
    difficulte = TrackBar1->value();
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
    joueur = true;
    joueurQuiCommence = CheckBox1->isChecked();
    manche = 1;
    nbJoueurs = RadioGroup1ItemIndex() + 1;
    if (nbJoueurs == 1) {
        joueurCPU = !CheckBox1->isChecked();
        difficulte = TrackBar1->value();
        afficherDifficulte();
        profondeur = lireProfondeur();
    }
    feu = false;
    Form2->exec();
    semerGenerateur();
}

} // namespace nolvara
