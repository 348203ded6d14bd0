# Test of the installation into a program folder outside the build: the executable and the
# shipped data land there; a project saved and an archive edited there survive a new
# installation (as after a new build, or a build folder deleted and made again); a shipped
# file deleted there comes back.
#   cmake -DBUILD=<build folder> -DDATI=<data folder> -DLAVORO=<scratch folder> -P test_installazione.cmake
cmake_minimum_required(VERSION 3.25)

set(cartella "${LAVORO}/programma")
file(REMOVE_RECURSE "${LAVORO}")
file(MAKE_DIRECTORY "${LAVORO}")

function(installa uscita)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${cartella}
                  RESULT_VARIABLE esito OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "installazione fallita: ${out}${err}")
  endif()
  set(${uscita} "${out}${err}" PARENT_SCOPE)
endfunction()

function(uguale_spedito relativo descrizione)
  file(SHA256 "${DATI}/${relativo}" atteso)
  if(NOT EXISTS "${cartella}/${relativo}")
    message(SEND_ERROR "FALLITO: ${descrizione}: ${relativo} non installato")
    return()
  endif()
  file(SHA256 "${cartella}/${relativo}" trovato)
  if(NOT atteso STREQUAL trovato)
    message(SEND_ERROR "FALLITO: ${descrizione}: ${relativo} diverso da quello distribuito")
  endif()
endfunction()

function(contiene file testo descrizione)
  if(NOT EXISTS "${file}")
    message(SEND_ERROR "FALLITO: ${descrizione}: ${file} non esiste")
    return()
  endif()
  file(READ "${file}" c)
  if(NOT c STREQUAL testo)
    message(SEND_ERROR "FALLITO: ${descrizione}: contenuto cambiato in ${file}")
  endif()
endfunction()

# 1. an empty folder: the executable and every shipped data file
installa(uscita)
if(NOT EXISTS "${cartella}/idraven")
  message(SEND_ERROR "FALLITO: l'eseguibile non è nella cartella del programma")
endif()
file(GLOB_RECURSE spediti LIST_DIRECTORIES false RELATIVE "${DATI}" "${DATI}/*")
list(LENGTH spediti n)
if(n LESS 10)
  message(FATAL_ERROR "cartella dati ${DATI} quasi vuota")
endif()
foreach(relativo IN LISTS spediti)
  uguale_spedito("${relativo}" "prima installazione")
endforeach()
if(uscita MATCHES "Attenzione")
  message(SEND_ERROR "FALLITO: avviso nella prima installazione:\n${uscita}")
endif()

# 2. the user saves a project, edits an archive and deletes a shipped file
set(progetto "progetto dell'utente\n")
file(WRITE "${cartella}/progetti/mio.rete" "${progetto}")
file(READ "${cartella}/archivi/pompe.txt" pompe)
set(pompe "${pompe}riga aggiunta dall'utente\n")
file(WRITE "${cartella}/archivi/pompe.txt" "${pompe}")
file(REMOVE "${cartella}/archivi/fluidi.txt")

# 3. installed again: the project and the edit are kept (with a warning), the deleted file
# comes back, nothing else changes
installa(uscita)
contiene("${cartella}/progetti/mio.rete" "${progetto}" "progetto salvato")
contiene("${cartella}/archivi/pompe.txt" "${pompe}" "archivio modificato")
if(NOT uscita MATCHES "pompe.txt")
  message(SEND_ERROR "FALLITO: nessun avviso per l'archivio modificato:\n${uscita}")
endif()
uguale_spedito("archivi/fluidi.txt" "file distribuito cancellato")
foreach(relativo IN LISTS spediti)
  if(NOT relativo STREQUAL "archivi/pompe.txt")
    uguale_spedito("${relativo}" "seconda installazione")
  endif()
endforeach()

file(REMOVE_RECURSE "${LAVORO}")
