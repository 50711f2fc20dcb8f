#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Fails when a text of the program has no finished translation in a Qt Linguist file.

The file is first brought up to date with the sources, on a copy, by lupdate: a text added to
the code since the file was last updated counts as unfinished. Every message must then have a
finished, non-empty translation (each plural form included) that uses the same placeholders
(%1, %2, ..., %n) as its source.

    completes.py LUPDATE RACINE FICHIER.ts SOURCE...
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def espaces_reserves(texte):
    return sorted(re.findall(r"%(?:n|\d+)", texte or ""))


def main():
    lupdate, racine, ts, *sources = sys.argv[1:]
    with tempfile.TemporaryDirectory() as dossier:
        copie = Path(dossier) / Path(ts).name
        shutil.copy(ts, copie)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", racine, *sources,
                        "-ts", str(copie)], check=True)
        racine_ts = ET.parse(copie).getroot()
    fautes = []
    for contexte in racine_ts.iter("context"):
        nom = contexte.findtext("name")
        for message in contexte.iter("message"):
            source = message.findtext("source")
            traduction = message.find("translation")
            etat = traduction.get("type")
            formes = ([f.text for f in traduction.findall("numerusform")]
                      if message.get("numerus") == "yes" else [traduction.text])
            if etat in ("unfinished", "vanished", "obsolete"):
                fautes.append(f"{nom}: « {source} » : {etat}")
            elif not all(f and f.strip() for f in formes):
                fautes.append(f"{nom}: « {source} » : traduction vide")
            else:
                for f in formes:
                    if espaces_reserves(f) != espaces_reserves(source):
                        fautes.append(f"{nom}: « {source} » : « {f} » n'a pas les mêmes %")
    for faute in fautes:
        print(faute)
    print(f"{ts}: {len(fautes)} texte(s) sans traduction achevée")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
