#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Nolvara as a screen reader sees it: the real program under an X server, its accessible tree
read through AT-SPI on an accessibility bus of its own, as Orca reads it.

Checks that the settings window names the depth field and the difficulty slider; that a match's
opening shows 12 pits of 4 seeds, 2 empty stores and whose turn it is; that a move played through
a pit's press action, then one played by its key, change the names and say so by events, the
computer's reply told by the live status; and that Right carries the focus to a pit. Prints, in
order, what the screen reader is told during one move of each side.

Run it in a D-Bus session of its own, under an X server:
    dbus-run-session -- sous_xvfb.sh 1920x1080x24 \\
        /usr/bin/python3 lecteur_ecran.py [--gestionnaire WM] PROGRAMME
"""

import argparse
import re
import sys

from bureau_x import (TROU, actions, agir, applications, attendre, chercher,
                      environnement_programme, etats, nom, plateau_lu, pomper, role, sur_le_bureau,
                      touche, verifier)

ANNONCE = re.compile(r"^L'ordinateur a joué le trou [1-6]$")
INDEX_SUD = 5  # the board's child of Sud's column c is INDEX_SUD + c
INDEX_TRAIT = 14
DUREE_MAX = 60  # seconds for the whole run, within CTest's limit, so that it cleans up itself


class Journal:
    """What the screen reader is told, as AT-SPI delivers it."""

    SORTES = ("object:property-change:accessible-name", "object:state-changed:focused",
              "object:state-changed:showing", "focus:")

    def __init__(self):
        import pyatspi
        self.evenements = []
        pyatspi.Registry.registerEventListener(self.recevoir, *self.SORTES)

    def recevoir(self, e):
        try:
            index = e.source.getIndexInParent()
        except Exception:
            index = -1
        # Qt's events carry no name: the source is asked for it as the event comes, as a screen
        # reader does.
        self.evenements.append((e.type, role(e.source), nom(e.source), e.detail1, index))

    def depuis(self, debut):
        return self.evenements[debut:]

    @staticmethod
    def ligne(e):
        sorte, r, n, detail, _ = e
        return f"  {sorte} [{detail}]  {r} « {n} »"


def renomme(evenements, index):
    """Whether the board's child at index had its name changed among evenements."""
    return any(e[0].endswith("accessible-name") and e[4] == index and e[1] != "panel"
               for e in evenements)


def total(plateau):
    trous, reserves, _, _ = plateau_lu(plateau, frais=False)
    return sum(g for g, _, _ in trous.values()) + sum(reserves.values())


