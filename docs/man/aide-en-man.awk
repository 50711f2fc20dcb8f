# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Turns the text of `nolvara-moteur --help` into the sections of its manual page, from NOM on.
#
# The text's layout is read this way:
#   - first line "programme : ce qu'il est"            -> NOM
#   - a paragraph "Usage : programme [--option]"        -> SYNOPSIS
#   - the other paragraphs at the margin                -> DESCRIPTION, filled
#   - a line "Titre :" alone, or a paragraph that opens with "Titre : ...", with a title of at
#     most three words                                  -> a section of its own, TITRE
#   - JSON (from a line opening with "{" to the line that closes its brackets) keeps its lines,
#     prose is filled; each depth of indentation is one more level of .RS
# Any other layout still gives valid groff: it only reads less well.
#
# With -v citation=1, the text is quoted as it is inside a section of a page in another language
# (the English page quotes the French help): no section is opened, the first line and the Usage
# line are paragraphs, and each title starts a paragraph in bold, its words kept.

# Groff escapes for one line of text.
function echapper(s, code) {
    gsub(/\\/, "\\e", s)
    if (code) {
        gsub(/-/, "\\-", s)
    } else {
        # Options keep ASCII minus signs; French spacing does not break before : ; ! ? » or after «.
        while (match(s, /(^|[ ([])--?[a-z]/)) {
            debut = substr(s, 1, RSTART - 1)
            milieu = substr(s, RSTART, RLENGTH)
            gsub(/-/, "\\-", milieu)
            s = debut milieu substr(s, RSTART + RLENGTH)
        }
        gsub(/ :/, "\\ :", s)
        gsub(/ ;/, "\\ ;", s)
        gsub(/ !/, "\\ !", s)
        gsub(/ \?/, "\\ ?", s)
        gsub(/« /, "«\\ ", s)
        gsub(/ »/, "\\ »", s)
    }
    if (s ~ /^[.']/) s = "\\&" s
    return s
}

function majuscules(s,    a, i, n) {
    n = split("é É è È ê Ê à À â Â ç Ç ô Ô î Î û Û ù Ù", a, " ")
    for (i = 1; i < n; i += 2) gsub(a[i], a[i + 1], s)
    return toupper(s)
}

# "Titre : reste" with a title of one to three words, no punctuation: the title, or "".
# The first letter as a capital, accented or not.
function capitale(s,    a, i, n) {
    if (s ~ /^[a-z]/) return toupper(substr(s, 1, 1)) substr(s, 2)
    n = split("é É è È ê Ê à À â Â ç Ç ô Ô î Î û Û", a, " ")
    for (i = 1; i < n; i += 2)
        if (index(s, a[i]) == 1) return a[i + 1] substr(s, length(a[i]) + 1)
    return s
}

function titre(ligne,    t, n, mots) {
    if (ligne !~ /^[A-Z]/) return ""
    n = index(ligne " ", " : ")
    if (n == 0) return ""
    t = substr(ligne, 1, n - 1)
    if (t ~ /[,.;()"{}]/ || split(t, mots, " ") > 3) return ""
    return t
}

function retrait(ligne) {
    match(ligne, /^ */)
    return RLENGTH
}

# Back to the margin of the section: no-fill ended, every .RS closed.
function marge() {
    if (nf) { print ".fi"; nf = 0 }
    while (niveaux > 0) { print ".RE"; niveaux-- }
    profondeur = 0
}

function section(nom) {
    marge()
    if (citation) {
        if (nouveau) print ".PP"
        print "\\fB" echapper(nom " :", 0) "\\fR"
        nouveau = 1
        return
    }
    print ".SH " majuscules(nom)
    nouveau = 0
}

function paragraphe() {
    marge()
    if (nouveau) print ".PP"
    nouveau = 1
}

# One more level of .RS for each deeper indentation, one less for each shallower one.
function indenter(r) {
    while (niveaux > 0 && r < pile[niveaux]) { print ".RE"; niveaux-- }
    if (r > (niveaux ? pile[niveaux] : 0)) {
        print ".RS " (r - (niveaux ? pile[niveaux] : 0)) "n"
        pile[++niveaux] = r
    }
}

BEGIN { dans_description = 0 }

NR == 1 && citation {
    print echapper($0, 0)
    nouveau = 1
    dans_description = 1
    next
}

NR == 1 {
    sub(/\.$/, "")
    n = index($0, " : ")
    print ".SH NOM"
    if (n) print echapper(substr($0, 1, n - 1), 1) " \\- " echapper(substr($0, n + 3), 0)
    else print echapper($0, 0)
    next
}

/^[ \t]*$/ { debut_bloc = 1; next }

{
    r = retrait($0)
    texte = substr($0, r + 1)
    if (debut_bloc && r == 0) {
        t = titre($0)
        if (t == "Usage" && citation) {
            paragraphe()
            print echapper($0, 0)
            debut_bloc = 0
            next
        }
        if (t == "Usage") {
            print ".SH SYNOPSIS"
            nouveau = 0
            n = split(substr($0, index($0, " : ") + 3), mots, " ")
            ligne = ".B " echapper(mots[1], 1)
            print ligne
            for (i = 2; i <= n; i++) {
                m = mots[i]
                if (m ~ /^\[-/) { gsub(/^\[|\]$/, "", m); print ".RB [ " echapper(m, 1) " ]" }
                else print echapper(m, 0)
            }
            debut_bloc = 0
            next
        }
        if (t != "" && citation) {
            # The title and what follows it on the line, in the same paragraph.
            section(t)
            texte = substr($0, length(t) + 4)
            debut_bloc = 0
            if (texte != "") { nouveau = 1; print echapper(texte, 0) }
            next
        }
        if (t != "") {
            section(t)
            texte = substr($0, length(t) + 4)
            debut_bloc = 0
            if (texte == "") next
            paragraphe()
            print echapper(capitale(texte), 0)
            next
        }
        if (!dans_description) { section("Description"); dans_description = 1 }
    }
    if (debut_bloc) { paragraphe(); debut_bloc = 0 }

    if (texte ~ /^\{/ || ouverts > 0) {
        if (!nf) {
            indenter(r)
            print ".nf"
            nf = 1
            retrait_code = r
            ouverts = 0
        }
        blancs = ""
        for (i = retrait_code; i < r; i++) blancs = blancs " "
        print blancs echapper(texte, 1)
        ouverts += gsub(/[[{]/, "&", texte) - gsub(/[]}]/, "&", texte)
    } else {
        if (nf) { print ".fi"; nf = 0 }
        indenter(r)
        print echapper(texte, 0)
    }
}

END { marge() }
