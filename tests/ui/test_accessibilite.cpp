// SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The board as assistive technologies see it through Qt: its children, their names, their
// places on what is painted, the pits' press actions, the events a move, the computer's reply
// and the keyboard's ring send, the settings window's named controls, and all of it in English.
// The events are those that Qt hands to the platform's bridges, heard by a bridge of the tests'.
#include "banc.h"
#include "espion_accessibilite.h"

#include <QComboBox>
#include <QLabel>

#include "ui/accessibilite.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QtPlugin>

#include <set>

Q_IMPORT_PLUGIN(EspionAccessibilite)

using namespace nolvara;
using namespace nolvara::test;

namespace {

const QColor kMarron(128, 0, 0), kJaune(255, 255, 0), kRouge(255, 0, 0);

int enfantDuTrou(int ligne, int colonne) {
    return (ligne - 1) * 6 + colonne - 1;
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT

    std::unique_ptr<Banc> banc;
    TForm2* Form2 = nullptr;
    EspionAccessibilite* espion = nullptr;

    const Partie& partie() const { return banc->partie(); }
    QAccessibleInterface* plateau() const {
        return QAccessible::queryAccessibleInterface(Form2->PaintBox1);
    }
    QAccessibleInterface* enfant(int i) const { return plateau()->child(i); }
    QString nom(int i) const { return enfant(i)->text(QAccessible::Name); }
    std::vector<QString> tousLesNoms() const {
        std::vector<QString> n;
        for (int i = 0; i < kEnfantsPlateau; ++i) n.push_back(nom(i));
        return n;
    }
    // The board's children that the spy heard an event of this type for, in order.
    std::vector<int> entendus(QAccessible::Event type) const {
        std::vector<int> e;
        for (const EvenementAccessible& ev : espion->evenements)
            if (ev.type == type && ev.enfant >= 0) e.push_back(ev.enfant);
        return e;
    }
    void activer(QAccessibleInterface* i, const QString& action) {
        i->actionInterface()->doAction(action);
        QVERIFY(banc->jusquAuRepos());
    }

private slots:
    void init() {
        banc = std::make_unique<Banc>();
        Form2 = banc->form2;
        // The bridges are loaded with the first event Qt hands on.
        QAccessibleEvent e(Form2, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
        espion = EspionAccessibilite::instance();
        QVERIFY(espion);
        espion->evenements.clear();
    }
    void cleanup() { banc.reset(); }

    // At the opening: 12 pits of 4 seeds, each of its row's side, 2 empty stores, whose turn it
    // is, and a live status with nothing to say yet.
    void ouverture() {
        QVERIFY(banc->ouvrir(2));
        QAccessibleInterface* p = plateau();
        QVERIFY(p);
        QCOMPARE(p->role(), QAccessible::Grouping);
        QCOMPARE(p->text(QAccessible::Name), QStringLiteral("Plateau"));
        QCOMPARE(p->childCount(), kEnfantsPlateau);
        std::vector<QString> attendus;
        for (const char* cote : {"Nord", "Sud"})
            for (int c = 1; c <= 6; ++c)
                attendus.push_back(QStringLiteral("Trou %1 de %2 : 4 graines, à Joueur %3")
                                       .arg(c)
                                       .arg(QLatin1String(cote))
                                       .arg(cote[0] == 'N' ? 2 : 1));
        attendus.push_back(QStringLiteral("Graines capturées par Joueur 1 : 0"));
        attendus.push_back(QStringLiteral("Graines capturées par Joueur 2 : 0"));
        attendus.push_back(QStringLiteral("A J1 de jouer"));
        attendus.push_back(QString());
        QCOMPARE(tousLesNoms(), attendus);
        for (int i = 0; i < kEnfantsPlateau; ++i) {
            QAccessibleInterface* e = enfant(i);
            QCOMPARE(e->parent(), p);
            QCOMPARE(p->indexOfChild(e), i);
            QCOMPARE(e->role(), i < kEnfantsTrous     ? QAccessible::Button
                                : i == kEnfantAnnonce ? QAccessible::Notification
                                                      : QAccessible::StaticText);
        }
        QVERIFY(enfant(kEnfantAnnonce)->state().invisible);
        QVERIFY(!enfant(enfantDuTrou(2, 3))->state().invisible);
    }

    // A pit's name follows its seeds (French plurals: 0 and 1 singular) and its owner, whatever
    // its row; a store's its seeds.
    void noms_data() {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("graines");
        QTest::addColumn<int>("proprietaire");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("vide, à personne")
            << 1 << 5 << 0 << int(kPersonne)
            << QStringLiteral("Trou 5 de Nord : 0 graine, à personne");
        QTest::newRow("une graine")
            << 2 << 1 << 1 << int(kSud) << QStringLiteral("Trou 1 de Sud : 1 graine, à Joueur 1");
        QTest::newRow("deux graines")
            << 2 << 6 << 2 << int(kSud) << QStringLiteral("Trou 6 de Sud : 2 graines, à Joueur 1");
        QTest::newRow("au sud, à Joueur 2")
            << 2 << 2 << 11 << int(kNord)
            << QStringLiteral("Trou 2 de Sud : 11 graines, à Joueur 2");
        QTest::newRow("au nord, à Joueur 1")
            << 1 << 3 << 3 << int(kSud) << QStringLiteral("Trou 3 de Nord : 3 graines, à Joueur 1");
    }
    void noms() {
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(int, graines);
        QFETCH(int, proprietaire);
        QFETCH(QString, attendu);
        QVERIFY(banc->ouvrir(2));
        banc->modifier([&](Partie& p) {
            p.TableauJeu.Tableau(ligne, colonne) = graines;
            p.TableauFosses(ligne, colonne) = static_cast<std::uint8_t>(proprietaire);
            p.TableauJeu.score_sud = 12;
            p.TableauJeu.score_nord = 1;
        });
        QCOMPARE(nom(enfantDuTrou(ligne, colonne)), attendu);
        QCOMPARE(nom(kEnfantReserveSud), QStringLiteral("Graines capturées par Joueur 1 : 12"));
        QCOMPARE(nom(kEnfantReserveNord), QStringLiteral("Graines capturées par Joueur 2 : 1"));
    }

    // Each child's place on the screen is where the board paints it, at the window's factor:
    // a pit's and a store's box holds its fill at its centre and the board's brown in its
    // corner, the turn's box its cell's fill with brown on either side; a point maps back to
    // its child.
    void places() {
        QVERIFY(banc->ouvrir(2));
        TPaintBox* pb = Form2->PaintBox1;
        const QImage image = pb->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const auto pixel = [&](QPoint global) {
            const QPoint local = pb->mapFromGlobal(global);
            return QColor(image.pixel(qRound(local.x() * dpr), qRound(local.y() * dpr)));
        };
        for (int i = 0; i < kEnfantTrait; ++i) {
            const QRect r = enfant(i)->rect();
            const QColor fond = i < 6 ? kRouge : kJaune; // Nord's pits red, Sud's and stores yellow
            // Below the number, inside the circle.
            const QPoint dedans = r.center() + QPoint(0, r.height() * 3 / 10);
            QCOMPARE(pixel(dedans), fond);
            QCOMPARE(pixel(r.topLeft() + QPoint(2, 2)), kMarron);
            QCOMPARE(pixel(r.bottomRight() - QPoint(2, 2)), kMarron);
            QCOMPARE(plateau()->childAt(dedans.x(), dedans.y()), enfant(i));
            // 100 or 125 logical pixels wide at the factor, give or take the pixels it covers in
            // part.
            QVERIFY2(qAbs(r.width() - (i < kEnfantsTrous ? 100 : 125) * pb->facteur()) < 2,
                     qPrintable(QStringLiteral("%1 à %2").arg(r.width()).arg(pb->facteur())));
        }
        const QRect trait = enfant(kEnfantTrait)->rect();
        QVERIFY(trait.width() > 20);
        int jaunes = 0;
        for (int x = trait.left(); x <= trait.right(); ++x)
            jaunes += pixel({x, trait.bottom() - 1}) == kJaune;
        QVERIFY2(jaunes > trait.width() / 2, qPrintable(QString::number(jaunes)));
        QCOMPARE(pixel(trait.center() - QPoint(trait.width() / 2 + 4, 0)), kMarron);
        QCOMPARE(pixel(trait.center() + QPoint(trait.width() / 2 + 4, 0)), kMarron);
        QVERIFY(enfant(kEnfantAnnonce)->rect().isEmpty());
    }

    // A pit that the side to move may play, while the window waits for a person, has a press
    // action (its key, the column's digit); the others have none, and are unavailable.
    void actions() {
        QVERIFY(banc->ouvrir(2));
        banc->modifier([](Partie& p) {
            p.TableauJeu.Tableau(2, 2) = 0;
            p.TableauFosses(2, 5) = kPersonne;
        });
        for (int i = 0; i < kEnfantsTrous; ++i) {
            QAccessibleInterface* e = enfant(i);
            const int ligne = i / 6 + 1, colonne = i % 6 + 1;
            const bool jouable = ligne == 2 && colonne != 2 && colonne != 5;
            QVERIFY(e->actionInterface());
            QCOMPARE(e->actionInterface()->actionNames(),
                     jouable ? QStringList{QAccessibleActionInterface::pressAction()}
                             : QStringList{});
            QCOMPARE(e->state().disabled, !jouable);
            if (jouable)
                QCOMPARE(e->actionInterface()->keyBindingsForAction(
                             QAccessibleActionInterface::pressAction()),
                         QStringList{QString::number(colonne)});
        }
        for (int i = kEnfantsTrous; i < kEnfantsPlateau; ++i)
            QVERIFY(!enfant(i)->actionInterface());

        // While a move is shown, none.
        banc->pasAPas = true;
        bool vu = false;
        banc->enPause = [&] {
            for (int i = 0; i < kEnfantsTrous; ++i)
                QVERIFY(enfant(i)->actionInterface()->actionNames().isEmpty());
            vu = true;
        };
        banc->modifier([](Partie& p) { p.TableauJeu.Tableau(2, 2) = 4; });
        QTest::mouseClick(Form2->PaintBox1, Qt::LeftButton, Qt::NoModifier,
                          centreTrou(2, 3) * Form2->PaintBox1->facteur());
        QVERIFY(banc->jusquAuRepos());
        QVERIFY(vu);
    }

    // The press plays the pit as a click at its centre does; on a pit it may not play, it does
    // nothing, not even a refusal's message.
    void presser() {
        Banc clic;
        QVERIFY(clic.ouvrir(2));
        clic.presser(centreTrou(2, 4) * clic.form2->PaintBox1->facteur());
        clic.form2->close();
        QVERIFY(banc->ouvrir(2));
        activer(enfant(enfantDuTrou(2, 4)), QAccessibleActionInterface::pressAction());
        QCOMPARE(partie(), clic.partie());
        QCOMPARE(banc->messages, clic.messages);

        const Partie avant = partie();
        activer(enfant(enfantDuTrou(2, 1)), QAccessibleActionInterface::pressAction());
        activer(enfant(enfantDuTrou(1, 1)), QAccessibleActionInterface::toggleAction());
        QCOMPARE(partie(), avant);
        QCOMPARE(banc->messages, clic.messages);
    }

    // When a move is over, exactly the children whose names changed say so, once; nothing is
    // said while the move's seeds are shown.
    void nomsChanges() {
        QVERIFY(banc->ouvrir(2));
        const std::vector<QString> avant = tousLesNoms();
        banc->pasAPas = true;
        int pauses = 0;
        banc->enPause = [&] {
            ++pauses;
            QVERIFY(entendus(QAccessible::NameChanged).empty());
        };
        espion->evenements.clear();
        activer(enfant(enfantDuTrou(2, 3)), QAccessibleActionInterface::pressAction());
        QVERIFY(pauses > 0);
        const std::vector<QString> apres = tousLesNoms();
        std::vector<int> changes;
        for (int i = 0; i < kEnfantsPlateau; ++i)
            if (avant[i] != apres[i]) changes.push_back(i);
        QVERIFY(changes.size() > 3);
        QVERIFY(std::find(changes.begin(), changes.end(), kEnfantTrait) != changes.end());
        QCOMPARE(entendus(QAccessible::NameChanged), changes);
        // Each said with the name it has now.
        for (const EvenementAccessible& e : espion->evenements)
            if (e.enfant >= 0) QCOMPARE(e.nom, apres[e.enfant]);
        QCOMPARE(nom(kEnfantTrait), QStringLiteral("A J2 de jouer"));

        // Taking the move back says the names of the opening again.
        espion->evenements.clear();
        banc->arbitre->annuler();
        QCOMPARE(tousLesNoms(), avant);
        QCOMPARE(entendus(QAccessible::NameChanged), changes);
    }

    // Against the computer, its move is said by the live status once its seeds are shown:
    // named, then shown, after the board's names; a person's move in a two-player match says
    // nothing there.
    void annonce_data() {
        QTest::addColumn<int>("joueurs");
        QTest::newRow("contre l'ordinateur") << 1;
        QTest::newRow("à deux") << 2;
    }
    void annonce() {
        QFETCH(int, joueurs);
        QVERIFY(banc->ouvrir(joueurs));
        espion->evenements.clear();
        activer(enfant(enfantDuTrou(2, 3)), QAccessibleActionInterface::pressAction());
        const std::vector<int> montres = entendus(QAccessible::ObjectShow);
        if (joueurs == 2) {
            QCOMPARE(nom(kEnfantAnnonce), QString());
            QVERIFY(montres.empty());
            return;
        }
        const QString attendu =
            QStringLiteral("L'ordinateur a joué le trou %1").arg(partie().colonneCPU);
        QCOMPARE(nom(kEnfantAnnonce), attendu);
        QVERIFY(!enfant(kEnfantAnnonce)->state().invisible);
        QCOMPARE(montres, std::vector<int>{kEnfantAnnonce});
        // The board's last two events: the live status's name, then its showing, each with the
        // sentence; the computer's pits were said before.
        std::vector<const EvenementAccessible*> plateau;
        for (const EvenementAccessible& e : espion->evenements)
            if (e.enfant >= 0) plateau.push_back(&e);
        QVERIFY(plateau.size() > 4);
        const EvenementAccessible& nomChange = *plateau[plateau.size() - 2];
        const EvenementAccessible& montre = *plateau.back();
        QCOMPARE(nomChange.enfant, kEnfantAnnonce);
        QCOMPARE(nomChange.type, QAccessible::NameChanged);
        QCOMPARE(montre.enfant, kEnfantAnnonce);
        QCOMPARE(montre.type, QAccessible::ObjectShow);
        QCOMPARE(montre.nom, attendu);
        QVERIFY(!montre.etats.invisible);
        QVERIFY(std::any_of(plateau.begin(), plateau.end() - 2, [](const EvenementAccessible* e) {
            return e->enfant < 6 && e->type == QAccessible::NameChanged;
        }));
        QCOMPARE(nom(kEnfantTrait), QStringLiteral("A J1 de jouer"));
    }

    // Right and Left carry the focus to the ringed pit: a focus event on it, its state focused,
    // the one it left told so; the board's focused child is the ringed pit.
    void focus() {
        QVERIFY(banc->ouvrir(2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form2->PaintBox1));
        QCOMPARE(plateau()->focusChild(), plateau());
        for (const auto& [touche, colonne] : {std::pair{Qt::Key_Right, 1},
                                              {Qt::Key_Right, 2},
                                              {Qt::Key_Left, 1},
                                              {Qt::Key_Left, 6}}) {
            espion->evenements.clear();
            const Trou avant = Form2->PaintBox1->vue().selection;
            banc->touche(touche);
            QCOMPARE(Form2->PaintBox1->vue().selection,
                     (Trou{2, static_cast<std::int8_t>(colonne)}));
            const int i = enfantDuTrou(2, colonne);
            QCOMPARE(entendus(QAccessible::Focus), std::vector<int>{i});
            QVERIFY(enfant(i)->state().focused);
            QCOMPARE(plateau()->focusChild(), enfant(i));
            for (int j = 0; j < kEnfantsTrous; ++j)
                if (j != i) QVERIFY(!enfant(j)->state().focused);
            const std::vector<int> perdus = entendus(QAccessible::StateChanged);
            if (avant.ligne) {
                QCOMPARE(perdus, std::vector<int>{enfantDuTrou(avant.ligne, avant.colonne)});
                for (const EvenementAccessible& e : espion->evenements)
                    if (e.enfant >= 0 && e.type == QAccessible::StateChanged) {
                        QVERIFY(e.changes.focused);
                        QVERIFY(!e.etats.focused);
                    }
            } else {
                QVERIFY(perdus.empty());
            }
        }
        // Playing the ringed pit ends the ring, and the focus on it.
        banc->touche(Qt::Key_Return);
        QCOMPARE(plateau()->focusChild(), plateau());
        QVERIFY(!enfant(enfantDuTrou(2, 6))->state().focused);
    }

    // The settings window names its depth field and its slider, as their labels say, without
    // a change to what it shows.
    void reglages() {
        TForm1* f = banc->form1;
        QAccessibleInterface* champ = QAccessible::queryAccessibleInterface(f->SpinEdit1);
        QAccessibleInterface* curseur = QAccessible::queryAccessibleInterface(f->TrackBar1);
        QCOMPARE(champ->text(QAccessible::Name), QStringLiteral("Profondeur"));
        QCOMPARE(curseur->text(QAccessible::Name), QStringLiteral("Difficulté"));
        QCOMPARE(f->Label3->text(), QStringLiteral("Profondeur"));
        QCOMPARE(f->Label4->text(), QStringLiteral("Difficulté :"));
        // Each label is the one that labels its control.
        const auto etiquette = [](QAccessibleInterface* i) {
            const auto r = i->relations(QAccessible::Label);
            return r.isEmpty() ? nullptr : r.first().first->object();
        };
        QCOMPARE(etiquette(champ), static_cast<QObject*>(f->Label3));
        QCOMPARE(etiquette(curseur), static_cast<QObject*>(f->Label4));
        // The lists are read by their labels too, not only by the item they show (on this
        // platform a list's name is its item, and its label comes by the relation).
        const struct {
            QComboBox* liste;
            QLabel* label;
        } listes[] = {{f->choixVitesse, f->labelVitesse},
                      {f->choixLangue, f->labelLangue},
                      {f->choixPartie, f->labelPartie}};
        for (const auto& l : listes)
            QCOMPARE(etiquette(QAccessible::queryAccessibleInterface(l.liste)),
                     static_cast<QObject*>(l.label));
    }

    // In English every accessible text is English, sent again as the language changes.
    void anglais() {
        QVERIFY(banc->ouvrir(1));
        activer(enfant(enfantDuTrou(2, 3)), QAccessibleActionInterface::pressAction());
        const int cpu = partie().colonneCPU;
        espion->evenements.clear();
        banc->form1->choisirLangue(QStringLiteral("en"));
        QCoreApplication::processEvents();
        const std::vector<int> renommes = entendus(QAccessible::NameChanged);
        QCOMPARE(std::set<int>(renommes.begin(), renommes.end()).size(),
                 std::size_t{kEnfantAnnonce});
        QCOMPARE(plateau()->text(QAccessible::Name), QStringLiteral("Board"));
        for (int i = 0; i < kEnfantsTrous; ++i)
            QVERIFY2(QRegularExpression(
                         QStringLiteral("^Pit [1-6] of (North|South): \\d+ seeds?, owned by "
                                        "(Player 1|Player 2|nobody)$"))
                         .match(nom(i))
                         .hasMatch(),
                     qPrintable(nom(i)));
        QVERIFY(nom(kEnfantReserveSud).startsWith(QStringLiteral("Seeds captured by Player 1: ")));
        QVERIFY(nom(kEnfantReserveNord).startsWith(QStringLiteral("Seeds captured by Player 2: ")));
        QCOMPARE(nom(kEnfantTrait), QStringLiteral("Player 1 to move"));
        QCOMPARE(nom(kEnfantAnnonce), QStringLiteral("The computer played pit %1").arg(cpu));
        TForm1* f = banc->form1;
        QCOMPARE(QAccessible::queryAccessibleInterface(f->SpinEdit1)->text(QAccessible::Name),
                 QStringLiteral("Depth"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f->TrackBar1)->text(QAccessible::Name),
                 QStringLiteral("Difficulty"));
        // English plurals and owners: 1 seed, 0 seeds, nobody's.
        for (const auto& [graines, attendu] :
             {std::pair{1, "Pit 5 of North: 1 seed, owned by nobody"},
              {0, "Pit 5 of North: 0 seeds, owned by nobody"},
              {2, "Pit 5 of North: 2 seeds, owned by nobody"}}) {
            banc->modifier([g = graines](Partie& p) {
                p.TableauJeu.Tableau(1, 5) = g;
                p.TableauFosses(1, 5) = kPersonne;
            });
            QCOMPARE(nom(enfantDuTrou(1, 5)), QString::fromUtf8(attendu));
        }
    }
};

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
