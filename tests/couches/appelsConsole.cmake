# The calls between the files of console/, held against the order of its rooms:
#   cmake -DNM=nm "-DOBJETS=a.cpp.o|b.cpp.o|..." -DORDRE=piecesDeLaConsole.txt
#         [-DRENVERSE=1] -P appelsConsole.cmake
# Each object's undefined symbols that another object defines (strongly: an inline function or
# a template, defined weak in every object that uses it, is no call between files) must be
# defined in a room under the caller's. Fails, naming each call that goes up or across. With
# RENVERSE, the rooms are taken top to bottom: the check of the check, which must then fail.
cmake_minimum_required(VERSION 3.25)

foreach(variable NM OBJETS ORDRE)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "${variable} manque")
  endif()
endforeach()

string(REPLACE "|" ";" OBJETS "${OBJETS}")

# Each file's room, counted from the bottom.
file(STRINGS "${ORDRE}" lignes)
set(rang 0)
foreach(ligne IN LISTS lignes)
  string(STRIP "${ligne}" ligne)
  if(ligne STREQUAL "" OR ligne MATCHES "^#")
    continue()
  endif()
  math(EXPR rang "${rang} + 1")
  string(REPLACE " " ";" noms "${ligne}")
  foreach(nom IN LISTS noms)
    if(RENVERSE)
      math(EXPR piece_${nom} "1000 - ${rang}")
    else()
      set(piece_${nom} ${rang})
    endif()
  endforeach()
endforeach()

# The file of an object: console/sortie.cpp.o (or .obj) is sortie.
function(nom_de objet resultat)
  get_filename_component(base "${objet}" NAME)
  string(REGEX REPLACE "\\.cpp\\.o(bj)?$" "" base "${base}")
  set(${resultat} "${base}" PARENT_SCOPE)
endfunction()

# nm -P: "name type value size", one symbol a line, names left mangled (no blank in them).
function(symboles objet options resultat)
  execute_process(COMMAND ${NM} -P ${options} ${objet}
    OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE statut)
  if(NOT statut EQUAL 0)
    message(FATAL_ERROR "${NM} -P ${options} ${objet} a échoué (${statut}) : ${erreurs}")
  endif()
  string(REPLACE ";" "," sortie "${sortie}")
  string(REPLACE "\n" ";" sortie "${sortie}")
  set(${resultat} "${sortie}" PARENT_SCOPE)
endfunction()

# Who defines each symbol, strongly: code (T), data (D, B, R).
set(fichiers "")
foreach(objet IN LISTS OBJETS)
  nom_de("${objet}" nom)
  if(NOT DEFINED piece_${nom})
    message(FATAL_ERROR "${nom} n'a pas de pièce dans ${ORDRE} : placez-le dans l'ordre")
  endif()
  list(APPEND fichiers "${nom}")
  symboles("${objet}" "--defined-only" definis)
  foreach(ligne IN LISTS definis)
    if(ligne MATCHES "^([^ ]+) [TDBR] ")
      set(definiPar_${CMAKE_MATCH_1} "${nom}")
    endif()
  endforeach()
endforeach()

set(ecarts "")
set(appels 0)
foreach(objet IN LISTS OBJETS)
  nom_de("${objet}" appelant)
  symboles("${objet}" "-u" indefinis)
  foreach(ligne IN LISTS indefinis)
    if(NOT ligne MATCHES "^([^ ]+) [Uw] ?")
      continue()
    endif()
    set(symbole "${CMAKE_MATCH_1}")
    if(NOT DEFINED definiPar_${symbole})
      continue()  # the standard library's, or the system's
    endif()
    set(appele "${definiPar_${symbole}}")
    math(EXPR appels "${appels} + 1")
    if(NOT piece_${appele} LESS piece_${appelant})
      execute_process(COMMAND c++filt "${symbole}" OUTPUT_VARIABLE lisible
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE statut)
      if(NOT statut EQUAL 0 OR lisible STREQUAL "")
        set(lisible "${symbole}")
      endif()
      list(APPEND ecarts "${appelant} -> ${appele} : ${lisible}")
    endif()
  endforeach()
endforeach()

# Objects that call nothing of each other are not the console's: a misread output.
if(appels EQUAL 0)
  message(FATAL_ERROR "aucun appel entre les fichiers lu dans : ${fichiers}")
endif()
if(NOT ecarts STREQUAL "")
  string(REPLACE ";" "\n  " texte "${ecarts}")
  message(FATAL_ERROR "des appels montent ou restent dans leur pièce :\n  ${texte}")
endif()
message(STATUS "${appels} appels entre ${fichiers}, tous vers les pièces du dessous")
