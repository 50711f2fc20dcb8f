# SPDX-FileCopyrightText: 2026 Équipe Nolvara <nolvara@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the libFuzzer harness FUZZER over the corpus folder TRAVAIL, holding a copy of the seeds in
# SEMENCES, with the extra OPTIONS.
#   cmake -DFUZZER=... -DSEMENCES=... -DTRAVAIL=... -DOPTIONS=-runs=N [-DGARDER=ON] -P fuzz.cmake
# Without GARDER the folder starts from the seeds alone, the random seed is fixed and the
# mutations do not take the values the code compares against (those hold addresses, which vary
# from run to run), so that a run of N inputs is the same every time. With GARDER it keeps what
# earlier runs found, draws a new random seed and mutates with everything libFuzzer knows.
if(NOT GARDER)
  file(REMOVE_RECURSE ${TRAVAIL})
  set(reproductible -seed=1 -use_cmp=0 -use_memmem=0)
endif()
file(MAKE_DIRECTORY ${TRAVAIL})
file(COPY ${SEMENCES}/ DESTINATION ${TRAVAIL})
execute_process(COMMAND ${FUZZER} ${OPTIONS} ${reproductible} -timeout=60 -rss_limit_mb=3072
                        -max_len=8192 -print_final_stats=1 -artifact_prefix=${TRAVAIL}-
                        ${TRAVAIL}
                RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "libFuzzer : ${resultat} ; les entrées fautives sont dans ${TRAVAIL}-*")
endif()
