// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Two real programs over the network on one screen, played as their persons would play them:
// a host started with --heberger PORT and a friend with --rejoindre 127.0.0.1:PORT, each with
// folders of its own ("Se souvenir" ticked, at "Instantanée"), their boards side by side. Then
// one of the ways their connection ends (--scenario):
//   (none)        the friend closes its board: the host is told, both keep the match;
//   abandon       the host concedes ("Abandonner", "Oui"): the friend's board closes, with one
//                 notice, and nothing more comes: no box, no try to reach the host again, and
//                 the host no longer waits on its port;
//   sigterm-hote  the host's session ends (SIGTERM): status 0; the friend shows one notice, its
//                 board stays open, and it does not try to reach the host again;
//   sigterm-ami   the same, the friend ended: the host shows one notice and waits again;
//   fermeture     the host closes its board: as sigterm-hote, the host's program going on;
//   reprise-ami   kill -9 of the friend: the host shows nothing; the friend started again with
//                 its folders offers the match, "Oui" rejoins it, both boards agree and play on;
//   reprise-hote  kill -9 of the host: the friend tries again quietly; the host started again
//                 with --heberger PORT offers the match first, "Oui" waits for that friend, who
//                 rejoins; both boards agree and play on;
//   injoignable   kill -9 of the host, gone for good: the friend tries again with no box, less
//                 and less often, then says so once, after two minutes, and stops trying; the
//                 host back and resumed, "Réessayer" rejoins it;
//   reprise-deux  kill -9 of both, started again from their menus, the friend first: each
//                 offers the match, "Oui", and the friend rejoins the host once it is back;
//   reprise-fermeture  the friend closes its board, then its program, and starts it again: it
//                 offers the match, "Oui" rejoins the host, whose notice of the departure goes;
//   question-caduque  the host asks to take back its move and is killed while the friend's
//                 question is up: the question closes itself, nothing else is said; the host
//                 back, nothing is asked any more and play goes on;
//   fin-regles-ami, fin-regles-hote  a match of three rounds won played to its end by the
//                 rules; the friend (or the host) closes its result first: the other is told
//                 nothing of the connection, the host no longer waits, each counts the match;
//   etrangers     as reprise-ami, with twenty strangers connecting to the host while it waits
//                 for its friend (nothing, garbage, greetings of no match or of another): the
//                 host shows nothing, and its friend still rejoins.
// A box is a window titled "Nolvara" too small to be a board or the settings window; each is
// counted for the program that shows it (_NET_WM_PID).

#include "tests/ui/pilote_x11.h"

#include "game/tour.h"

// Qt before X11, whose headers define Bool and Status.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nolvara::pilote {
namespace {

using namespace std::chrono_literals;

// The columns played, Sud first and then in turn: none ends a round, and each gives the turn to
// the other side.
constexpr int kColonnes[] = {3, 5, 2, 6, 4, 1, 3, 5, 6, 6, 4, 1};

// Two programs that play one match over the network.
struct Duo {
    const char* chemin = nullptr;
    int port = 0;
    QString dossierHote, dossierAmi;
    std::string scenario, captures;
    std::string reglagesHote; // lines of the host's settings file, before the common ones
    Plateau h, a;
    int coups = 0; // moves played so far, both sides
    std::string portTexte() const { return std::to_string(port); }
};

// Fails, the whole screen as it was kept in the test's working folder for whoever reads the log.
[[noreturn]] void echecAvecEcran(const std::string& raison) {
    const int largeur = DisplayWidth(dpy, DefaultScreen(dpy));
    const int hauteur = DisplayHeight(dpy, DefaultScreen(dpy));
    image(DefaultRootWindow(dpy), 0, 0, largeur, hauteur)
        .save(QStringLiteral("echec-reseau-ecran.png"));
    echec(raison + " (echec-reseau-ecran.png)");
}

// Polls until cond holds; fails when surveille (if given) ends first, or after limite.
void attendreQue(const std::function<bool()>& cond, const std::string& quoi,
                 std::chrono::milliseconds limite, Programme* surveille) {
    const std::string raison = nolvara::test::attendre(cond, surveille, limite);
    if (!raison.empty()) echecAvecEcran(raison + " : " + quoi);
}

int boites(const Programme& p) {
    return static_cast<int>(fenetresDe(p.pid(), Sorte::Boite).size());
}
bool plateauOuvert(const Programme& p) {
    return !fenetresDe(p.pid(), Sorte::Plateau).empty();
}
std::vector<Fenetre> dialoguesReseau(const Programme& p) {
    std::vector<Fenetre> r;
    for (const Fenetre& f : fenetresNolvara("Jouer en r"))
        if (pidDe(f) == p.pid()) r.push_back(f);
    return r;
}

// Each window of each program still running, as it shows now, into the captures' folder:
// <scenario>-<moment>-<hote|ami>-<plateau|boite1..|reseau>.png.
void capturer(const Duo& d, const std::string& moment) {
    if (d.captures.empty()) return;
    const std::string base =
        d.captures + "/" + (d.scenario.empty() ? "depart" : d.scenario) + "-" + moment + "-";
    const auto sauver = [&](const Fenetre& f, const std::string& nom) {
        image(f).save(QString::fromStdString(base + nom + ".png"));
    };
    for (const auto& [p, qui] : {std::pair{&programme, "hote"}, std::pair{&ami, "ami"}}) {
        if (p->pid() <= 0 || p->fini()) continue;
        for (const Fenetre& f : fenetresDe(p->pid(), Sorte::Plateau))
            sauver(f, std::string(qui) + "-plateau");
        int n = 0;
        for (const Fenetre& f : fenetresDe(p->pid(), Sorte::Boite))
            sauver(f, std::string(qui) + "-boite" + std::to_string(++n));
        for (const Fenetre& f : dialoguesReseau(*p)) sauver(f, std::string(qui) + "-reseau");
    }
}

// Whether the line at the board's top right says only the side played and the opponent, as in
// play: the words a connection that is down adds to it ("en attente de votre adversaire",
// "nouvelle tentative de connexion…", "déconnecté") fill its left part, from x = 760 of the
// window at 1:1, which the short line leaves blank.
bool ligneEnJeu(const Plateau& p) {
    const QImage i = image(p.f.id, static_cast<int>(762 * p.e), static_cast<int>(26 * p.e),
                           static_cast<int>(160 * p.e), static_cast<int>(26 * p.e));
    if (i.isNull()) return false;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qGray(i.pixel(x, y)) < 160) return false;
    return true;
}

