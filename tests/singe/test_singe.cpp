// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Careless players on the real board window. Each match is opened by the settings window's OK,
// as a player opens it, and played by random input: presses anywhere on PaintBox1 and on the
// rest of the window, with any button, double clicks, keys (the columns' digits, the arrows,
// Return, Space, F1, H, the undo and redo keys, and keys that do nothing); "Annuler",
// "Rétablir" and "Conseil"; presses and keys while a move is shown and while a message box is
// up; now and then a close in the middle of a move. After every event the board must still make
// sense and be on the screen as it is, and every match must end by elimination, domination or
// the close.
//
// Seeded: the run prints its seed and each match's number as it starts (so that a crash can be
// replayed too), a failure prints both. Environment:
//   NOLVARA_SINGE_GRAINE     the seed of the run (default: a fixed one)
//   NOLVARA_SINGE_PREMIERE   the number of the first match (default 0)
//   NOLVARA_SINGE_PARTIES    how many matches (default 30)
//   NOLVARA_SINGE_PARTIE     play only this match, to replay a failure
//   NOLVARA_SINGE_EVENEMENTS the length bound of a match, in events at rest (default 300)
// Match n plays the same whatever the others, and the same at any screen density
// (QT_SCALE_FACTOR): the window's coordinates are logical pixels.
//
// The length of a match. A match has as many rounds as it takes for a side to earn no pit or
// ten, and nothing bounds that: when the computer plays Nord against a careless Sud, the eight
// seeds Sud receives at the end of most rounds keep it from being eliminated and Nord from
// dominating, and matches of a hundred rounds and more come up. Every seed of every move is
// painted, which is what the time goes into, so a match is bounded: once it has taken the
// bound's number of events at rest, the player closes the window during the next move, and the
// match counts as ended by the bound. That is not a failure. A hang is: kSansCoupMax events at
// rest in a row that play no move, when about half the presses at rest are on a pit the side to
// move may play, can only be the window refusing or ignoring legal presses (the bound's close
// then never comes either).
#include "tests/ui/banc.h"

#include "cpu/choix.h"
#include "game/coup.h"
#include "game/manche.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

using namespace nolvara;
using namespace nolvara::test;

