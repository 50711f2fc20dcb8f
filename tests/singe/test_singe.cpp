// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Careless players on the real board window. Each match is opened by the settings window's OK,
// as a player opens it, and played by random input: presses anywhere on PaintBox1 and on the
// rest of the window, with any button, double clicks, keys (the columns' digits, the arrows,
// Return, Space, F1, H, the undo and redo keys, and keys that do nothing), "Annuler", "Rétablir"
// and "Conseil"; presses and keys while a move is shown and while a message box is up; now and
// then a close in the middle of a move. After every event at rest the board must make sense and
// be on the screen as it is, and every match must end by elimination, domination or the close.
//
// Seeded: the run prints its seed and each match's number as it starts, a failure prints both.
// Environment:
//   NOLVARA_SINGE_GRAINE     the seed of the run (default: a fixed one)
//   NOLVARA_SINGE_PREMIERE   the number of the first match (default 0)
//   NOLVARA_SINGE_PARTIES    how many matches (default 30)
//   NOLVARA_SINGE_PARTIE     play only this match, to replay a failure
//   NOLVARA_SINGE_EVENEMENTS the length bound of a match, in events at rest (default 300)
// Match n plays the same whatever the others, and the same at any screen density
// (QT_SCALE_FACTOR): the window's coordinates are logical pixels.
//
// The length of a match. Nothing bounds the rounds of a match: against a careless Sud, the eight
// seeds Sud receives at the end of most rounds keep it from being eliminated and Nord from
// dominating. Every seed of every move is painted, which is what the time goes into, so once a
// match has taken the bound's number of events at rest, the player closes the window during the
// next move, and the match counts as ended by the bound. That is not a failure. A hang is:
// kSansCoupMax events at rest in a row that play no move, when about half the presses at rest
// are on a pit the side to move may play.
#include "tests/ui/banc.h"
#include "ui/revue.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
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
constexpr int kEvenementsMax = 300;    // events at rest in one match, by default
constexpr int kSansCoupMax = 2000;     // events at rest in a row without a move: a hang
constexpr int kUnSur_Fermeture = 500;  // an event at rest arms a close, 1 in this many
constexpr int kUnSur_GestePause = 8;   // a seed shown brings a gesture, 1 in this many
constexpr int kUnSur_GesteMessage = 2; // so does a message box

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

std::string texteDe(Message::Sorte s) {
    return texte({s});
}
bool estFinDePartie(const std::string& m) {
    using S = Message::Sorte;
    for (S s :
         {S::NordParElimination, S::SudParElimination, S::SudParDomination, S::NordParDomination})
        if (m == texteDe(s)) return true;
    return false;
}
bool estRefus(const std::string& m) {
    using S = Message::Sorte;
    return m == texteDe(S::PasUnTrou) || m == texteDe(S::TrouVide) || m == texteDe(S::PasAVous);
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
    long coups = 0, pauses = 0;
    long pressesAuRepos = 0, pressesHorsPaintBox = 0, doublesClics = 0;
    long gestesPendantCoup = 0, gestesPendantMessage = 0;
    long touches = 0, boutons = 0, aides = 0, revues = 0;
    long fermetures = 0;
    long refus[3] = {};         // no pit, empty pit, not the player's
    long fins[2][kNbFins] = {}; // [two players][ending]
    long evenementsMax = 0;
};

// One thing the player does.
struct Geste {
    enum Sorte { Clic, DoubleClic, Touche, Bouton } sorte = Clic;
    bool surPaintBox = true; // point in PaintBox1's pixels, else in the window's
    QPoint point;
    Qt::MouseButton bouton = Qt::LeftButton;
    Qt::Key touche = Qt::Key_Escape;
    Qt::KeyboardModifiers modificateurs = Qt::NoModifier;
    QPushButton* cible = nullptr; // for Bouton
};

class Singe {
public:
    Singe(Banc& banc, Compteurs& n, long borne) : banc_(banc), n_(n), borne_(borne) {
        banc_.pasAPas = true;
        banc_.surPause = [this] { ++n_.pauses; };
        banc_.enPause = [this] { pendantPause(); };
        banc_.surMessage = [this](const std::string& m) { pendantMessage(m); };
    }