// Both boards found, side by side below the settings windows (the host's on the left), drawn,
// and showing the same picture. The window manager moves a window whose client asks it to; a
// program that places its board itself after the request (a busy machine shows it later) is
// asked again, every half second.
void placer(Duo& d, const std::string& quand) {
    d.h = plateauDe(programme.pid(), "le plateau de l'hôte " + quand);
    d.a = plateauDe(ami.pid(), "le plateau de l'ami " + quand);
    const int bas = DisplayHeight(dpy, DefaultScreen(dpy)) - d.h.f.cadreHauteur;
    auto demande = std::chrono::steady_clock::time_point{};
    attendreQue(
        [&] {
            d.h = plateauDe(programme.pid(), "le plateau de l'hôte " + quand);
            d.a = plateauDe(ami.pid(), "le plateau de l'ami " + quand);
            if (d.h.f.x + d.h.f.largeur < d.a.f.x && d.h.f.y == d.a.f.y) return true;
            if (std::chrono::steady_clock::now() - demande > 500ms) {
                XMoveWindow(dpy, d.h.f.id, 0, bas);
                XMoveWindow(dpy, d.a.f.id, d.h.f.cadreLargeur + 20, bas);
                XFlush(dpy);
                demande = std::chrono::steady_clock::now();
            }
            return false;
        },
        "les plateaux côte à côte " + quand, 30s, nullptr);
    attendreQue([&] { return d.h.pixel(600, 500) == marron && d.a.pixel(600, 500) == marron; },
                "les deux plateaux dessinés " + quand, 30s, nullptr);
    attendreQue([&] { return d.h.dessin() == d.a.dessin(); },
                "le même plateau des deux côtés " + quand, 30s, nullptr);
    // Connected: the friend tries again every few seconds, and a host back is rejoined within
    // the minute.
    attendreQue([&] { return ligneEnJeu(d.h) && ligneEnJeu(d.a); },
                "les deux programmes en jeu " + quand, 60s, nullptr);
}

// The moves that come next, each clicked on the board of the side to move (the turn drawn says
// which: yellow for Sud, the host, red for Nord); both boards show the same picture after each.
void jouer(Duo& d, int n) {
    for (int k = 0; k < n; ++k, ++d.coups) {
        const bool sud = d.coups % 2 == 0;
        const std::string quoi = "le coup " + std::to_string(d.coups + 1);
        attendreQue(
            [&] {
                return d.h.pixel(502, 52) == (sud ? jaune : rouge) &&
                       d.a.pixel(502, 52) == (sud ? jaune : rouge);
            },
            "le trait pour " + quoi, 10s, nullptr);
        Plateau& joueur = sud ? d.h : d.a;
        const QImage avant = joueur.dessin();
        const int colonne = kColonnes[d.coups];
        cliquer(joueur.f, joueur.x(140 * colonne + 140), joueur.y(sud ? 370 : 230));
        attendreQue([&] { return joueur.dessin() != avant; }, quoi + " sur le plateau de son camp",
                    10s, nullptr);
        attendreQue([&] { return d.h.dessin() == d.a.dessin(); },
                    "le même plateau des deux côtés après " + quoi, 10s, nullptr);
    }
}

