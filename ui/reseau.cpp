// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/reseau.h"

#include "reseau/annonce.h"
#include "reseau/hote.h"
#include "ui/apparence.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nolvara {

// The form is chosen from the text: a leading '[' means a bracketed host, exactly one ':' splits
// host from port, and several colons are accepted only as one whole IPv6 address with the default
// port.
std::optional<std::pair<QString, std::uint16_t>> adresseDe(const QString& texte,
                                                           std::uint16_t defaut) {
    const QString t = texte.trimmed();
    // Empty input, or input longer than 255 characters after trimming, is rejected before any
    // parsing.
    if (t.isEmpty() || t.size() > 255) return std::nullopt;
    QString hote = t, port;
    // "[::1]:5000" gives host "::1" and port "5000"; "[::1]" alone leaves port null, so defaut
    // applies; any other text after ']', such as "[::1]x", is rejected.
    if (t.startsWith(QLatin1Char('['))) {
        const qsizetype fin = t.indexOf(QLatin1Char(']'));
        if (fin < 0) return std::nullopt;
        // "[]" yields an empty host here, which the check below rejects.
        hote = t.mid(1, fin - 1);
        const QString reste = t.mid(fin + 1);
        if (!reste.isEmpty()) {
            if (!reste.startsWith(QLatin1Char(':'))) return std::nullopt;
            port = reste.mid(1);
        }
    } else if (t.count(QLatin1Char(':')) == 1) {
        // For example "plateau:5000" splits into host "plateau" and port "5000".
        hote = t.section(QLatin1Char(':'), 0, 0);
        port = t.section(QLatin1Char(':'), 1);
    } else if (t.count(QLatin1Char(':')) > 1 && QHostAddress(t).isNull()) {
        return std::nullopt; // neither a bare IPv6 address nor a name
    }
    // This also catches ":5000", which has no host.
    if (hote.isEmpty() || hote.contains(QLatin1Char(' '))) return std::nullopt;
    std::uint16_t p = defaut;
    // A port that was never set stays null, so plain "plateau" takes defaut.
    if (!port.isNull()) {
        bool ok = false;
        const uint n = port.toUInt(&ok);
        // toUInt fails on non-digits; 0 and values above 65535 are also refused. Joining therefore
        // accepts ports below 1024, unlike the hosting spin box.
        if (!ok || n == 0 || n > 65535) return std::nullopt;
        p = static_cast<std::uint16_t>(n);
    }
    return std::pair{hote, p};
}

// Walks the name one UTF-16 unit at a time, so each half of a surrogate pair is Other_Surrogate
// and characters outside the Basic Multilingual Plane are dropped whole.
QString nomDeHote(const QString& nom) {
    QString r;
    for (const QChar c : nom) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        // Every kind of space, such as a no-break space, becomes a plain space, so simplified()
        // below can merge it.
        case QChar::Separator_Space:
            r += QLatin1Char(' ');
            continue;
        default:
            r += c;
        }
    }
    // Trims and collapses runs of spaces: "A" followed by two no-break spaces, "B" and a newline
    // gives "A B".
    return r.simplified();
}

TFormReseau::TFormReseau(QWidget* parent)
    : QDialog(parent), ecoute_(new reseau::EcouteAnnonces(this)) {
    setFont(policeSegoe(12));
    setModal(true);
    champPort = new QSpinBox(this);
    // Hosting offers only ports from 1024 upward; the cast in the heberger handler cannot overflow
    // within this range.
    champPort->setRange(1024, 65535);
    champPort->setValue(reseau::kPortDefaut);
    boutonHeberger = new QPushButton(this);
    etatHote = new QLabel(this);
    // Plain text, so addresses and other text are never read as rich text.
    etatHote->setTextFormat(Qt::PlainText);
    // Selectable so the player can copy an address to give to the friend.
    etatHote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    champAdresse = new QLineEdit(this);
    listeHotes = new QTreeWidget(this);
    listeHotes->setColumnCount(2);
    listeHotes->setRootIsDecorated(false);
    listeHotes->setUniformRowHeights(true);
    listeHotes->setTextElideMode(Qt::ElideRight);
    // The name column stretches while the address column fits its content, so a long name is
    // elided but the address stays whole.
    listeHotes->header()->setStretchLastSection(false);
    listeHotes->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    listeHotes->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    hotesMasques = new QLabel(this);
    boutonRejoindre = new QPushButton(this);
    etatInvite = new QLabel(this);
    etatInvite->setTextFormat(Qt::PlainText);
    etatInvite->setWordWrap(true);
    boutonAnnuler = new QPushButton(this);
    // With no button becoming the default, Return in the address field reaches only returnPressed,
    // not also a button click.
    for (QPushButton* b : {boutonHeberger, boutonRejoindre, boutonAnnuler})
        b->setAutoDefault(false);

    auto* hote = new QGroupBox(this);
    // Object names let retraduire find this box and the port label again with findChild.
    hote->setObjectName(QStringLiteral("heberger"));
    auto* h = new QVBoxLayout(hote);
    auto* ligne = new QHBoxLayout;
    auto* port = new QLabel(this);
    port->setObjectName(QStringLiteral("port"));
    // The buddy gives the label's shortcut focus to the spin box.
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
    i->addWidget(hotesMasques);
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
    connect(listeHotes, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // A single click only copies the entry's stored "host:port" into the field; while hosting
        // the field is left untouched.
        if (!attend_) champAdresse->setText(item->data(0, Qt::UserRole).toString());
    });
    // A double-click, or Return, on an entry joins it.
    connect(listeHotes, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (attend_) return;
        champAdresse->setText(item->data(0, Qt::UserRole).toString());
        demanderRejoindre();
    });
    connect(boutonAnnuler, &QPushButton::clicked, this, [this] {
        // While hosting, the button cancels the wait and returns to the choice; otherwise it
        // closes the dialog.
        if (attend_) {
            emit annulation();
            libre();
        } else {
            reject();
        }
    });
    connect(ecoute_, &reseau::EcouteAnnonces::hotesChanges, this, &TFormReseau::remplirHotes);
    // All texts are set through the same path a later language change uses.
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
    // The button's text follows the state: "Annuler" while waiting, "Fermer" otherwise.
    boutonAnnuler->setText(attend_ ? tr("Annuler") : tr("Fermer"));
    champAdresse->setPlaceholderText(tr("Adresse : nom ou IP, et :port au besoin"));
    champAdresse->setAccessibleName(tr("Adresse de l'hôte"));
    listeHotes->setAccessibleName(tr("Parties sur le réseau local"));
    listeHotes->setHeaderLabels({tr("Nom"), tr("Adresse")});
    // The waiting text is rebuilt in the new language from the saved port and match.
    if (attend_) enAttente(portAttendu_, partieAttendue_);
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