namespace {

constexpr std::uint32_t kGraineDefaut = 0x51E6E5u;
constexpr int kEvenementsMax = 300;     // events at rest in one match, by default
constexpr int kSansCoupMax = 2000;      // events at rest in a row without a move: a hang
constexpr int kUnSur_Fermeture = 500;   // an event at rest arms a close, 1 in this many
constexpr int kUnSur_PressePause = 8;   // a seed shown brings a press, 1 in this many
constexpr int kUnSur_PresseMessage = 2; // so does a message box

std::optional<long> entierEnv(const char* nom) {
    const char* v = std::getenv(nom);
    if (!v || !*v) return std::nullopt;
    char* fin = nullptr;
    const long n = std::strtol(v, &fin, 0);
    if (*fin) return std::nullopt;
    return n;
}

// The seed of one match, from the seed of the run and the match's number.
std::uint32_t graineDePartie(std::uint32_t graine, int numero) {
    std::uint64_t z = (std::uint64_t{graine} << 32) + static_cast<std::uint32_t>(numero);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

struct Reglage {
    int nbJoueurs;
    int profondeur; // one player only
    int difficulte; // one player only
    bool commencer;
};

// The settings of match i: every other match is for two players; the one-player matches go
// through every depth and difficulty with "Commencer" checked, then again unchecked.
Reglage reglage(long i) {
    if (i % 2 == 0) return {2, 0, 0, i % 4 == 0};
    constexpr int difficultes[] = {0, 30, 100};
    const int k = static_cast<int>(i / 2 % 18);
    return {1, 1 + k % 3, difficultes[k / 3 % 3], k < 9};
}

std::string decrire(const Reglage& r) {
    std::string s = r.nbJoueurs == 2 ? "2 joueurs"
                                     : "1 joueur, profondeur " + std::to_string(r.profondeur) +
                                           ", difficulté " + std::to_string(r.difficulte);
    return s + (r.commencer ? ", Commencer coché" : ", Commencer décoché");
}

const std::string kFinsDePartie[] = {
    "Nord a gagné par élimination ! ", "Sud a gagné par élimination ! ",
    "Sud a gagné par domination ! ", "Nord a gagné par domination ! "};

bool estFinDePartie(const std::string& m) {
    return std::find(std::begin(kFinsDePartie), std::end(kFinsDePartie), m) !=
           std::end(kFinsDePartie);
}
bool estRefus(const std::string& m) {
    return m == kMsgPasUnTrou || m == kMsgTrouVide || m == kMsgPasAVous;
}
// The report of a round that has just ended on the position jeu, whoever it names.
bool estFinDeManche(const std::string& m, const T_TableauJeu& jeu) {
    const std::string sud = std::to_string(jeu.score_sud);
    const std::string nord = std::to_string(jeu.score_nord);
    return m == "Joueur 1 a gagné la manche : " + sud + " contre : " + nord ||
           m == "Joueur 2 a gagné la manche : " + nord + " contre : " + sud ||
           (jeu.score_sud == jeu.score_nord &&
            m == "Egalité dans la manche :  " + sud + " pour Joueur 1 et Joueur 2 ");
}

// The pit whose press zone holds the point of PaintBox1 (at most 40 pixels from its centre).
bool trouTouche(QPoint p, int& ligne, int& colonne) {
    for (int i = 1; i <= kLignes; ++i)
        for (int j = 1; j <= kColonnes; ++j) {
            const QPoint d = p - centreTrou(i, j);
            if (d.x() * d.x() + d.y() * d.y() <= 1600) {
                ligne = i;
                colonne = j;
                return true;
            }
        }
    return false;
}

enum Fin { kElimination, kDomination, kFermeture, kBorne, kNbFins };
const char* const kNomsFins[kNbFins] = {"elimination", "domination", "close", "bound"};

struct Compteurs {
    long parties = 0, manches = 0, evenements = 0;
    long coups = 0, coupsHumains = 0, coupsOrdinateur = 0;
    long pressesAuRepos = 0, pressesHorsPaintBox = 0, doublesClics = 0;
    long pressesPendantCoup = 0, pressesPendantMessage = 0;
    long touches = 0, aides = 0;
    long annulations = 0, retablissements = 0, conseils = 0;
    long fermetures = 0;
    long refus[3] = {};         // no pit, empty pit, not the player's
    long fins[2][kNbFins] = {}; // [two players][ending]
    long evenementsMax = 0;
};

// One thing the player does.
struct Geste {
    enum Sorte { Clic, DoubleClic, Touche, Bouton } sorte = Clic;
    bool surPaintBox = true; // point in PaintBox1's pixels, else in the window's
    bool parFenetre = true;  // a click through the window system, else straight to PaintBox1
    QPoint point;
    Qt::MouseButton bouton = Qt::LeftButton;
    Qt::Key touche = Qt::Key_Escape;
    Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
    QPushButton* cible = nullptr; // for Bouton
};

// What a dropped press must leave as it was.
struct Etat {
    Globales globales;
    T_TableauJeu jeu;
    T_Fosses fosses;
    bool joueur;
    int manche, score_nord, score_sud;
    std::size_t messages;
    int pauses;
    bool visible;
    bool operator==(const Etat&) const = default;
};

class Singe : public QObject {
public:
    Singe(Banc& banc, Compteurs& n, long borne) : banc_(banc), n_(n), borne_(borne) {
        banc_.surPause = [this] { pendantPause(); };
        banc_.surMessage = [this](const std::string& m) { pendantMessage(m); };
        Form2->PaintBox1->installEventFilter(this);
    }

    // Plays one match under r; gives what went wrong, empty when nothing did.
    std::string partie(std::uint32_t graine, const Reglage& r) {
        rng_.seed(graine);
        semerGenerateur(graine ^ 0xA5A5A5A5u);
        reglage_ = r;
        banc_.messages.clear();
        banc_.ouverts.clear();
        echec_.clear();
        ouverte_ = false;
        fermetureArmee_ = false;
        fermeturesDemandees_ = 0;
        fermetureCetEvenement_ = false;
        borneAtteinte_ = false;
        evenements_ = dernierCoup_ = 0;
        nouveauCoup_ = true;
        finAnnoncee_ = false;
        mancheOuverte_ = false;

        Form1->RadioGroup1Items[r.nbJoueurs == 1 ? 0 : 1]->setChecked(true);
        Form1->CheckBox1->setChecked(r.commencer);
        if (r.nbJoueurs == 1) {
            Form1->SpinEdit1->setValue(r.profondeur);
            Form1->TrackBar1->setValue(r.difficulte);
        }
        const auto c = connect(Form2, &TForm2::ouvertureTerminee, this, [this] { jouer(); });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton); // the whole match, modally
        disconnect(c);
        n_.aides += static_cast<long>(banc_.ouverts.size());
        if (!echec_.empty()) return echec_;
        if (!ouverte_) return "the board window's opening never ended";
        return conclure();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The board is painted with feu clear only between moves: the next seed shown is a
        // new move. The first such paint in a press shows the position after the player's move.
        if (o == Form2->PaintBox1 && e->type() == QEvent::Paint && !feu) {
            nouveauCoup_ = true;
            if (!apresCoup_) apresCoup_ = std::make_pair(TableauJeu, joueur);
        }
        return false;
    }

private:
    void echouer(const std::string& quoi) {
        if (echec_.empty())
            echec_ =
                "event " + std::to_string(evenements_) + ", " + quoi + " (" + texteManche() + ")";
    }
    void exiger(bool ok, const char* quoi) {
        if (!ok) echouer(quoi);
    }

    int tirage(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool unSur(int n) { return tirage(n) == 0; }

    Etat etat() const {
        return {globales,   TableauJeu, TableauFosses,         joueur,       manche,
                score_nord, score_sud,  banc_.messages.size(), banc_.pauses, Form2->isVisible()};
    }

    // The match, run from the end of the board window's opening until the window closes.
    void jouer() {
        ouverte_ = true;
        // The window waits for a press once it is on the screen.
        exiger(QTest::qWaitForWindowExposed(Form2), "the board window never showed");
        verifierOuverture();
        verifierAuRepos();
        while (Form2->isVisible() && echec_.empty()) {
            if (evenements_ - dernierCoup_ >= kSansCoupMax) {
                echouer("no move played in " + std::to_string(kSansCoupMax) + " events: a hang");
                break;
            }
            if (evenements_ == borne_) {
                borneAtteinte_ = true;
                fermetureArmee_ = true;
            }
            unEvenement();
            ++evenements_;
            verifierAuRepos();
        }
        n_.evenements += evenements_;
        n_.evenementsMax = std::max<long>(n_.evenementsMax, evenements_);
        if (!Form2->isVisible()) return;
        if (Form2->enTraitement()) {
            echouer("the window is still handling an event at rest");
            Form2->hide(); // ends the modal loop all the same
        } else {
            Form2->close();
        }
    }

    void verifierOuverture() {
        if (manche != 1) return; // the computer's first moves have ended a round
        exiger(score_nord == 0 && score_sud == 0, "rounds won at the opening");
        exiger(TableauFosses == fossesInitiales(), "pit owners at the opening");
        const bool ordinateurOuvre = reglage_.nbJoueurs == 1 && !reglage_.commencer;
        if (!ordinateurOuvre) exiger(TableauJeu == positionInitiale(), "board at the opening");
        exiger(joueurQuiCommence == reglage_.commencer,
               "the side that opens the next round is not the check box's");
    }

    // Checks that hold whenever a board is on screen, a move being shown included.
    void verifierPlateau(const char* quand) {
        for (int l = 1; l <= kLignes; ++l)
            for (int c = 1; c <= kColonnes; ++c) {
                const std::uint8_t code = TableauFosses(l, c);
                if (TableauJeu.Tableau(l, c) < 0) echouer(std::string("a negative pit ") + quand);
                if (code != kPersonne && code != (l == 1 ? kNord : kSud))
                    echouer("owner code " + std::to_string(code) + " in row " + std::to_string(l) +
                            " " + quand);
            }
        if (TableauJeu.score_nord < 0 || TableauJeu.score_sud < 0)
            echouer(std::string("a negative store ") + quand);
    }

    // After every event, the window waiting for the next one.
    void verifierAuRepos() {
        if (!echec_.empty()) return;
        if (fermetureCetEvenement_)
            exiger(!Form2->isVisible(), "a close asked for during a move was not carried out");
        fermetureCetEvenement_ = false;
        if (!Form2->isVisible()) return;
        exiger(!finAnnoncee_, "the window stays open after the end of the match");
        verifierPlateau("at rest");
        exiger(!Form2->enTraitement(), "the window is still handling an event at rest");
        exiger(!feu, "feu is set while the window waits");
        exiger(banc_.peintures.aJour(), "the board on the screen is not the state at rest");
        exiger(Form2->boutonAnnuler->isEnabled() == Form2->peutAnnuler() &&
                   Form2->boutonRetablir->isEnabled() == Form2->peutRetablir() &&
                   Form2->boutonConseil->isEnabled() == Form2->peutConseiller(),
               "a button's state does not say what it can do");
        const int graines =
            nbGrainesPlateau(TableauJeu) + TableauJeu.score_nord + TableauJeu.score_sud;
        if (graines != kGrainesTotal)
            echouer("the board and both stores make " + std::to_string(graines) + " seeds");
        if (Form2->Label1->text() != QString::fromStdString(texteManche()))
            echouer("Label1 shows \"" + Form2->Label1->text().toStdString() + "\"");
        exiger(manche >= 1 && score_nord >= 0 && score_sud >= 0 &&
                   score_nord + score_sud <= manche - 1,
               "more rounds won than rounds played");
        exiger(reglage_.nbJoueurs == 2 || joueur != joueurCPU,
               "the window waits on the computer's turn");
        exiger(coupsPossibles(TableauJeu, TableauFosses, joueur).nb_coups > 0,
               "the side to move has no legal move while the round goes on");
    }

    // The window has closed: by the end of the match, by the player or by the bound.
    std::string conclure() {
        if (Form2->isVisible()) return "the window is still open after its modal loop";
        if (feu) return "feu is set after the match";
        if (Form2->Label1->text() != QString::fromStdString(texteManche()))
            return "Label1 shows \"" + Form2->Label1->text().toStdString() + "\" after the match";
        verifierPlateau("after the match");
        if (!echec_.empty()) return echec_;

        int finsAnnoncees = 0;
        for (const std::string& m : banc_.messages) finsAnnoncees += estFinDePartie(m);
        Fin fin;
        if (finsAnnoncees > 0) {
            const std::string& derniere = banc_.messages.back();
            if (finsAnnoncees != 1 || !estFinDePartie(derniere))
                return "the end of the match is announced " + std::to_string(finsAnnoncees) +
                       " times, the last message being \"" + derniere + "\"";
            // The final position is kept: its stores decide the ending.
            const int sud = TableauJeu.score_sud / kGrainesParTrou;
            const int nord = TableauJeu.score_nord / kGrainesParTrou;
            const std::string attendue = sud == 0     ? kFinsDePartie[0]
                                         : nord == 0  ? kFinsDePartie[1]
                                         : sud >= 10  ? kFinsDePartie[2]
                                         : nord >= 10 ? kFinsDePartie[3]
                                                      : "(no end)";
            if (derniere != attendue)
                return "\"" + derniere + "\" with the stores at Sud " +
                       std::to_string(TableauJeu.score_sud) + ", Nord " +
                       std::to_string(TableauJeu.score_nord);
            fin = derniere.find("élimination") != std::string::npos ? kElimination : kDomination;
        } else if (fermeturesDemandees_ > 0) {
            fin = borneAtteinte_ ? kBorne : kFermeture;
        } else {
            return "the window closed with neither an end of match nor a close request";
        }
        ++n_.fins[reglage_.nbJoueurs == 2][fin];
        ++n_.parties;
        n_.manches += manche - 1;
        for (const std::string& m : banc_.messages) {
            n_.refus[0] += m == kMsgPasUnTrou;
            n_.refus[1] += m == kMsgTrouVide;
            n_.refus[2] += m == kMsgPasAVous;
        }
        return {};
    }

    // A point of PaintBox1 inside the press zone of a pit.
    QPoint dansTrou(int ligne, int colonne) {
        for (;;) {
            const int dx = tirage(81) - 40, dy = tirage(81) - 40;
            if (dx * dx + dy * dy <= 1600) return centreTrou(ligne, colonne) + QPoint(dx, dy);
        }
    }
    // Inside the drawn circle of a pit but outside its press zone.
    QPoint surLeBord(int ligne, int colonne) {
        for (;;) {
            const int dx = tirage(101) - 50, dy = tirage(101) - 50;
            const int d2 = dx * dx + dy * dy;
            if (d2 > 1600 && d2 <= 2500) return centreTrou(ligne, colonne) + QPoint(dx, dy);
        }
    }
    // A pit of the given row that satisfies garder, at random; false when there is none.
    template <class F> bool unTrou(int ligne, F garder, QPoint& p) {
        int choix[kColonnes], n = 0;
        for (int c = 1; c <= kColonnes; ++c)
            if (garder(c)) choix[n++] = c;
        if (n == 0) return false;
        p = dansTrou(ligne, choix[tirage(n)]);
        return true;
    }

    Geste tirerGeste() {
        Geste g;
        const int b = tirage(10);
        g.bouton = b < 6 ? Qt::LeftButton : b < 8 ? Qt::RightButton : Qt::MiddleButton;
        g.parFenetre = tirage(4) != 0;
        const bool j = joueur;
        const int l = ligneDe(j);
        const auto& jeu = TableauJeu;
        const auto& f = TableauFosses;
        const int t = tirage(100);
        const auto legal = [&](int c) { return coupLegal(jeu, f, j, c); };
        const auto vide = [&](int c) { return jeu.Tableau(l, c) == 0; };
        const auto aPersonne = [&](int c) { return f(l, c) == kPersonne; };
        // Mostly the pits the side to move may play, so that matches go on and end.
        if (t < 44 && unTrou(l, legal, g.point)) return g;
        if (t < 50 && unTrou(l, vide, g.point)) return g;
        if (t < 56 && unTrou(l, aPersonne, g.point)) return g;
        if (t < 63) {
            g.point = dansTrou(3 - l, 1 + tirage(kColonnes));
        } else if (t < 66) {
            g.point = surLeBord(1 + tirage(kLignes), 1 + tirage(kColonnes));
        } else if (t < 77) {
            g.point = QPoint(tirage(Form2->PaintBox1->width()), tirage(Form2->PaintBox1->height()));
        } else if (t < 84) {
            // The window around PaintBox1: the status line, the buttons, the margins.
            g.surPaintBox = false;
            g.parFenetre = true;
            const QRect boite = Form2->PaintBox1->geometry();
            do {
                g.point = QPoint(tirage(Form2->width()), tirage(Form2->height()));
            } while (boite.contains(g.point));
        } else if (t < 87) {
            g.sorte = Geste::DoubleClic;
            const QRect visible = Form2->PaintBox1->geometry().intersected(Form2->rect());
            g.point = tirage(2) ? dansTrou(1 + tirage(kLignes), 1 + tirage(kColonnes))
                                : QPoint(tirage(visible.width()), tirage(visible.height()));
        } else {
            return geste(tirage(100) < 75);
        }
        return g;
    }

    // A key, or one of the buttons beside "Aide"; with jeu, most often a key that plays.
    Geste geste(bool jeu) {
        Geste g;
        if (!jeu && tirage(3) == 0) {
            g.sorte = Geste::Bouton;
            QPushButton* boutons[] = {Form2->boutonAnnuler, Form2->boutonRetablir,
                                      Form2->boutonConseil};
            g.cible = boutons[tirage(3)];
            return g;
        }
        g.sorte = Geste::Touche;
        if (jeu) {
            const Qt::Key touches[] = {Qt::Key_1,    Qt::Key_2,     Qt::Key_3,      Qt::Key_4,
                                       Qt::Key_5,    Qt::Key_6,     Qt::Key_7,      Qt::Key_0,
                                       Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Space};
            g.touche = touches[tirage(std::size(touches))];
            return g;
        }
        const Qt::Key touches[] = {Qt::Key_Escape, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_A,
                                   Qt::Key_F1,     Qt::Key_H,     Qt::Key_Z,   Qt::Key_Y};
        g.touche = touches[tirage(std::size(touches))];
        if (g.touche == Qt::Key_Z || g.touche == Qt::Key_Y)
            g.modificateurs =
                tirage(2) ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier;
        return g;
    }

    void livrer(const Geste& g) {
        QWindow* w = Form2->windowHandle();
        if (g.sorte == Geste::Touche) {
            ++n_.touches;
            n_.annulations += g.touche == Qt::Key_Z && g.modificateurs == Qt::ControlModifier;
            n_.retablissements +=
                g.modificateurs != Qt::NoModifier &&
                !(g.touche == Qt::Key_Z && g.modificateurs == Qt::ControlModifier);
            n_.conseils += g.touche == Qt::Key_H;
            QTest::keyClick(w, g.touche, g.modificateurs);
            return;
        }
        if (g.sorte == Geste::Bouton) {
            n_.annulations += g.cible == Form2->boutonAnnuler;
            n_.retablissements += g.cible == Form2->boutonRetablir;
            n_.conseils += g.cible == Form2->boutonConseil;
            QTest::mouseClick(g.cible, Qt::LeftButton);
            return;
        }
        const QPoint dansFenetre = g.surPaintBox ? g.point + Form2->PaintBox1->pos() : g.point;
        if (g.sorte == Geste::DoubleClic) {
            ++n_.doublesClics;
            doubleClic(w, g.bouton, dansFenetre);
        } else if (g.parFenetre && Form2->rect().contains(dansFenetre)) {
            QTest::mouseClick(w, g.bouton, Qt::NoModifier, dansFenetre);
        } else {
            // PaintBox1 reaches past the window's right edge: a press there can only come
            // straight to it.
            QTest::mouseClick(Form2->PaintBox1, g.bouton, Qt::NoModifier, g.point);
        }
        QCoreApplication::processEvents();
    }

    // A double click as the window system gives it: two clicks close together in time, the
    // second of which Qt turns into a press and a double click. A window that the first click
    // closed is off the screen and gets no second one.
    void doubleClic(QWindow* w, Qt::MouseButton b, QPoint p) {
        const QPointF global = w->mapToGlobal(QPointF(p));
        const Qt::MouseButtons tenus = QTestPrivate::qtestMouseButtons;
        const int t = QTest::lastMouseTimestamp += 1;
        for (int i = 0; i < 2 && Form2->isVisible(); ++i) {
            qt_handleMouseEvent(w, p, global, tenus | b, b, QEvent::MouseButtonPress,
                                Qt::NoModifier, t);
            qt_handleMouseEvent(w, p, global, tenus, b, QEvent::MouseButtonRelease, Qt::NoModifier,
                                t);
            QCoreApplication::processEvents();
        }
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }

    // One event at rest, and what the window must make of a single press on PaintBox1.
    void unEvenement() {
        if (!fermetureArmee_ && unSur(kUnSur_Fermeture)) fermetureArmee_ = true;
        // Right after a round's end, often a step back, a step forward or advice.
        const Geste g = mancheOuverte_ && unSur(3) ? geste(false) : tirerGeste();
        const Etat avant = etat();
        apresCoup_.reset();
        nouveauCoup_ = true;
        if (g.sorte != Geste::Touche) {
            ++n_.pressesAuRepos;
            n_.pressesHorsPaintBox += !g.surPaintBox;
        }
        livrer(g);
        if (!echec_.empty()) return;
        // A gesture that plays no move but changed the match (by "Annuler" or "Rétablir", their
        // keys, or a click that landed on their buttons) took moves back or played them again.
        const bool joue = g.sorte == Geste::Clic ? g.surPaintBox
                          : g.sorte == Geste::Touche
                              ? g.modificateurs == Qt::NoModifier &&
                                    ((g.touche >= Qt::Key_0 && g.touche <= Qt::Key_9) ||
                                     g.touche == Qt::Key_Return || g.touche == Qt::Key_Enter)
                              : g.sorte == Geste::DoubleClic;
        if (!joue && avant.globales != globales) {
            // Undo and redo change the match at rest; the next move opens no round.
            mancheOuverte_ = false;
            return;
        }
        const bool chiffre =
            g.sorte == Geste::Touche && g.touche >= Qt::Key_1 && g.touche <= Qt::Key_6;
        if (!(g.sorte == Geste::Clic && g.surPaintBox) && !chiffre) return;
        if (chiffre && reglage_.nbJoueurs == 1 && avant.joueur == joueurCPU) return;

        const std::vector<std::string> nouveaux(banc_.messages.begin() + avant.messages,
                                                banc_.messages.end());
        int l = 0, c = 0;
        const char* refus = nullptr;
        if (chiffre) {
            l = ligneDe(avant.joueur);
            c = g.touche - Qt::Key_0;
        }
        if (!chiffre && !trouTouche(g.point, l, c))
            refus = kMsgPasUnTrou;
        else if (avant.jeu.Tableau(l, c) == 0)
            refus = kMsgTrouVide;
        else if (avant.fosses(l, c) != codeDe(avant.joueur))
            refus = kMsgPasAVous;
        if (refus) {
            Etat attendu = avant;
            attendu.messages += 1;
            if (nouveaux != std::vector<std::string>{refus} || etat() != attendu)
                echouer(std::string("a press to be refused with \"") + refus +
                        "\" was not, or changed something");
            return;
        }
        for (const std::string& m : nouveaux)
            if (estRefus(m)) echouer("a legal press refused with \"" + m + "\"");
        exiger(banc_.pauses > avant.pauses, "a legal press showed no move");
        bool suivant = avant.joueur, bon = false;
        std::int32_t gagne = kEnCours;
        const T_TableauJeu attendu =
            jouerMuet(avant.fosses, avant.joueur, avant.jeu, c, l, suivant, bon, gagne, true);
        if (gagne == kEnCours) {
            if (!apresCoup_ || apresCoup_->first != attendu || apresCoup_->second != suivant)
                echouer("the player's move on row " + std::to_string(l) + ", column " +
                        std::to_string(c) + " did not give the position of the rules");
        } else {
            exiger(manche > avant.manche, "a move that ended the round was not counted");
        }
    }

    // A press while the window handles an earlier one must change nothing.
    void presserPendant(long& compteur) {
        if (injection_ || !echec_.empty()) return;
        injection_ = true;
        const Etat avant = etat();
        Geste g = unSur(3) ? geste(tirage(2)) : tirerGeste();
        ++compteur;
        livrer(g);
        exiger(etat() == avant, "a press or key while an earlier one is handled was not dropped");
        injection_ = false;
    }

    void demanderFermeture() {
        ++fermeturesDemandees_;
        ++n_.fermetures;
        fermetureCetEvenement_ = true;
        // As the window system's close button does, or as the program itself does.
        if (tirage(2))
            Form2->windowHandle()->close();
        else
            Form2->close();
        exiger(Form2->isVisible(), "a close asked for during a move was carried out at once");
    }

    void pendantPause() {
        exiger(!fermetureCetEvenement_, "a seed shown after a close request");
        if (nouveauCoup_) {
            nouveauCoup_ = false;
            // The first move of a round after the first is made by the side recorded at the
            // end of the last one.
            if (mancheOuverte_ && !injection_)
                exiger(joueur == joueurQuiCommence,
                       "a round is opened by the side that did not earn it");
            mancheOuverte_ = false;
            ++n_.coups;
            ++(reglage_.nbJoueurs == 1 && joueur == joueurCPU ? n_.coupsOrdinateur
                                                              : n_.coupsHumains);
            dernierCoup_ = evenements_;
        }
        if (injection_) return; // a dropped press plays nothing: presserPendant says so
        verifierPlateau("during a move");
        exiger(feu, "feu is clear during a move");
        exiger(Form2->enTraitement(), "a move is shown outside of any handling");
        exiger(nbGrainesPlateau(TableauJeu) + TableauJeu.score_nord + TableauJeu.score_sud <=
                   kGrainesTotal,
               "more than 48 seeds during a move");
        if (fermetureArmee_ && (borneAtteinte_ || unSur(3))) {
            fermetureArmee_ = false;
            demanderFermeture();
            if (unSur(4)) demanderFermeture(); // a second request is harmless
        }
        if (unSur(kUnSur_PressePause)) presserPendant(n_.pressesPendantCoup);
    }

    void pendantMessage(const std::string& m) {
        exiger(!fermetureCetEvenement_, "a message box shown after a close request");
        if (estFinDePartie(m)) finAnnoncee_ = true;
        if (injection_) return;
        if (estFinDeManche(m, TableauJeu))
            mancheOuverte_ = true;
        else if (!estRefus(m) && !estFinDePartie(m) && m != kMsgInfini)
            echouer("an unknown message \"" + m + "\"");
        verifierPlateau("while a message box is shown");
        exiger(Form2->enTraitement(), "a message box outside of any handling");
        if (unSur(kUnSur_PresseMessage)) presserPendant(n_.pressesPendantMessage);
    }

    Banc& banc_;
    Compteurs& n_;
    const long borne_;
    std::mt19937 rng_;
    Reglage reglage_{};
    std::string echec_;
    bool ouverte_ = false;
    bool fermetureArmee_ = false;
    bool fermetureCetEvenement_ = false;
    bool borneAtteinte_ = false;
    bool injection_ = false;
    bool nouveauCoup_ = true;
    bool finAnnoncee_ = false;
    bool mancheOuverte_ = false; // a round has ended, the next one has no move yet
    int fermeturesDemandees_ = 0;
    long evenements_ = 0, dernierCoup_ = 0;
    std::optional<std::pair<T_TableauJeu, bool>> apresCoup_;
};

} // namespace

class TestSinge : public QObject {
    Q_OBJECT

private slots:
    void parties() {
        const std::uint32_t graine =
            static_cast<std::uint32_t>(entierEnv("NOLVARA_SINGE_GRAINE").value_or(kGraineDefaut));
        const long nb = std::max(1L, entierEnv("NOLVARA_SINGE_PARTIES").value_or(30));
        const std::optional<long> seule = entierEnv("NOLVARA_SINGE_PARTIE");
        const long borne =
            std::max(1L, entierEnv("NOLVARA_SINGE_EVENEMENTS").value_or(kEvenementsMax));
        const long premiere = seule.value_or(entierEnv("NOLVARA_SINGE_PREMIERE").value_or(0));
        const long fin = premiere + (seule ? 1 : nb);
        const QString echelle = qEnvironmentVariable("QT_SCALE_FACTOR");
        const QString rejouer =
            (echelle.isEmpty() ? QString() : QStringLiteral("QT_SCALE_FACTOR=%1 ").arg(echelle)) +
            QStringLiteral("NOLVARA_SINGE_GRAINE=%1 NOLVARA_SINGE_PARTIE=").arg(graine);
        qInfo("seed %u (NOLVARA_SINGE_GRAINE), matches %ld to %ld, each of at most %ld events at "
              "rest, scale factor %s",
              graine, premiere, fin - 1, borne, echelle.isEmpty() ? "1" : qPrintable(echelle));

        Banc banc;
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Compteurs n;
        Singe singe(banc, n, borne);
        QElapsedTimer chrono;
        chrono.start();
        for (long i = premiere; i < fin; ++i) {
            const Reglage r = reglage(i);
            qInfo("match %ld: %s", i, decrire(r).c_str());
            const std::string echec = singe.partie(graineDePartie(graine, static_cast<int>(i)), r);
            if (!echec.empty())
                QFAIL(qPrintable(QStringLiteral("seed %1, match %2 (%3): %4\n  replay: %5%2")
                                     .arg(graine)
                                     .arg(i)
                                     .arg(QString::fromStdString(decrire(r)),
                                          QString::fromStdString(echec), rejouer)));
        }
        const qint64 ms = chrono.elapsed();

        qInfo("%ld matches (%ld rounds) in %lld ms; %ld events at rest, at most %ld in a match",
              n.parties, n.manches, static_cast<long long>(ms), n.evenements, n.evenementsMax);
        qInfo("moves played: %ld (%ld by players, %ld by the computer), %d seeds shown", n.coups,
              n.coupsHumains, n.coupsOrdinateur, banc.pauses);
        qInfo("presses at rest: %ld (%ld outside PaintBox1, %ld double clicks); during a move: "
              "%ld; during a message box: %ld; keys: %ld; \"Aide\" opened: %ld",
              n.pressesAuRepos, n.pressesHorsPaintBox, n.doublesClics, n.pressesPendantCoup,
              n.pressesPendantMessage, n.touches, n.aides);
        qInfo("refusals: %ld no pit, %ld empty pit, %ld not the player's; close requests: %ld",
              n.refus[0], n.refus[1], n.refus[2], n.fermetures);
        qInfo("undo: %ld, redo: %ld, advice: %ld (asked, by key or button)", n.annulations,
              n.retablissements, n.conseils);
        for (int deux = 1; deux >= 0; --deux)
            qInfo("endings, %s: %ld %s, %ld %s, %ld %s, %ld %s",
                  deux ? "two players" : "one player", n.fins[deux][0], kNomsFins[0],
                  n.fins[deux][1], kNomsFins[1], n.fins[deux][2], kNomsFins[2], n.fins[deux][3],
                  kNomsFins[3]);
    }
};

QTEST_MAIN(TestSinge)
#include "test_singe.moc"