// What dossier keeps, its file read whole; empty when there is none.
QJsonObject garde(const QString& dossier, const char* fichier) {
    QFile f(dossier + QStringLiteral("/donnees/nolvara/") + QLatin1String(fichier));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The moves of the match kept in dossier: it writes them each time its board waits; -1 when none
// is kept.
int coupsGardes(const QString& dossier) {
    const QJsonObject p = garde(dossier, "partie.json");
    if (p.isEmpty()) return -1;
    return static_cast<int>(p[QStringLiteral("coups")][QStringLiteral("camp")].toString().size());
}

// The matches over the network that dossier counts won and lost.
std::pair<int, int> partiesEnReseau(const QString& dossier) {
    for (const QJsonValue a :
         garde(dossier, "statistiques.json")[QStringLiteral("adversaires")].toArray())
        if (a[QStringLiteral("adversaire")] == QStringLiteral("reseau"))
            return {a[QStringLiteral("parties_gagnees")].toInt(),
                    a[QStringLiteral("parties_perdues")].toInt()};
    return {0, 0};
}

// The first program's windows, then a friend that joins it: both boards shown.
void commencer(Duo& d) {
    preparerDossiers(d.dossierHote, d.reglagesHote);
    preparerDossiers(d.dossierAmi);
    programme =
        Programme(lancer(d.chemin, {"--heberger", d.portTexte()}, d.dossierHote.toStdString()));
    // "Jouer en réseau" shows once the host listens.
    attendreQue([] { return !dialoguesReseau(programme).empty(); }, "l'hôte qui attend", 30s,
                &programme);
    std::this_thread::sleep_for(300ms); // painted
    capturer(d, "attente");
    ami = Programme(lancer(d.chemin, {"--rejoindre", "127.0.0.1:" + d.portTexte()},
                           d.dossierAmi.toStdString()));
    placer(d, "à l'ouverture");
    capturer(d, "ouverture");
}

// The port where the host waited, listened on by this driver: a friend trying to reach the host
// again would connect to it. None while the host itself still listens there.
class Guet {
public:
    explicit Guet(int port) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int oui = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 8) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~Guet() {
        if (fd_ >= 0) close(fd_);
    }
    Guet(const Guet&) = delete;
    Guet& operator=(const Guet&) = delete;
    bool ecoute() const { return fd_ >= 0; }
    // Whether someone connected since the last call.
    bool appele() {
        const int c = fd_ >= 0 ? accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        if (c < 0) return false;
        close(c);
        return true;
    }

private:
    int fd_ = -1;
};

// For duree: the boxes of each program stay as many as they are now, the boards that are open
// stay open, and nobody connects to the guet.
void calme(const std::string& quand, std::chrono::seconds duree, Guet* guet = nullptr) {
    struct Vu {
        Programme* p;
        const char* qui;
        int boites;
        bool plateau;
    };
    std::vector<Vu> vus;
    for (const auto& [p, qui] : {std::pair{&programme, "l'hôte"}, std::pair{&ami, "l'ami"}})
        if (p->pid() > 0 && !p->fini()) vus.push_back({p, qui, boites(*p), plateauOuvert(*p)});
    const auto fin = std::chrono::steady_clock::now() + duree;
    while (std::chrono::steady_clock::now() < fin) {
        for (const Vu& v : vus) {
            if (v.p->fini()) echec(std::string(v.qui) + " s'est arrêté " + quand);
            if (const int n = boites(*v.p); n != v.boites)
                echec(std::string(v.qui) + " montre " + std::to_string(n) +
                      " boîte(s) au lieu de " + std::to_string(v.boites) + " " + quand);
            if (v.plateau && !plateauOuvert(*v.p))
                echec("le plateau de " + std::string(v.qui) + " s'est fermé " + quand);
        }
        if (guet && guet->appele()) echec("l'ami essaie de joindre l'hôte de nouveau " + quand);
        std::this_thread::sleep_for(100ms);
    }
}

// SIGTERM, as the session's end sends it: the program ends with status 0.
void terminer(Programme& p, const char* qui) {
    if (p.fini()) echec(std::string(qui) + " s'était déjà arrêté");
    kill(p.pid(), SIGTERM);
    attendreQue([&] { return p.fini(); }, std::string("la fin de ") + qui + " après SIGTERM", 20s,
                nullptr);
    const int statut = *p.statut();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
        echec(std::string(qui) + " n'a pas fini avec le statut 0 après SIGTERM (" +
              std::to_string(statut) + ")");
}

// Each program left ends on SIGTERM with status 0.
void finir() {
    if (!programme.fini()) terminer(programme, "l'hôte");
    if (!ami.fini()) terminer(ami, "l'ami");
}

// The notice box that one program, and only it, shows: exactly one, the other none.
void uneBoite(Programme& qui, const char* nom, Programme* autre, const std::string& quand) {
    attendreQue([&] { return boites(qui) >= 1; }, "la boîte de " + std::string(nom) + " " + quand,
                10s, nullptr);
    std::this_thread::sleep_for(500ms); // a second one would come now
    if (const int n = boites(qui); n != 1)
        echec(std::string(nom) + " montre " + std::to_string(n) + " boîtes " + quand);
    if (autre && !autre->fini() && boites(*autre) != 0)
        echec("l'autre programme montre une boîte " + quand);
}

// The keys given to the box b of the program p: b clicked, and the keys sent once it has the
// keyboard's focus, no other window of either program taking it meanwhile.
void auClavier(const Fenetre& b, Programme& p, std::initializer_list<KeySym> touches) {
    cliquer(b, 12, 12);
    attendreQue(
        [&] {
            Window w = 0;
            int r = 0;
            XGetInputFocus(dpy, &w, &r);
            return w == b.id;
        },
        "le focus sur la boîte", 10s, &p);
    std::this_thread::sleep_for(200ms);
    for (KeySym k : touches) touche(k);
}

