#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# SIGTERM, as a logout sends it, ends a real program that plays over the network only once its
# "depart" line has left: the other side, this script, reads "depart" before the connection
# closes, and never a silent close it would take for a cut. Both ways:
#   - the program hosts (nolvara --heberger PORT) and the script is its friend: greeting, opening,
#     then SIGTERM;
#   - the script hosts, as docs/protocol.md tells a host to (greeting, opening, a move), and the
#     program joins it (nolvara --rejoindre 127.0.0.1:PORT), then SIGTERM.
# "Se souvenir" is off: nothing is read or written, and no resume is offered. The program ends
# with status 0 each time.
#   depart_au_signal.py PROGRAMME PORT
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

programme, port = sys.argv[1], int(sys.argv[2])
BONJOUR = {"type": "bonjour", "programme": "nolvara", "version": "1.0.0", "protocole": 1}
PARTIE = "5f0c2a9e81d34b7c9a6e2f1d0b8c7a35"
# The opening's digest, South to move, and after South's column 3 (docs/protocol.md).
OUVERTURE = "14816acc6838796f"
APRES_SUD_3 = "2732fd7e41460924"


def echec(texte):
    print("depart_au_signal :", texte, file=sys.stderr)
    sys.exit(1)


def envoyer(s, m):
    s.sendall(json.dumps(m, separators=(",", ":")).encode() + b"\n")


def lire(f, quoi):
    try:
        ligne = f.readline()
    except socket.timeout:
        echec("%s : rien en 20 s" % quoi)
    except ConnectionResetError:
        echec("%s : la connexion a été remise à zéro" % quoi)
    return json.loads(ligne) if ligne else None


def attendu(f, sorte, quoi):
    """The next line that is not a ping: of this type."""
    while True:
        m = lire(f, quoi)
        if m is None:
            echec("%s : la connexion a fini avant « %s »" % (quoi, sorte))
        if m["type"] != "ping":
            break
    if m["type"] != sorte:
        echec("%s : %r au lieu de « %s »" % (quoi, m, sorte))
    return m


def depart_puis_fin(f, prog, quoi):
    """SIGTERM: "depart", then the end of the connection, then the program's end, status 0."""
    prog.send_signal(signal.SIGTERM)
    attendu(f, "depart", quoi)
    try:
        reste = f.readline()
    except ConnectionResetError:
        echec("%s : la connexion remise à zéro après « depart »" % quoi)
    if reste:
        echec("%s : une ligne après « depart » : %r" % (quoi, reste))
    try:
        statut = prog.wait(20)
    except subprocess.TimeoutExpired:
        echec("%s : le programme ne finit pas après SIGTERM" % quoi)
    if statut != 0:
        echec("%s : statut %d après SIGTERM" % (quoi, statut))
    print("%s : « depart » lu avant la fin de la connexion, statut 0" % quoi)


def lancer(dossier, arguments):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               XDG_CONFIG_HOME=os.path.join(dossier, "config"),
               XDG_DATA_HOME=os.path.join(dossier, "donnees"),
               XDG_RUNTIME_DIR=os.path.join(dossier, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    return subprocess.Popen([programme] + arguments, env=env)


def hote_programme(dossier):
    prog = lancer(dossier, ["--heberger", str(port)])
    try:
        fin = time.monotonic() + 20
        while True:
            try:
                s = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if prog.poll() is not None:
                    echec("l'hôte s'est arrêté avant d'écouter")
                if time.monotonic() > fin:
                    echec("l'hôte n'écoute pas")
                time.sleep(0.2)
        s.settimeout(20)
        f = s.makefile("rb")
        quoi = "le programme hôte"
        attendu(f, "bonjour", quoi)
        envoyer(s, BONJOUR)
        o = attendu(f, "ouverture", quoi)
        if o["coups"] != 0:
            echec("%s : une ouverture inattendue : %r" % (quoi, o))
        # The host's board opens: SIGTERM closes it as a person would.
        time.sleep(1)
        depart_puis_fin(f, prog, quoi)
        s.close()
    finally:
        if prog.poll() is None:
            prog.kill()


def hote_script(dossier):
    serveur = socket.create_server(("127.0.0.1", port))
    serveur.settimeout(20)
    prog = lancer(dossier, ["--rejoindre", "127.0.0.1:%d" % port])
    try:
        try:
            s, _ = serveur.accept()
        except socket.timeout:
            echec("le programme ne se connecte pas")
        s.settimeout(20)
        f = s.makefile("rb")
        quoi = "le programme invité"
        b = attendu(f, "bonjour", quoi)
        if "reprise" in b:
            echec("%s : une reprise pour une nouvelle partie : %r" % (quoi, b))
        envoyer(s, BONJOUR)
        envoyer(s, {"type": "ouverture", "partie": PARTIE, "commence": True,
                    "manches_pour_gagner": 0, "coups": 0, "empreinte": OUVERTURE})
        envoyer(s, {"type": "coup", "numero": 1, "colonne": 3, "empreinte": APRES_SUD_3})
        # Its board opens, with the move shown, and waits for its person.
        time.sleep(1)
        depart_puis_fin(f, prog, quoi)
        s.close()
    finally:
        serveur.close()
        if prog.poll() is None:
            prog.kill()


for cas in (hote_programme, hote_script):
    with tempfile.TemporaryDirectory() as d:
        cas(d)
