// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program under an X server (sous_xvfb.sh, xvfb-run), with a window manager when one
// is given, and plays it as a person would, through the X server's own input:
//   - both windows appear wholly on the screen, the board window shrunk to fit a small screen;
//   - a click at the drawn centre of Joueur 1's column 3 plays that column;
//   - a close during a long animation makes the board window disappear within a second;
//   - at "Instantanée", a column played by its key, then Ctrl+Z, gives the opening's picture back,
//     and Ctrl+Shift+Z the picture after the move;
//   - a whole round of a two-player match played with the arrow keys and Return takes seconds;
//   - closing both windows ends the program with status 0.
// With --captures DIR it saves reglages.png, plateau.png and conseil.png into DIR, and
// ecran-WxH.png, the whole screen with the board window on it.
//
// With --manche N (0 "Lente" to 3 "Instantanée", the default), the round is played at that speed.
// With --anglais, English is chosen in the settings window first (for screenshots in English).
//
// With --deconnexion it checks only what a desktop session's end keeps: with "Se souvenir" ticked
// (its settings file written into $XDG_CONFIG_HOME, emptied first, as $XDG_DATA_HOME), a move
// clicked at "Lente", then SIGTERM while it is shown; the program ends with status 0, and the
// match in progress it kept holds that move.
//
// With --reseau PORT it checks only play over the network: two programs, a host started with
// --heberger PORT and a friend with --rejoindre 127.0.0.1:PORT, each with folders of its own under
// $XDG_DATA_HOME and $XDG_CONFIG_HOME ("Se souvenir" ticked, at "Instantanée"), their boards side
// by side on a screen wide enough for both; moves of both sides, each clicked on the board of the
// side to move, and both boards showing the same picture after each; then the friend leaves, the
// host is told, and both keep the match as any other. With --scenario NOM, one of the ways a
// connection ends instead (pilote_reseau.cpp): abandon, sigterm-hote, sigterm-ami, fermeture,
// reprise-ami, reprise-hote, reprise-deux, reprise-fermeture, question-caduque, fin-regles-ami,
// fin-regles-hote, etrangers, injoignable.
//
// With --claviers fr,be,de,us it checks only the keys of the columns: under each keyboard layout
// named, as setxkbmap sets it, the six keys of the top row, sent by their keycodes without
// Shift, play Joueur 1's columns 1 to 6 (the last move's ring around the pit), each taken back
// with Ctrl+Z; then the program is closed.
//
//   pilote_x11 [--gestionnaire WM] [--captures DIR] [--manche N] [--anglais] [--claviers LISTE]
//              [--deconnexion] [--reseau PORT [--scenario NOM]] PROGRAMME

#include "tests/ui/pilote_x11.h"

// Qt before X11, whose headers define Bool and Status.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nolvara::pilote {

using namespace std::chrono_literals;

Display* dpy = nullptr;
Programme programme;
Programme ami;
Programme gestionnaire;

namespace {

void chercherDans(Window w, Window sommet, std::vector<Fenetre>& trouvees, const char* titre) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) return;
    char* nom = nullptr;
    if (XFetchName(dpy, w, &nom) && nom) {
        // A title's start: what is past ASCII may come in another encoding.
        const bool bon = std::strncmp(nom, titre, std::strlen(titre)) == 0 &&
                         (std::strcmp(titre, "Nolvara") != 0 || std::strcmp(nom, titre) == 0);
        XFree(nom);
        if (bon) {
            Fenetre f;
            f.id = w;
            f.largeur = a.width;
            f.hauteur = a.height;
            Window enfant = 0;
            XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &f.x, &f.y, &enfant);
            XWindowAttributes s;
            XGetWindowAttributes(dpy, sommet, &s);
            f.cadre = sommet;
            f.cadreX = s.x;
            f.cadreY = s.y;
            f.cadreLargeur = s.width + 2 * s.border_width;
            f.cadreHauteur = s.height + 2 * s.border_width;
            trouvees.push_back(f);
            return;
        }
    }
    Window racine = 0, parent = 0, *enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &racine, &parent, &enfants, &n)) return;
    for (unsigned i = 0; i < n; ++i) chercherDans(enfants[i], sommet, trouvees, titre);
    if (enfants) XFree(enfants);
}

} // namespace