// The host concedes on its turn: "Abandonner", then "Oui" in its question.
void abandon(Duo& d) {
    jouer(d, 2);
    const Plateau h = d.h;
    cliquer(h.f, (1154 + 60) * h.e, (680 + 24) * h.e);
    attendreQue([] { return boites(programme) == 1; }, "la question « Abandonner la partie ? »",
                10s, &programme);
    std::this_thread::sleep_for(300ms);
    capturer(d, "question");
    // "Non" is the default and has the focus; the button before it is "Oui".
    auClavier(fenetresDe(programme.pid(), Sorte::Boite).front(), programme, {XK_Left, XK_space});
    attendreQue([] { return !plateauOuvert(programme); }, "la fermeture du plateau de l'hôte", 10s,
                &programme);
    attendreQue([] { return !plateauOuvert(ami); }, "la fermeture du plateau de l'ami", 10s, &ami);
    uneBoite(ami, "l'ami", &programme, "après l'abandon de l'hôte");
    capturer(d, "fin");
    // Each counts it, the friend as won, the host as lost, and neither keeps it to resume.
    attendreQue(
        [&] {
            return partiesEnReseau(d.dossierAmi) == std::pair{1, 0};
        },
        "la partie gagnée chez l'ami", 10s, nullptr);
    attendreQue(
        [&] {
            return partiesEnReseau(d.dossierHote) == std::pair{0, 1};
        },
        "la partie perdue chez l'hôte", 10s, nullptr);
    for (const QString& dossier : {d.dossierHote, d.dossierAmi})
        if (coupsGardes(dossier) >= 0) echec("une partie abandonnée reste à reprendre");
    // The match is over: the host no longer waits for its friend on its port.
    Guet guet(d.port);
    if (!guet.ecoute()) echec("l'hôte écoute encore sur son port après son abandon");
    calme("après l'abandon de l'hôte", 10s, &guet);
    std::printf("abandon de l'hôte : le plateau de l'ami fermé, une boîte, rien d'autre en 10 s\n");
}

// The host's session ends in the middle of the match.
void sigtermHote(Duo& d) {
    jouer(d, 3);
    terminer(programme, "l'hôte");
    uneBoite(ami, "l'ami", nullptr, "après la fin de l'hôte");
    if (!plateauOuvert(ami)) echec("le plateau de l'ami s'est fermé");
    capturer(d, "fin");
    Guet guet(d.port);
    if (!guet.ecoute()) echec("le port de l'hôte est encore pris");
    calme("après la fin de l'hôte", 10s, &guet);
    std::printf("SIGTERM de l'hôte : statut 0, une boîte chez l'ami, son plateau ouvert, aucun "
                "nouvel essai en 10 s\n");
}

// The friend's session ends in the middle of the match.
void sigtermAmi(Duo& d) {
    jouer(d, 3);
    terminer(ami, "l'ami");
    uneBoite(programme, "l'hôte", nullptr, "après la fin de l'ami");
    if (!plateauOuvert(programme)) echec("le plateau de l'hôte s'est fermé");
    capturer(d, "fin");
    calme("après la fin de l'ami", 10s);
    std::printf("SIGTERM de l'ami : statut 0, une boîte chez l'hôte, son plateau ouvert, rien "
                "d'autre en 10 s\n");
}

// The host closes its board in the middle of the match.
void fermeture(Duo& d) {
    jouer(d, 3);
    demanderFermeture(d.h.f);
    attendreQue([] { return !plateauOuvert(programme); }, "la fermeture du plateau de l'hôte", 10s,
                &programme);
    uneBoite(ami, "l'ami", &programme, "après la fermeture du plateau de l'hôte");
    if (!plateauOuvert(ami)) echec("le plateau de l'ami s'est fermé");
    capturer(d, "fin");
    Guet guet(d.port);
    if (!guet.ecoute()) echec("l'hôte écoute encore sur son port, son plateau fermé");
    calme("après la fermeture du plateau de l'hôte", 10s, &guet);
    std::printf("fermeture du plateau de l'hôte : une boîte chez l'ami, son plateau ouvert, aucun "
                "nouvel essai en 10 s\n");
}

// Twenty connections at once to the host that waits for its friend: some say nothing, some
// garbage, some greet as a new friend or as the friend of another match, some send half a line;
// then they close. None of them is the match's.
void etrangers(int port) {
    const std::string salut =
        R"({"type":"bonjour","programme":"nolvara","version":"1.0.0","protocole":1})"
        "\n";
    const std::string autre =
        R"({"type":"bonjour","programme":"nolvara","version":"1.0.0","protocole":1,)"
        R"("reprise":{"partie":"0123456789abcdef0123456789abcdef","coups":0,)"
        R"("empreinte":"14816acc6838796f"}})"
        "\n";
    const std::string envois[] = {"", "garbage {{{\n", salut, autre, std::string(300, 'x')};
    std::vector<int> sockets;
    for (int i = 0; i < 20; ++i) {
        const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            echec("un étranger ne peut pas se connecter à l'hôte");
        const std::string& e = envois[i % 5];
        if (!e.empty() && send(s, e.data(), e.size(), MSG_NOSIGNAL) < 0)
            echec("un étranger ne peut pas écrire à l'hôte");
        sockets.push_back(s);
    }
    std::this_thread::sleep_for(1s);
    for (int s : sockets) close(s);
}

