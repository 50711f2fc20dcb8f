# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests of the real program under an X server share: the helper programs they start
(an accessibility bus, a window manager), GLib's events let in, the accessible tree searched and
acted on as a screen reader does, keys typed through xdotool, and the screen's pixels read from
the X server itself, compared and written as PNG images."""

import ctypes
import ctypes.util
import os
import re
import signal
import struct
import subprocess
import sys
import time
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

ATTENTE = 20  # seconds: only keeps a broken run from hanging

TROU = re.compile(r"^Trou ([1-6]) de (Nord|Sud) : (\d+) graines?, à (Joueur 1|Joueur 2|personne)$")
RESERVE = re.compile(r"^Graines capturées par Joueur ([12]) : (\d+)$")


class Echec(Exception):
    pass


def verifier(condition, message):
    if not condition:
        raise Echec(message)


class Lanceur:
    """The helper programs of the run, each in a session of its own so that its children end
    with it."""

    def __init__(self):
        self.processus = []

    def lancer(self, commande, **options):
        p = subprocess.Popen(commande, start_new_session=True, **options)
        self.processus.append(p)
        return p

    @staticmethod
    def terminer(p, signe=signal.SIGTERM, delai=5):
        """Sends signe to p's session and waits for p; SIGKILL after delai seconds."""
        if p.poll() is None:
            try:
                os.killpg(p.pid, signe)
            except ProcessLookupError:
                pass
            try:
                p.wait(delai)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        return p.returncode

    def arreter(self):
        for p in reversed(self.processus):
            self.terminer(p)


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


def sur_le_bureau(nom_test, duree_max, gestionnaire, scenario, apres_echec=None):
    """Runs scenario(lanceur) on an accessibility bus of its own, under the window manager if
    one is named, within duree_max seconds so that it cleans up itself within CTest's limit;
    the run's exit status. A failure is said on stderr, after apres_echec has had its say."""
    lanceur = Lanceur()

    def trop_long(*_):
        raise Echec(f"plus de {duree_max} s en tout")

    signal.signal(signal.SIGALRM, trop_long)
    signal.alarm(duree_max)
    try:
        bus_accessibilite(lanceur)
        if gestionnaire:
            gestionnaire_de_fenetres(lanceur, gestionnaire)
        scenario(lanceur)
    except Echec as e:
        if apres_echec:
            apres_echec()
        print(f"{nom_test}: {e}", file=sys.stderr)
        return 1
    finally:
        signal.alarm(0)
        lanceur.arreter()
    return 0


def environnement_programme(**variables):
    """The program's environment: its accessibility on, on the X server's platform."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **variables)
    env.pop("QT_QPA_PLATFORM", None)
    return env


def applications(n="nolvara"):
    """The running programs called n in the accessible tree, with their windows."""
    import pyatspi
    bureau = pyatspi.Registry.getDesktop(0)
    return [a for a in bureau if a is not None and nom(a) == n and a.childCount > 0]


def nom(o):
    try:
        return o.name or ""
    except Exception:
        return ""


def nom_frais(o):
    """The name as the program gives it now, not as the last event left it."""
    try:
        o.clearCache()
    except Exception:
        pass
    return nom(o)


def description(o):
    try:
        o.clearCache()
        return o.description or ""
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


def nomme(racine, n):
    """The first of racine's descendants called n, whatever its role."""
    return next((o for o in descendants(racine) if nom(o) == n), None)


def fenetres(app, n=None):
    """The application's windows still shown, called n if given."""
    r = []
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if f is not None and (n is None or nom(f) == n) and "showing" in etats(f):
            r.append(f)
    return r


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


def etendue(o):
    """(x, y, largeur, hauteur) of o on the screen."""
    import pyatspi
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def touche(nom_touche):
    subprocess.run(["xdotool", "key", nom_touche], check=True, timeout=10)


def plateau_lu(plateau, frais=True):
    """The pits, stores, turn and live status of an accessible board, as their names read:
    ({(side, column): (seeds, owner, accessible)}, {player: seeds}, turn, live status)."""
    trous, reserves, trait, annonce = {}, {}, None, None
    for o in plateau:
        n, r = (nom_frais(o) if frais else nom(o)), role(o)
        if r == "push button" and (m := TROU.match(n)):
            trous[(m.group(2), int(m.group(1)))] = (int(m.group(3)), m.group(4), o)
        elif r == "label" and (m := RESERVE.match(n)):
            reserves[int(m.group(1))] = int(m.group(2))
        elif r == "label":
            trait = n
        elif r == "notification":
            annonce = o
    return trous, reserves, trait, annonce


def graines(plateau):
    """The seeds of each pit and each store, as a value to compare: ((side, column, seeds)...,
    store 1, store 2)."""
    trous, reserves, _, _ = plateau_lu(plateau)
    return (tuple(sorted((c, k, g) for (c, k), (g, _, _) in trous.items())),
            reserves.get(1), reserves.get(2))


# The screen as the X server holds it: what was really painted, read by XGetImage on the root
# window.