void TFormReseau::enAttente(std::uint16_t port, const QString& partie) {
    attend_ = true;
    // Port and match are kept so retraduire can rebuild this text and remplirHotes can leave out
    // this computer's own announcement.
    portAttendu_ = port;
    partieAttendue_ = partie;
    champPort->setValue(port);
    QStringList lignes{
        tr("En attente d'un adversaire, sur le port %1, à l'une de ces adresses :").arg(port)};
    // One line per local address, under the heading line.
    for (const QHostAddress& a : reseau::adressesLocales()) lignes << a.toString();
    etatHote->setText(lignes.join(QLatin1Char('\n')));
    boutonHeberger->setEnabled(false);
    boutonAnnuler->setText(tr("Annuler"));
    majRejoindre();
    remplirHotes();
}

// While it hosts, no way joins another match: that would stop the hosting.
void TFormReseau::majRejoindre() {
    for (QWidget* w : {static_cast<QWidget*>(champAdresse), static_cast<QWidget*>(listeHotes),
                       static_cast<QWidget*>(boutonRejoindre)})
        w->setEnabled(!attend_);
}

void TFormReseau::libre() {
    attend_ = false;
    // With the match cleared, remplirHotes no longer filters any heard match.
    partieAttendue_.clear();
    etatHote->clear();
    etatInvite->clear();
    boutonHeberger->setEnabled(true);
    boutonAnnuler->setText(tr("Fermer"));
    majRejoindre();
    remplirHotes();
}

void TFormReseau::rejoint(const QString& texte) {
    etatInvite->setText(texte);
}

void TFormReseau::rejoindreA(const QString& texte) {
    champAdresse->setText(texte);
    demanderRejoindre();
}

ListeHotes listeDesHotes(const QList<reseau::HoteEntendu>& hotes, const QString& saPartie) {
    ListeHotes l;
    for (const reseau::HoteEntendu& h : hotes) {
        // Its own match, heard back while it hosts.
        if (!saPartie.isEmpty() && h.partie == saPartie) continue;
        // Only matches that pass the filter count toward the limit; with 15 others heard, 12 are
        // listed and masques is 3.
        if (static_cast<int>(l.lignes.size()) >= kHotesAffichesMax) {
            ++l.masques;
            continue;
        }
        // IPv6 addresses are bracketed so that the text, once in the address field, parses back
        // through adresseDe's bracket form with its port.
        const QString adresse =
            h.adresse.protocol() == QAbstractSocket::IPv6Protocol
                ? QStringLiteral("[%1]:%2").arg(h.adresse.toString()).arg(h.port)
                : QStringLiteral("%1:%2").arg(h.adresse.toString()).arg(h.port);
        l.lignes.push_back({nomDeHote(h.nom), adresse});
    }
    return l;
}

void TFormReseau::remplirHotes() {
    // The list is rebuilt whole on each change of the heard hosts, of state or of language.
    listeHotes->clear();
    const ListeHotes l = listeDesHotes(ecoute_->hotes(), attend_ ? partieAttendue_ : QString());
    for (const LigneHote& h : l.lignes) {
        const QString nom = h.nom.isEmpty() ? tr("(sans nom)") : h.nom;
        auto* item = new QTreeWidgetItem(listeHotes, {nom, h.adresse});
        // The item keeps the bare address, not the shown name, for the click and activation
        // handlers.
        item->setData(0, Qt::UserRole, h.adresse);
        item->setToolTip(0, nom);
    }
    hotesMasques->setText(
        l.masques ? tr("%n autre(s) partie(s) entendue(s), non listée(s)", "", l.masques)
                  : QString());
    hotesMasques->setVisible(l.masques > 0);
}

void TFormReseau::demanderRejoindre() {
    // Hosting blocks joining, even from Return or rejoindreA.
    if (attend_) return;
    const auto a = adresseDe(champAdresse->text(), reseau::kPortDefaut);
    // Invalid text only sets a message; no signal is sent.
    if (!a) {
        etatInvite->setText(
            tr("Ce n'est pas une adresse : un nom ou une adresse IP, suivi de :port "
               "au besoin."));
        return;
    }
    // The status is set before the signal, so a reply from the join can replace it.
    etatInvite->setText(tr("Connexion à %1, port %2…").arg(a->first).arg(a->second));
    emit rejoindre(a->first, a->second);
}

} // namespace nolvara
