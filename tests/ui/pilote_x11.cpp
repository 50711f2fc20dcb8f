// Runs the real program under an X server (xvfb-run): waits for the settings window, clicks OK,
// waits for the board window, checks a few colours of the board on the screen, closes the board
// window then the settings window as a window manager would, and checks that the program ends
// with status 0. With --captures DIR it also saves reglages.png and plateau.png into DIR.
//
//   pilote_x11 PROGRAMME [--captures DIR]

#include <QImage>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

Display* dpy = nullptr;
pid_t programme = -1;

[[noreturn]] void echec(const std::string& raison) {
    std::fprintf(stderr, "pilote_x11: %s\n", raison.c_str());
    if (programme > 0) {
        kill(programme, SIGKILL);
        waitpid(programme, nullptr, 0);
    }
    std::exit(1);
}

struct Fenetre {
    Window id = 0;
    int x = 0, y = 0, largeur = 0, hauteur = 0;
};

// The viewable top-level windows titled "Nolvara".
std::vector<Fenetre> fenetresNolvara() {
    std::vector<Fenetre> trouvees;
    Window racine = 0, parent = 0, *enfants = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &racine, &parent, &enfants, &n)) return trouvees;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, enfants[i], &a) || a.map_state != IsViewable) continue;
        char* nom = nullptr;
        if (!XFetchName(dpy, enfants[i], &nom) || !nom) continue;
        const bool bon = std::strcmp(nom, "Nolvara") == 0;
        XFree(nom);
        if (bon) trouvees.push_back({enfants[i], a.x, a.y, a.width, a.height});
    }
    if (enfants) XFree(enfants);
    return trouvees;
}

bool chercher(int largeur, int hauteur, Fenetre& f) {
    for (const Fenetre& g : fenetresNolvara())
        if (g.largeur == largeur && g.hauteur == hauteur) {
            f = g;
            return true;
        }
    return false;
}

// Polls until cond holds; the limit only keeps a broken run from hanging.
void attendre(const std::function<bool()>& cond, const std::string& quoi,
              bool surveillerProgramme = true) {
    const auto fin = std::chrono::steady_clock::now() + 60s;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > fin) echec("délai dépassé : " + quoi);
        int statut = 0;
        if (surveillerProgramme && programme > 0 &&
            waitpid(programme, &statut, WNOHANG) == programme) {
            programme = -1;
            echec("le programme s'est arrêté en attendant : " + quoi);
        }
        std::this_thread::sleep_for(50ms);
    }
}

void cliquer(const Fenetre& f, int x, int y) {
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), f.x + x, f.y + y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

// What a window manager sends when the user closes a window.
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

QImage image(const Fenetre& f) {
    XImage* xi = XGetImage(dpy, f.id, 0, 0, f.largeur, f.hauteur, AllPlanes, ZPixmap);
    if (!xi) echec("XGetImage");
    QImage img(f.largeur, f.hauteur, QImage::Format_RGB32);
    for (int y = 0; y < f.hauteur; ++y)
        for (int x = 0; x < f.largeur; ++x) {
            const unsigned long p = XGetPixel(xi, x, y);
            img.setPixel(x, y,
                         qRgb(static_cast<int>((p & xi->red_mask) >> 16),
                              static_cast<int>((p & xi->green_mask) >> 8),
                              static_cast<int>(p & xi->blue_mask)));
        }
    XDestroyImage(xi);
    return img;
}

QRgb pixel(const Fenetre& f, int x, int y) {
    XImage* xi = XGetImage(dpy, f.id, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!xi) echec("XGetImage");
    const unsigned long p = XGetPixel(xi, 0, 0);
    XDestroyImage(xi);
    return qRgb(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff));
}

// Points of PaintBox1, which lies at (24, 65) in the board window.
constexpr int kBoiteX = 24, kBoiteY = 65;

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--captures") == 0)) {
        std::fprintf(stderr, "usage: pilote_x11 PROGRAMME [--captures DOSSIER]\n");
        return 2;
    }
    const std::string dossierCaptures = argc == 4 ? argv[3] : "";
    dpy = XOpenDisplay(nullptr);
    if (!dpy) echec("pas de serveur X (DISPLAY)");
    // Windows come and go between a listing and the next request: such errors are expected.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    int ev = 0, err = 0, maj = 0, min = 0;
    if (!XTestQueryExtension(dpy, &ev, &err, &maj, &min)) echec("extension XTEST absente");

    programme = fork();
    if (programme < 0) echec("fork");
    if (programme == 0) {
        unsetenv("QT_QPA_PLATFORM");
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        std::perror("execl");
        _exit(127);
    }

    Fenetre reglages, plateau;
    attendre([&] { return chercher(638, 452, reglages); }, "la fenêtre des réglages");
    if (!dossierCaptures.empty()) {
        std::this_thread::sleep_for(1s); // let it paint
        image(reglages).save(QString::fromStdString(dossierCaptures + "/reglages.png"));
    }

    // The board window stays closed until OK is clicked.
    if (chercher(1298, 799, plateau)) echec("la fenêtre du plateau est déjà ouverte");
    std::this_thread::sleep_for(500ms); // the window takes input once it is up
    cliquer(reglages, 504 + 97 / 2, 376 + 33 / 2);
    attendre([&] { return chercher(1298, 799, plateau); }, "la fenêtre du plateau");
    if (!chercher(638, 452, reglages)) echec("la fenêtre des réglages a disparu");

    // The board as drawn on the screen: the body, a store, a pit of each side, the turn.
    const QRgb marron = qRgb(128, 0, 0), jaune = qRgb(255, 255, 0), rouge = qRgb(255, 0, 0);
    struct Point {
        int x, y;
        QRgb couleur;
        const char* quoi;
    };
    const Point points[] = {{600, 500, marron, "le corps du plateau"},
                            {90, 287, jaune, "le grenier de Nord"},
                            {280, 255, rouge, "un trou de Nord"},
                            {280, 395, jaune, "un trou de Sud"},
                            {502, 52, jaune, "la case du tour de Joueur 1"}};
    attendre(
        [&] {
            for (const Point& p : points)
                if (pixel(plateau, kBoiteX + p.x, kBoiteY + p.y) != p.couleur) return false;
            return true;
        },
        "le dessin du plateau");

    if (!dossierCaptures.empty()) {
        // One move of Joueur 1, from row 2 column 6; then Joueur 2 is to move (red turn cell).
        cliquer(plateau, kBoiteX + 980, kBoiteY + 370);
        attendre([&] { return pixel(plateau, kBoiteX + 502, kBoiteY + 52) == rouge; },
                 "la fin du coup");
        std::this_thread::sleep_for(300ms);
        image(plateau).save(QString::fromStdString(dossierCaptures + "/plateau.png"));
    }

    demanderFermeture(plateau);
    attendre([&] { return !chercher(1298, 799, plateau); }, "la fermeture du plateau");
    if (!chercher(638, 452, reglages)) echec("la fenêtre des réglages a disparu");

    demanderFermeture(reglages);
    int statut = 0;
    attendre(
        [&] {
            if (waitpid(programme, &statut, WNOHANG) != programme) return false;
            programme = -1;
            return true;
        },
        "la fin du programme", false);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        echec("le programme ne s'est pas terminé proprement (statut " + std::to_string(statut) +
              ")");
    XCloseDisplay(dpy);
    std::puts("pilote_x11: les deux fenêtres sont apparues, le programme s'est terminé");
    return 0;
}