// One side killed (kill -9) in the middle of the match, then started again with its folders: it
// offers the match, "Oui" (Return) takes it up over the network, and play goes on.
void reprise(Duo& d, bool hoteTue, bool avecEtrangers) {
    jouer(d, 4);
    // Each board keeps the match once it waits for its person.
    for (const QString& dossier : {d.dossierHote, d.dossierAmi})
        attendreQue([&] { return coupsGardes(dossier) == d.coups; }, "la partie gardée", 10s,
                    nullptr);
    Programme& tue = hoteTue ? programme : ami;
    Programme& reste = hoteTue ? ami : programme;
    const char* nomReste = hoteTue ? "l'ami" : "l'hôte";
    tue.tuer();
    // The other side tells nothing of it: the host waits again, the friend tries again.
    std::this_thread::sleep_for(1s);
    capturer(d, "coupure");
    calme("après la coupure", 3s);
    if (boites(reste) != 0) echec(std::string(nomReste) + " montre une boîte après la coupure");
    if (!plateauOuvert(reste)) echec("le plateau de " + std::string(nomReste) + " s'est fermé");
    if (ligneEnJeu(hoteTue ? d.a : d.h))
        echec("le plateau de " + std::string(nomReste) + " ne dit pas que la connexion est coupée");
    if (avecEtrangers) {
        etrangers(d.port);
        calme("après les étrangers", 3s);
        std::printf("vingt étrangers à la porte de l'hôte : aucune boîte\n");
    }
    // Started again as its person starts it: the host as it was, the friend from its menu.
    if (hoteTue)
        programme =
            Programme(lancer(d.chemin, {"--heberger", d.portTexte()}, d.dossierHote.toStdString()));
    else
        ami = Programme(lancer(d.chemin, {}, d.dossierAmi.toStdString()));
    attendreQue([&] { return boites(tue) == 1; }, "« Reprendre la partie interrompue ? »", 30s,
                &tue);
    std::this_thread::sleep_for(300ms);
    capturer(d, "offre");
    if (plateauOuvert(tue)) echec("le plateau s'ouvre avant la réponse à l'offre");
    if (hoteTue && !dialoguesReseau(tue).empty())
        echec("l'hôte attend un nouvel adversaire avant la réponse à l'offre");
    // "Oui" is the default: Return.
    auClavier(fenetresDe(tue.pid(), Sorte::Boite).front(), tue, {XK_Return});
    attendreQue([&] { return boites(tue) == 0; }, "la fermeture de l'offre", 10s, &tue);
    if (hoteTue && !dialoguesReseau(tue).empty())
        echec("l'hôte qui reprend sa partie attend un nouvel adversaire");
    placer(d, "après la reprise");
    capturer(d, "reprise");
    if (boites(programme) != 0 || boites(ami) != 0) echec("une boîte après la reprise");
    jouer(d, 2);
    capturer(d, "suite");
    std::printf("%s tué puis relancé : la partie reprise en réseau, les deux plateaux identiques, "
                "deux coups de plus\n",
                hoteTue ? "l'hôte" : "l'ami");
}

// The offer that the program p, started again, makes first, answered "Oui" (the default, Return):
// its board then opens on the match kept.
void accepterLOffre(const Duo& d, Programme& p) {
    attendreQue([&] { return boites(p) == 1; }, "« Reprendre la partie interrompue ? »", 30s, &p);
    std::this_thread::sleep_for(300ms);
    capturer(d, "offre");
    if (plateauOuvert(p)) echec("le plateau s'ouvre avant la réponse à l'offre");
    auClavier(fenetresDe(p.pid(), Sorte::Boite).front(), p, {XK_Return});
    attendreQue([&] { return boites(p) == 0 && plateauOuvert(p); },
                "le plateau de la partie reprise", 10s, &p);
}

// Both killed (kill -9), then started again from their menus, the friend first: each offers the
// match; the friend tries to rejoin until the host is back, and both play on.
void repriseDeux(Duo& d) {
    jouer(d, 4);
    for (const QString& dossier : {d.dossierHote, d.dossierAmi})
        attendreQue([&] { return coupsGardes(dossier) == d.coups; }, "la partie gardée", 10s,
                    nullptr);
    programme.tuer();
    ami.tuer();
    ami = Programme(lancer(d.chemin, {}, d.dossierAmi.toStdString()));
    accepterLOffre(d, ami);
    std::this_thread::sleep_for(2s);
    d.a = plateauDe(ami.pid(), "le plateau de l'ami seul");
    if (ligneEnJeu(d.a)) echec("le plateau de l'ami seul ne dit pas qu'il essaie de nouveau");
    programme = Programme(lancer(d.chemin, {}, d.dossierHote.toStdString()));
    accepterLOffre(d, programme);
    placer(d, "après la reprise des deux");
    capturer(d, "reprise");
    if (boites(programme) != 0 || boites(ami) != 0) echec("une boîte après la reprise");
    jouer(d, 2);
    std::printf("les deux tués puis relancés : la partie reprise en réseau, deux coups de plus\n");
}

