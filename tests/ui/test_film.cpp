// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A scripted run of the board window, written down as a film: every picture painted, every
// pause and every message box, in order. Writes it to NOLVARA_FILM_SORTIE.
#include "banc.h"

#include "cpu/choix.h"
#include "game/manche.h"

#include <QFile>
#include <QLabel>

using namespace nolvara;
using namespace nolvara::test;

namespace {

std::string ligneImage() {
    std::string s = "P";
    for (int l = 1; l <= 2; ++l) {
        s += " |";
        for (int c = 1; c <= 6; ++c) s += " " + std::to_string(TableauJeu.Tableau(l, c));
    }
    s += " | N" + std::to_string(TableauJeu.score_nord) + " S" +
         std::to_string(TableauJeu.score_sud) + " | ";
    const int ligneCPU = ligneDe(joueurCPU);
    for (int l = 1; l <= 2; ++l)
        for (int c = 1; c <= 6; ++c)
            s += nbJoueurs == 1 && c == colonneCPU && l == ligneCPU ? 'c'
                 : TableauFosses(l, c) == kNord                     ? 'r'
                 : TableauFosses(l, c) == kSud                      ? 'j'
                                                                    : 'b';
    s += feu ? " | Patientez ..." : joueur ? " | A J1 de jouer" : " | A J2 de jouer";
    const Trou d = Form2->dernierCoup();
    s += " | anneau " + std::to_string(d.ligne) + "," + std::to_string(d.colonne);
    s += " | " + Form2->Label1->text().toStdString();
    return s;
}

class Film : public QObject {
public:
    std::vector<std::string> lignes;
    std::string derniereImage;

    void image() {
        const std::string s = ligneImage();
        if (s == derniereImage) return;
        derniereImage = s;
        lignes.push_back(s);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) image();
        return false;
    }
};

// The k-th pick among the columns the side to move may play.
int choix(int k) {
    const TCoups cp = coupsPossibles(TableauJeu, TableauFosses, joueur);
    return cp.nb_coups ? cp.coups[(k * 7 + 3) % cp.nb_coups] : 0;
}

void poserDepart(const int rang1[6], const int rang2[6], int sud, int nord, const T_Fosses& f,
                 bool trait) {
    poser(rang1, rang2, sud, nord);
    TableauFosses = f;
    joueur = trait;
    Form2->PaintBox1->repaint();
}

} // namespace

class TestFilm : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    Film film;
    int k = 0;

    void brancher() {
        banc->surPause = [this] { film.lignes.push_back("W " + std::to_string(banc->durees.back())); };
        banc->surMessage = [this](const std::string& m) {
            film.lignes.push_back("M " + m + " | " + Form2->Label1->text().toStdString());
        };
        banc->durees.clear();
        Form2->PaintBox1->installEventFilter(&film);
    }

    void jouerJusquA(int mancheVisee, int apres) {
        while (manche < mancheVisee && Form2->isVisible()) {
            const int c = choix(k++);
            QVERIFY(c != 0);
            banc->presserTrou(ligneDe(joueur), c);
            QVERIFY(k < 2000);
        }
        for (int i = 0; i < apres && Form2->isVisible(); ++i) {
            const int c = choix(k++);
            banc->presserTrou(ligneDe(joueur), c);
        }
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        film.lignes.clear();
        film.derniereImage.clear();
        k = 0;
    }
    void cleanup() { banc.reset(); }

    void deuxJoueurs() {
        brancher();
        film.lignes.push_back("# deux joueurs");
        QVERIFY(banc->ouvrir(2));
        banc->presser({600, 500});
        banc->presserTrou(1, 1);
        jouerJusquA(2, 3);
        QCOMPARE(manche, 2);
        // The endless move, Nord's from row 1, column 6.
        T_Fosses f = fossesInitiales();
        f(1, 1) = f(1, 2) = kPersonne;
        const int infini1[6] = {2, 0, 1, 0, 1, 3}, infini2[6] = {1, 0, 1, 0, 2, 1};
        poserDepart(infini1, infini2, 8, 28, f, false);
        banc->presserTrou(1, 6);
        jouerJusquA(3, 2);
        // Sud dominates.
        poserDepart(kRang1Fin, kRang2Fin, 28, 4, fossesInitiales(), true);
        banc->presserTrou(2, 6);
        QVERIFY(!Form2->isVisible());
        ecrire();
    }

    void unJoueur() {
        brancher();
        film.lignes.push_back("# un joueur");
        semerGenerateur(4242);
        QVERIFY(banc->ouvrir(1, false, 2, 60));
        jouerJusquA(2, 2);
        QVERIFY(joueur);
        // Sud ends the round and Nord, the computer, earns more pits: it opens the next one.
        poserDepart(kRang1Fin, kRang2Fin, 8, 24, fossesInitiales(), true);
        banc->presserTrou(2, 6);
        QVERIFY(joueur);
        // The computer's only move ends the round.
        T_Fosses f = fossesInitiales();
        for (int c = 1; c <= 6; ++c) f(1, c) = c == 2 ? kNord : kPersonne;
        const int fin1[6] = {3, 1, 0, 0, 0, 0}, fin2[6] = {0, 3, 3, 1, 0, 1};
        poserDepart(fin1, fin2, 24, 12, f, true);
        banc->presserTrou(2, 6);
        jouerJusquA(manche, 1);
        QVERIFY(joueur);
        // Sud eliminates Nord.
        poserDepart(kRang1Fin, kRang2Fin, 32, 0, fossesInitiales(), true);
        banc->presserTrou(2, 6);
        QVERIFY(!Form2->isVisible());
        ecrire();
    }

private:
    void ecrire() {
        const QString chemin = qEnvironmentVariable("NOLVARA_FILM_SORTIE");
        QVERIFY(!chemin.isEmpty());
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::Append | QIODevice::Text));
        for (const std::string& l : film.lignes) {
            f.write(l.c_str());
            f.write("\n");
        }
    }
};

QTEST_MAIN(TestFilm)
#include "test_film.moc"
