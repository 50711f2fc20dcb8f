#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""The review of a match as a person and a screen reader meet it: the real program under an X
server, read through AT-SPI on an accessibility bus of its own, its screen read from the server.

First run, with files of its own: "Se souvenir" ticked, two persons at this screen (the settings
window's default), ten moves played through the pits' press actions; the board as painted on the
screen is kept at two moves, the save copied to a file after the seventh move and after the
tenth, and the program ended by SIGTERM, which keeps the match.

Second run, with other files: `nolvara match.nolvara` opens the review. Its list "Coups" and its
graph are in the tree; Right, Left, Home, End, Page Up and Page Down step through the match, the
board's pits as the first run left them at each move and the graph's description saying the
move. The window sized so that its board is at 1:1, the review's board is the same pixels as the
board window's was at each of the two moves. "Jouer d'ici" a few moves back plays on from there on
the board, two persons at this screen, and undo goes back through the record's moves one at a
time. A third start handed the other file ends at once, and the running program shows its review.

Run it in a D-Bus session of its own, under an X server of 1920 × 1080 or larger:
    dbus-run-session -- sous_xvfb.sh 1920x1080x24 \\
        /usr/bin/python3 revue_sous_x.py [--gestionnaire WM] [--captures DOSSIER] \\
        --dossier DOSSIER PROGRAMME
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time

from bureau_x import (Echec, Lanceur, actions, agir, applications, attendre, capturer, chercher,
                      comparer, description, environnement_programme, etats, etendue, fenetres,
                      graines, nomme, plateau_lu, pomper, role, sur_le_bureau, touche, verifier)

DUREE_MAX = 150  # seconds for the whole run, within CTest's limit, so that it cleans up itself
NB_COUPS = 10
COUP_AUTRE = 7  # the other file keeps the match after this move
COUPS_CAPTURES = (NB_COUPS - 1, NB_COUPS)
TRAITS = {"A J1 de jouer": "Sud", "A J2 de jouer": "Nord"}
TITRE_REVUE = "Revue de la partie — Nolvara"
# Where the board is drawn on its surface, in the board's logical pixels: the review shows this
# part, at 1:1 the same pixels as the board window.
DESSIN = (0, 48, 1254, 506)
TAILLE_SURFACE = (1300, 609)  # the board's surface at 1:1


class Programme:
    """One run of the program, with its files in a folder of its own."""

    def __init__(self, lanceur, chemin, dossier, arguments=()):
        self.env = environnement_programme(XDG_CONFIG_HOME=os.path.join(dossier, "config"),
                                           XDG_DATA_HOME=os.path.join(dossier, "donnees"))
        self.chemin, self.dossier = chemin, dossier
        self.processus = lanceur.lancer([chemin, *arguments], env=self.env)
        self.app = attendre(self.application, "le programme dans l'arbre d'accessibilité")

    def application(self):
        for a in applications():
            try:
                if a.get_process_id() == self.processus.pid:
                    return a
            except Exception:
                pass
        return None

    def fenetre(self, titre=None, contenant=None):
        """A window of the program shown now, by its title or by a child's (role, name)."""
        for f in fenetres(self.app, titre):
            if contenant is None or chercher(f, *contenant):
                return f
        return None

    def sauvegarde(self):
        return os.path.join(self.dossier, "donnees", "nolvara", "partie.json")

    def terminer(self):
        """Ends the program as the desktop session does; its status."""
        return Lanceur.terminer(self.processus, delai=15)


def nouveau_dossier(chemin):
    shutil.rmtree(chemin, ignore_errors=True)
    os.makedirs(chemin)
    return chemin


def coups_sauvegardes(chemin):
    """How many moves the save at chemin holds; None while it is not there or not whole."""
    try:
        with open(chemin, encoding="utf-8") as f:
            return len(json.load(f)["coups"]["colonne"])
    except (OSError, ValueError, KeyError, TypeError):
        return None


def capture_ecran(dossier, nom_fichier):
    """The whole screen, kept for a person to look at."""
    if not dossier:
        return
    r = subprocess.run(["xdpyinfo"], capture_output=True, text=True, timeout=10)
    largeur, hauteur = next(ligne.split()[1] for ligne in r.stdout.splitlines()
                            if "dimensions:" in ligne).split("x")
    chemin = os.path.join(dossier, nom_fichier + ".png")
    capturer(0, 0, int(largeur), int(hauteur)).ecrire_png(chemin)
    print(f"capture : {chemin}")


def dessin_de(plateau):
    """The drawn board of an accessible board surface, as the screen shows it now."""
    x, y, _, _ = etendue(plateau)
    return capturer(x + DESSIN[0], y + DESSIN[1], DESSIN[2], DESSIN[3])


def trait_de(plateau):
    return TRAITS.get(plateau_lu(plateau)[2])


def cocher_souvenir(run, case):
    """Ticks "Se souvenir" as a screen reader does, by its toggle action: the settings are kept
    at once."""
    preferences = os.path.join(run.dossier, "config", "nolvara", "nolvara.conf")
    agir(case, "Toggle")
    attendre(lambda: "checked" in etats(case), "« Se souvenir » coché par son action")
    attendre(lambda: os.path.exists(preferences),
             "les réglages gardés, « Se souvenir » coché par son action « Toggle »", limite=5)


def premier_run(lanceur, programme, dossier, captures):
    """The match played: the pits after each move, the board's pixels at the captured moves."""
    run = Programme(lanceur, programme, nouveau_dossier(os.path.join(dossier, "run1")))
    reglages = attendre(lambda: run.fenetre(contenant=("push button", "OK")),
                        "la fenêtre des réglages")

    # The settings window's defaults: two persons at this screen, nothing remembered.
    verifier("checked" in etats(chercher(reglages, "radio button", "2 joueurs")),
             "« 2 joueurs » n'est pas choisi au départ")
    verifier("checked" not in etats(chercher(reglages, "radio button", "1 joueur")),
             "« 1 joueur » est choisi au départ")
    souvenir = chercher(reglages, "check box", "Se souvenir")
    verifier(souvenir and "checked" not in etats(souvenir), "« Se souvenir » coché au départ")
    cocher_souvenir(run, souvenir)
    # The seeds shown at once: the match is played, not watched.
    agir(chercher(reglages, "combo box", "Lente"), "ShowMenu")
    pomper(0.5)
    for t in ("End", "Return"):
        touche(t)
    attendre(lambda: chercher(reglages, "combo box", "Instantanée"), "la vitesse choisie")
    agir(chercher(reglages, "push button", "OK"), "Press")
    plateau = attendre(lambda: chercher(run.app, "panel", "Plateau"), "le plateau")
    attendre(lambda: len(plateau_lu(plateau)[0]) == 12 and trait_de(plateau) == "Sud",
             "l'ouverture, Joueur 1 au trait")
    # Out of the way of the board, which shows nothing under a pointer anyway.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True, timeout=10)
    _, _, largeur, hauteur = etendue(plateau)
    verifier((largeur, hauteur) == TAILLE_SURFACE,
             f"le plateau mesure {largeur}x{hauteur} au lieu de 1:1 sur ce grand écran")

    positions = [graines(plateau)]
    dessins = {}
    for n in range(1, NB_COUPS + 1):
        camp = trait_de(plateau)
        verifier(camp, f"personne au trait avant le coup {n}")
        trous = plateau_lu(plateau)[0]
        jouables = sorted(k for (c, k), (_, _, o) in trous.items()
                          if c == camp and actions(o) == ["Press"])
        # Both sides are persons: the side to move may play, the other not.
        verifier(jouables, f"aucun trou jouable pour {camp} au coup {n}")
        verifier(not any(actions(o) for (c, _), (_, _, o) in trous.items() if c != camp),
                 f"un trou de l'autre camp est jouable au coup {n}")
        colonne = jouables[(3 * n) % len(jouables)]
        agir(trous[(camp, colonne)][2], "Press")
        attendre(lambda: graines(plateau) != positions[-1] and trait_de(plateau)
                 and any(actions(o) for _, _, o in plateau_lu(plateau)[0].values()),
                 f"le coup {n} ({camp}, trou {colonne}) joué et montré")
        positions.append(graines(plateau))
        print(f"coup {n} : {camp}, trou {colonne}")
        if n == COUP_AUTRE or n == NB_COUPS:
            # Kept each time the board waits for a person.
            attendre(lambda: coups_sauvegardes(run.sauvegarde()) == n,
                     f"la partie enregistrée après le coup {n}")
            fichier = "autre.nolvara" if n == COUP_AUTRE else "match.nolvara"
            shutil.copyfile(run.sauvegarde(), os.path.join(dossier, fichier))
        if n in COUPS_CAPTURES:
            pomper(0.5)  # the last paint on its way to the screen
            dessins[n] = dessin_de(plateau)
            verifier(dessin_de(plateau) == dessins[n], f"le plateau change encore au coup {n}")
    capture_ecran(captures, "run1-plateau")
    verifier(dessins[NB_COUPS - 1] != dessins[NB_COUPS],
             "le plateau peint est le même aux deux derniers coups")

    statut = run.terminer()
    verifier(statut == 0, f"le programme finit sur SIGTERM avec le statut {statut}")
    verifier(coups_sauvegardes(run.sauvegarde()) == NB_COUPS,
             "la partie n'est plus gardée après SIGTERM")
    print(f"premier lancement : {NB_COUPS} coups joués, partie gardée, statut 0 sur SIGTERM")
    return positions, dessins


def revue_de(run, nb_coups):
    """The review window of a record of nb_coups moves, its board, list and graph."""
    revue = attendre(lambda: run.fenetre(TITRE_REVUE), "la fenêtre « Revue de la partie »")
    plateau = attendre(lambda: chercher(revue, "panel", "Plateau"), "le plateau de la revue")
    graphique = nomme(revue, "Graphique de la partie")
    liste = nomme(revue, "Coups")
    verifier(liste is not None, "pas de liste « Coups » dans la revue")
    verifier(graphique is not None, "pas de « Graphique de la partie » dans la revue")
    attendre(lambda: description(graphique).startswith(f"Coup 0 sur {nb_coups}"),
             f"la revue à l'ouverture d'une partie de {nb_coups} coups")
    return revue, plateau, liste, graphique


def au_coup(graphique, k, nb_coups):
    """Waits for the review to show the position after k moves, as its graph says."""
    attendu = f"Coup {k} sur {nb_coups}"

    def montre():
        d = description(graphique)
        return (d == attendu or d.startswith(attendu + " ;")) and d

    return attendre(montre, f"« {attendu} » dans la description du graphique")


def dimensionner(revue, plateau):
    """Sizes the review window so that its board surface is the board window's size: the
    board at 1:1."""
    fenetre = subprocess.run(["xdotool", "search", "--name", TITRE_REVUE], capture_output=True,
                             text=True, timeout=10).stdout.split()
    verifier(len(fenetre) == 1, f"{len(fenetre)} fenêtres X « {TITRE_REVUE} »")
    largeur_voulue = TAILLE_SURFACE[0]
    _, _, largeur_fenetre, hauteur_fenetre = etendue(revue)
    hauteur_fenetre = max(hauteur_fenetre, 980)
    for _ in range(12):
        _, _, largeur, hauteur = etendue(plateau)
        if (largeur, hauteur) == TAILLE_SURFACE:
            return
        # The surface's width follows the window's, the board taking what width is added.
        largeur_fenetre += round((largeur_voulue - largeur) * DESSIN[2] / largeur_voulue) or (
            1 if largeur < largeur_voulue else -1)
        subprocess.run(["xdotool", "windowsize", fenetre[0], str(largeur_fenetre),
                        str(hauteur_fenetre)], check=True, timeout=10)
        avant = (largeur, hauteur)
        attendre(lambda: etendue(plateau)[2:] != avant or etendue(revue)[2] == largeur_fenetre,
                 "la fenêtre de la revue à sa nouvelle taille", limite=5)
        pomper(0.3)
    raise Echec(f"le plateau de la revue mesure {etendue(plateau)[2:]} au lieu de "
                f"{TAILLE_SURFACE} quelle que soit la taille de la fenêtre")


def second_run(lanceur, programme, dossier, captures, positions, dessins):
    match = os.path.join(dossier, "match.nolvara")
    run = Programme(lanceur, programme, nouveau_dossier(os.path.join(dossier, "run2")), [match])
    revue, plateau, liste, graphique = revue_de(run, NB_COUPS)
    print(f"revue : liste « Coups » ({role(liste)}), « Graphique de la partie » "
          f"({role(graphique)})")
    attendre(lambda: "active" in etats(revue), "la revue active, qui prend les touches")
    capture_ecran(captures, "run2-ouverture")

    def verifier_position(k, quoi):
        au_coup(graphique, k, NB_COUPS)
        attendre(lambda: graines(plateau) == positions[k],
                 f"{quoi} : les trous de la revue au coup {k} comme la partie les a laissés")

    # By keys only: forward move by move, then the ends and the rounds.
    verifier_position(0, "à l'ouverture")
    for k in range(1, NB_COUPS + 1):
        touche("Right")
        verifier_position(k, "Droite")
    touche("Right")
    pomper(0.3)
    verifier_position(NB_COUPS, "Droite à la fin")
    touche("Home")
    verifier_position(0, "Début")
    touche("End")
    d = au_coup(graphique, NB_COUPS, NB_COUPS)
    verifier_position(NB_COUPS, "Fin")
    touche("Left")
    verifier_position(NB_COUPS - 1, "Gauche")
    # One round: Page Up goes to its opening, Page Down to the end.
    touche("Prior")
    verifier_position(0, "Page préc.")
    touche("Next")
    verifier_position(NB_COUPS, "Page suiv.")
    # The values found: the description says the last move's.
    d = attendre(lambda: (x := description(graphique)).startswith(
        f"Coup {NB_COUPS} sur {NB_COUPS} ; valeur pour Sud : ") and x,
        "la valeur du dernier coup dans la description du graphique", limite=60)
    print(f"Fin : « {d} »")
    capture_ecran(captures, "run2-fin")

    # The review's board at 1:1: the same pixels as the board window's, at each move kept.
    dimensionner(revue, plateau)
    pomper(0.5)
    capture_ecran(captures, "run2-fin-1x1")
    for k in sorted(dessins, reverse=True):
        touche("End")
        for _ in range(NB_COUPS - k):
            touche("Left")
        verifier_position(k, "avant de comparer les pixels")
        pomper(0.5)
        vu = dessin_de(plateau)
        comparer(dessins[k], vu, dossier, f"revue-coup-{k}")
        # A repaint really seen: another move shows other pixels.
        autre = dessins[NB_COUPS if k != NB_COUPS else NB_COUPS - 1]
        verifier(vu != autre, f"la revue au coup {k} a les pixels d'un autre coup")
        print(f"coup {k} : le plateau de la revue est celui de la fenêtre du plateau, pixel pour "
              f"pixel ({DESSIN[2]}x{DESSIN[3]})")
    capture_ecran(captures, f"run2-coup-{min(dessins)}-1x1")

    # "Jouer d'ici" three moves back: the board opens on that position, two persons at this
    # screen, and undo goes back through the record's moves.
    touche("End")
    depart = NB_COUPS - 3
    for _ in range(3):
        touche("Left")
    verifier_position(depart, "avant « Jouer d'ici »")
    agir(chercher(revue, "push button", "Jouer d'ici"), "Press")
    tableau = attendre(lambda: run.fenetre(contenant=("push button", "Annuler")),
                       "la fenêtre du plateau après « Jouer d'ici »")
    attendre(lambda: not run.fenetre(TITRE_REVUE), "la revue fermée")
    jeu = attendre(lambda: chercher(tableau, "panel", "Plateau"), "le plateau")
    attendre(lambda: graines(jeu) == positions[depart],
             f"les trous du plateau au coup {depart}, comme la revue les montrait")
    capture_ecran(captures, "run2-jouer-d-ici")
    annuler = chercher(tableau, "push button", "Annuler")
    for k in range(depart - 1, -1, -1):
        camp = trait_de(jeu)
        verifier(camp and any(actions(o) for (c, _), (_, _, o) in plateau_lu(jeu)[0].items()
                              if c == camp),
                 f"au coup {k + 1}, {camp} n'est pas une personne qui a la main")
        # The button, then its key.
        if k >= depart - 3:
            attendre(lambda: "enabled" in etats(annuler), "« Annuler » actif")
            agir(annuler, "Press")
        else:
            touche("ctrl+z")
        attendre(lambda: graines(jeu) == positions[k],
                 f"les trous après une annulation de plus : ceux du coup {k} de la partie")
    attendre(lambda: "enabled" not in etats(annuler), "« Annuler » inactif à l'ouverture")
    print(f"« Jouer d'ici » au coup {depart} : le plateau y reprend la partie, et « Annuler » "
          "remonte ses coups un à un jusqu'à l'ouverture")

    # A third start handed the other file: it ends at once, and the running program shows that
    # record's review over the board.
    debut = time.monotonic()
    troisieme = lanceur.lancer([programme, os.path.join(dossier, "autre.nolvara")], env=run.env)
    try:
        statut = troisieme.wait(10)
    except subprocess.TimeoutExpired:
        raise Echec("le troisième lancement ne s'arrête pas")
    print(f"troisième lancement : statut {statut} en {time.monotonic() - debut:.1f} s")
    verifier(statut == 0, f"le troisième lancement finit avec le statut {statut}")
    revue, plateau, _, graphique = revue_de(run, COUP_AUTRE)
    verifier(len(applications()) == 1, f"{len(applications())} programmes nolvara au lieu d'un")
    verifier(len(fenetres(run.app, TITRE_REVUE)) == 1, "plus d'une fenêtre de revue")
    attendre(lambda: graines(plateau) == positions[0], "la revue de l'autre partie à l'ouverture")
    attendre(lambda: "active" in etats(revue), "la revue de l'autre partie active")
    touche("End")
    au_coup(graphique, COUP_AUTRE, COUP_AUTRE)
    attendre(lambda: graines(plateau) == positions[COUP_AUTRE],
             "la revue de l'autre partie à sa fin")
    capture_ecran(captures, "run2-autre")
    print(f"l'autre fichier : sa revue ({COUP_AUTRE} coups) dans le programme qui tournait")

    statut = run.terminer()
    verifier(statut == 0, f"le second lancement finit sur SIGTERM avec le statut {statut}")


def main():
    parametres = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametres.add_argument("--gestionnaire", help="window manager to run first")
    parametres.add_argument("--dossier", required=True,
                            help="folder for the runs' files, the match's files and the images "
                                 "of a failed comparison")
    parametres.add_argument("--captures", help="folder for screenshots of each state")
    parametres.add_argument("programme")
    args = parametres.parse_args()
    os.makedirs(args.dossier, exist_ok=True)
    if args.captures:
        os.makedirs(args.captures, exist_ok=True)

    def scenario(lanceur):
        positions, dessins = premier_run(lanceur, args.programme, args.dossier, args.captures)
        second_run(lanceur, args.programme, args.dossier, args.captures, positions, dessins)

    statut = sur_le_bureau("revue_sous_x", DUREE_MAX, args.gestionnaire, scenario)
    if statut == 0:
        print("revue_sous_x: la revue s'ouvre, se parcourt au clavier, montre les pixels du "
              "plateau et rejoue d'ici")
    return statut


if __name__ == "__main__":
    sys.exit(main())