[[noreturn]] void echec(const std::string& raison) {
    std::fprintf(stderr, "pilote_x11: %s\n", raison.c_str());
    programme.tuer();
    ami.tuer();
    gestionnaire.tuer();
    std::exit(1);
}

pid_t lancer(const char* chemin, std::vector<std::string> arguments, const std::string& dossiers) {
    const pid_t p = fork();
    if (p < 0) echec("fork");
    if (p == 0) {
        unsetenv("QT_QPA_PLATFORM");
        if (!dossiers.empty()) {
            setenv("XDG_CONFIG_HOME", (dossiers + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (dossiers + "/donnees").c_str(), 1);
        }
        std::vector<char*> argv{const_cast<char*>(chemin)};
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Looked up in PATH when it has no slash: "--gestionnaire openbox" as the README says.
        execvp(chemin, argv.data());
        std::perror(chemin);
        _exit(127);
    }
    return p;
}

std::vector<Fenetre> fenetresNolvara(const char* titre) {
    std::vector<Fenetre> trouvees;
    Window racine = 0, parent = 0, *enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &racine, &parent, &enfants, &n)) return trouvees;
    for (unsigned i = 0; i < n; ++i) chercherDans(enfants[i], enfants[i], trouvees, titre);
    if (enfants) XFree(enfants);
    return trouvees;
}

pid_t pidDe(const Fenetre& f) {
    Atom type = 0;
    int format = 0;
    unsigned long n = 0, reste = 0;
    unsigned char* donnees = nullptr;
    const Atom pid = XInternAtom(dpy, "_NET_WM_PID", False);
    XGetWindowProperty(dpy, f.id, pid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &reste,
                       &donnees);
    pid_t r = 0;
    if (donnees && n == 1 && format == 32)
        r = static_cast<pid_t>(*reinterpret_cast<long*>(donnees));
    if (donnees) XFree(donnees);
    return r;
}

Sorte sorte(const Fenetre& f) {
    const double r = double(f.largeur) / f.hauteur;
    if (f.largeur < 500 || r > 2.5) return Sorte::Boite; // a box may be long and low
    return r > 1.52 ? Sorte::Plateau : Sorte::Reglages;
}
std::optional<Fenetre> trouver(Sorte s) {
    for (const Fenetre& f : fenetresNolvara())
        if (sorte(f) == s) return f;
    return std::nullopt;
}

std::vector<Fenetre> fenetresDe(pid_t pid, Sorte s) {
    std::vector<Fenetre> r;
    for (const Fenetre& f : fenetresNolvara())
        if (sorte(f) == s && pidDe(f) == pid) r.push_back(f);
    return r;
}

void attendre(const std::function<bool()>& cond, const std::string& quoi,
              std::chrono::milliseconds limite) {
    const std::string raison = nolvara::test::attendre(cond, &programme, limite);
    if (!raison.empty()) echec(raison + " : " + quoi);
}

Fenetre attendreFenetre(Sorte s, const std::string& quoi) {
    std::optional<Fenetre> f;
    attendre([&] { return (f = trouver(s)).has_value(); }, quoi);
    return *f;
}

void cliquer(const Fenetre& f, double x, double y) {
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), f.x + static_cast<int>(std::lround(x)),
                         f.y + static_cast<int>(std::lround(y)), CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

void touche(KeySym k, std::initializer_list<KeySym> modificateurs) {
    for (KeySym m : modificateurs) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, m), True, 0);
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, 0);
    XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), False, 0);
    for (KeySym m : modificateurs) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, m), False, 0);
    XFlush(dpy);
}

void demanderFermeture(const Fenetre& f) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = f.id;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, f.id, False, NoEventMask, &e);
    XFlush(dpy);
}

