// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: both windows created afresh, the computer's generator seeded,
// no wait between seeds (or one that the test ends), message boxes recorded and dismissed, no
// document viewer, and every real paint of the board recorded.
#pragma once

#include "app/programme.h"
#include "essais/positions.h"
#include "game/coup.h"
#include "game/manche.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/geometrie.h"
#include "ui/paintbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nolvara::test {

using geometrie::centreTrou;

// Sud has one seed in row 2, column 6; sowing it makes row 1, column 6 reach four, and the
// capture leaves eight seeds: the round ends.
inline constexpr Rang kRang1Fin = {4, 4, 0, 0, 0, 3};
inline constexpr Rang kRang2Fin = {0, 0, 0, 0, 0, 1};

// Sud's move from row 2, column 6 leaves Nord a single move, from column 2, which captures and
// leaves eight seeds: the computer's move ends the round, 32 to 16 for Sud.
inline void poserFinParNord(Partie& p) {
    for (int c = 1; c <= 6; ++c) p.TableauFosses(1, c) = c == 2 ? kNord : kPersonne;
    const Rang rang1 = {3, 1, 0, 0, 0, 0}, rang2 = {0, 3, 3, 1, 0, 1};
    p.TableauJeu = position(rang1, rang2, 12, 24);
}

// The first pit that the side to move may play.
inline int premierCoup(const Partie& p) {
    const TCoups cp = coupsPossibles(p.TableauJeu, p.TableauFosses, p.joueur);
    return cp.nb_coups ? cp.coups[0] : 0;
}

// What a paint of the board drew: the match it showed and whether a move was being shown.
struct Peinture {
    Partie partie;
    bool patientez;
    bool operator==(const Peinture&) const = default;
};

// Records every paint of PaintBox1 as it really happens (grab() paints too: tests that use it
// don't look at this).
class Peintures : public QObject {
public:
    const TForm2* f_ = nullptr;
    const Arbitre* a_ = nullptr;
    std::vector<Peinture> liste;
    Peinture maintenant() const {
        const VuePlateau& v = f_->PaintBox1->vue();
        return {v.partie, v.patientez};
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) liste.push_back(maintenant());
        return false;
    }
    // The last picture shows the match at rest.
    bool aJour() const {
        return !liste.empty() && liste.back() == Peinture{a_->session().partie(), false};
    }
};

// Where a bench's program keeps what it remembers: a folder of its own, that the test may hand
// to a later bench to play the next run.
struct Memoire {
    QTemporaryDir dossier;
    Depot depot() const {
        return Depot(dossier.filePath(QStringLiteral("donnees")),
                     dossier.filePath(QStringLiteral("config/nolvara.conf")));
    }
};

class Banc {
public:
    explicit Banc(std::uint32_t graine = 1, std::shared_ptr<Memoire> memoire = {})
        : memoire_(memoire ? std::move(memoire) : std::make_shared<Memoire>()) {
        programme_ = std::make_unique<Programme>(std::mt19937(graine), memoire_->depot());
        form1 = programme_->Form1;
        form2 = programme_->Form2;
        arbitre = &programme_->arbitre;
        peintures.f_ = form2;
        peintures.a_ = arbitre;
        form2->lecture().dureeReelle = [this](int ms) {
            ++pauses;
            durees.push_back(ms);
            if (surPause) surPause();
            return pasAPas ? 3'600'000 : 0;
        };
        form2->ouvrirDocument = [this](const QUrl& u) { ouverts.push_back(u); };
        QObject::connect(form2, &TForm2::messageAffiche, form2, [this](const QString& t) {
            messages.push_back(t.toStdString());
            if (surMessage) surMessage(t.toStdString());
            if (!fermerLesBoites) return;
            QMessageBox* b = form2->boiteOuverte();
            QMetaObject::invokeMethod(
                b, [b] { b->accept(); }, Qt::QueuedConnection);
        });
        form2->PaintBox1->installEventFilter(&peintures);
        // Both windows, as the program starts.
        programme_->demarrer();
    }
    ~Banc() {
        if (form2->isVisible()) form2->close();
    }
    // The folder of what the program remembers.
    const std::shared_ptr<Memoire>& memoire() const { return memoire_; }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    const Partie& partie() const { return arbitre->session().partie(); }
    // The match as the board shows it now, and whether a move is being carried out.
    const Partie& affichee() const { return form2->PaintBox1->vue().partie; }
    Programme& programme() { return *programme_; }

