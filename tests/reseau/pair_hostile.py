#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A hostile friend against the real program hosting a match (nolvara --heberger PORT): garbage, a
# line without end, a column out of range, a lying digest, a message out of turn, a flood, no
# greeting, then silence. Each time the host ends the connection with an "erreur" line naming its
# reason, and goes on, waiting again for its friend, who rejoins the match each time; in the end
# the friend, honest, gets the match back. Then SIGTERM ends the program with status 0.
#   pair_hostile.py PROGRAMME PORT
import json
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time

programme, port = sys.argv[1], int(sys.argv[2])
BONJOUR = b'{"type":"bonjour","programme":"nolvara","version":"1.0.0","protocole":1}\n'


def echec(texte):
    print("pair_hostile :", texte, file=sys.stderr)
    sys.exit(1)


def connecter():
    fin = time.monotonic() + 15
    while True:
        try:
            s = socket.create_connection(("127.0.0.1", port), timeout=5)
            s.settimeout(45)
            return s, s.makefile("rb")
        except OSError:
            if time.monotonic() > fin:
                echec("l'hôte n'écoute pas")
            time.sleep(0.2)


def lire(f):
    ligne = f.readline()
    return json.loads(ligne) if ligne else None


PARTIE = {}  # the match the first comer got: the next ones rejoin it, as a cut friend does


def accueil():
    """A greeting both ways, and the host's opening."""
    s, f = connecter()
    m = lire(f)
    if not m or m["type"] != "bonjour":
        echec("pas de salut de l'hôte : %r" % m)
    if PARTIE:
        salut = {"type": "bonjour", "programme": "nolvara", "version": "1.0.0", "protocole": 1,
                 "reprise": {"partie": PARTIE["partie"], "coups": 0,
                             "empreinte": PARTIE["empreinte"]}}
        s.sendall(json.dumps(salut, separators=(",", ":")).encode() + b"\n")
    else:
        s.sendall(BONJOUR)
    o = lire(f)
    if not o or o["type"] != "ouverture":
        echec("pas d'ouverture : %r" % o)
    PARTIE.setdefault("partie", o["partie"])
    PARTIE.setdefault("empreinte", o["empreinte"])
    return s, f, o


def fin_attendue(f, raison, quoi):
    """Lines until the host's "erreur", then the connection's end."""
    while True:
        m = lire(f)
        if m is None:
            echec("%s : la connexion a fini sans dire pourquoi" % quoi)
        if m["type"] == "erreur":
            if m["raison"] != raison:
                echec("%s : raison %s, %s attendue" % (quoi, m["raison"], raison))
            break
        if m["type"] not in ("ping", "coup"):
            echec("%s : message inattendu %r" % (quoi, m))
    try:
        reste = f.readline()
    except ConnectionResetError:
        reste = b""
    if reste:
        echec("%s : la connexion continue après l'erreur" % quoi)
    print("%s : %s" % (quoi, raison))


with tempfile.TemporaryDirectory() as dossier:
    config = os.path.join(dossier, "config", "nolvara")
    os.makedirs(config)
    # Nord, the friend, opens: its moves may come first.
    with open(os.path.join(config, "nolvara.conf"), "w") as c:
        c.write("[General]\ncommencer=false\nseSouvenir=true\nvitesse=3\n")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               XDG_CONFIG_HOME=os.path.join(dossier, "config"),
               XDG_DATA_HOME=os.path.join(dossier, "donnees"))
    hote = subprocess.Popen([programme, "--heberger", str(port)], env=env)
    try:
        cas = [
            ("des octets sans sens", b"garbage {{{\n", "pas-du-json"),
            # Past the limit of 4096 bytes, but within what the host takes in before it closes:
            # more, left unread, would have the system reset the connection over its last line.
            ("une ligne sans fin", b"x" * 6000, "ligne-trop-longue"),
            ("une colonne hors du plateau",
             b'{"type":"coup","numero":1,"colonne":7,"empreinte":"0000000000000000"}\n',
             "message-invalide"),
            ("une empreinte mensongère",
             b'{"type":"coup","numero":1,"colonne":3,"empreinte":"0123456789abcdef"}\n',
             "empreinte-differente"),
            ("un coup hors de son numéro",
             b'{"type":"coup","numero":5,"colonne":3,"empreinte":"0123456789abcdef"}\n',
             "hors-tour"),
            ("un second salut", BONJOUR, "hors-tour"),
            ("un flot de lignes", b'{"type":"ping"}\n' * 200, "flot"),
        ]
        for quoi, envoi, raison in cas:
            s, f, _ = accueil()
            s.sendall(envoi)
            fin_attendue(f, raison, quoi)
            s.close()
        # No greeting at all.
        s, f = connecter()
        lire(f)
        fin_attendue(f, "pas-de-salut", "aucun salut")
        s.close()
        # Silence once greeted: gone after 30 s.
        s, f, _ = accueil()
        debut = time.monotonic()
        fin_attendue(f, "silence", "le silence")
        if time.monotonic() - debut < 25:
            echec("le silence dit trop tôt")
        s.close()
        # The program goes on: the friend, honest now, gets the match back.
        s, f, o = accueil()
        if o["commence"] or o["coups"] != 0:
            echec("une ouverture inattendue : %r" % o)
        s.sendall(b'{"type":"depart"}\n')
        s.close()
        if hote.poll() is not None:
            echec("l'hôte s'est arrêté")
        hote.send_signal(signal.SIGTERM)
        if hote.wait(20) != 0:
            echec("l'hôte n'a pas fini avec le statut 0")
        print("l'hôte a tenu bon")
    finally:
        if hote.poll() is None:
            hote.kill()
