# The folders of src/ form a stack: every include between two folders goes down.
#   cmake -DSORGENTI=<src folder> -P test_piani_sorgenti.cmake
#
# The floors, from the ground up. base and the non-Qt part of platform are the ground floor
# together (each may use the other's lower parts). Above the engine (calc) and the result
# tables (results) sits the calculation driver (calc/driver), which calls both.
# A form folder (X/forms) may include what X may, X itself, the forms of lower floors and
# the platform's Qt part (platform/qt). platform/qt is a toolkit on the ground floor alone:
# it includes base and platform/core, and the forms wire it to the floors above.
# An include that does not go down closes a cycle or climbs: it is reported with file:line.
cmake_minimum_required(VERSION 3.25)

set(piani
  "base platform"
  "components"
  "input"
  "calc"
  "results"
  "calc/driver"
  "cad"
  "editors"
  "shell"
  "tools")

# Includes allowed to climb, each by file and header: none. An entry that no longer exists fails.
set(eccezioni
)

if(NOT SORGENTI OR NOT IS_DIRECTORY "${SORGENTI}")
  message(FATAL_ERROR "SORGENTI non è una cartella: ${SORGENTI}")
endif()

# Floor of each core folder.
set(livello 0)
foreach(piano IN LISTS piani)
  string(REPLACE " " ";" cartelle "${piano}")
  foreach(c IN LISTS cartelle)
    set(piano_di_${c} ${livello})
    string(REPLACE "/" "_" c_ "${c}")
    set(piano_di_${c_} ${livello})
  endforeach()
  math(EXPR livello "${livello} + 1")
endforeach()
set(piano_qt ${livello})

# Folder (node) of a path relative to src/: "calc", "calc/driver", "cad/forms", "platform/qt"...
# Sets <uscita> to the node and <uscita>_nucleo to the core folder it belongs to.
function(nodo_di percorso uscita)
  string(REPLACE "/" ";" parti "${percorso}")
  list(LENGTH parti n)
  list(GET parti 0 primo)
  set(nodo "${primo}")
  if(n GREATER 2)
    list(GET parti 1 secondo)
    if(secondo STREQUAL "forms" OR (primo STREQUAL "platform" AND secondo STREQUAL "qt")
       OR (primo STREQUAL "calc" AND secondo STREQUAL "driver"))
      set(nodo "${primo}/${secondo}")
    endif()
  endif()
  set(${uscita} "${nodo}" PARENT_SCOPE)
endfunction()

# Is an include from node a to node b allowed?
function(permesso a b uscita)
  set(si FALSE)
  string(REPLACE "/" "_" a_ "${a}")
  string(REPLACE "/" "_" b_ "${b}")
  if(a MATCHES "^(.+)/forms$")
    set(nucleo_a "${CMAKE_MATCH_1}")
    if(b STREQUAL "platform/qt")
      set(si TRUE)
    elseif(b MATCHES "^(.+)/forms$")
      set(nucleo_b "${CMAKE_MATCH_1}")
      if(DEFINED piano_di_${nucleo_b} AND piano_di_${nucleo_b} LESS piano_di_${nucleo_a})
        set(si TRUE)
      endif()
    elseif(DEFINED piano_di_${b_} AND NOT piano_di_${b_} GREATER piano_di_${nucleo_a})
      set(si TRUE)
    endif()
  elseif(a STREQUAL "platform/qt")
    # a toolkit: the ground floor only
    if(DEFINED piano_di_${b_} AND piano_di_${b_} EQUAL 0)
      set(si TRUE)
    endif()
  elseif(DEFINED piano_di_${a_} AND DEFINED piano_di_${b_})
    if(piano_di_${b_} LESS piano_di_${a_})
      set(si TRUE)
    elseif(piano_di_${b_} EQUAL piano_di_${a_} AND piano_di_${a_} EQUAL 0)
      set(si TRUE)  # base and platform: the ground floor
    endif()
  endif()
  set(${uscita} ${si} PARENT_SCOPE)
endfunction()

# Line number of the first line of a file that starts with the given text.
function(numero_riga f riga uscita)
  file(READ "${SORGENTI}/${f}" contenuto)
  string(FIND "${contenuto}" "${riga}" posizione)
  string(SUBSTRING "${contenuto}" 0 ${posizione} prima)
  string(REGEX REPLACE "[^\n]" "" a_capo "${prima}")
  string(LENGTH "${a_capo}" n)
  math(EXPR n "${n} + 1")
  set(${uscita} ${n} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sorgenti RELATIVE "${SORGENTI}" "${SORGENTI}/*.h" "${SORGENTI}/*.cpp")
list(SORT sorgenti)
set(violazioni "")
set(trovate "")
set(coppie "")
foreach(f IN LISTS sorgenti)
  if(NOT f MATCHES "/")
    continue()  # the program's main block sits above every folder
  endif()
  nodo_di("${f}" da)
  file(STRINGS "${SORGENTI}/${f}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(riga IN LISTS righe)
    if(NOT riga MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(incluso "${CMAKE_MATCH_1}")
    if(incluso MATCHES "^\\.\\.?/")
      get_filename_component(dir "${f}" DIRECTORY)
      cmake_path(SET pieno NORMALIZE "${dir}/${incluso}")
      set(incluso "${pieno}")
    elseif(NOT incluso MATCHES "/")
      continue()  # a header beside the file
    endif()
    if(incluso MATCHES "^\\.\\./")
      numero_riga("${f}" "${riga}" numero)
      list(APPEND violazioni "${f}:${numero}: include fuori da src: ${incluso}")
      continue()
    endif()
    nodo_di("${incluso}" a)
    if(a STREQUAL da)
      continue()
    endif()
    list(APPEND coppie "${da} -> ${a}")
    permesso("${da}" "${a}" ok)
    if(ok)
      continue()
    endif()
    set(chiave "${f}>${incluso}")
    if(chiave IN_LIST eccezioni)
      list(APPEND trovate "${chiave}")
      continue()
    endif()
    numero_riga("${f}" "${riga}" numero)
    list(APPEND violazioni "${f}:${numero}: ${da} -> ${a} (${incluso})")
  endforeach()
endforeach()

list(REMOVE_DUPLICATES coppie)
list(LENGTH coppie n_coppie)
set(n_salite 0)
foreach(c IN LISTS coppie)
  string(REPLACE " -> " ";" ab "${c}")
  list(GET ab 0 a)
  list(GET ab 1 b)
  permesso("${a}" "${b}" ok)
  if(NOT ok)
    math(EXPR n_salite "${n_salite} + 1")
  endif()
endforeach()
list(LENGTH eccezioni n_eccezioni)
message(STATUS "coppie di cartelle con include: ${n_coppie}, in salita: ${n_salite}, eccezioni aperte: ${n_eccezioni}")

foreach(e IN LISTS eccezioni)
  if(NOT e IN_LIST trovate)
    list(APPEND violazioni "eccezione non più presente, da togliere dall'elenco: ${e}")
  endif()
endforeach()

if(violazioni)
  foreach(v IN LISTS violazioni)
    message(NOTICE "${v}")
  endforeach()
  list(LENGTH violazioni n)
  message(FATAL_ERROR "${n} include fuori dall'ordine dei piani")
endif()