class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XGetImage.restype = ctypes.POINTER(_XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x


class Image:
    """Pixels as rows of RGB bytes."""

    def __init__(self, largeur, hauteur, rgb):
        self.largeur, self.hauteur, self.rgb = largeur, hauteur, bytes(rgb)

    def __eq__(self, autre):
        return (self.largeur, self.hauteur, self.rgb) == (autre.largeur, autre.hauteur, autre.rgb)

    def pixel(self, x, y):
        i = 3 * (y * self.largeur + x)
        return self.rgb[i:i + 3]

    def ecrire_png(self, chemin):
        lignes = b"".join(b"\0" + self.rgb[3 * self.largeur * y:3 * self.largeur * (y + 1)]
                          for y in range(self.hauteur))

        def morceau(sorte, donnees):
            return (struct.pack(">I", len(donnees)) + sorte + donnees
                    + struct.pack(">I", zlib.crc32(sorte + donnees) & 0xFFFFFFFF))

        entete = struct.pack(">IIBBBBB", self.largeur, self.hauteur, 8, 2, 0, 0, 0)
        temporaire = chemin + ".tmp"
        with open(temporaire, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + morceau(b"IHDR", entete)
                    + morceau(b"IDAT", zlib.compress(lignes, 6)) + morceau(b"IEND", b""))
        os.replace(temporaire, chemin)


def capturer(x, y, largeur, hauteur):
    """The rectangle of the screen, as the X server holds it now."""
    xlib = _xlib()
    affichage = xlib.XOpenDisplay(None)
    verifier(affichage, "pas d'accès au serveur X")
    try:
        xlib.XSync(affichage, 0)
        racine = xlib.XDefaultRootWindow(affichage)
        image = xlib.XGetImage(affichage, racine, x, y, largeur, hauteur, 0xFFFFFFFF, 2)
        verifier(image, f"XGetImage refuse le rectangle {largeur}x{hauteur}+{x}+{y}")
        try:
            im = image.contents
            verifier(im.bits_per_pixel == 32 and im.red_mask == 0xFF0000
                     and im.blue_mask == 0xFF and im.byte_order == 0,
                     f"format d'image inattendu : {im.bits_per_pixel} bits, masques "
                     f"{im.red_mask:x}/{im.green_mask:x}/{im.blue_mask:x}")
            brut = ctypes.string_at(im.data, im.bytes_per_line * hauteur)
            rgb = bytearray(3 * largeur * hauteur)
            for ligne in range(hauteur):
                source = brut[ligne * im.bytes_per_line:ligne * im.bytes_per_line + 4 * largeur]
                debut = 3 * largeur * ligne
                # BGRX in memory: red, green and blue from the third, second and first bytes.
                rgb[debut:debut + 3 * largeur:3] = source[2::4]
                rgb[debut + 1:debut + 3 * largeur:3] = source[1::4]
                rgb[debut + 2:debut + 3 * largeur:3] = source[0::4]
            return Image(largeur, hauteur, rgb)
        finally:
            xlib.XDestroyImage(image)
    finally:
        xlib.XCloseDisplay(affichage)


def difference(a, b):
    """The pixels that differ: their count, their bounding box (x, y, x2, y2) or None, and an
    image of them, in red over a pale copy of a."""
    verifier((a.largeur, a.hauteur) == (b.largeur, b.hauteur),
             f"tailles différentes : {a.largeur}x{a.hauteur} et {b.largeur}x{b.hauteur}")
    sortie = bytearray(len(a.rgb))
    n, boite = 0, None
    for i in range(0, len(a.rgb), 3):
        if a.rgb[i:i + 3] != b.rgb[i:i + 3]:
            sortie[i:i + 3] = b"\xff\x00\x00"
            n += 1
            x, y = (i // 3) % a.largeur, (i // 3) // a.largeur
            boite = (x, y, x, y) if boite is None else (
                min(boite[0], x), min(boite[1], y), max(boite[2], x), max(boite[3], y))
        else:
            g = 160 + sum(a.rgb[i:i + 3]) // 8
            sortie[i:i + 3] = bytes((g, g, g))
    return n, boite, Image(a.largeur, a.hauteur, sortie)


def comparer(attendue, vue, dossier, nom_fichier):
    """Fails unless the two images are the same pixels; a failure leaves both, and their
    difference, in dossier as nom_fichier-attendue.png, -vue.png and -difference.png."""
    if attendue == vue:
        return
    base = os.path.join(os.path.abspath(dossier), nom_fichier)
    chemins = [base + s for s in ("-attendue.png", "-vue.png", "-difference.png")]
    attendue.ecrire_png(chemins[0])
    vue.ecrire_png(chemins[1])
    message = ""
    if (attendue.largeur, attendue.hauteur) == (vue.largeur, vue.hauteur):
        n, boite, diff = difference(attendue, vue)
        diff.ecrire_png(chemins[2])
        message = f"{n} pixels diffèrent, entre {boite[:2]} et {boite[2:]} ; "
    else:
        chemins.pop()
        message = (f"tailles {attendue.largeur}x{attendue.hauteur} et "
                   f"{vue.largeur}x{vue.hauteur} ; ")
    raise Echec(f"{nom_fichier} : pas les mêmes pixels ({message}images : {', '.join(chemins)})")
