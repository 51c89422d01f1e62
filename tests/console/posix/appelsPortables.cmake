# The C functions an object file calls, held against a list of allowed names:
#   cmake -DNM=nm -DOBJET=terminal.cpp.o -DLISTE=fonctionsPortables.txt [-DPREFIXE_C=_]
#         [-DREFUS_ATTENDUS=a,b,...] -P appelsPortables.cmake
# Fails, naming them, when the object calls a C function that is not in the list. With
# REFUS_ATTENDUS, passes only when the names refused are exactly those: the check of the
# check, on an object that calls what it must refuse.
#
# The symbols the object needs but does not define, demangled: a C++ name (ours, or the
# standard library's) is qualified or carries its parameters; a C name is a bare identifier.
# Glibc's aliases count as the function they stand for: __isoc99_X and __isoc23_X (its
# C99 and C23 scanf and strtol), __X_chk (X checked under _FORTIFY_SOURCE). Mach-O's leading
# underscore (PREFIXE_C) and its $-suffixed variants ($INODE64, $UNIX2003) are taken off.
cmake_minimum_required(VERSION 3.25)

foreach(variable NM OBJET LISTE)
  if("${${variable}}" STREQUAL "")
    message(FATAL_ERROR "${variable} manque")
  endif()
endforeach()
if(NOT EXISTS "${OBJET}")
  message(FATAL_ERROR "objet introuvable : ${OBJET}")
endif()

execute_process(COMMAND ${NM} -u -C ${OBJET}
  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE statut)
if(NOT statut EQUAL 0)
  message(FATAL_ERROR "${NM} -u -C ${OBJET} a échoué (${statut}) : ${erreurs}")
endif()

# The allowed names, and the prefixes of the lines that end in *.
file(STRINGS "${LISTE}" lignes)
set(permis "")
set(prefixes "")
foreach(ligne IN LISTS lignes)
  string(STRIP "${ligne}" ligne)
  if(ligne STREQUAL "" OR ligne MATCHES "^#")
    continue()
  endif()
  if(ligne MATCHES "^(.*)\\*$")
    list(APPEND prefixes "${CMAKE_MATCH_1}")
  else()
    list(APPEND permis "${ligne}")
  endif()
endforeach()

function(permis_ nom resultat)
  set(${resultat} FALSE PARENT_SCOPE)
  if(nom IN_LIST permis)
    set(${resultat} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(prefixe IN LISTS prefixes)
    string(FIND "${nom}" "${prefixe}" position)
    if(position EQUAL 0)
      set(${resultat} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Square brackets would join list items (C++ names hold some); no C name has one.
string(REPLACE "[" "<" lignesNm "${sortie}")
string(REPLACE "]" ">" lignesNm "${lignesNm}")
string(REPLACE ";" "," lignesNm "${lignesNm}")
string(REPLACE "\n" ";" lignesNm "${lignesNm}")
set(appels "")
set(refus "")
foreach(ligne IN LISTS lignesNm)
  # "                 U name" (GNU nm, llvm-nm) or the bare name (nm -u on macOS).
  string(STRIP "${ligne}" nom)
  if(nom MATCHES "^U[ \t]+(.*)$")
    set(nom "${CMAKE_MATCH_1}")
  endif()
  if(NOT nom MATCHES "^[A-Za-z_][A-Za-z0-9_.$]*$")
    continue()  # empty, or a C++ name
  endif()
  if(DEFINED PREFIXE_C AND NOT PREFIXE_C STREQUAL "")
    string(FIND "${nom}" "${PREFIXE_C}" position)
    if(position EQUAL 0)
      string(LENGTH "${PREFIXE_C}" longueur)
      string(SUBSTRING "${nom}" ${longueur} -1 nom)
    endif()
  endif()
  string(REGEX REPLACE "\\$.*$" "" nom "${nom}")
  permis_("${nom}" ok)
  if(NOT ok)
    string(REGEX REPLACE "^__isoc(99|23)_" "" base "${nom}")
    string(REGEX REPLACE "^__(.+)_chk$" "\\1" base "${base}")
    permis_("${base}" ok)
  endif()
  list(APPEND appels "${nom}")
  if(NOT ok)
    list(APPEND refus "${nom}")
  endif()
endforeach()
list(REMOVE_DUPLICATES appels)
list(REMOVE_DUPLICATES refus)
list(SORT appels)
list(SORT refus)

# An object that calls no C function at all is not the one meant: a misread output, or the
# wrong file.
if(appels STREQUAL "")
  message(FATAL_ERROR "aucun appel de fonction C lu dans ${OBJET} :\n${sortie}")
endif()
string(REPLACE ";" " " texteAppels "${appels}")
message(STATUS "fonctions C appelées par ${OBJET} : ${texteAppels}")
string(REPLACE ";" " " texteRefus "${refus}")

if(DEFINED REFUS_ATTENDUS)
  string(REPLACE "," ";" attendus "${REFUS_ATTENDUS}")
  list(SORT attendus)
  if(NOT refus STREQUAL attendus)
    string(REPLACE ";" " " texteAttendus "${attendus}")
    message(FATAL_ERROR "refusées : ${texteRefus}\nattendues : ${texteAttendus}")
  endif()
  message(STATUS "refusées comme attendu : ${texteRefus}")
  return()
endif()

if(NOT refus STREQUAL "")
  message(FATAL_ERROR "${OBJET} appelle des fonctions qui ne sont pas dans ${LISTE} "
    "(pas sur Linux, FreeBSD et macOS à la fois) : ${texteRefus}")
endif()