    // Plays one match under r; gives what went wrong, empty when nothing did.
    std::string partie(std::uint32_t graine, const Reglage& r) {
        rng_.seed(graine);
        banc_.programme().reflexion.generateur().seed(graine ^ 0xA5A5A5A5u);
        reglage_ = r;
        banc_.messages.clear();
        banc_.ouverts.clear();
        echec_.clear();
        fermetureArmee_ = borneAtteinte_ = fermee_ = finAnnoncee_ = false;
        evenements_ = dernierCoup_ = 0;

        TForm1* f1 = banc_.form1;
        f1->RadioGroup1Items[r.nbJoueurs == 1 ? 0 : 1]->setChecked(true);
        f1->CheckBox1->setChecked(r.commencer);
        if (r.nbJoueurs == 1) {
            f1->SpinEdit1->setValue(r.profondeur);
            f1->TrackBar1->setValue(r.difficulte);
        }
        QSignalSpy ouverte(form2(), &TForm2::ouvertureTerminee);
        QTest::mouseClick(f1->Button1, Qt::LeftButton);
        if (!banc_.jusquAuRepos() || ouverte.count() != 1)
            return "the board window's opening never ended";
        if (!echec_.empty()) return echec_;
        jouer();
        n_.aides += static_cast<long>(banc_.ouverts.size());
        if (!echec_.empty()) return echec_;
        return conclure();
    }

private:
    TForm2* form2() const { return banc_.form2; }
    const Partie& p() const { return banc_.partie(); }

    void echouer(const std::string& quoi) {
        if (echec_.empty())
            echec_ = "event " + std::to_string(evenements_) + ", " + quoi + " (" +
                     texteManche(p()) + ")";
    }
    void exiger(bool ok, const char* quoi) {
        if (!ok) echouer(quoi);
    }

