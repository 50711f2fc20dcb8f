#!/bin/bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Discovery between two computers: two network namespaces joined by a veth pair, a host that
# announces its match in one, a friend in the other that must hear it, join it, and forget it
# once it no longer waits. Run as root; where namespaces cannot be made, says so and ends with
# 77, which CTest reports as skipped. The namespaces go whatever happens.
#   voisinage.sh <nolvara-annonceur> <nolvara-ecouteur>
set -u
annonceur=$1
ecouteur=$2

sauter() {
    echo "SKIP: $*"
    exit 77
}

[ "$(id -u)" = 0 ] || sauter "network namespaces need root"
command -v ip >/dev/null || sauter "ip (iproute2) is missing"

a=nolvara-a-$$
b=nolvara-b-$$
travail=$(mktemp -d)
pid=
nettoyer() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    ip netns del "$a" 2>/dev/null
    ip netns del "$b" 2>/dev/null
    rm -rf "$travail"
}
trap nettoyer EXIT
trap 'exit 1' INT TERM

ip netns add "$a" 2>"$travail/erreur" || sauter "no network namespace: $(cat "$travail/erreur")"
ip netns add "$b" || sauter "no second network namespace"
ip link add "va$$" netns "$a" type veth peer name "vb$$" netns "$b" 2>"$travail/erreur" ||
    sauter "no veth pair: $(cat "$travail/erreur")"
ip -n "$a" addr add 10.77.0.1/24 broadcast + dev "va$$" &&
    ip -n "$b" addr add 10.77.0.2/24 broadcast + dev "vb$$" &&
    ip -n "$a" link set lo up && ip -n "$b" link set lo up &&
    ip -n "$a" link set "va$$" up && ip -n "$b" link set "vb$$" up || exit 1

ip netns exec "$a" "$annonceur" --nom "salon de test" --duree 20000 >"$travail/hote" &
pid=$!
for _ in $(seq 50); do
    grep -q '^partie ' "$travail/hote" && break
    sleep 0.1
done
read -r _ partie _ port <"$travail/hote" || { echo "the host did not start"; exit 1; }
echo "host: match $partie on port $port"

ip netns exec "$b" "$ecouteur" --adresse 10.77.0.1 --nom "salon de test" --partie "$partie" \
    --duree 15000
