// The board window: the drawing of the board, the presses on its pits and the turn flow of one
// match, shown modally by the settings window.
#pragma once

#include "ui/fenetreqt.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPainter;
class QPushButton;

namespace nolvara {

class TPaintBox;

// The pit under the point (X, Y) of PaintBox1: the first, row 1 first, whose centre lies at most
// 40 pixels away. Gives false, with colonne -1, when there is none.
bool trouSousPoint(int X, int Y, std::int32_t& ligne, std::int32_t& colonne);

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    TPaintBox* PaintBox1;
    QLabel* Label1;
    QPushButton* Button1;

    void PaintBox1Paint(QPainter& canvas);
    void PaintBox1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void FormShow();
    void FormActivate();
    void Button1Click();

    // The computer's moves, for as long as it is the computer's side to move.
    void tourCPU();
    // Closes now, or once the press or opening being handled is over.
    void demanderFermeture();

    // True while a press, the opening or a close request is being handled.
    bool enTraitement() const { return traitement_ > 0; }

    void reject() override;

signals:
    // The opening of a match (reset, and the computer's first moves) is over.
    void ouvertureTerminee();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    class Traitement;
    void refuser(const char* texte, bool& bon);

    FenetreQt fenetre_;
    Fenetre* fenetrePrecedente_ = nullptr;
    int traitement_ = 0;
    bool fermetureDemandee_ = false;
};

// The one board window, created hidden at start-up.
extern TForm2* Form2;

} // namespace nolvara
