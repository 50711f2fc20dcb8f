# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCLANG_FORMAT=<clang-format> -DRACINE=<source tree> [-DDEJA_VUS=<file>] -P format.cmake
# Fails, naming the places, when a source of the program, its tools or its tests is not laid out
# as .clang-format says.
#
# A content once found laid out, by the same clang-format under the same .clang-format, is laid
# out still: DEJA_VUS keeps the fingerprints of those contents, and only the sources whose content
# it doesn't hold are read again. It changes only after a run that found every source laid out.
cmake_minimum_required(VERSION 3.25)
set(motifs)
foreach(dossier app bench cpu docs essais game joueurs json memoire moteur reseau tests tools ui)
  list(APPEND motifs ${RACINE}/${dossier}/*.cpp ${RACINE}/${dossier}/*.h)
endforeach()
file(GLOB_RECURSE sources ${motifs})

execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "${CLANG_FORMAT} --version failed.")
endif()
file(READ ${RACINE}/.clang-format style)
string(SHA256 regle "${version}${style}")
set(vus)
if(DEJA_VUS AND EXISTS ${DEJA_VUS})
  file(STRINGS ${DEJA_VUS} vus)
endif()
set(a_lire)
set(empreintes)
foreach(source ${sources})
  file(SHA256 ${source} contenu)
  string(SHA256 empreinte "${regle}${contenu}")
  list(APPEND empreintes ${empreinte})
  if(NOT empreinte IN_LIST vus)
    list(APPEND a_lire ${source})
  endif()
endforeach()

if(a_lire)
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${a_lire}
                  WORKING_DIRECTORY ${RACINE} RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "Not laid out as .clang-format says (clang-format -i <file> mends it).")
  endif()
endif()
list(LENGTH sources tous)
list(LENGTH a_lire lus)
message(STATUS "${tous} sources laid out; ${lus} read again, the others unchanged since a check.")
if(DEJA_VUS)
  # Written whole then renamed: a run cut short leaves the former list.
  list(JOIN empreintes "\n" texte)
  file(WRITE ${DEJA_VUS}.tmp "${texte}\n")
  file(RENAME ${DEJA_VUS}.tmp ${DEJA_VUS})
endif()
