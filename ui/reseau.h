// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialog "Jouer en réseau": host a match (this computer's addresses and the port shown while
// it waits for a friend, "Annuler" to stop waiting), or join one by its address or from the list
// of matches heard on the local network. While it hosts, nothing joins another match, and its own
// match is not listed. A name heard is shown as a name only, its address apart.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QPushButton;
class QSpinBox;

namespace nolvara {

namespace reseau {
class EcouteAnnonces;
struct HoteEntendu;
} // namespace reseau

// "hote", "hote:port", "[IPv6]:port" or a bare IPv6 address: the host and the port (defaut when
// none is given); none when the text is not one.
std::optional<std::pair<QString, std::uint16_t>> adresseDe(const QString& texte,
                                                           std::uint16_t defaut);

// A name heard on the network as it is shown: without control, format or separator characters
// (none can break it into lines or turn it round), its blanks run together.
QString nomDeHote(const QString& nom);

// At most this many matches heard are listed; the rest are counted.
inline constexpr int kHotesAffichesMax = 12;

// What the list shows of the hosts heard, in their order, its own match (saPartie) left out: a
// name and, apart, the address to join.
struct LigneHote {
    QString nom; // empty: it gave none
    QString adresse;
};
struct ListeHotes {
    std::vector<LigneHote> lignes;
    int masques = 0; // heard, not listed
};
ListeHotes listeDesHotes(const QList<reseau::HoteEntendu>& hotes, const QString& saPartie);

class TFormReseau : public QDialog {
    Q_OBJECT
public:
    explicit TFormReseau(QWidget* parent = nullptr);

    QSpinBox* champPort;
    QPushButton* boutonHeberger;
    QLabel* etatHote;           // this computer's addresses and the port, once waiting
    QPushButton* boutonAnnuler; // stops waiting, or closes
    QLineEdit* champAdresse;
    QTreeWidget* listeHotes; // the matches heard on the local network: name, address
    QLabel* hotesMasques;    // how many more were heard than are listed
    QPushButton* boutonRejoindre;
    QLabel* etatInvite;

    // Shows the addresses and the port of the match that waits, partie.
    void enAttente(std::uint16_t port, const QString& partie);
    bool heberge() const { return attend_; }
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
    void majRejoindre();
    void demanderRejoindre();

    reseau::EcouteAnnonces* ecoute_;
    bool attend_ = false;
    std::uint16_t portAttendu_ = 0;
    QString partieAttendue_;
};

} // namespace nolvara