QImage image(Window w, int x, int y, int largeur, int hauteur) {
    XImage* xi = XGetImage(dpy, w, x, y, largeur, hauteur, AllPlanes, ZPixmap);
    if (!xi) return {};
    QImage img(largeur, hauteur, QImage::Format_RGB32);
    for (int j = 0; j < hauteur; ++j)
        for (int i = 0; i < largeur; ++i) {
            const unsigned long p = XGetPixel(xi, i, j);
            img.setPixel(i, j,
                         qRgb(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                              static_cast<int>(p & 0xff)));
        }
    XDestroyImage(xi);
    return img;
}
QImage image(const Fenetre& f) {
    return image(f.id, 0, 0, f.largeur, f.hauteur);
}
QRgb pixel(const Fenetre& f, double x, double y) {
    const QImage i =
        image(f.id, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), 1, 1);
    return i.isNull() ? qRgba(0, 0, 0, 0) : i.pixel(0, 0);
}

QString dossierXdg(const char* variable) {
    const char* v = std::getenv(variable);
    if (!v || v[0] != '/') echec(std::string(variable) + " doit nommer un dossier absolu");
    return QString::fromUtf8(v) + QStringLiteral("/nolvara");
}

void preparerDossiers(const QString& dossier, const std::string& autres) {
    QDir(dossier).removeRecursively();
    const QString config = dossier + QStringLiteral("/config/nolvara");
    if (!QDir().mkpath(config)) echec("le dossier des réglages ne peut pas être fait");
    QFile f(config + QStringLiteral("/nolvara.conf"));
    const std::string texte = "[General]\n" + autres + "seSouvenir=true\nvitesse=3\n";
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(texte.data(), static_cast<qint64>(texte.size())) < 0)
        echec("les réglages ne peuvent pas être écrits");
}

Plateau plateauDe(pid_t pid, const std::string& quoi) {
    std::vector<Fenetre> f;
    attendre([&] { return !(f = fenetresDe(pid, Sorte::Plateau)).empty(); }, quoi);
    Plateau p;
    p.f = f.front();
    p.e = p.f.largeur / 1298.0;
    return p;
}

} // namespace nolvara::pilote

