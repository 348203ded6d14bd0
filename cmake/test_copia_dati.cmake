# Test of copia_dati.cmake on a scratch folder: a fresh copy, a shipped file that changed,
# a copy edited by the user (kept, with a warning), a missing copy, a copy made before the
# manifest existed.
#   cmake -DSCRIPT=<copia_dati.cmake> -DLAVORO=<scratch folder> -P test_copia_dati.cmake
cmake_minimum_required(VERSION 3.25)

set(dati "${LAVORO}/data")
set(bin "${LAVORO}/bin")
file(REMOVE_RECURSE "${LAVORO}")
file(MAKE_DIRECTORY "${dati}/archivi" "${dati}/sistema")

function(copia uscita)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSORGENTE=${dati} -DDESTINAZIONE=${bin} -P ${SCRIPT}
                  RESULT_VARIABLE esito OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "la copia è fallita: ${err}")
  endif()
  set(${uscita} "${out}${err}" PARENT_SCOPE)
endfunction()

function(contenuto file uscita)
  file(READ "${file}" c)
  set(${uscita} "${c}" PARENT_SCOPE)
endfunction()

function(verifica file testo descrizione)
  if(NOT EXISTS "${file}")
    message(SEND_ERROR "FALLITO: ${descrizione}: ${file} non esiste")
    return()
  endif()
  contenuto("${file}" c)
  if(NOT c STREQUAL testo)
    message(SEND_ERROR "FALLITO: ${descrizione}: \"${c}\" invece di \"${testo}\"")
  endif()
endfunction()

function(avvisa uscita file si descrizione)
  string(FIND "${uscita}" "${file}" posizione)
  if(si AND posizione EQUAL -1)
    message(SEND_ERROR "FALLITO: ${descrizione}: nessun avviso per ${file}\n${uscita}")
  elseif(NOT si AND NOT posizione EQUAL -1)
    message(SEND_ERROR "FALLITO: ${descrizione}: avviso inatteso per ${file}\n${uscita}")
  endif()
endfunction()

file(WRITE "${dati}/archivi/opzioni.txt" "opzioni 1\n")
file(WRITE "${dati}/archivi/pompe.txt" "pompe 1\n")
file(WRITE "${dati}/sistema/STRINGHE.txt" "stringhe 1\n")
file(WRITE "${dati}/README.md" "leggimi\n")

# 1. first build: everything copied, no warning
copia(uscita)
verifica("${bin}/archivi/opzioni.txt" "opzioni 1\n" "prima copia")
verifica("${bin}/sistema/STRINGHE.txt" "stringhe 1\n" "prima copia in una sottocartella")
verifica("${bin}/README.md" "leggimi\n" "prima copia di un file in cima")
avvisa("${uscita}" "Attenzione" FALSE "prima copia")

# 2. the user edits the options; the shipped pumps change; the strings copy is deleted
file(WRITE "${bin}/archivi/opzioni.txt" "opzioni dell'utente\n")
file(WRITE "${dati}/archivi/pompe.txt" "pompe 2\n")
file(REMOVE "${bin}/sistema/STRINGHE.txt")
copia(uscita)
verifica("${bin}/archivi/opzioni.txt" "opzioni dell'utente\n" "la copia modificata resta")
verifica("${bin}/archivi/pompe.txt" "pompe 2\n" "il file distribuito cambiato è copiato")
verifica("${bin}/sistema/STRINGHE.txt" "stringhe 1\n" "la copia mancante è rifatta")
avvisa("${uscita}" "opzioni.txt" TRUE "copia modificata")
avvisa("${uscita}" "pompe.txt" FALSE "file distribuito cambiato")

# 3. both changed: the user's copy still wins, and the warning says the shipped one changed
file(WRITE "${dati}/archivi/opzioni.txt" "opzioni 2\n")
copia(uscita)
verifica("${bin}/archivi/opzioni.txt" "opzioni dell'utente\n" "modificati entrambi")
avvisa("${uscita}" "versione distribuita è cambiata" TRUE "modificati entrambi")

# 4. the user deletes the edited copy: the shipped file comes back, and no warning after
file(REMOVE "${bin}/archivi/opzioni.txt")
copia(uscita)
verifica("${bin}/archivi/opzioni.txt" "opzioni 2\n" "copia cancellata dall'utente")
copia(uscita)
avvisa("${uscita}" "Attenzione" FALSE "tutto allineato")

# 5. the copy made in 4 is recorded: a new shipped version replaces it
file(WRITE "${dati}/archivi/opzioni.txt" "opzioni 3\n")
copia(uscita)
verifica("${bin}/archivi/opzioni.txt" "opzioni 3\n" "copia non toccata aggiornata")

# 6. a tree copied before the manifest existed: equal copies are adopted, different ones kept
file(REMOVE "${bin}/.dati_copiati")
file(WRITE "${bin}/archivi/pompe.txt" "pompe vecchie\n")
copia(uscita)
verifica("${bin}/archivi/pompe.txt" "pompe vecchie\n" "copia senza registro")
avvisa("${uscita}" "pompe.txt" TRUE "copia senza registro")
file(WRITE "${dati}/archivi/opzioni.txt" "opzioni 4\n")
copia(uscita)
verifica("${bin}/archivi/opzioni.txt" "opzioni 4\n" "copia adottata dal registro nuovo")

file(REMOVE_RECURSE "${LAVORO}")
