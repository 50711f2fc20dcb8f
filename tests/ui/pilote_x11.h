// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the X driver (pilote_x11) shares between its modes: the programs it started, the game's
// windows as the X server shows them, the person's clicks and keys through XTest, and what a
// window shows.
#pragma once

#include "tests/ui/attente.h"

#include <QImage>
#include <QString>

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The X types used here, as Xlib declares them, without its macros (Bool, Status...), which would
// have to come after every Qt header of whoever includes this one.
using Display = struct _XDisplay;
using Window = unsigned long;
using KeySym = unsigned long;

namespace nolvara::pilote {

using Programme = nolvara::test::Programme;

extern Display* dpy;
extern Programme programme;    // the game; over the network, the host's program
extern Programme ami;          // over the network, the friend's program
extern Programme gestionnaire; // the window manager

// Says why, ends every program started, and exits with status 1.
[[noreturn]] void echec(const std::string& raison);

// Starts chemin with its arguments; with dossiers, its XDG folders are config and donnees there.
pid_t lancer(const char* chemin, std::vector<std::string> arguments = {},
             const std::string& dossiers = {});

// A window whose title starts as asked: its client area on the screen, and the frame around it
// (the window manager's, or the window itself without one).
struct Fenetre {
    Window id = 0;
    Window cadre = 0;
    int x = 0, y = 0, largeur = 0, hauteur = 0;
    int cadreX = 0, cadreY = 0, cadreLargeur = 0, cadreHauteur = 0;
};

// The windows whose title starts so on the screen: the game's own, "Nolvara", by default.
std::vector<Fenetre> fenetresNolvara(const char* titre = "Nolvara");
// The program that shows f, as the window says (_NET_WM_PID); 0 when it does not say.
pid_t pidDe(const Fenetre& f);

// The windows are told apart by their shape, whatever their scale: the settings window is
// 638 × 452 at 1:1, the board window 1298 × 799, a message box far smaller, or far lower.
enum class Sorte { Reglages, Plateau, Boite };
Sorte sorte(const Fenetre& f);
std::optional<Fenetre> trouver(Sorte s);
// The windows of that kind that the program pid shows.
std::vector<Fenetre> fenetresDe(pid_t pid, Sorte s);

// Polls until cond holds, while the game (programme) runs; the limit only keeps a broken run
// from hanging.
void attendre(const std::function<bool()>& cond, const std::string& quoi,
              std::chrono::milliseconds limite = std::chrono::seconds(30));
Fenetre attendreFenetre(Sorte s, const std::string& quoi);

void cliquer(const Fenetre& f, double x, double y);
void touche(KeySym k, std::initializer_list<KeySym> modificateurs = {});
// What a window manager sends when the user clicks a window's close button.
void demanderFermeture(const Fenetre& f);

// What the window shows now; none while it cannot be read (the window manager is reframing it),
// which no wait takes for what it waits for.
QImage image(Window w, int x, int y, int largeur, int hauteur);
QImage image(const Fenetre& f);
QRgb pixel(const Fenetre& f, double x, double y);

// The board window at its factor: points of PaintBox1, which lies at (24, 65), in the window.
struct Plateau {
    Fenetre f;
    double e = 1;
    double x(double px) const { return (24 + px) * e; }
    double y(double py) const { return (65 + py) * e; }
    QRgb pixel(double px, double py) const { return pilote::pixel(f, x(px), y(py)); }
    QImage dessin() const {
        return image(f.id, static_cast<int>(x(0)), static_cast<int>(y(0)),
                     static_cast<int>(1250 * e), static_cast<int>(560 * e));
    }
};

inline const QRgb marron = qRgb(128, 0, 0), jaune = qRgb(255, 255, 0), rouge = qRgb(255, 0, 0);

// The board shown by the program pid, waited for.
Plateau plateauDe(pid_t pid, const std::string& quoi);

// The folders of what the program keeps, from the environment; the test gives them.
QString dossierXdg(const char* variable);
// "Se souvenir" ticked and "Instantanée" chosen, in the folders under dossier, emptied first;
// with autres, lines of the settings file ("cle=valeur\n") before them.
void preparerDossiers(const QString& dossier, const std::string& autres = {});

// Two programs over the network, in the scenario named (empty: the friend leaves at the end of
// a few moves); with captures, screenshots of the moments that matter go into that folder.
void verifierReseau(const char* chemin, int port, const std::string& scenario,
                    const std::string& captures);

} // namespace nolvara::pilote