namespace {

using namespace nolvara::pilote;
using namespace std::chrono_literals;
using Horloge = std::chrono::steady_clock;

void surLEcran(const Fenetre& f, const char* quoi) {
    const int largeur = DisplayWidth(dpy, DefaultScreen(dpy));
    const int hauteur = DisplayHeight(dpy, DefaultScreen(dpy));
    if (f.cadreX < 0 || f.cadreY < 0 || f.cadreX + f.cadreLargeur > largeur ||
        f.cadreY + f.cadreHauteur > hauteur)
        echec(std::string(quoi) + " dépasse de l'écran : cadre " + std::to_string(f.cadreLargeur) +
              "×" + std::to_string(f.cadreHauteur) + " en (" + std::to_string(f.cadreX) + ", " +
              std::to_string(f.cadreY) + ") sur " + std::to_string(largeur) + "×" +
              std::to_string(hauteur));
}

// Whether the last move's thin white ring is drawn around the pit at (cx, cy) of PaintBox1: near
// its radius, a pixel with blue in it, which neither the board, the pits nor the stores have.
bool anneau(const Plateau& p, int cx, int cy) {
    for (double r = 53; r <= 57; r += 0.5)
        if (qBlue(p.pixel(cx + r, cy)) > 100) return true;
    return false;
}

Plateau ouvrirPartie(const Fenetre& reglages, double er) {
    cliquer(reglages, (504 + 48) * er, (376 + 16) * er);
    Plateau p;
    p.f = attendreFenetre(Sorte::Plateau, "la fenêtre du plateau");
    p.e = p.f.largeur / 1298.0;
    // The body, a store, a pit of each side, the turn: once drawn, the window takes input.
    const struct {
        QPoint ou;
        QRgb couleur;
    } points[] = {{{600, 500}, marron},
                  {{90, 287}, jaune},
                  {{280, 255}, rouge},
                  {{280, 395}, jaune},
                  {{502, 52}, jaune}};
    const auto dessine = [&] {
        return std::all_of(std::begin(points), std::end(points),
                           [&](const auto& q) { return p.pixel(q.ou.x(), q.ou.y()) == q.couleur; });
    };
    if (const std::string raison = nolvara::test::attendre(dessine, &programme, 30s);
        !raison.empty()) {
        // What was drawn instead, and the window as it was, for the log.
        std::string vus;
        for (const auto& q : points)
            vus += " " + QColor(p.pixel(q.ou.x(), q.ou.y())).name().toStdString();
        image(p.f).save(QStringLiteral("echec-dessin-du-plateau.png"));
        echec(raison + " : le dessin du plateau (vu" + vus + ", echec-dessin-du-plateau.png)");
    }
    return p;
}

// The speed chosen in the settings window's list, by its place: 0 "Lente" to 3 "Instantanée".
void choisirVitesse(const Fenetre& reglages, double er, int vitesse) {
    cliquer(reglages, (40 + 76) * er, (294 + 12) * er);
    std::this_thread::sleep_for(300ms);
    touche(XK_Home);
    for (int i = 0; i < vitesse; ++i) touche(XK_Down);
    touche(XK_Return);
    std::this_thread::sleep_for(300ms);
}

// English, second in the settings window's language list.
void choisirAnglais(const Fenetre& reglages, double er) {
    cliquer(reglages, (40 + 76) * er, (350 + 12) * er);
    std::this_thread::sleep_for(300ms);
    touche(XK_Home);
    touche(XK_Down);
    touche(XK_Return);
    std::this_thread::sleep_for(300ms);
}

void fermerPlateau(const Plateau& p) {
    demanderFermeture(p.f);
    attendre([&] { return !trouver(Sorte::Plateau); }, "la fermeture du plateau");
}

// Closing the settings window ends the program, with status 0.
void fermerLeProgramme(const Fenetre& reglages) {
    demanderFermeture(reglages);
    attendre([] { return programme.fini(); }, "la fin du programme");
    const int statut = *programme.statut();
    gestionnaire.tuer();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        echec("le programme ne s'est pas terminé proprement (statut " + std::to_string(statut) +
              ")");
    XCloseDisplay(dpy);
}

// The XKB keycodes of the top row's keys 1 to 6, the same on every layout.
constexpr KeyCode kRangeeDuHaut[6] = {10, 11, 12, 13, 14, 15};

// Two keys that tell the layouts apart, unshifted: the top row's sixth, and the one right of T.
struct Clavier {
    const char* nom;
    KeySym sixieme, apresT;
};
constexpr Clavier kClaviers[] = {
    {"fr", XK_minus, XK_y}, {"be", XK_section, XK_y}, {"de", XK_6, XK_z}, {"us", XK_6, XK_y}};

// The layout set as setxkbmap sets it; the connection opened again, so that the key map it
// reads for the keys sent by name (Ctrl+Z) is the new one.
void choisirClavier(const Clavier& c) {
    const pid_t p = fork();
    if (p < 0) echec("fork");
    if (p == 0) {
        execlp("setxkbmap", "setxkbmap", c.nom, static_cast<char*>(nullptr));
        std::perror("setxkbmap");
        _exit(127);
    }
    Programme setxkbmap(p);
    if (!nolvara::test::attendre([&] { return setxkbmap.fini(); }, nullptr, 10s).empty()) {
        setxkbmap.tuer();
        echec(std::string("setxkbmap ") + c.nom + " ne rend pas la main");
    }
    const int statut = *setxkbmap.statut();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        echec(std::string("setxkbmap ") + c.nom + " a échoué");
    XCloseDisplay(dpy);
    dpy = XOpenDisplay(nullptr);
    if (!dpy) echec("le serveur X ne répond plus");
    if (XkbKeycodeToKeysym(dpy, kRangeeDuHaut[5], 0, 0) != c.sixieme ||
        XkbKeycodeToKeysym(dpy, 29, 0, 0) != c.apresT)
        echec(std::string("la disposition ") + c.nom + " n'est pas en place");
}

// Under each layout, the top row's keys, by keycode, play Joueur 1's columns 1 to 6.
void verifierClaviers(const Plateau& p, const std::vector<std::string>& noms) {
    const auto anneauSud = [&](int colonne) { return anneau(p, 140 * colonne + 140, 370); };
    for (int c = 1; c <= 6; ++c)
        if (anneauSud(c)) echec("un coup est marqué avant la première touche");
    for (const std::string& nom : noms) {
        const Clavier* clavier = nullptr;
        for (const Clavier& c : kClaviers)
            if (nom == c.nom) clavier = &c;
        if (!clavier) echec("disposition inconnue : " + nom);
        choisirClavier(*clavier);
        for (int c = 1; c <= 6; ++c) {
            const std::string quoi =
                "la touche " + std::to_string(c) + " de la rangée du haut en " + nom;
            XTestFakeKeyEvent(dpy, kRangeeDuHaut[c - 1], True, 0);
            XTestFakeKeyEvent(dpy, kRangeeDuHaut[c - 1], False, 0);
            XFlush(dpy);
            attendre([&] { return anneauSud(c); }, quoi, 5s);
            for (int autre = 1; autre <= 6; ++autre)
                if (autre != c && anneauSud(autre))
                    echec(quoi + " a joué la colonne " + std::to_string(autre));
            touche(XK_z, {XK_Control_L});
            attendre([&] { return !anneauSud(c); }, "Ctrl+Z après " + quoi, 5s);
        }
        std::printf("clavier %s : les touches de la rangée du haut jouent les colonnes 1 à 6\n",
                    nom.c_str());
    }
}

// "Se souvenir" ticked before the program starts, nothing else kept.
void preparerSouvenirs() {
    const QString config = dossierXdg("XDG_CONFIG_HOME"), donnees = dossierXdg("XDG_DATA_HOME");
    QDir(config).removeRecursively();
    QDir(donnees).removeRecursively();
    if (!QDir().mkpath(config)) echec("le dossier des réglages ne peut pas être fait");
    QFile f(config + QStringLiteral("/nolvara.conf"));
    if (!f.open(QIODevice::WriteOnly) || f.write("[General]\nseSouvenir=true\nvitesse=0\n") < 0)
        echec("les réglages ne peuvent pas être écrits");
}

// SIGTERM during a move shown at "Lente": the close path runs, and the save holds the move.
void verifierDeconnexion(const Plateau& p, pid_t pid) {
    cliquer(p.f, p.x(560), p.y(370));
    attendre([&] { return anneau(p, 560, 370); }, "le coup de la colonne 3 de Joueur 1", 5s);
    std::this_thread::sleep_for(700ms); // a few seeds in: the move is still being shown
    if (!trouver(Sorte::Plateau)) echec("le plateau s'est fermé avant la fin de session");
    kill(pid, SIGTERM);
    attendre([] { return programme.fini(); }, "la fin du programme après SIGTERM", 10s);
    const int statut = *programme.statut();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        echec("SIGTERM n'a pas fini le programme avec le statut 0 (" + std::to_string(statut) +
              ")");
    QFile f(dossierXdg("XDG_DATA_HOME") + QStringLiteral("/partie.json"));
    if (!f.open(QIODevice::ReadOnly)) echec("aucune partie enregistrée après SIGTERM");
    const QByteArray texte = f.readAll();
    // One move, Sud's, in column 3, by a person.
    if (!texte.contains(R"("coups":{"camp":"S","colonne":"3","parOrdinateur":"P"})"))
        echec("la partie enregistrée n'a pas le coup montré : " + texte.toStdString());
    std::printf("fin de session pendant un coup : statut 0, le coup dans la partie enregistrée\n");
}

} // namespace

