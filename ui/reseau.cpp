// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/reseau.h"

#include "reseau/annonce.h"
#include "reseau/hote.h"
#include "ui/apparence.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nolvara {

std::optional<std::pair<QString, std::uint16_t>> adresseDe(const QString& texte,
                                                           std::uint16_t defaut) {
    const QString t = texte.trimmed();
    if (t.isEmpty() || t.size() > 255) return std::nullopt;
    QString hote = t, port;
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype fin = t.indexOf(QLatin1Char(']'));
        if (fin < 0) return std::nullopt;
        hote = t.mid(1, fin - 1);
        const QString reste = t.mid(fin + 1);
        if (!reste.isEmpty()) {
            if (!reste.startsWith(QLatin1Char(':'))) return std::nullopt;
            port = reste.mid(1);
        }
    } else if (t.count(QLatin1Char(':')) == 1) {
        hote = t.section(QLatin1Char(':'), 0, 0);
        port = t.section(QLatin1Char(':'), 1);
    } else if (t.count(QLatin1Char(':')) > 1 && QHostAddress(t).isNull()) {
        return std::nullopt; // neither a bare IPv6 address nor a name
    }
    if (hote.isEmpty() || hote.contains(QLatin1Char(' '))) return std::nullopt;
    std::uint16_t p = defaut;
    if (!port.isNull()) {
        bool ok = false;
        const uint n = port.toUInt(&ok);
        if (!ok || n == 0 || n > 65535) return std::nullopt;
        p = static_cast<std::uint16_t>(n);
    }
    return std::pair{hote, p};
}

TFormReseau::TFormReseau(QWidget* parent)
    : QDialog(parent), ecoute_(new reseau::EcouteAnnonces(this)) {
    setFont(policeSegoe(12));
    setModal(true);
    champPort = new QSpinBox(this);
    champPort->setRange(1024, 65535);
    champPort->setValue(reseau::kPortDefaut);
    boutonHeberger = new QPushButton(this);
    etatHote = new QLabel(this);
    etatHote->setTextFormat(Qt::PlainText);
    etatHote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    champAdresse = new QLineEdit(this);
    listeHotes = new QListWidget(this);
    boutonRejoindre = new QPushButton(this);
    etatInvite = new QLabel(this);
    etatInvite->setTextFormat(Qt::PlainText);
    etatInvite->setWordWrap(true);
    boutonAnnuler = new QPushButton(this);
    for (QPushButton* b : {boutonHeberger, boutonRejoindre, boutonAnnuler})
        b->setAutoDefault(false);

    auto* hote = new QGroupBox(this);
    hote->setObjectName(QStringLiteral("heberger"));
    auto* h = new QVBoxLayout(hote);
    auto* ligne = new QHBoxLayout;
    auto* port = new QLabel(this);
    port->setObjectName(QStringLiteral("port"));
    port->setBuddy(champPort);
    ligne->addWidget(port);
    ligne->addWidget(champPort);
    ligne->addWidget(boutonHeberger);
    h->addLayout(ligne);
    h->addWidget(etatHote);
    auto* invite = new QGroupBox(this);
    invite->setObjectName(QStringLiteral("rejoindre"));
    auto* i = new QVBoxLayout(invite);
    auto* ligne2 = new QHBoxLayout;
    ligne2->addWidget(champAdresse);
    ligne2->addWidget(boutonRejoindre);
    i->addLayout(ligne2);
    i->addWidget(listeHotes);
    i->addWidget(etatInvite);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(hote);
    tout->addWidget(invite);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(boutonAnnuler);
    tout->addLayout(bas);

    connect(boutonHeberger, &QPushButton::clicked, this,
            [this] { emit heberger(static_cast<std::uint16_t>(champPort->value())); });
    connect(boutonRejoindre, &QPushButton::clicked, this, &TFormReseau::demanderRejoindre);
    connect(champAdresse, &QLineEdit::returnPressed, this, &TFormReseau::demanderRejoindre);
    connect(listeHotes, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        champAdresse->setText(item->data(Qt::UserRole).toString());
    });
    connect(listeHotes, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        champAdresse->setText(item->data(Qt::UserRole).toString());
        demanderRejoindre();
    });
    connect(boutonAnnuler, &QPushButton::clicked, this, [this] {
        if (attend_) {
            emit annulation();
            libre();
        } else {
            reject();
        }
    });
    connect(ecoute_, &reseau::EcouteAnnonces::hotesChanges, this, &TFormReseau::remplirHotes);
    retraduire();
    resize(460, 420);
}

