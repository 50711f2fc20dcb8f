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
        c.pause = [this](int) {
            ++pauses;
            if (surPause) surPause();
        };
        c.ouvrir = [this](const QUrl& u) { ouverts.push_back(u); };
    }
    ~Banc() {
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
        return ouverte.wait(5000) || ouverte.count() == 1;
    }

    void presser(QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
        QTest::mouseClick(Form2->PaintBox1, bouton, Qt::NoModifier, p);
    }
    void presserTrou(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton) {
        presser(centreTrou(ligne, colonne), bouton);
    }

    std::vector<std::string> messages;
    int pauses = 0;
    std::vector<QUrl> ouverts;
    std::function<void(const std::string&)> surMessage; // runs after a message is recorded
    std::function<void()> surPause;                     // runs at each pause of a shown move

private:
    std::unique_ptr<TForm1> form1_;
};

} // namespace nolvara::test
