# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DCLANG_FORMAT=<clang-format> -DRACINE=<source tree> -P format.cmake
# Fails, naming the places, when a source of the program, its tools or its tests is not laid out
# as .clang-format says.
set(motifs)
foreach(dossier app bench cpu docs game joueurs memoire reseau tests tools ui)
  list(APPEND motifs ${RACINE}/${dossier}/*.cpp ${RACINE}/${dossier}/*.h)
endforeach()
file(GLOB_RECURSE sources ${motifs})
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${RACINE} RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "Not laid out as .clang-format says (clang-format -i <file> mends it).")
endif()
