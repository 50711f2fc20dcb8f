// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted run of the board window, written down as a film: every picture really painted,
// every pause, every message box and the status line, in order, at the default speed. A match for
// two and one against the computer go through refusals, relays, captures, round ends, the endless
// move, the computer opening a round and both ends of a match. The film must equal film.txt, taken
// of the window as the game has always shown it (NOLVARA_FILM_SORTIE=path writes the film there
// too).
#include "banc.h"

#include <QFile>

using namespace nolvara;
using namespace nolvara::test;

namespace {

std::string ligneImage(const TForm2& f) {
    const Partie& p = f.PaintBox1->vue().partie;
    std::string s = "P";
    for (int l = 1; l <= 2; ++l) {
        s += " |";
        for (int c = 1; c <= 6; ++c) s += " " + std::to_string(p.TableauJeu.Tableau(l, c));
    }
    s += " | N" + std::to_string(p.TableauJeu.score_nord) + " S" +
         std::to_string(p.TableauJeu.score_sud) + " | ";
    const Trou cpu = trouCPU(p);
    for (int l = 1; l <= 2; ++l)
        for (int c = 1; c <= 6; ++c)
            s += l == cpu.ligne && c == cpu.colonne ? 'c'
                 : p.TableauFosses(l, c) == kNord   ? 'r'
                 : p.TableauFosses(l, c) == kSud    ? 'j'
                                                    : 'b';
    s += f.PaintBox1->vue().patientez ? " | Patientez ..."
         : p.joueur                   ? " | A J1 de jouer"
                                      : " | A J2 de jouer";
    const Trou d = f.PaintBox1->vue().dernierCoup;
    s += " | anneau " + std::to_string(d.ligne) + "," + std::to_string(d.colonne);
    return s;
}

// The film: a picture is written when it differs from the last one written; the status line
// when it differs from the last written, as it is when a picture or a message box is shown.
class Film : public QObject {
public:
    const TForm2* f = nullptr;
    std::vector<std::string> lignes;
    std::string derniereImage, dernierStatut;

    void statut() {
        const std::string s = f->Label1->text().toStdString();
        if (s != dernierStatut) lignes.push_back("L " + (dernierStatut = s));
    }
    void message(const std::string& m) {
        statut();
        lignes.push_back("M " + m);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        statut();
        const std::string s = ligneImage(*f);
        if (s != derniereImage) lignes.push_back(derniereImage = s);
        return false;
    }
};

// The k-th pick among the columns the side to move may play.
int choix(const Partie& p, int k) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    return cp.nb_coups ? cp.coups[(k * 7 + 3) % cp.nb_coups] : 0;
}

} // namespace

class TestFilm : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    Film film;
    std::vector<std::string> tout;
    int k = 0;

    void brancher() {
        film.f = banc->form2;
        film.derniereImage.clear();
        film.dernierStatut.clear();
        banc->surPause = [this] {
            film.lignes.push_back("W " + std::to_string(banc->durees.back()));
        };
        banc->surMessage = [this](const std::string& m) { film.message(m); };
        banc->form2->PaintBox1->installEventFilter(&film);
    }

    void jouerJusquA(int mancheVisee, int apres) {
        while (banc->partie().manche < mancheVisee && banc->form2->isVisible()) {
            const int c = choix(banc->partie(), k++);
            QVERIFY(c != 0);
            banc->presserTrou(ligneDe(banc->partie().joueur), c);
            QVERIFY(k < 2000);
        }
        for (int i = 0; i < apres && banc->form2->isVisible(); ++i)
            banc->presserTrou(ligneDe(banc->partie().joueur), choix(banc->partie(), k++));
    }

    void poserDepart(const Rang& rang1, const Rang& rang2, int sud, int nord, const T_Fosses& f,
                     bool trait) {
        banc->modifier([&](Partie& p) {
            p.TableauJeu = position(rang1, rang2, nord, sud);
            p.TableauFosses = f;
            p.joueur = trait;
        });
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        film.lignes.clear();
        k = 0;
    }
    void cleanup() {
        tout.insert(tout.end(), film.lignes.begin(), film.lignes.end());
        banc.reset();
    }

    void deuxJoueurs() {
        brancher();
        film.lignes.push_back("# deux joueurs");
        QVERIFY(banc->ouvrir(2));
        banc->presser({600, 500});
        banc->presserTrou(1, 1);
        jouerJusquA(2, 3);
        QCOMPARE(banc->partie().manche, 2);
        // The endless move, Nord's from row 1, column 6.
        T_Fosses f = fossesInitiales();
        f(1, 1) = f(1, 2) = kPersonne;
        const Rang infini1 = {2, 0, 1, 0, 1, 3}, infini2 = {1, 0, 1, 0, 2, 1};
        poserDepart(infini1, infini2, 8, 28, f, false);
        banc->presserTrou(1, 6);
        jouerJusquA(3, 2);
        // Sud dominates.
        poserDepart(kRang1Fin, kRang2Fin, 28, 4, fossesInitiales(), true);
        banc->presserTrou(2, 6);
        QVERIFY(!banc->form2->isVisible());
    }

    void unJoueur() {
        brancher();
        film.lignes.push_back("# un joueur");
        banc->programme().reflexion.generateur().seed(4242);
        QVERIFY(banc->ouvrir(1, false, 2, 60));
        jouerJusquA(2, 2);
        QVERIFY(banc->partie().joueur);
        // Sud ends the round and Nord, the computer, earns more pits: it opens the next one.
        poserDepart(kRang1Fin, kRang2Fin, 8, 24, fossesInitiales(), true);
        banc->presserTrou(2, 6);
        QVERIFY(banc->partie().joueur);
        // The computer's only move ends the round.
        T_Fosses f = fossesInitiales();
        for (int c = 1; c <= 6; ++c) f(1, c) = c == 2 ? kNord : kPersonne;
        const Rang fin1 = {3, 1, 0, 0, 0, 0}, fin2 = {0, 3, 3, 1, 0, 1};
        poserDepart(fin1, fin2, 24, 12, f, true);
        banc->presserTrou(2, 6);
        jouerJusquA(banc->partie().manche, 1);
        QVERIFY(banc->partie().joueur);
        // Sud eliminates Nord.
        poserDepart(kRang1Fin, kRang2Fin, 32, 0, fossesInitiales(), true);
        banc->presserTrou(2, 6);
        QVERIFY(!banc->form2->isVisible());
    }

    void commeToujours() {
        const QString sortie = qEnvironmentVariable("NOLVARA_FILM_SORTIE");
        if (!sortie.isEmpty()) {
            QFile f(sortie);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
            for (const std::string& l : tout) f.write((l + "\n").c_str());
        }
        QFile f(QStringLiteral(NOLVARA_FILM_REFERENCE));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        std::vector<std::string> reference;
        while (!f.atEnd()) {
            QByteArray l = f.readLine();
            if (l.endsWith('\n')) l.chop(1);
            reference.push_back(l.toStdString());
        }
        for (std::size_t i = 0; i < std::min(reference.size(), tout.size()); ++i)
            if (reference[i] != tout[i])
                QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  film.txt: %2\n  now:      %3")
                                     .arg(i + 1)
                                     .arg(QString::fromStdString(reference[i]),
                                          QString::fromStdString(tout[i]))));
        QCOMPARE(tout.size(), reference.size());
    }
};

QTEST_MAIN(TestFilm)
#include "test_film.moc"
