// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window as the rules see it: message boxes, immediate repaints, the event pump, the
// pause after each seed, the close request and the status line, on Qt. The pace of a shown move
// lives here too: the chosen speed, the skip to a move's end, and the close that cuts everything
// short.
#pragma once

#include "game/fenetre.h"

#include <QString>
#include <QUrl>

#include <functional>

class QEventLoop;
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

// How fast a move is shown: the pause after each seed, or none of the seed-by-seed pictures.
enum class Vitesse { Lente, Normale, Rapide, Instantanee };
inline constexpr Vitesse kVitesses[] = {Vitesse::Lente, Vitesse::Normale, Vitesse::Rapide,
                                        Vitesse::Instantanee};
// "Lente", "Normale", "Rapide", "Instantanée".
QString nomVitesse(Vitesse v);

class FenetreQt final : public Fenetre {
public:
    explicit FenetreQt(TForm2& form) : form_(form) {}
    void message(const std::string& texte) override;
    void repeindre() override;
    void traiterEvenements() override;
    void pause(int millisecondes) override;
    bool animer() const override;
    void fermer() override;
    void texteLabel(const std::string& texte) override;

    void setVitesse(Vitesse v) { vitesse_ = v; }
    Vitesse vitesse() const { return vitesse_; }
    // The wait after a seed at the chosen speed; demandee is the rules' own, that of "Lente".
    int dureePause(int demandee) const;

    // Around each move shown. A skip asked for outside a move does nothing.
    void commencerCoup();
    void finirCoup();
    bool coupEnCours() const { return coupEnCours_; }
    // The move being shown goes to its end at once: no more pauses, no more pictures of it.
    void sauter();
    // The window is closing: every move from now on is skipped and no message box is shown.
    void couperCourt();
    // A new match: nothing skipped, nothing cut short.
    void reprendre();

private:
    TForm2& form_;
    Vitesse vitesse_ = Vitesse::Lente;
    bool coupEnCours_ = false;
    bool saute_ = false;
    bool coupe_ = false;
    QEventLoop* attente_ = nullptr; // the running pause, which a skip ends
};

} // namespace nolvara
