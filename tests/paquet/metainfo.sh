#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# AppStream validates the metadata with nothing to say. One remark is expected from validators
# older than AppStream 1.0 (Debian 12 has 0.16): they do not know the <developer> element, which
# 1.0 brought in place of <developer_name>.
#   metainfo.sh FILE
set -euo pipefail
fichier="$1"
version=$(appstreamcli --version | sed -n 's/^AppStream version: *//p')
statut=0
sortie=$(appstreamcli validate --no-net --no-color "$fichier" 2>&1) || statut=$?
remarques=$(grep -E '^[EWI]: ' <<<"$sortie" || true)
if dpkg --compare-versions "$version" lt 1.0; then
  remarques=$(grep -vE '^I: [^ ]+ unknown-tag developer$' <<<"$remarques" || true)
fi
if [ "$statut" -ne 0 ] || [ -n "$remarques" ]; then
  printf '%s\n' "$sortie"
  echo "appstreamcli $version: status $statut, remarks above"
  exit 1
fi
