#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A real program hosting a match (nolvara --heberger PORT, "Se souvenir" ticked, Nord opening),
# its friend this script: Nord's first move, then a cut. While the host waits for its friend to
# come back, rejoins that lie: another match, no match, a digest that is not the host's, a record
# longer than a friend can have, a record longer that it then does not send, lines out of turn
# once back. Each ends the connection with its reason and changes nothing: the honest friend then
# rejoins the match as it was, and the match kept on SIGTERM holds the one move.
#   reprise_hostile.py PROGRAMME PORT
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
# The opening with Nord to move, and after Nord's column 3 (docs/protocol.md).
OUVERTURE_NORD = "b9ebbe05ff065cd0"
APRES_NORD_3 = "5c9a0760a66dbab3"
AUTRE = "0123456789abcdef"


def echec(texte):
    print("reprise_hostile :", texte, file=sys.stderr)
    sys.exit(1)


class Pair:
    def __init__(self):
        fin = time.monotonic() + 15
        while True:
            try:
                self.s = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if time.monotonic() > fin:
                    echec("l'hôte n'écoute pas")
                time.sleep(0.2)
        self.s.settimeout(20)
        self.f = self.s.makefile("rb")

    def envoyer(self, m):
        self.s.sendall(json.dumps(m, separators=(",", ":")).encode() + b"\n")

    def lire(self):
        try:
            ligne = self.f.readline()
        except socket.timeout:
            echec("rien de l'hôte en 20 s")
        except ConnectionResetError:
            return None
        return json.loads(ligne) if ligne else None

    def suivant(self):
        """The next line that is not a ping."""
        while True:
            m = self.lire()
            if m is None or m["type"] != "ping":
                return m

    def fermer(self):
        self.f.close()
        self.s.close()


def salut(reprise=None):
    # The host may not have seen the last connection end yet: it says "occupe", as it would to
    # a friend, who tries again.
    for _ in range(50):
        p = Pair()
        m = p.suivant()
        if not m or m["type"] != "occupe":
            break
        p.fermer()
        time.sleep(0.2)
    if not m or m["type"] != "bonjour":
        echec("pas de salut de l'hôte : %r" % m)
    p.envoyer(dict(BONJOUR, reprise=reprise) if reprise else BONJOUR)
    return p


with tempfile.TemporaryDirectory() as dossier:
    config = os.path.join(dossier, "config", "nolvara")
    os.makedirs(config)
    with open(os.path.join(config, "nolvara.conf"), "w") as c:
        c.write("[General]\ncommencer=false\nseSouvenir=true\nvitesse=3\n")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               XDG_CONFIG_HOME=os.path.join(dossier, "config"),
               XDG_DATA_HOME=os.path.join(dossier, "donnees"),
               XDG_RUNTIME_DIR=os.path.join(dossier, "runtime"))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    hote = subprocess.Popen([programme, "--heberger", str(port)], env=env)
    try:
        p = salut()
        o = p.suivant()
        if not o or o["type"] != "ouverture" or o["commence"] or o["coups"] != 0:
            echec("une ouverture inattendue : %r" % o)
        partie = o["partie"]
        p.envoyer({"type": "coup", "numero": 1, "colonne": 3, "empreinte": APRES_NORD_3})
        time.sleep(0.5)
        p.fermer()  # the cut: no "depart"

        def reprise(coups, empreinte, autre_partie=None):
            return {"partie": autre_partie or partie, "coups": coups, "empreinte": empreinte}

        autre_id = "f" * 32 if partie != "f" * 32 else "e" * 32
        cas = [
            # what it says, its greeting's rejoin, the lines after the opening, the reason
            ("une autre partie", reprise(1, APRES_NORD_3, autre_id), [], "autre-partie"),
            ("aucune partie", None, [], "autre-partie"),
            ("une empreinte qui n'est pas celle de l'hôte", reprise(1, AUTRE), [], "autre-partie"),
            ("un coup de moins et une autre empreinte", reprise(0, AUTRE), [], "autre-partie"),
            ("65 coups de plus", reprise(66, AUTRE), [], "autre-partie"),
            ("un million de coups", reprise(1000000, AUTRE), [], "autre-partie"),
            # Its missing moves must come first, and within the greeting's delay.
            ("un coup de plus, puis autre chose", reprise(2, AUTRE), [{"type": "ping"}],
             "hors-tour"),
            ("un coup de plus, hors de son tour", reprise(2, AUTRE),
             [{"type": "coup", "numero": 2, "colonne": 3, "empreinte": AUTRE}], "hors-tour"),
            ("64 coups de plus, jamais envoyés", reprise(65, AUTRE), [], "pas-de-salut"),
            # Back honestly, then out of turn.
            ("une réponse sans demande", reprise(1, APRES_NORD_3),
             [{"type": "reponse_annuler", "accepte": True}], "hors-tour"),
            ("une seconde ouverture", reprise(1, APRES_NORD_3),
             [{"type": "ouverture", "partie": partie, "commence": False,
               "manches_pour_gagner": 0, "coups": 1, "empreinte": APRES_NORD_3}], "hors-tour"),
            ("un coup de Nord quand Sud a le trait", reprise(1, APRES_NORD_3),
             [{"type": "coup", "numero": 2, "colonne": 4, "empreinte": AUTRE}], "hors-tour"),
            ("l'annulation d'un coup qui n'est pas le sien", reprise(1, APRES_NORD_3),
             [{"type": "annuler", "coups": 1}], "annulation-invalide"),
        ]
        for quoi, rep, lignes, raison in cas:
            p = salut(rep)
            debut = time.monotonic()
            for m in lignes:
                p.envoyer(m)
            while True:
                m = p.suivant()
                if m is None:
                    echec("%s : la connexion a fini sans dire pourquoi" % quoi)
                if m["type"] == "erreur":
                    break
                if m["type"] != "ouverture" or m["coups"] != 1 or m["empreinte"] != APRES_NORD_3:
                    echec("%s : %r" % (quoi, m))
            if m["raison"] != raison:
                echec("%s : raison %s, %s attendue" % (quoi, m["raison"], raison))
            if raison == "pas-de-salut" and time.monotonic() - debut < 8:
                echec("%s : fini trop tôt" % quoi)
            p.fermer()
            if hote.poll() is not None:
                echec("%s : l'hôte s'est arrêté" % quoi)
            print("%s : %s" % (quoi, raison))
        # The honest friend: the match as it was, one move, Sud to move.
        p = salut(reprise(1, APRES_NORD_3))
        o = p.suivant()
        if not o or o["type"] != "ouverture" or o["coups"] != 1 or o["empreinte"] != APRES_NORD_3:
            echec("le retour de l'ami : %r" % o)
        p.envoyer({"type": "depart"})
        p.fermer()
        hote.send_signal(signal.SIGTERM)
        if hote.wait(20) != 0:
            echec("l'hôte n'a pas fini avec le statut 0")
        with open(os.path.join(dossier, "donnees", "nolvara", "partie.json")) as f:
            gardee = json.load(f)
        if gardee["coups"]["camp"] != "N" or gardee["coups"]["colonne"] != "3":
            echec("la partie gardée : %r" % gardee["coups"])
        print("l'ami honnête a retrouvé la partie telle qu'elle était")
    finally:
        if hote.poll() is None:
            hote.kill()
