# One cross-built test program under wine, run once for all its tests, its output (standard
# output and errors together) shown as it came:
#   cmake -DEMULATEUR=wine -DPROGRAMME=test_console.exe -P sousWine.cmake
# Wine now and then fails to start a program and prints nothing at all: such a launch, failed
# and silent, is tried once more, and said so here and in PROGRAMME.relance (scripts/windows.sh
# lists those files). A program that printed anything is never run again: its failure stands.
cmake_minimum_required(VERSION 3.25)

if("${EMULATEUR}" STREQUAL "" OR "${EMULATEUR}" MATCHES "NOTFOUND")
  message(FATAL_ERROR "wine est introuvable : ${PROGRAMME} ne peut pas être lancé")
endif()
set(journal "${PROGRAMME}.sortie")
set(relance "${PROGRAMME}.relance")
file(REMOVE "${relance}")

foreach(essai 1 2)
  file(REMOVE "${journal}")
  execute_process(COMMAND ${EMULATEUR} "${PROGRAMME}"
    OUTPUT_FILE "${journal}" ERROR_FILE "${journal}" RESULT_VARIABLE statut)
  file(SIZE "${journal}" octets)
  execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${journal}")
  if(statut STREQUAL "0" OR octets GREATER 0 OR essai EQUAL 2)
    break()
  endif()
  set(texte "${PROGRAMME} : le lancement sous wine a échoué (${statut}) sans rien écrire ; relancé")
  message(NOTICE "${texte}")
  file(WRITE "${relance}" "${texte}\n")
endforeach()

if(NOT statut STREQUAL "0")
  message(FATAL_ERROR "${PROGRAMME} a échoué sous wine (${statut})")
endif()