void TFormReseau::retraduire() {
    setWindowTitle(tr("Jouer en réseau"));
    findChild<QLabel*>(QStringLiteral("port"))->setText(tr("Port :"));
    findChild<QGroupBox*>(QStringLiteral("heberger"))->setTitle(tr("Héberger"));
    findChild<QGroupBox*>(QStringLiteral("rejoindre"))->setTitle(tr("Rejoindre"));
    boutonHeberger->setText(tr("Héberger"));
    boutonRejoindre->setText(tr("Rejoindre"));
    boutonAnnuler->setText(attend_ ? tr("Annuler") : tr("Fermer"));
    champAdresse->setPlaceholderText(tr("Adresse : nom ou IP, et :port au besoin"));
    champAdresse->setAccessibleName(tr("Adresse de l'hôte"));
    listeHotes->setAccessibleName(tr("Parties sur le réseau local"));
    if (attend_) enAttente(portAttendu_);
    remplirHotes();
}

void TFormReseau::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retraduire();
    QDialog::changeEvent(e);
}

void TFormReseau::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The matches heard, while the dialog is open: nothing is listened for otherwise.
    ecoute_->ecouter(reseau::kPortAnnonce);
}

void TFormReseau::hideEvent(QHideEvent* e) {
    ecoute_->arreter();
    QDialog::hideEvent(e);
}

void TFormReseau::enAttente(std::uint16_t port) {
    attend_ = true;
    portAttendu_ = port;
    champPort->setValue(port);
    QStringList lignes{
        tr("En attente d'un adversaire, sur le port %1, à l'une de ces adresses :").arg(port)};
    for (const QHostAddress& a : reseau::adressesLocales()) lignes << a.toString();
    etatHote->setText(lignes.join(QLatin1Char('\n')));
    boutonHeberger->setEnabled(false);
    boutonRejoindre->setEnabled(false);
    boutonAnnuler->setText(tr("Annuler"));
}

void TFormReseau::libre() {
    attend_ = false;
    etatHote->clear();
    etatInvite->clear();
    boutonHeberger->setEnabled(true);
    boutonRejoindre->setEnabled(true);
    boutonAnnuler->setText(tr("Fermer"));
}

void TFormReseau::rejoint(const QString& texte) {
    etatInvite->setText(texte);
}

void TFormReseau::rejoindreA(const QString& texte) {
    champAdresse->setText(texte);
    demanderRejoindre();
}

void TFormReseau::remplirHotes() {
    listeHotes->clear();
    for (const reseau::HoteEntendu& h : ecoute_->hotes()) {
        const QString adresse =
            h.adresse.protocol() == QAbstractSocket::IPv6Protocol
                ? QStringLiteral("[%1]:%2").arg(h.adresse.toString()).arg(h.port)
                : QStringLiteral("%1:%2").arg(h.adresse.toString()).arg(h.port);
        auto* item = new QListWidgetItem(tr("%1 (%2)").arg(h.nom, adresse), listeHotes);
        item->setData(Qt::UserRole, adresse);
    }
}

void TFormReseau::demanderRejoindre() {
    const auto a = adresseDe(champAdresse->text(), reseau::kPortDefaut);
    if (!a) {
        etatInvite->setText(
            tr("Ce n'est pas une adresse : un nom ou une adresse IP, suivi de :port "
               "au besoin."));
        return;
    }
    etatInvite->setText(tr("Connexion à %1, port %2…").arg(a->first).arg(a->second));
    emit rejoindre(a->first, a->second);
}

} // namespace nolvara