    // Opens the board window on a match of these settings, as OK does, and waits for its opening
    // to be over.
    bool ouvrir(int nb, bool cpu = false, int prof = 1, int diff = 100) {
        Partie p;
        p.nbJoueurs = nb;
        p.joueurCPU = cpu;
        p.profondeur = prof;
        p.difficulte = diff;
        p.joueurQuiCommence = !cpu;
        QSignalSpy ouverte(form2, &TForm2::ouvertureTerminee);
        programme_->nouvellePartie(p);
        QElapsedTimer t;
        t.start();
        while (ouverte.count() == 0 && t.elapsed() < 10000) jusquAuRepos(100);
        if (ouverte.count() != 1) return false;
        // Keys go to the active window, as on a desktop.
        form2->activateWindow();
        return QTest::qWaitForWindowActive(form2);
    }

    // Puts p on the board at rest and paints it.
    void poser(const Partie& p) {
        arbitre->poser(p);
        form2->PaintBox1->repaint();
    }
    template <class F> void modifier(F f) {
        Partie p = partie();
        f(p);
        poser(p);
    }

    // Lets the window play until it waits again or closes; in pasAPas, runs enPause during
    // every pause, then ends the pause if it still runs.
    bool jusquAuRepos(int ms = 20000) {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents(); // what the last gesture asked for, repaints included
        // The advice is searched off the windows' thread as well: waited for too.
        while (form2->isVisible() &&
               (form2->etat() != TForm2::Etat::Repos || programme_->reflexion.occupee())) {
            if (t.elapsed() > ms) return false;
            if (pasAPas && form2->lecture().pauseEnCours()) {
                // A pause that starts during enPause gets its own turn.
                const int numero = pauses;
                if (enPause) enPause();
                if (pauses == numero) form2->lecture().finirPause();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // As a window manager does once a message box has gone: the board window is active
        // again, and takes the keys.
        if (form2->isVisible() && !form2->isActiveWindow()) {
            // Active for the widgets at once; the platform's own word may never come offscreen.
            QApplication::setActiveWindow(form2);
            if (!form2->isActiveWindow()) {
                const bool actif = QTest::qWaitForWindowActive(form2, 1000);
                Q_UNUSED(actif); // a test that needs the keys checks them itself
            }
        }
        return true;
    }

    // A click on PaintBox1, and what follows it until the window waits again.
    void presser(QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
        QTest::mouseClick(form2->PaintBox1, bouton, Qt::NoModifier, p);
        jusquAuRepos();
    }
    void presserTrou(int ligne, int colonne, Qt::MouseButton bouton = Qt::LeftButton) {
        presser(centreTrou(ligne, colonne), bouton);
    }

    // Keys as a person types them, in the active board window.
    void touche(int touche, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(form2->windowHandle(), static_cast<Qt::Key>(touche), m);
        jusquAuRepos();
    }

    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    Arbitre* arbitre = nullptr;
    std::vector<std::string> messages;
    int pauses = 0;
    std::vector<int> durees; // of each pause, in milliseconds
    bool pasAPas = false;    // pauses last until the test ends them
    bool fermerLesBoites = true;
    std::vector<QUrl> ouverts;
    std::function<void(const std::string&)> surMessage; // runs as a message box opens
    std::function<void()> surPause;                     // runs as a seed's pause starts
    std::function<void()> enPause; // in pasAPas: runs while a pause is going on
    Peintures peintures;

private:
    std::shared_ptr<Memoire> memoire_;
    std::unique_ptr<Programme> programme_;
};

} // namespace nolvara::test
