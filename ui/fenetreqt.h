// The board window as the rules see it: message boxes, immediate repaints, the event pump, the
// pause after each seed, the close request and the status line, on Qt.
#pragma once

#include "game/fenetre.h"

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace nolvara {

class TForm2;

// Replacements for what would block or leave the program. Tests set them so that a whole match
// runs at once, without message boxes and without starting a document viewer. Empty members
// keep the real behaviour.
struct CrochetsFenetre {
    std::function<void(const std::string&)> message; // instead of the modal message box
    std::function<void(int)> pause;                  // instead of the wait, in milliseconds
    std::function<void(const QUrl&)> ouvrir;         // instead of the desktop's document opener
};
CrochetsFenetre& crochetsFenetre();

// The message box of the program: modal, one OK button, caption "Nolvara".
void afficherMessage(QWidget* parent, const QString& texte);
// Opens a document with the desktop's default application; the outcome is not looked at.
void ouvrirDocument(const QUrl& url);

class FenetreQt final : public Fenetre {
public:
    explicit FenetreQt(TForm2& form) : form_(form) {}
    void message(const std::string& texte) override;
    void repeindre() override;
    void traiterEvenements() override;
    void pause(int millisecondes) override;
    void fermer() override;
    void texteLabel(const std::string& texte) override;

private:
    TForm2& form_;
};

} // namespace nolvara