    int tirage(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool unSur(int n) { return tirage(n) == 0; }

    // The match, from the end of the board window's opening until the window closes.
    void jouer() {
        exiger(QTest::qWaitForWindowExposed(form2()), "the board window never showed");
        verifierOuverture();
        verifierAuRepos();
        while (form2()->isVisible() && echec_.empty()) {
            if (evenements_ - dernierCoup_ >= kSansCoupMax) {
                echouer("no move played in " + std::to_string(kSansCoupMax) + " events: a hang");
                break;
            }
            if (evenements_ == borne_) borneAtteinte_ = fermetureArmee_ = true;
            unEvenement();
            ++evenements_;
            verifierAuRepos();
        }
        n_.evenements += evenements_;
        n_.evenementsMax = std::max<long>(n_.evenementsMax, evenements_);
        if (form2()->isVisible()) form2()->close();
    }

    void verifierOuverture() {
        if (p().manche != 1) return; // the computer's first moves have ended a round
        exiger(p().score_nord == 0 && p().score_sud == 0, "rounds won at the opening");
        exiger(p().TableauFosses == fossesInitiales(), "pit owners at the opening");
        if (reglage_.nbJoueurs == 2 || reglage_.commencer)
            exiger(p().TableauJeu == positionInitiale(), "board at the opening");
        exiger(p().joueurQuiCommence == reglage_.commencer,
               "the side that opens the next round is not the check box's");
    }

    // What holds of any picture of the board, a move being shown included.
    void verifierPlateau(const Partie& m, const char* quand) {
        for (int l = 1; l <= kLignes; ++l)
            for (int c = 1; c <= kColonnes; ++c) {
                const std::uint8_t code = m.TableauFosses(l, c);
                if (m.TableauJeu.Tableau(l, c) < 0) echouer(std::string("a negative pit ") + quand);
                if (code != kPersonne && code != (l == 1 ? kNord : kSud))
                    echouer("owner code " + std::to_string(code) + " in row " + std::to_string(l) +
                            " " + quand);
            }
        if (m.TableauJeu.score_nord < 0 || m.TableauJeu.score_sud < 0)
            echouer(std::string("a negative store ") + quand);
        const int graines =
            nbGrainesPlateau(m.TableauJeu) + m.TableauJeu.score_nord + m.TableauJeu.score_sud;
        if (graines > kGrainesTotal + kSeuilFin)
            echouer("the board and both stores make " + std::to_string(graines) + " seeds " +
                    quand);
    }

    // After every event, the window waiting for the next one.
    void verifierAuRepos() {
        if (!echec_.empty() || !form2()->isVisible()) return;
        exiger(!finAnnoncee_, "the window stays open after the end of the match");
        exiger(form2()->etat() == TForm2::Etat::Repos, "the window is busy at rest");
        verifierPlateau(p(), "at rest");
        exiger(!form2()->PaintBox1->vue().patientez, "\"Patientez\" at rest");
        exiger(banc_.peintures.aJour(), "the board on the screen is not the match at rest");
        const Arbitre& a = *banc_.arbitre;
        exiger(form2()->boutonAnnuler->isEnabled() == a.peutAnnuler() &&
                   form2()->boutonRetablir->isEnabled() == a.peutRetablir() &&
                   form2()->boutonConseil->isEnabled() == banc_.programme().personne.aLaMain(),
               "a button's state does not say what it can do");
        const int graines =
            nbGrainesPlateau(p().TableauJeu) + p().TableauJeu.score_nord + p().TableauJeu.score_sud;
        if (graines != kGrainesTotal)
            echouer("the board and both stores make " + std::to_string(graines) + " seeds");
        if (form2()->Label1->text() != QString::fromStdString(texteManche(p())))
            echouer("Label1 shows \"" + form2()->Label1->text().toStdString() + "\"");
        exiger(p().manche >= 1 && p().score_nord + p().score_sud <= p().manche - 1,
               "more rounds won than rounds played");
        exiger(banc_.arbitre->session().ici(p().joueur), "the window waits on the computer's turn");
        exiger(coupsPossibles(p().TableauJeu, p().TableauFosses, p().joueur).nb_coups > 0,
               "the side to move has no legal move while the round goes on");
    }

    // The window has closed: by the end of the match, by the player or by the bound.
    std::string conclure() {
        if (form2()->isVisible()) return "the window is still open";
        if (form2()->etat() != TForm2::Etat::Fermee) return "the window is closed but not idle";
        verifierPlateau(p(), "after the match");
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
            using S = Message::Sorte;
            const int sud = p().TableauJeu.score_sud / kGrainesParTrou;
            const int nord = p().TableauJeu.score_nord / kGrainesParTrou;
            const std::string attendue = sud == 0     ? texteDe(S::NordParElimination)
                                         : nord == 0  ? texteDe(S::SudParElimination)
                                         : sud >= 10  ? texteDe(S::SudParDomination)
                                         : nord >= 10 ? texteDe(S::NordParDomination)
                                                      : "(no end)";
            if (derniere != attendue)
                return "\"" + derniere + "\" with the stores at Sud " +
                       std::to_string(p().TableauJeu.score_sud) + ", Nord " +
                       std::to_string(p().TableauJeu.score_nord);
            fin = derniere.find("élimination") != std::string::npos ? kElimination : kDomination;
        } else if (fermee_) {
            fin = borneAtteinte_ ? kBorne : kFermeture;
        } else {
            return "the window closed with neither an end of match nor a close";
        }
        ++n_.fins[reglage_.nbJoueurs == 2][fin];
        ++n_.parties;
        n_.manches += p().manche - 1;
        using S = Message::Sorte;
        for (const std::string& m : banc_.messages) {
            n_.refus[0] += m == texteDe(S::PasUnTrou);
            n_.refus[1] += m == texteDe(S::TrouVide);
            n_.refus[2] += m == texteDe(S::PasAVous);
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
    template <class F> bool unTrou(int ligne, F garder, QPoint& pt) {
        int choix[kColonnes], n = 0;
        for (int c = 1; c <= kColonnes; ++c)
            if (garder(c)) choix[n++] = c;
        if (n == 0) return false;
        pt = dansTrou(ligne, choix[tirage(n)]);
        return true;
    }

    Geste tirerGeste() {
        Geste g;
        const int b = tirage(10);
        g.bouton = b < 6 ? Qt::LeftButton : b < 8 ? Qt::RightButton : Qt::MiddleButton;
        const Partie& m = p();
        const bool j = m.joueur;
        const int l = ligneDe(j);
        const int t = tirage(100);
        const auto legal = [&](int c) { return coupLegal(m.TableauJeu, m.TableauFosses, j, c); };
        const auto vide = [&](int c) { return m.TableauJeu.Tableau(l, c) == 0; };
        const auto aPersonne = [&](int c) { return m.TableauFosses(l, c) == kPersonne; };
        // Mostly the pits the side to move may play, so that matches go on and end.
        if (t < 44 && unTrou(l, legal, g.point)) return g;
        if (t < 50 && unTrou(l, vide, g.point)) return g;
        if (t < 56 && unTrou(l, aPersonne, g.point)) return g;
        if (t < 63) {
            g.point = dansTrou(3 - l, 1 + tirage(kColonnes));
        } else if (t < 66) {
            g.point = surLeBord(1 + tirage(kLignes), 1 + tirage(kColonnes));
        } else if (t < 77) {
            g.point = QPoint(tirage(1250), tirage(560));
        } else if (t < 84) {
            // The window around PaintBox1: the status line, the buttons, the margins.
            g.surPaintBox = false;
            const QRect boite = form2()->PaintBox1->geometry();
            do {
                g.point = QPoint(tirage(form2()->width()), tirage(form2()->height()));
            } while (boite.contains(g.point));
        } else if (t < 87) {
            g.sorte = Geste::DoubleClic;
            g.point = tirage(2) ? dansTrou(1 + tirage(kLignes), 1 + tirage(kColonnes))
                                : QPoint(tirage(1250), tirage(560));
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
            QPushButton* boutons[] = {form2()->boutonAnnuler, form2()->boutonRetablir,
                                      form2()->boutonConseil, form2()->boutonRevoir};
            g.cible = boutons[tirage(std::size(boutons))];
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

    // Delivers g as the window system would, without waiting for what follows.
    void livrer(const Geste& g) {
        QWindow* w = form2()->windowHandle();
        switch (g.sorte) {
        case Geste::Touche:
            ++n_.touches;
            QTest::keyClick(w, g.touche, g.modificateurs);
            return;
        case Geste::Bouton:
            ++n_.boutons;
            QTest::mouseClick(g.cible, Qt::LeftButton);
            return;
        case Geste::DoubleClic:
            ++n_.doublesClics;
            QTest::mouseDClick(w, g.bouton, Qt::NoModifier, g.point + form2()->PaintBox1->pos());
            return;
        case Geste::Clic:
            break;
        }
        const QPoint dansFenetre = g.surPaintBox ? g.point + form2()->PaintBox1->pos() : g.point;
        if (form2()->rect().contains(dansFenetre))
            QTest::mouseClick(w, g.bouton, Qt::NoModifier, dansFenetre);
        else // PaintBox1 reaches past the window's right edge
            QTest::mouseClick(form2()->PaintBox1, g.bouton, Qt::NoModifier, g.point);
    }

    bool revueOuverte() {
        const FenetreRevue* r = banc_.programme().revues->revue();
        return r && r->isVisible();
    }

    // One event at rest, and what the window must make of a single press on a pit.
    void unEvenement() {
        if (!fermetureArmee_ && unSur(kUnSur_Fermeture)) fermetureArmee_ = true;
        const Geste g = tirerGeste();
        const Partie avant = p();
        const std::size_t messagesAvant = banc_.messages.size();
        const std::size_t peinturesAvant = banc_.peintures.liste.size();
        if (g.sorte == Geste::Clic || g.sorte == Geste::DoubleClic) {
            ++n_.pressesAuRepos;
            n_.pressesHorsPaintBox += !g.surPaintBox;
        }
        livrer(g);
        if (!banc_.jusquAuRepos()) return echouer("the window never came back to rest");
        if (!echec_.empty()) return;
        if (revueOuverte()) {
            // "Revoir" looks at the match and changes nothing; the player closes it and plays on.
            ++n_.revues;
            exiger(p() == avant && banc_.messages.size() == messagesAvant,
                   "opening the review changed the match");
            banc_.programme().revues->revue()->close();
            if (!banc_.jusquAuRepos() || revueOuverte())
                return echouer("the board did not come back from the review");
            return;
        }
        if (avant.TableauJeu != p().TableauJeu || avant.manche != p().manche)
            dernierCoup_ = evenements_;

        // What a single press on PaintBox1, or a column's digit, must have done.
        const bool chiffre = g.sorte == Geste::Touche && g.touche >= Qt::Key_1 &&
                             g.touche <= Qt::Key_6 && g.modificateurs == Qt::NoModifier;
        if (!(g.sorte == Geste::Clic && g.surPaintBox) && !chiffre) return;
        const std::vector<std::string> nouveaux(banc_.messages.begin() + messagesAvant,
                                                banc_.messages.end());
        int l = ligneDe(avant.joueur), c = chiffre ? g.touche - Qt::Key_0 : 0;
        Refus r = Refus::PasUnTrou;
        if (chiffre || trouTouche(g.point, l, c))
            r = refusDuCoup(avant.TableauJeu, avant.TableauFosses, avant.joueur, c, l);
        if (r != Refus::Aucun) {
            if (nouveaux != std::vector<std::string>{texte(messageDeRefus(r))} || p() != avant)
                echouer("a press to be refused with \"" + texte(messageDeRefus(r)) +
                        "\" was not, or changed something");
            return;
        }
        ++n_.coups;
        for (const std::string& m : nouveaux)
            if (estRefus(m)) echouer("a legal press refused with \"" + m + "\"");
        const ResultatCoup attendu =
            nolvara::jouer(avant.TableauFosses, avant.joueur, avant.TableauJeu, c, l, true);
        if (attendu.gagne != kEnCours) {
            exiger(p().manche > avant.manche || !form2()->isVisible(),
                   "a move that ended the round was not counted");
            return;
        }
        // The board showed the position of the rules after the person's move, at rest (unless
        // the window was closed during it).
        if (!form2()->isVisible()) return;
        const auto& liste = banc_.peintures.liste;
        const bool vu = std::any_of(liste.begin() + peinturesAvant, liste.end(), [&](auto& pe) {
            return !pe.patientez && pe.partie.TableauJeu == attendu.tableau &&
                   pe.partie.joueur == *attendu.joueur_suivant;
        });
        if (!vu)
            echouer("the player's move on row " + std::to_string(l) + ", column " +
                    std::to_string(c) + " did not show the position of the rules");
    }

    void fermer() {
        ++n_.fermetures;
        fermee_ = true;
        fermetureArmee_ = false;
        // As the window system's close button does, or as the program itself does.
        if (tirage(2))
            form2()->windowHandle()->close();
        else
            form2()->close();
        exiger(!form2()->isVisible(), "a close asked for during a move was not carried out");
    }

    void pendantPause() {
        exiger(!fermee_, "a seed shown after a close");
        exiger(form2()->etat() == TForm2::Etat::Lecture && form2()->PaintBox1->vue().patientez,
               "a seed shown outside of a move's playback");
        verifierPlateau(form2()->PaintBox1->vue().partie, "during a move");
        if (fermetureArmee_ && (borneAtteinte_ || unSur(3))) return fermer();
        if (unSur(kUnSur_GestePause)) {
            ++n_.gestesPendantCoup;
            // A press or Space skips the move; nothing else does anything. Once skipped, the
            // computer may have replied already.
            const Partie avant = p();
            livrer(unSur(3) ? geste(tirage(2)) : tirerGeste());
            exiger(p() == avant ||
                       (reglage_.nbJoueurs == 1 && p().dernierCoup.ligne == ligneDe(p().joueurCPU)),
                   "a gesture during a move changed the match");
        }
    }

    void pendantMessage(const std::string& m) {
        exiger(!fermee_, "a message box shown after a close");
        if (estFinDePartie(m)) finAnnoncee_ = true;
        exiger(form2()->etat() == TForm2::Etat::Message, "a message box outside of the playback");
        verifierPlateau(form2()->PaintBox1->vue().partie, "while a message box is shown");
        if (unSur(kUnSur_GesteMessage)) {
            ++n_.gestesPendantMessage;
            const Partie avant = p();
            const std::size_t messages = banc_.messages.size();
            livrer(unSur(3) ? geste(tirage(2)) : tirerGeste());
            exiger(p() == avant && banc_.messages.size() == messages &&
                       form2()->etat() == TForm2::Etat::Message,
                   "a gesture under a message box was not dropped");
        }
    }

    Banc& banc_;
    Compteurs& n_;
    const long borne_;
    std::mt19937 rng_;
    Reglage reglage_{};
    std::string echec_;
    bool fermetureArmee_ = false;
    bool borneAtteinte_ = false;
    bool fermee_ = false;
    bool finAnnoncee_ = false;
    long evenements_ = 0, dernierCoup_ = 0;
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
        const auto rejouerPartie = [&](long i) { return rejouer + QString::number(i); };
        qInfo("seed %u (NOLVARA_SINGE_GRAINE), matches %ld to %ld, each of at most %ld events at "
              "rest, scale factor %s",
              graine, premiere, fin - 1, borne, echelle.isEmpty() ? "1" : qPrintable(echelle));

        Banc banc;
        banc.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(banc.form1));
        Compteurs n;
        Singe singe(banc, n, borne);
        QElapsedTimer chrono;
        chrono.start();
        for (long i = premiere; i < fin; ++i) {
            const Reglage r = reglage(i);
            qInfo("match %ld: %s", i, decrire(r).c_str());
            const std::string echec = singe.partie(graineDePartie(graine, static_cast<int>(i)), r);
            if (!echec.empty())
                QFAIL(qPrintable(QStringLiteral("seed %1, match %2 (%3): %4\n  replay: %5")
                                     .arg(graine)
                                     .arg(i)
                                     .arg(QString::fromStdString(decrire(r)),
                                          QString::fromStdString(echec), rejouerPartie(i))));
        }
        const qint64 ms = chrono.elapsed();

        qInfo("%ld matches (%ld rounds) in %lld ms; %ld events at rest, at most %ld in a match",
              n.parties, n.manches, static_cast<long long>(ms), n.evenements, n.evenementsMax);
        qInfo("players' moves checked: %ld; seeds shown: %ld", n.coups, n.pauses);
        qInfo("presses at rest: %ld (%ld outside PaintBox1, %ld double clicks); gestures during a "
              "move: %ld, under a message box: %ld; keys: %ld; buttons: %ld; \"Aide\" opened: %ld; "
              "reviews opened: %ld",
              n.pressesAuRepos, n.pressesHorsPaintBox, n.doublesClics, n.gestesPendantCoup,
              n.gestesPendantMessage, n.touches, n.boutons, n.aides, n.revues);
        qInfo("refusals: %ld no pit, %ld empty pit, %ld not the player's; closes: %ld", n.refus[0],
              n.refus[1], n.refus[2], n.fermetures);
        for (int deux = 1; deux >= 0; --deux)
            qInfo("endings, %s: %ld %s, %ld %s, %ld %s, %ld %s",
                  deux ? "two players" : "one player", n.fins[deux][0], kNomsFins[0],
                  n.fins[deux][1], kNomsFins[1], n.fins[deux][2], kNomsFins[2], n.fins[deux][3],
                  kNomsFins[3]);
    }
};

QTEST_MAIN(TestSinge)
#include "test_singe.moc"
