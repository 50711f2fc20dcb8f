// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of the kept matches, newest first, the match just played in this run before them:
// for each its date, the opponent, the result, the rounds won by each side and the match's
// length. A match is reviewed, deleted (once asked), or a record opened from a file. The list,
// the reading and the deleting are the program's.
#pragma once

#include "memoire/enregistrement.h"
#include "memoire/statistiques.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QMessageBox;
class QPushButton;
class QTreeWidget;

namespace nolvara {

// A kept match, as its line shows it, and how to find it again. The fields are those the list of
// kept matches gives (memoire's PartieGardee), so that one turns into the other field by field.
struct EntreePartie {
    QString id;                      // for lire and supprimer: a path, or a key of the program's
    std::optional<std::int64_t> fin; // when it ended: seconds since 1970, UTC
    Adversaire adversaire;           // as the statistics name it, its matches' length included
    bool camp = true; // the side whose result the line tells: the person's, or Sud's for two
    IssuePartie issue = IssuePartie::Continue;
    std::int32_t manchesSud = 0, manchesNord = 0;
    friend bool operator==(const EntreePartie&, const EntreePartie&) = default;
};
// The line of e, as the statistics would count it.
EntreePartie entreeDe(const EnregistrementPartie& e, const QString& id = {});

// What a line says: "L'ordinateur, profondeur 4, difficulté 100%"; "Gagnée", "Perdue",
// "Abandonnée", or with two persons at this screen "Gagnée par Sud", "Abandonnée par Nord";
// "3 – 1", Sud's rounds first.
QString texteAdversaire(const EntreePartie& e);
QString texteResultat(const EntreePartie& e);
QString texteManches(const EntreePartie& e);

class FenetreParties : public QDialog {
    Q_OBJECT
public:
    explicit FenetreParties(QWidget* parent = nullptr);

    // The program's: the kept matches, in any order; one read; one deleted (the reason it could
    // not be, or empty).
    struct Lecture {
        std::optional<EnregistrementPartie> enregistrement;
        QString erreur; // when there is none
    };
    std::function<std::vector<EntreePartie>()> lister;
    std::function<Lecture(const QString& id)> lire;
    std::function<QString(const QString& id)> supprimer;

    // The match just played in this run, listed first whether it was kept or not.
    void setDernierePartie(std::optional<EnregistrementPartie> e);
    // The list afresh, and the window up.
    void montrer();
    void remplir();

    // "Revoir", "Supprimer" (asks first) and "Ouvrir un fichier…" for the line selected.
    void revoirSelection();
    void supprimerSelection();
    void choisirFichier();
    QMessageBox* boiteOuverte() const { return boite_; }
    // The entry of each line, in the order shown.
    const std::vector<EntreePartie>& lignes() const { return lignes_; }

    QTreeWidget* liste;
    QLabel* ligneVide; // said when there is nothing to list
    QPushButton* boutonRevoir;
    QPushButton* boutonSupprimer;
    QPushButton* boutonOuvrir;
    QPushButton* boutonFermer;

signals:
    // id: the kept match e was read from, empty for the match just played if it was not kept.
    void revoir(const nolvara::EnregistrementPartie& e, const QString& id);
    void fichierChoisi(const QString& chemin);
    void messageAffiche(const QString& texte);

protected:
    void changeEvent(QEvent* e) override;

private:
    void retraduire();
    void majBoutons();
    int ligneChoisie() const;
    void dire(const QString& texte);

    std::optional<EnregistrementPartie> derniere_;
    std::vector<EntreePartie> lignes_;
    bool avecDerniere_ = false; // the first line is the match just played
    QPointer<QMessageBox> boite_;
};

} // namespace nolvara