def scenario(lanceur, programme, journal):
    lanceur.lancer([programme], env=environnement_programme())
    app = attendre(lambda: next(iter(applications()), None),
                   "le programme dans l'arbre d'accessibilité")
    reglages = attendre(lambda: chercher(app, "push button", "OK") and app[0],
                        "la fenêtre des réglages")

    # The settings window: the two controls named by what their labels say.
    verifier(chercher(reglages, "spin button", "Profondeur"), "le champ « Profondeur » sans nom")
    verifier(chercher(reglages, "slider", "Difficulté"), "le curseur « Difficulté » sans nom")
    print("réglages : champ « Profondeur », curseur « Difficulté »")

    # A match against the computer at "Rapide": the seeds of the computer's reply are shown one
    # by one while the screen reader reads the person's move, as it would at a person's pace.
    agir(chercher(reglages, "radio button", "1 joueur"), "Toggle")
    # The speed list, as a person picks the item before the last: the list opened, End, Up,
    # Return.
    agir(chercher(reglages, "combo box", "Lente"), "ShowMenu")
    pomper(0.5)
    for t in ("End", "Up", "Return"):
        touche(t)
    attendre(lambda: chercher(reglages, "combo box", "Rapide"), "la vitesse choisie")
    agir(chercher(reglages, "push button", "OK"), "Press")
    plateau = attendre(lambda: chercher(app, "panel", "Plateau"), "le plateau")

    # The opening: 12 pits of 4 seeds, each side's own, 2 empty stores, Joueur 1 to move.
    def ouverture():
        trous, reserves, trait, annonce = plateau_lu(plateau, frais=False)
        return len(trous) == 12 and trait == "A J1 de jouer" and (trous, reserves, annonce)

    trous, reserves, annonce = attendre(ouverture, "les trous et le trait de l'ouverture")
    verifier(plateau.childCount == 16, f"{plateau.childCount} enfants au plateau au lieu de 16")
    for (cote, colonne), (graines, qui, o) in trous.items():
        verifier(graines == 4, f"le trou {colonne} de {cote} a {graines} graines")
        verifier(qui == ("Joueur 1" if cote == "Sud" else "Joueur 2"),
                 f"le trou {colonne} de {cote} est à {qui}")
        verifier((actions(o) == ["Press"]) == (cote == "Sud"),
                 f"le trou {colonne} de {cote} a les actions {actions(o)}")
    verifier(reserves == {1: 0, 2: 0}, f"réserves à l'ouverture : {reserves}")
    verifier(annonce is not None, "pas de statut vivant au plateau")
    print("ouverture :")
    for o in plateau:
        print(f"  {role(o)} « {nom(o)} » {actions(o)}")

    def tour_fini(annonces_avant):
        # The computer has answered: its move said by the live status, Joueur 1 to move.
        def fini():
            montres = [e for e in journal.evenements
                       if e[0] == "object:state-changed:showing" and e[1] == "notification"
                       and e[3] == 1]
            _, _, trait, annonce = plateau_lu(plateau, frais=False)
            return (len(montres) > annonces_avant and trait == "A J1 de jouer"
                    and ANNONCE.match(nom(annonce)))
        return fini

    def annonces():
        return sum(1 for e in journal.evenements
                   if e[0] == "object:state-changed:showing" and e[1] == "notification"
                   and e[3] == 1)

    def verifier_noms(quoi):
        # What the events said is what the program says when asked afresh, and no seed is lost.
        lus = [nom(o) for o in plateau]
        for o in plateau:
            o.clearCache()
        frais = [nom(o) for o in plateau]
        verifier(lus == frais, f"{quoi} : les événements ont laissé {lus} au lieu de {frais}")
        verifier(total(plateau) == 48, f"{quoi} : {total(plateau)} graines en tout")

    # Joueur 1's column 3, through its press action; the computer answers.
    debut = len(journal.evenements)
    avant = annonces()
    agir(trous[("Sud", 3)][2], "Press")
    attendre(tour_fini(avant), "la réponse de l'ordinateur au trou 3")
    pomper(0.3)
    recu = journal.depuis(debut)
    verifier(renomme(recu, INDEX_SUD + 3), "aucun changement de nom pour le trou 3 de Sud")
    verifier(renomme(recu, INDEX_TRAIT), "aucun changement de nom pour le trait")
    verifier_noms("après le trou 3")
    print("le trou 3 de Sud par son action, puis la réponse de l'ordinateur :")
    for e in recu:
        print(Journal.ligne(e))

    # A column played by its key: the first that Joueur 1 may play.
    trous, _, _, _ = plateau_lu(plateau, frais=False)
    colonne = min(c for (cote, c), (_, _, o) in trous.items()
                  if cote == "Sud" and actions(o) == ["Press"])
    debut = len(journal.evenements)
    avant = annonces()
    touche(str(colonne))
    attendre(tour_fini(avant), f"la réponse de l'ordinateur à la touche {colonne}")
    pomper(0.3)
    recu = journal.depuis(debut)
    verifier(renomme(recu, INDEX_SUD + colonne),
             f"aucun changement de nom pour le trou {colonne} de Sud")
    verifier(renomme(recu, INDEX_TRAIT), "aucun changement de nom pour le trait")
    verifier_noms(f"après la touche {colonne}")
    print(f"la touche {colonne}, puis la réponse de l'ordinateur :")
    for e in recu:
        print(Journal.ligne(e))

    # Right rings a pit of Joueur 1: it holds the focus.
    debut = len(journal.evenements)
    touche("Right")

    def focalise():
        for e in journal.depuis(debut):
            if e[0] == "object:state-changed:focused" and e[3] == 1 and TROU.match(e[2]):
                return e
        return None

    e = attendre(focalise, "le focus sur un trou après Droite")
    verifier(" de Sud : " in e[2], f"le focus est sur « {e[2]} »")
    o = chercher(plateau, "push button", e[2])
    verifier(o is not None and "focused" in etats(o), f"« {e[2]} » sans l'état focused")
    print("Droite :")
    for e in journal.depuis(debut):
        print(Journal.ligne(e))


def main():
    parametres = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametres.add_argument("--gestionnaire", help="window manager to run first")
    parametres.add_argument("programme")
    args = parametres.parse_args()
    journal = []  # made once the accessibility bus is up

    def jouer(lanceur):
        journal.append(Journal())
        scenario(lanceur, args.programme, journal[0])

    def evenements_recus():
        if journal:
            print("événements reçus :")
            for ev in journal[0].evenements:
                print(Journal.ligne(ev))

    statut = sur_le_bureau("lecteur_ecran", DUREE_MAX, args.gestionnaire, jouer,
                           evenements_recus)
    if statut == 0:
        print("lecteur_ecran: le plateau se lit, se joue et suit les coups")
    return statut


if __name__ == "__main__":
    sys.exit(main())