int main(int argc, char* argv[]) {
    std::string dossierCaptures;
    const char* wm = nullptr;
    const char* chemin = nullptr;
    int vitesseManche = 3;
    bool anglais = false;
    bool deconnexion = false;
    int portReseau = 0;
    std::string scenario;
    std::vector<std::string> claviers;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--claviers") == 0 && i + 1 < argc) {
            std::string liste = argv[++i];
            for (std::size_t debut = 0, fin = 0; debut <= liste.size(); debut = fin + 1) {
                fin = std::min(liste.find(',', debut), liste.size());
                claviers.push_back(liste.substr(debut, fin - debut));
            }
        } else if (std::strcmp(argv[i], "--captures") == 0 && i + 1 < argc)
            dossierCaptures = argv[++i];
        else if (std::strcmp(argv[i], "--manche") == 0 && i + 1 < argc)
            vitesseManche = std::atoi(argv[++i]) % 4;
        else if (std::strcmp(argv[i], "--anglais") == 0)
            anglais = true;
        else if (std::strcmp(argv[i], "--deconnexion") == 0)
            deconnexion = true;
        else if (std::strcmp(argv[i], "--reseau") == 0 && i + 1 < argc)
            portReseau = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--scenario") == 0 && i + 1 < argc)
            scenario = argv[++i];
        else if (std::strcmp(argv[i], "--gestionnaire") == 0 && i + 1 < argc)
            wm = argv[++i];
        else if (!chemin)
            chemin = argv[i];
        else
            chemin = nullptr, i = argc;
    }
    if (!chemin) {
        std::fprintf(stderr, "usage: pilote_x11 [--gestionnaire WM] [--captures DOSSIER] "
                             "[--manche N] [--anglais] [--claviers LISTE] [--deconnexion] "
                             "[--reseau PORT [--scenario NOM]] PROGRAMME\n");
        return 2;
    }
    dpy = XOpenDisplay(nullptr);
    if (!dpy) echec("pas de serveur X (DISPLAY)");
    // Windows come and go between a listing and the next request: such errors are expected.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    int ev = 0, err = 0, maj = 0, min = 0;
    if (!XTestQueryExtension(dpy, &ev, &err, &maj, &min)) echec("extension XTEST absente");
    const int largeurEcran = DisplayWidth(dpy, DefaultScreen(dpy));
    const int hauteurEcran = DisplayHeight(dpy, DefaultScreen(dpy));
    const std::string ecran = std::to_string(largeurEcran) + "x" + std::to_string(hauteurEcran);

    if (wm) {
        gestionnaire = Programme(lancer(wm));
        const Atom verif = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
        attendre(
            [&] {
                Atom type = 0;
                int format = 0;
                unsigned long n = 0, reste = 0;
                unsigned char* donnees = nullptr;
                XGetWindowProperty(dpy, DefaultRootWindow(dpy), verif, 0, 1, False, XA_WINDOW,
                                   &type, &format, &n, &reste, &donnees);
                if (donnees) XFree(donnees);
                return n == 1;
            },
            "le gestionnaire de fenêtres");
    }

    if (portReseau > 0) {
        verifierReseau(chemin, portReseau, scenario, dossierCaptures);
        gestionnaire.tuer();
        XCloseDisplay(dpy);
        return 0;
    }

    if (deconnexion) preparerSouvenirs();
    const pid_t pid = lancer(chemin);
    programme = Programme(pid);
    Fenetre reglages = attendreFenetre(Sorte::Reglages, "la fenêtre des réglages");
    std::this_thread::sleep_for(1s); // framed, placed and painted
    reglages = attendreFenetre(Sorte::Reglages, "la fenêtre des réglages");
    surLEcran(reglages, "la fenêtre des réglages");
    const double er = reglages.largeur / 638.0;
    if (anglais) choisirAnglais(reglages, er);
    if (!dossierCaptures.empty())
        image(reglages).save(QString::fromStdString(dossierCaptures + "/reglages.png"));
    if (trouver(Sorte::Plateau)) echec("la fenêtre du plateau est déjà ouverte");

    if (deconnexion) {
        Plateau p = ouvrirPartie(reglages, er);
        verifierDeconnexion(p, pid);
        gestionnaire.tuer();
        XCloseDisplay(dpy);
        return 0;
    }

    if (!claviers.empty()) {
        // A two-player match at "Instantanée": each key's move shows at once.
        choisirVitesse(reglages, er, 3);
        Plateau p = ouvrirPartie(reglages, er);
        std::this_thread::sleep_for(300ms);
        verifierClaviers(p, claviers);
        fermerPlateau(p);
        fermerLeProgramme(reglages);
        std::puts("pilote_x11: la rangée du haut joue les colonnes sur chaque clavier");
        return 0;
    }

    // First match, at the speed of the start: a long move from Joueur 1's column 3, clicked at
    // its drawn centre, then a close while it is shown.
    Plateau p = ouvrirPartie(reglages, er);
    std::this_thread::sleep_for(500ms);
    p.f = attendreFenetre(Sorte::Plateau, "la fenêtre du plateau");
    surLEcran(p.f, "la fenêtre du plateau");
    if (!dossierCaptures.empty()) {
        XWindowAttributes racine;
        XGetWindowAttributes(dpy, DefaultRootWindow(dpy), &racine);
        image(DefaultRootWindow(dpy), 0, 0, racine.width, racine.height)
            .save(QString::fromStdString(dossierCaptures + "/ecran-" + ecran + ".png"));
    }
    std::printf("écran %s : réglages %d×%d (facteur %.3f), plateau %d×%d (facteur %.3f)\n",
                ecran.c_str(), reglages.largeur, reglages.hauteur, er, p.f.largeur, p.f.hauteur,
                p.e);
    cliquer(p.f, p.x(560), p.y(370));
    // The thin ring of the last move marks the pit played.
    attendre([&] { return anneau(p, 560, 370); }, "le coup de la colonne 3 de Joueur 1", 5s);
    if (anneau(p, 420, 370) || anneau(p, 700, 370) || anneau(p, 560, 230))
        echec("un autre trou que la colonne 3 a été joué");
    std::this_thread::sleep_for(1s);
    demanderFermeture(p.f);
    const auto debut = Horloge::now();
    attendre([&] { return !trouver(Sorte::Plateau); }, "la fermeture pendant le coup", 5s);
    const auto fermeture =
        std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count();
    std::printf("fermeture pendant un coup : %lld ms\n", static_cast<long long>(fermeture));
    if (fermeture > 1000) echec("la fenêtre a mis plus d'une seconde à se fermer");
    if (!trouver(Sorte::Reglages)) echec("la fenêtre des réglages a disparu");

    // Second match, at "Instantanée", played from the keyboard: a move and its undo and redo,
    // then a whole round.
    choisirVitesse(reglages, er, 3);
    p = ouvrirPartie(reglages, er);
    std::this_thread::sleep_for(300ms);
    const QImage ouverture = p.dessin();
    touche(XK_3);
    attendre([&] { return p.pixel(502, 52) == rouge; }, "le coup joué par la touche 3", 5s);
    std::this_thread::sleep_for(200ms);
    const QImage apres = p.dessin();
    touche(XK_z, {XK_Control_L});
    attendre([&] { return p.dessin() == ouverture; }, "le plateau de l'ouverture après Ctrl+Z", 5s);
    touche(XK_z, {XK_Control_L, XK_Shift_L});
    attendre([&] { return p.dessin() == apres; }, "le plateau après Ctrl+Maj+Z", 5s);
    if (!dossierCaptures.empty()) {
        image(p.f).save(QString::fromStdString(dossierCaptures + "/plateau.png"));
        touche(XK_h);
        std::this_thread::sleep_for(500ms);
        image(p.f).save(QString::fromStdString(dossierCaptures + "/conseil.png"));
    }

    // Right shows the ring on the first pit the side to move may play; Return plays it. The
    // round ends with its message box. With --manche, at the speed of that place in the list
    // (keys that come during a move are dropped: they are sent again).
    if (vitesseManche != 3) {
        fermerPlateau(p);
        choisirVitesse(reglages, er, vitesseManche);
        p = ouvrirPartie(reglages, er);
    }
    const auto debutManche = Horloge::now();
    int coups = 0;
    while (!trouver(Sorte::Boite)) {
        if (Horloge::now() - debutManche > (vitesseManche == 3 ? 60s : 1200s))
            echec("la manche n'a pas fini à temps");
        touche(XK_Right);
        touche(XK_Return);
        ++coups;
        std::this_thread::sleep_for(150ms);
    }
    const auto manche =
        std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debutManche).count();
    std::printf("une manche à deux au clavier, vitesse %d de la liste : %lld ms, %d fois Droite "
                "et Entrée\n",
                vitesseManche, static_cast<long long>(manche), coups);
    const Fenetre boite = *trouver(Sorte::Boite);
    surLEcran(boite, "la boîte de fin de manche");
    touche(XK_Return);
    attendre([&] { return !trouver(Sorte::Boite); }, "la fermeture de la boîte");
    fermerPlateau(p);
    choisirVitesse(reglages, er, 0);

    fermerLeProgramme(reglages);
    std::puts("pilote_x11: les deux fenêtres sur l'écran, le coup cliqué, la fermeture, "
              "l'annulation et une manche au clavier ; le programme s'est terminé");
    return 0;
}
