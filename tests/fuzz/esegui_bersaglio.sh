#!/usr/bin/env bash
# Runs one fuzz target for a bounded time on the seeds of the tests.
#   esegui_bersaglio.sh EXECUTABLE NAME SECONDS WORK_FOLDER
# NAME is the target's input kind (rete cad tit geometria calcolo dxf exp). Non-zero when
# the target finds a crash (the input is kept in the work folder as crash-*).
set -uo pipefail
eseguibile="$1"
bersaglio="$2"
secondi="$3"
lavoro="$4"
fuzz="$(cd "$(dirname "$0")" && pwd)"

rm -rf "$lavoro"
mkdir -p "$lavoro/corpus"
# the targets load the archives from a copy of the data folders: start-up creates missing files
cp -r "$fuzz/../../data" "$lavoro/dati"
estensione="$bersaglio"
[[ "$bersaglio" == geometria || "$bersaglio" == calcolo ]] && estensione=rete
find "$fuzz/../input/fixtures" "$fuzz/../calc/fixtures" "$fuzz/../cad/fixtures" "$fuzz/semi" "$fuzz/../../data/esempi" \
    -type f -name "*.$estensione" -exec cp -n {} "$lavoro/corpus/" \;
dizionario="$fuzz/progetto.dict"
[[ "$bersaglio" == dxf ]] && dizionario="$fuzz/semi/dxf.dict"
echo "== fuzz_$bersaglio per $secondi s"
IDRAVEN_FUZZ_CARTELLA="$lavoro/file" IDRAVEN_FUZZ_DATI="$lavoro/dati" "$eseguibile" "$lavoro/corpus" \
    -dict="$dizionario" -max_total_time="$secondi" -max_len=8192 -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$lavoro/crash-" 2>&1 | tail -n 25
esito=${PIPESTATUS[0]}
if [[ $esito -eq 0 ]]; then rm -rf "$lavoro"; fi
exit $esito
