// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: both windows created afresh, the game globals as at program start,
// message boxes recorded instead of shown, no pause between seeds, no document viewer.
#pragma once

#include "game/globals.h"
#include "game/jouer.h"
#include "tests/commun/fenetre_enregistreuse.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/fenetreqt.h"
#include "ui/paintbox.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace nolvara::test {

// The centre of a pit in PaintBox1's pixels.
inline QPoint centreTrou(int ligne, int colonne) {
    return {140 * colonne + 140, 140 * ligne + 90};
}

// Sets the pits of TableauJeu, row 1 then row 2, and its stores.
inline void poser(const int rang1[6], const int rang2[6], int sud, int nord) {
    for (int c = 1; c <= 6; ++c) {
        TableauJeu.Tableau(1, c) = rang1[c - 1];
        TableauJeu.Tableau(2, c) = rang2[c - 1];
    }
    TableauJeu.score_sud = sud;
    TableauJeu.score_nord = nord;
}

// Sud has one seed in row 2, column 6; sowing it makes row 1, column 6 reach four, and the
// capture leaves eight seeds: the round ends.
inline constexpr int kRang1Fin[6] = {4, 4, 0, 0, 0, 3};
inline constexpr int kRang2Fin[6] = {0, 0, 0, 0, 0, 1};

// Sud's move from row 2, column 6 leaves Nord a single move, from column 2, which captures and
// leaves eight seeds: the computer's move ends the round, 32 to 16 for Sud.
inline void poserFinParNord() {
    for (int c = 1; c <= 6; ++c) TableauFosses(1, c) = c == 2 ? kNord : kPersonne;
    const int rang1[6] = {3, 1, 0, 0, 0, 0}, rang2[6] = {0, 3, 3, 1, 0, 1};
    poser(rang1, rang2, 24, 12);
}

// The first pit that the side to move may play.
inline int premierCoup() {
    const TCoups cp = coupsPossibles(TableauJeu, TableauFosses, joueur);
    return cp.nb_coups ? cp.coups[0] : 0;
}

// What a paint of the board drew: the state it read.
struct Peinture {
    T_TableauJeu jeu;
    T_Fosses fosses;
    bool joueur;
    bool feu;
    bool operator==(const Peinture&) const = default;
};
inline Peinture etatADessiner() {
    return {TableauJeu, TableauFosses, joueur, feu};
}

// Records every paint of PaintBox1 as it really happens (grab() paints too: tests that use it
// don't look at this).
class Peintures : public QObject {
public:
    std::vector<Peinture> liste;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) liste.push_back(etatADessiner());
        return false;
    }
    // The last picture shows the state as it is now.
    bool aJour() const { return !liste.empty() && liste.back() == etatADessiner(); }
};

class Banc {
public:
    Banc() {
        remettreGlobales();
        form1_ = std::make_unique<TForm1>();
        Form1 = form1_.get();
        Form2 = new TForm2(Form1);
        auto& c = crochetsFenetre();
        c.message = [this](const std::string& t) {
            messages.push_back(t);
            if (surMessage) surMessage(t);
        };
        c.pause = [this](int ms) {
            ++pauses;
            durees.push_back(ms);
            if (surPause) surPause();
        };
        c.ouvrir = [this](const QUrl& u) { ouverts.push_back(u); };
        Form2->PaintBox1->installEventFilter(&peintures);
    }
    ~Banc() {
        if (Form2->isVisible()) Form2->close();
        crochetsFenetre() = {};
        Form2 = nullptr;
        Form1 = nullptr;
    }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    // Sets the globals as OK does, opens the board window without a modal loop and waits for
    // its opening to be over.
    bool ouvrir(int nb, bool cpu = false, int prof = 1, int diff = 100) {
        joueur = true;
        joueurQuiCommence = true;
        manche = 1;
        nbJoueurs = nb;
        if (nb == 1) {
            joueurCPU = cpu;
            profondeur = prof;
            difficulte = diff;
        }
        feu = false;
        QSignalSpy ouverte(Form2, &TForm2::ouvertureTerminee);
        Form2->show();
        if (!ouverte.wait(5000) && ouverte.count() != 1) return false;
        // Keys go to the active window, as on a desktop.
        Form2->activateWindow();
        return QTest::qWaitForWindowActive(Form2);
    }

    void presser(QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
        QTest::mouseClick(Form2->PaintBox1, bouton, Qt::NoModifier, p);
    }
    void presserTrou(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton) {
        presser(centreTrou(ligne, colonne), bouton);
    }

    // Keys as a person types them, in the active board window.
    void touche(int touche, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(Form2->windowHandle(), static_cast<Qt::Key>(touche), m);
    }

    std::vector<std::string> messages;
    int pauses = 0;
    std::vector<int> durees; // of each pause, in milliseconds
    Peintures peintures;
    std::vector<QUrl> ouverts;
    std::function<void(const std::string&)> surMessage; // runs after a message is recorded
    std::function<void()> surPause;                     // runs at each pause of a shown move

private:
    std::unique_ptr<TForm1> form1_;
};

} // namespace nolvara::test