// The friend closes its board, then its program; started again, it offers the match and rejoins
// the host, which waited for it: the host's notice of its departure goes.
void repriseFermeture(Duo& d) {
    jouer(d, 4);
    demanderFermeture(d.a.f);
    uneBoite(programme, "l'hôte", &ami, "après le départ de l'ami");
    if (ligneEnJeu(d.h)) echec("le plateau de l'hôte ne dit pas qu'il attend son ami");
    const std::vector<Fenetre> reglages = fenetresDe(ami.pid(), Sorte::Reglages);
    if (reglages.size() != 1) echec("la fenêtre des réglages de l'ami");
    demanderFermeture(reglages.front());
    attendreQue([] { return ami.fini(); }, "la fin de l'ami", 10s, nullptr);
    if (!WIFEXITED(*ami.statut()) || WEXITSTATUS(*ami.statut()) != 0)
        echec("l'ami fermé n'a pas fini avec le statut 0");
    ami = Programme(lancer(d.chemin, {}, d.dossierAmi.toStdString()));
    accepterLOffre(d, ami);
    placer(d, "après le retour de l'ami");
    attendreQue([] { return boites(programme) == 0; }, "le retrait de l'avis de l'hôte", 10s,
                &programme);
    capturer(d, "reprise");
    jouer(d, 2);
    std::printf("l'ami parti puis revenu : l'avis de l'hôte retiré, la partie reprise, deux coups "
                "de plus\n");
}

// A match of three rounds won, each side playing the first column the rules take from a start
// that turns with each move: it ends by the rules after some fifty moves and four rounds.
struct MatchEntier {
    Partie p;
    int coups = 0;
    MatchEntier() {
        Partie r;
        r.nbJoueurs = 2;
        r.manchesPourGagner = 3;
        p = ouvrirPartie(r, false).partie;
    }
    // The next column of the side to move; p becomes the match after it.
    int jouer() {
        for (int i = 0; i < 6; ++i) {
            const int colonne = (coups * 7 + i) % 6 + 1;
            const Tour t = jouerTour(p, trouDe(p.joueur, colonne), false, false);
            if (t.refus != Refus::Aucun) continue;
            p = t.partie;
            ++coups;
            return colonne;
        }
        echec("aucun coup possible dans la partie entière");
    }
};

