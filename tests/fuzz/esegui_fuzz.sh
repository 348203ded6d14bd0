#!/usr/bin/env bash
# Builds the fuzz targets of the project-file readers, of the DXF import and of the whole
# calculation with clang and runs each for a bounded time. Arguments: the build folder, the
# seconds per target.
# Exit 77 (skipped) when clang++ or its libFuzzer is not installed; non-zero when a target
# finds a crash.
set -uo pipefail
cartella="$1"
secondi="${2:-15}"
fuzz="$(cd "$(dirname "$0")" && pwd)"

clang="${IDRAVEN_CLANGXX:-$(command -v clang++ || true)}"
if [[ -z "$clang" ]]; then
    echo "clang++ non installato: fuzzing saltato"
    exit 77
fi
mkdir -p "$cartella"
prova="$cartella/prova_libfuzzer"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$prova.cpp"
if ! "$clang" -fsanitize=fuzzer "$prova.cpp" -o "$prova" 2>/dev/null; then
    echo "libFuzzer non disponibile per $clang: fuzzing saltato"
    exit 77
fi

generatore=()
command -v ninja >/dev/null && generatore=(-G Ninja)
cmake -S "$fuzz" -B "$cartella" "${generatore[@]}" -DCMAKE_CXX_COMPILER="$clang" >/dev/null || exit 1
cmake --build "$cartella" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" || exit 1

# the targets load the archives from a copy of the data folders: start-up creates missing files
rm -rf "$cartella/dati"
cp -r "$fuzz/../../data" "$cartella/dati"

esito=0
for bersaglio in rete cad tit geometria calcolo dxf exp; do
    corpus="$cartella/corpus_$bersaglio"
    mkdir -p "$corpus"
    # seeds: the fixtures of the tests
    estensione="$bersaglio"
    [[ "$bersaglio" == geometria || "$bersaglio" == calcolo ]] && estensione=rete
    find "$fuzz/../input/fixtures" "$fuzz/../calc/fixtures" "$fuzz/../cad/fixtures" "$fuzz/semi" "$fuzz/../../data/esempi" -type f -name "*.$estensione" \
        -exec cp -n {} "$corpus/" \;
    dizionario="$fuzz/progetto.dict"
    [[ "$bersaglio" == dxf ]] && dizionario="$fuzz/semi/dxf.dict"
    echo "== fuzz_$bersaglio per $secondi s"
    lavoro="$cartella/lavoro_$bersaglio"
    if ! IDRAVEN_FUZZ_CARTELLA="$lavoro" IDRAVEN_FUZZ_DATI="$cartella/dati" "$cartella/fuzz_$bersaglio" "$corpus" -dict="$dizionario" -max_total_time="$secondi" \
        -max_len=8192 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$cartella/crash_$bersaglio-" 2>&1 | tail -n 25; then
        esito=1
    fi
    rm -rf "$lavoro"
done
exit $esito
