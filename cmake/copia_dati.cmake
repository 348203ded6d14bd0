# Copies the program's data folders beside the executable without undoing the user's edits.
#   cmake -DSORGENTE=<data> -DDESTINAZIONE=<bin> -P copia_dati.cmake
# A manifest beside the copies (.dati_copiati) records, for every shipped file, the hash of
# the copy last made. A file is copied when its copy is missing, or when the shipped file
# changed and the copy is still the one last made. A copy that differs from the one last
# made was changed by the user: it is kept and a warning says so.
cmake_minimum_required(VERSION 3.25)

foreach(v SORGENTE DESTINAZIONE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "copia_dati: manca -D${v}=...")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${SORGENTE}")
  message(FATAL_ERROR "copia_dati: la cartella ${SORGENTE} non esiste")
endif()

set(manifesto "${DESTINAZIONE}/.dati_copiati")

# The manifest: one line per file, "<sha256> <relative path>".
set(nomi_registrati "")
set(hash_registrati "")
if(EXISTS "${manifesto}")
  file(STRINGS "${manifesto}" righe_manifesto)
  foreach(riga IN LISTS righe_manifesto)
    if(riga MATCHES "^([0-9a-f]+) (.+)$")
      list(APPEND hash_registrati "${CMAKE_MATCH_1}")
      list(APPEND nomi_registrati "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE spediti LIST_DIRECTORIES false RELATIVE "${SORGENTE}" "${SORGENTE}/*")
list(SORT spediti)

set(nuovo_manifesto "")
set(copiati 0)
foreach(relativo IN LISTS spediti)
  set(origine "${SORGENTE}/${relativo}")
  set(copia "${DESTINAZIONE}/${relativo}")
  file(SHA256 "${origine}" hash_origine)
  set(registrato "")
  list(FIND nomi_registrati "${relativo}" posizione)
  if(posizione GREATER -1)
    list(GET hash_registrati ${posizione} registrato)
  endif()

  set(da_copiare FALSE)
  set(da_registrare "${hash_origine}")
  if(NOT EXISTS "${copia}")
    set(da_copiare TRUE)
  else()
    file(SHA256 "${copia}" hash_copia)
    if(hash_copia STREQUAL hash_origine)
      # already the shipped file
    elseif(NOT registrato STREQUAL "" AND hash_copia STREQUAL registrato)
      # the shipped file changed; the copy is still the one last made
      set(da_copiare TRUE)
    else()
      # changed beside the executable (or made before the manifest existed): kept
      set(da_registrare "${registrato}")
      if(NOT registrato STREQUAL "" AND NOT registrato STREQUAL hash_origine)
        message(NOTICE "Attenzione: ${copia} è stato modificato e non viene sovrascritto, ma la "
                       "versione distribuita è cambiata: per riprenderla cancellare il file, che la "
                       "prossima installazione copia di nuovo.")
      else()
        message(NOTICE "Attenzione: ${copia} è stato modificato e non viene sovrascritto "
                       "(per riprendere la versione distribuita cancellare il file, che la prossima "
                       "installazione copia di nuovo).")
      endif()
    endif()
  endif()

  if(da_copiare)
    get_filename_component(cartella "${copia}" DIRECTORY)
    file(MAKE_DIRECTORY "${cartella}")
    file(COPY_FILE "${origine}" "${copia}")
    math(EXPR copiati "${copiati} + 1")
  endif()
  # The shipped archives and system tables also stay as shipped under .distribuiti: the
  # program starts with that copy of a file it cannot read.
  if(relativo MATCHES "^(archivi|sistema)/")
    set(distribuito "${DESTINAZIONE}/.distribuiti/${relativo}")
    set(hash_distribuito "")
    if(EXISTS "${distribuito}")
      file(SHA256 "${distribuito}" hash_distribuito)
    endif()
    if(NOT hash_distribuito STREQUAL hash_origine)
      get_filename_component(cartella "${distribuito}" DIRECTORY)
      file(MAKE_DIRECTORY "${cartella}")
      file(COPY_FILE "${origine}" "${distribuito}")
    endif()
  endif()
  if(NOT da_registrare STREQUAL "")
    string(APPEND nuovo_manifesto "${da_registrare} ${relativo}\n")
  endif()
endforeach()

# Written whole and renamed, so an interrupted build leaves the old manifest.
file(MAKE_DIRECTORY "${DESTINAZIONE}")
file(WRITE "${manifesto}.tmp" "${nuovo_manifesto}")
file(RENAME "${manifesto}.tmp" "${manifesto}")
if(copiati GREATER 0)
  message(STATUS "Dati: ${copiati} file copiati in ${DESTINAZIONE}")
endif()
