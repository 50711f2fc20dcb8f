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
import os
import re
import signal
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TROU = re.compile(r"^Trou ([1-6]) de (Nord|Sud) : (\d+) graines?, à (Joueur 1|Joueur 2|personne)$")
RESERVE = re.compile(r"^Graines capturées par Joueur ([12]) : (\d+)$")
ANNONCE = re.compile(r"^L'ordinateur a joué le trou [1-6]$")
INDEX_SUD = 5  # the board's child of Sud's column c is INDEX_SUD + c
INDEX_TRAIT = 14
ATTENTE = 20  # seconds: only keeps a broken run from hanging
DUREE_MAX = 60  # seconds for the whole run, within CTest's limit, so that it cleans up itself


class Echec(Exception):
    pass


class Lanceur:
    """The helper programs of the run, each in a session of its own so that its children end
    with it."""

    def __init__(self):
        self.processus = []

    def lancer(self, commande, **options):
        p = subprocess.Popen(commande, start_new_session=True, **options)
        self.processus.append(p)
        return p

    def arreter(self):
        for p in reversed(self.processus):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()


def pomper(secondes):
    # Lets the events in: AT-SPI delivers them through GLib's main loop.
    contexte = GLib.MainContext.default()
    fin = time.monotonic() + secondes
    while time.monotonic() < fin:
        while contexte.iteration(False):
            pass
        time.sleep(0.01)


def attendre(condition, quoi, limite=ATTENTE):
    fin = time.monotonic() + limite
    while time.monotonic() < fin:
        resultat = condition()
        if resultat:
            return resultat
        pomper(0.05)
    raise Echec("attendu en vain : " + quoi)


def bus_accessibilite(lanceur):
    lanceur.lancer(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION)

    def present():
        r = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                              Gio.DBusCallFlags.NONE, -1, None)
        return r.unpack()[0]

    attendre(present, "le bus d'accessibilité")


def gestionnaire_de_fenetres(lanceur, chemin):
    lanceur.lancer([chemin])

    def pret():
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True, timeout=10)
        return "window id" in r.stdout

    attendre(pret, "le gestionnaire de fenêtres")


def nom(o):
    try:
        return o.name or ""
    except Exception:
        return ""


def role(o):
    try:
        return o.getRoleName()
    except Exception:
        return "?"


def descendants(o):
    for enfant in o:
        if enfant is None:
            continue
        yield enfant
        yield from descendants(enfant)


def chercher(racine, r, n=None, motif=None):
    for o in descendants(racine):
        if role(o) == r and (n is None or nom(o) == n) and (motif is None or motif.match(nom(o))):
            return o
    return None


def actions(o):
    try:
        a = o.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def agir(o, action):
    a = o.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == action:
            if not a.doAction(i):
                raise Echec(f"l'action {action} de « {nom(o)} » a échoué")
            return
    raise Echec(f"« {nom(o)} » n'a pas d'action {action}")


def etats(o):
    import pyatspi
    return {pyatspi.stateToString(s) for s in o.getState().getStates()}


def touche(nom_touche):
    subprocess.run(["xdotool", "key", nom_touche], check=True, timeout=10)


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


def plateau_lu(plateau):
    """The pits, stores, turn and live status, as their names read."""
    trous, reserves, trait, annonce = {}, {}, None, None
    for o in plateau:
        n, r = nom(o), role(o)
        if r == "push button" and (m := TROU.match(n)):
            trous[(m.group(2), int(m.group(1)))] = (int(m.group(3)), m.group(4), o)
        elif r == "label" and (m := RESERVE.match(n)):
            reserves[int(m.group(1))] = int(m.group(2))
        elif r == "label":
            trait = n
        elif r == "notification":
            annonce = o
    return trous, reserves, trait, annonce


def renomme(evenements, index):
    """Whether the board's child at index had its name changed among evenements."""
    return any(e[0].endswith("accessible-name") and e[4] == index and e[1] != "panel"
               for e in evenements)


def verifier(condition, message):
    if not condition:
        raise Echec(message)


def total(plateau):
    trous, reserves, _, _ = plateau_lu(plateau)
    return sum(g for g, _, _ in trous.values()) + sum(reserves.values())


def scenario(lanceur, programme, journal):
    import pyatspi
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("QT_QPA_PLATFORM", None)
    lanceur.lancer([programme], env=env)

    def application():
        bureau = pyatspi.Registry.getDesktop(0)
        for a in bureau:
            if a is not None and nom(a) == "nolvara" and a.childCount > 0:
                return a
        return None

    app = attendre(application, "le programme dans l'arbre d'accessibilité")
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
        trous, reserves, trait, annonce = plateau_lu(plateau)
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
            _, _, trait, annonce = plateau_lu(plateau)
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
    trous, _, _, _ = plateau_lu(plateau)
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
    journal = None
    lanceur = Lanceur()

    def trop_long(*_):
        raise Echec(f"plus de {DUREE_MAX} s en tout")

    signal.signal(signal.SIGALRM, trop_long)
    signal.alarm(DUREE_MAX)
    try:
        bus_accessibilite(lanceur)
        if args.gestionnaire:
            gestionnaire_de_fenetres(lanceur, args.gestionnaire)
        journal = Journal()
        scenario(lanceur, args.programme, journal)
    except Echec as e:
        if journal:
            print("événements reçus :")
            for ev in journal.evenements:
                print(Journal.ligne(ev))
        print(f"lecteur_ecran: {e}", file=sys.stderr)
        return 1
    finally:
        lanceur.arreter()
    print("lecteur_ecran: le plateau se lit, se joue et suit les coups")
    return 0


if __name__ == "__main__":
    sys.exit(main())