// Every box closed on either side, as its person closes it (Return), until both boards wait for
// the side to move, sud, with no box and the same picture for a moment.
void apaiser(Duo& d, bool sud, const std::string& quoi) {
    const auto fin = std::chrono::steady_clock::now() + 20s;
    auto calmeDepuis = std::chrono::steady_clock::time_point{};
    while (true) {
        if (std::chrono::steady_clock::now() > fin) echecAvecEcran("délai dépassé : " + quoi);
        bool ferme = false;
        for (Programme* p : {&programme, &ami})
            for (const Fenetre& b : fenetresDe(p->pid(), Sorte::Boite)) {
                const auto fermee = [&] {
                    return fenetresDe(p->pid(), Sorte::Boite).empty() ||
                           fenetresDe(p->pid(), Sorte::Boite).front().id != b.id;
                };
                // A key sent as the focus moves may reach the window the program still takes
                // for the active one: a person whose Return did nothing presses it again.
                for (int essai = 1; !fermee(); ++essai) {
                    if (essai > 4)
                        echecAvecEcran("délai dépassé : la fermeture d'une boîte " + quoi);
                    if (essai > 1)
                        std::printf("Entrée de nouveau (%d) : %s\n", essai, quoi.c_str());
                    auClavier(b, *p, {XK_Return});
                    const std::string pourquoi = attendre(fermee, p, 3s);
                    if (!pourquoi.empty() && pourquoi != "délai dépassé")
                        echecAvecEcran(pourquoi + " : la fermeture d'une boîte " + quoi);
                }
                ferme = true;
            }
        const QRgb trait = sud ? jaune : rouge;
        const bool pret = !ferme && d.h.pixel(502, 52) == trait && d.a.pixel(502, 52) == trait &&
                          d.h.dessin() == d.a.dessin();
        if (!pret) {
            calmeDepuis = {};
        } else if (calmeDepuis == std::chrono::steady_clock::time_point{}) {
            calmeDepuis = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - calmeDepuis > 300ms) {
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
}

// A match played to its end by the rules; one side closes its result first, then the other. The
// other side's boxes stay as they were: nothing is said of the connection; the host no longer
// waits on its port, and the friend does not try to reach it; each counts the match.
void finParLesRegles(Duo& d, bool amiDAbord) {
    MatchEntier m;
    while (true) {
        const bool sud = m.p.joueur;
        apaiser(d, sud, "avant le coup " + std::to_string(m.coups + 1));
        Plateau& joueur = sud ? d.h : d.a;
        const int colonne = m.jouer();
        cliquer(joueur.f, joueur.x(140 * colonne + 140), joueur.y(sud ? 370 : 230));
        if (finie(m.p)) break;
    }
    std::printf("partie entière : %d coups, %d manches\n", m.coups, m.p.manche - 1);
    // Each side shows its result.
    attendreQue([] { return boites(programme) >= 1 && boites(ami) >= 1; },
                "le résultat des deux côtés", 20s, nullptr);
    std::this_thread::sleep_for(500ms);
    capturer(d, "resultat");
    Programme& premier = amiDAbord ? ami : programme;
    Programme& second = amiDAbord ? programme : ami;
    const char* nomSecond = amiDAbord ? "l'hôte" : "l'ami";
    const int boitesSecond = boites(second);
    // The first closes its boxes; its board closes after the last.
    attendreQue(
        [&] {
            for (const Fenetre& b : fenetresDe(premier.pid(), Sorte::Boite))
                auClavier(b, premier, {XK_Return});
            return !plateauOuvert(premier);
        },
        "la fermeture du premier plateau", 20s, nullptr);
    // The other still shows its result, and only it.
    const auto fin = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < fin) {
        if (boites(second) != boitesSecond)
            echec(std::string(nomSecond) + " montre " + std::to_string(boites(second)) +
                  " boîte(s) au lieu de " + std::to_string(boitesSecond) +
                  " après la fermeture de l'autre plateau");
        if (!plateauOuvert(second))
            echec("le plateau de " + std::string(nomSecond) + " s'est fermé");
        std::this_thread::sleep_for(100ms);
    }
    capturer(d, "un-ferme");
    attendreQue(
        [&] {
            for (const Fenetre& b : fenetresDe(second.pid(), Sorte::Boite))
                auClavier(b, second, {XK_Return});
            return !plateauOuvert(second);
        },
        "la fermeture du second plateau", 20s, nullptr);
    Guet guet(d.port);
    if (!guet.ecoute()) echec("l'hôte écoute encore sur son port après la fin de la partie");
    calme("après la fin de la partie", 10s, &guet);
    if (boites(programme) != 0 || boites(ami) != 0) echec("une boîte après la fin de la partie");
    const auto h = partiesEnReseau(d.dossierHote), a = partiesEnReseau(d.dossierAmi);
    if (h.first + h.second != 1 || h != std::pair{a.second, a.first})
        echec("la partie n'est pas comptée une fois de chaque côté");
    for (const QString& dossier : {d.dossierHote, d.dossierAmi})
        if (coupsGardes(dossier) >= 0) echec("une partie finie reste à reprendre");
    std::printf("fin par les règles, %s fermé d'abord : rien de la connexion, comptée des deux "
                "côtés\n",
                amiDAbord ? "l'ami" : "l'hôte");
}

// The host asks to take back its move; while the friend's question is up, the host is killed
// (kill -9): the question closes itself, and nothing else is said. The host back, the match
// rejoined, nothing is asked any more, and play goes on.
void questionCaduque(Duo& d) {
    jouer(d, 3);
    for (const QString& dossier : {d.dossierHote, d.dossierAmi})
        attendreQue([&] { return coupsGardes(dossier) == d.coups; }, "la partie gardée", 10s,
                    nullptr);
    cliquer(d.h.f, (213 + 60) * d.h.e, (680 + 24) * d.h.e);
    attendreQue([] { return boites(ami) == 1; }, "la question de l'ami", 10s, &ami);
    std::this_thread::sleep_for(300ms);
    capturer(d, "question");
    programme.tuer();
    attendreQue([] { return boites(ami) == 0; }, "la question qui se ferme d'elle-même", 10s, &ami);
    calme("après la fin de la question", 3s);
    capturer(d, "coupure");
    programme =
        Programme(lancer(d.chemin, {"--heberger", d.portTexte()}, d.dossierHote.toStdString()));
    accepterLOffre(d, programme);
    placer(d, "après le retour de l'hôte");
    calme("après le retour de l'hôte", 2s);
    if (boites(programme) != 0 || boites(ami) != 0) echec("une boîte après le retour de l'hôte");
    capturer(d, "reprise");
    jouer(d, 2);
    std::printf("question d'annulation caduque : fermée d'elle-même, rien d'autre, la partie "
                "reprise\n");
}

// The host killed (kill -9) and gone for good: the friend tries again, less and less often, with
// no box, only its board's line saying so; after two minutes, one notice that offers to try
// again, and no more tries. The host started again and resumed, "Réessayer" rejoins it.
void injoignable(Duo& d) {
    jouer(d, 3);
    programme.tuer();
    // Each try connects here, and is cut at once, as a host that fails would cut it.
    std::optional<Guet> g(std::in_place, d.port);
    Guet& guet = *g;
    if (!guet.ecoute()) echec("le port de l'hôte tué est encore pris");
    const auto debut = std::chrono::steady_clock::now();
    std::vector<double> essais; // seconds after the kill
    bool capture = false;
    while (boites(ami) == 0) {
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        if (t > 150) {
            for (const Fenetre& f : fenetresNolvara())
                std::fprintf(stderr, "fenêtre %d×%d de %d\n", f.largeur, f.hauteur, pidDe(f));
            echec("aucun avis de l'ami en deux minutes et demie, après " +
                  std::to_string(essais.size()) + " essais");
        }
        if (ami.fini()) echec("l'ami s'est arrêté");
        if (!plateauOuvert(ami)) echec("le plateau de l'ami s'est fermé");
        if (guet.appele()) {
            // Less and less often: never two tries within two seconds.
            if (!essais.empty() && t - essais.back() < 2)
                echec("l'ami essaie de nouveau après " + std::to_string(t - essais.back()) + " s");
            essais.push_back(t);
        }
        if (!capture && t > 5) {
            capture = true;
            capturer(d, "essais");
            if (ligneEnJeu(d.a)) echec("le plateau de l'ami ne dit pas qu'il essaie de nouveau");
        }
        std::this_thread::sleep_for(100ms);
    }
    const double avis =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::string liste;
    for (double t : essais) liste += " " + std::to_string(static_cast<int>(t));
    std::printf("hôte injoignable : %zu essais (s :%s), l'avis après %.0f s\n", essais.size(),
                liste.c_str(), avis);
    if (essais.size() < 3) echec("l'ami n'a pas essayé de joindre l'hôte plusieurs fois");
    if (avis < 100) echec("l'avis de l'ami vient avant les deux minutes d'essais");
    uneBoite(ami, "l'ami", nullptr, "quand l'hôte ne répond plus");
    std::this_thread::sleep_for(300ms);
    capturer(d, "avis");
    calme("après l'avis de l'ami", 10s, &guet);

    // The host back, its match resumed; "Réessayer", beside the default "OK", rejoins it.
    g.reset(); // the port free for the host
    programme =
        Programme(lancer(d.chemin, {"--heberger", d.portTexte()}, d.dossierHote.toStdString()));
    attendreQue([] { return boites(programme) == 1; }, "l'offre de l'hôte", 30s, &programme);
    auClavier(fenetresDe(programme.pid(), Sorte::Boite).front(), programme, {XK_Return});
    attendreQue([] { return boites(programme) == 0; }, "la fermeture de l'offre", 10s, &programme);
    // The host's board, once shown, takes the focus: the friend's box is pressed after.
    (void)plateauDe(programme.pid(), "le plateau de l'hôte revenu");
    std::this_thread::sleep_for(500ms);
    auClavier(fenetresDe(ami.pid(), Sorte::Boite).front(), ami, {XK_Right, XK_space});
    attendreQue([] { return boites(ami) == 0; }, "la fermeture de l'avis de l'ami", 10s, &ami);
    placer(d, "après « Réessayer »");
    capturer(d, "reprise");
    jouer(d, 2);
    std::printf("« Réessayer » : la partie reprise avec l'hôte revenu, deux coups de plus\n");
}

// The friend closes its board: the host is told, with a box over its board; both kept the match.
void depart(Duo& d) {
    jouer(d, 4);
    demanderFermeture(d.a.f);
    uneBoite(programme, "l'hôte", &ami, "après le départ de l'ami");
    for (const QString& dossier : {d.dossierHote, d.dossierAmi}) {
        QFile f(dossier + QStringLiteral("/donnees/nolvara/partie.json"));
        attendreQue([&] { return f.exists(); }, "la partie gardée", 10s, nullptr);
    }
    capturer(d, "fin");
    std::printf("réseau : le départ de l'ami dit à l'hôte, la partie gardée des deux côtés\n");
}

} // namespace

