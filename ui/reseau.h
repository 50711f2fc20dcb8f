// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog "Jouer en réseau": host a match (this computer's addresses and the port shown while
// it waits for a friend, "Annuler" to stop waiting), or join one by its address or from the list
// of matches heard on the local network.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nolvara {

namespace reseau {
class EcouteAnnonces;
}

// "hote", "hote:port", "[IPv6]:port" or a bare IPv6 address: the host and the port (defaut when
// none is given); none when the text is not one.
std::optional<std::pair<QString, std::uint16_t>> adresseDe(const QString& texte,
                                                           std::uint16_t defaut);

class TFormReseau : public QDialog {
    Q_OBJECT
public:
    explicit TFormReseau(QWidget* parent = nullptr);

    QSpinBox* champPort;
    QPushButton* boutonHeberger;
    QLabel* etatHote;           // this computer's addresses and the port, once waiting
    QPushButton* boutonAnnuler; // stops waiting, or closes
    QLineEdit* champAdresse;
    QListWidget* listeHotes; // the matches heard on the local network
    QPushButton* boutonRejoindre;
    QLabel* etatInvite;

    // Shows the addresses and the port of the match that waits.
    void enAttente(std::uint16_t port);
    // Back to the choice.
    void libre();
    // Joins the match at texte, as typed in the address field.
    void rejoindreA(const QString& texte);
    // While joining: what the friend's side says.
    void rejoint(const QString& texte);

signals:
    void heberger(std::uint16_t port);
    void rejoindre(const QString& hote, std::uint16_t port);
    void annulation();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void retraduire();
    void remplirHotes();
    void demanderRejoindre();

    reseau::EcouteAnnonces* ecoute_;
    bool attend_ = false;
    std::uint16_t portAttendu_ = 0;
};

} // namespace nolvara