void verifierReseau(const char* chemin, int port, const std::string& scenario,
                    const std::string& captures) {
    Duo d;
    d.chemin = chemin;
    d.port = port;
    d.scenario = scenario;
    d.captures = captures;
    const QString racine = dossierXdg("XDG_DATA_HOME");
    d.dossierHote = racine + QStringLiteral("/hote");
    d.dossierAmi = racine + QStringLiteral("/ami");
    if (scenario.rfind("fin-regles", 0) == 0) d.reglagesHote = "manchesPourGagner=3\n";
    const struct {
        const char* nom;
        void (*verifier)(Duo&);
    } scenarios[] = {
        {"", depart},
        {"abandon", abandon},
        {"sigterm-hote", sigtermHote},
        {"sigterm-ami", sigtermAmi},
        {"fermeture", fermeture},
        {"reprise-ami", [](Duo& x) { reprise(x, false, false); }},
        {"reprise-hote", [](Duo& x) { reprise(x, true, false); }},
        {"etrangers", [](Duo& x) { reprise(x, false, true); }},
        {"injoignable", injoignable},
        {"reprise-deux", repriseDeux},
        {"reprise-fermeture", repriseFermeture},
        {"question-caduque", questionCaduque},
        {"fin-regles-ami", [](Duo& x) { finParLesRegles(x, true); }},
        {"fin-regles-hote", [](Duo& x) { finParLesRegles(x, false); }},
    };
    for (const auto& s : scenarios)
        if (scenario == s.nom) {
            commencer(d);
            s.verifier(d);
            finir();
            return;
        }
    echec("scénario inconnu : " + scenario);
}

} // namespace nolvara::pilote
