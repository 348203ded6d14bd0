#include "input/comandi_ramo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/opzioni.h"
#include "base/stato_casi_calcolo.h"
#include "base/tabulato.h"
#include "base/tipi_rete.h"
#include "base/utilita.h"
#include "components/accidentalita.h"
#include "components/canali.h"
#include "components/discontinuita.h"
#include "components/discontinuita_rami.h"
#include "components/insiemi_rete.h"
#include "components/perdite_ramo.h"
#include "components/pompe.h"
#include "input/analisi_testi.h"
#include "input/assegnazioni_rami.h"
#include "input/biblio2.h"
#include "input/comandi_gruppi.h"
#include "input/controlli_input.h"
#include "input/disegno.h"
#include "input/linguaggio_comandi.h"
#include "input/stato_editor.h"
#include "input/valori_comandi.h"

namespace idraven {

namespace {
using pk = parola_chiave;
}  // namespace

std::uint16_t canale_bypass = 0;

namespace {

bool inizia_con(const std::string& t, std::string_view chiave) { return t.rfind(chiave, 0) == 0; }

std::string dopo(const std::string& t, std::size_t n) { return n < t.size() ? t.substr(n) : std::string(); }

// The text after the keyword it begins with.
std::string dopo(const std::string& t, parola_chiave chiave) { return dopo(t, chiave_di(chiave).size()); }

// A value for a 16-bit field of a command record; out of range it is reported.
bool intero16(double v, const std::string& t, std::int16_t& campo) {
    long long intero = 0;
    if (!valore_nel_campo(v, -32768, 32767, t, intero)) return false;
    campo = static_cast<std::int16_t>(intero);
    return true;
}

// A new record of one of the two command tables; a full table reports the text and gives
// nothing.
tcomando_zona* nuovo_comando(bool zona, const std::string& t) {
    std::int32_t& num = zona ? num_zone : num_comandi_serie;
    if (num >= max_comandi_zona) {
        const std::string motivo = std::string(zona ? "troppe zone" : "troppi comandi a valle") +
                                   " (massimo " + std::to_string(max_comandi_zona) + ")";
        segnala_testo_ignorato(testo_corrente, t, motivo, motivo);
        return nullptr;
    }
    ++num;
    tcomando_zona& c = zona ? comandi_zona[num] : comandi_rete[num];
    c = tcomando_zona{};
    c.x = x_testo_corrente;
    c.y = y_testo_corrente;
    return &c;
}

// A downstream command: value checked, then a record with the nearest branch.
void comando_a_valle(const std::string& t, double v, std::int16_t tipo) {
    std::int16_t valore = 0;
    if (!intero16(v, t, valore)) return;
    const std::int32_t ramo = cerca_ramo_punto(x_testo_corrente, y_testo_corrente);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    tcomando_zona* c = nuovo_comando(false, t);
    if (c == nullptr) return;
    c->ramo = static_cast<std::int16_t>(ramo);
    c->tipo = tipo;
    c->valore = valore;
}

void nome_utenza_testo(const std::string& t, double x, double y) {
    // the label holds 20 characters: a longer name is cut, and the cut named, since two names
    // that differ past it would read as one
    const std::string intero = dopo(t, 1);
    const std::string nome = utf8_sinistra(intero, 20);
    const std::int32_t nodo = cerca_nodo_distanza(x, y);
    if (nodo == 0) return;
    if (nome != intero) segnala_errore_testo(testo_corrente, nome_tagliato(testo_corrente, t, nome));
    if (num_nomi_utenze < max_utenze) ++num_nomi_utenze;
    nomi_utenze[num_nomi_utenze].nome = nome;
    nomi_utenze[num_nomi_utenze].nodo = static_cast<std::uint16_t>(nodo);
    risposta_comando = "utenza nodo=" + str_intero(nodo, 4) + " nome=" + nome;
}

// The text that gave each branch its length in this pass (0 none).
std::vector<std::uint16_t> testi_lunghezza;

void esamina_lunghezza(const std::string& t, double x, double y) {
    // the multiplier is left for the fitting counts whatever the text is
    valore_con_moltiplicatore(t);
    // a typed 0 is a length as any other, which leaves its branch without one
    const testo_ramo_letto letto = leggi_testo_ramo(t, valore_parametro);
    if (letto.genere != testo_ramo::lunghezza) return;
    const double v = letto.valore;
    const std::int32_t ramo = cerca_ramo_punto(x, y);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    // a later length text on the branch wins: the earlier one is named, not dropped unseen
    if (ramo > 0 && testo_corrente > 0) {
        if (testi_lunghezza.size() <= static_cast<std::size_t>(ramo)) testi_lunghezza.resize(ramo + 1, 0);
        std::uint16_t& prima = testi_lunghezza[static_cast<std::size_t>(ramo)];
        if (prima != 0 && prima != testo_corrente) {
            const std::string r = std::to_string(ramo);
            segnala_testo_ignorato(prima, testo_intero(prima),
                                   "ramo " + r + ": vale la lunghezza " + t + " di un altro testo",
                                   "ramo " + r + ": vale L=" + t + " di un altro testo");
        }
        prima = testo_corrente;
    }
    rami[ramo].lunghezza = v;
    risposta_comando = "ramo:" + str_intero(ramo, 4) + " L=" + str_reale(v, 7, 1);
}

void esamina_bilanciamento(const std::string& t) {
    if (inizia_con(t, chiave_di(pk::Z_B))) {
        estrai_valori(1, dopo(t, pk::Z_B));
        const double v = valori_estratti[1];
        risposta_comando = "Bilancio a valle con det=" + str_reale(v, 4, 1);
        std::int16_t valore = 0;
        if (!intero16(v, t, valore)) return;
        if (tcomando_zona* c = nuovo_comando(false, t)) {
            c->tipo = comando_bilancia_a_valle;
            c->valore = valore;
        }
    }
    double primo = 0, secondo = 0;
    if (due_valori_parola_chiave(t, chiave_di(pk::Z_MB), primo, secondo)) {
        risposta_comando =
            "Bilancio colonne det=" + str_reale(primo, 3, 0) + " deriv=" + str_reale(secondo, 3, 0);
        std::int16_t p = 0, s = 0;
        if (!intero16(primo, t, p) || !intero16(secondo, t, s)) return;
        if (tcomando_zona* c = nuovo_comando(false, t)) {
            c->tipo = comando_bilancia_colonne;
            c->valore = p;
            c->secondo_valore = s;
        }
    }
}

// The derivation, riser or loop holding the nearest branch takes the pipe. A text whose
// branch lies in none is reported, so the listing never shows a pipe that was not given.
void tubo_insieme_ramo(const std::string& t, std::int32_t codice, double x, double y,
                       void (*cerca)(std::int32_t, std::uint16_t&, std::uint16_t&), tinsieme_reti& insiemi,
                       const char* insieme, const std::string& riscontro) {
    const std::int32_t ramo = cerca_ramo_punto(x, y);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    std::uint16_t posizione = 0, trovato = 0;
    if (ramo != 0) cerca(ramo, posizione, trovato);
    if (trovato == 0) {
        segnala_errore_testo(testo_corrente,
                             " Il comando=[" + t + "] non è riferito a nessun" + insieme + "!");
        return;
    }
    insiemi[trovato].assegna_codici(codice);
    risposta_comando = riscontro;
}

void esamina_testi_nodo(const std::string& t, double x, double y) {
    if (inizia_con(t, radice_di(pk::Z_D))) {
        const int k = diametro_dopo_chiave(
            t, inizia_con(t, chiave_di(pk::Z_D)) ? chiave_di(pk::Z_D) : radice_di(pk::Z_D));
        if (k != 0) {
            const std::int32_t codice = codice_diametro_nominale(k);
            tubo_insieme_ramo(t, codice, x, y, cerca_derivazione_ramo, derivazioni, "a derivazione",
                              "ramo codice tubo=" + str_intero(codice, 3));
        }
    }
    if (inizia_con(t, chiave_di(pk::Z_MC))) {
        const std::string resto = dopo(t, pk::Z_MC);
        // a pipe code, or the nominal-diameter word that the editor composes
        double letto = 0;
        const bool numero = primo_numero(resto, letto);
        const int k = diametro_del_comando(pk::Z_MC, resto);
        const long long codice = numero ? troncato(letto) : k == 0 ? 0 : codice_diametro_nominale(k);
        if (esiste_tubazione(codice))
            tubo_insieme_ramo(t, static_cast<std::int32_t>(codice), x, y, cerca_montante_ramo, montanti,
                              " montante", t + " rami montanti codice tubo");
        else
            segnala_errore_testo(testo_corrente, "codice tubazione inesistente=" + t + " !");
    }
    const bool an = inizia_con(t, chiave_di(pk::AN)), ane = inizia_con(t, chiave_di(pk::ANE));
    if (an || ane) {
        const int k = diametro_del_comando(an ? pk::AN : pk::ANE, dopo(t, an ? pk::AN : pk::ANE));
        if (k != 0)
            tubo_insieme_ramo(t, codice_diametro_nominale(k), x, y, cerca_maglia_ramo, maglie, " anello",
                              t + " rami anello codice tubo");
    }
    if (inizia_con(t, chiave_di(pk::H))) {
        const std::int32_t nodo = cerca_nodo_vicino(x, y);
        std::int32_t ingresso = 0;
        cerca_ingresso_nodo(nodo, ingresso);
        estrai_valori(1, dopo(t, pk::H));
        const double v = valori_estratti[1];
        if (ingresso != 0) {
            reti_ingresso[ingresso].piniziale = v;
            reti_ingresso[ingresso].piniziale_data = true;
            pressioni_nodi[nodo] = v;
            risposta_comando =
                "pressione iniziale ingresso " + str_intero(ingresso, 3) + "=" + str_reale(v, 5, 1) + " mH2O";
        } else {
            if (testo_corrente != 0) testi_stato[testo_corrente] = 3;
            segnala_testo_ignorato(testo_corrente, t,
                                   "nodo " + std::to_string(nodo) + " non è un nodo di ingresso",
                                   "nodo " + std::to_string(nodo) + " non di ingresso");
        }
    }
    if (inizia_con(t, chiave_di(pk::QUOTA))) {
        const std::int32_t nodo = cerca_nodo_vicino(x, y);
        estrai_valori(1, dopo(t, pk::QUOTA));
        if (nodo >= 1 && nodo <= max_nodi) nodi[nodo].quota_testo = valori_estratti[1];
        // no echo where the calculation reads it; elsewhere the note that it does not
        risposta_comando = eco_nel_tipo(pk::QUOTA, "");
    }
}

void esamina_diametro_nominale(const std::string& t, double x, double y) {
    // the keyword alone, blanks around it aside as the check takes it
    const int indice = diametro_del_valore(t, false);
    if (indice == 0) return;
    const std::int32_t codice = codice_diametro_nominale(indice);
    const std::int32_t ramo = cerca_ramo_punto(x, y);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    assegna_tubazione_ramo(ramo, codice);
    risposta_comando = "ramo=" + str_intero(ramo, 3) + " codice tubazione=" + str_intero(codice, 3);
    const riga_linguaggio& riga = riga_di(static_cast<pk>(static_cast<int>(pk::D20) + indice - 1));
    if (senza_effetto_nel_tipo(riga)) risposta_comando += " " + std::string(nota_senza_effetto(riga));
}

// A count of fittings within its field of the table (a whole number 0..255); a fractional or
// out-of-range count is reported and the text ignored.
bool numero_pezzi(double numero, const campo_comando& campo, const std::string& t, long long& n) {
    if (campo.intero && numero != std::trunc(numero)) {
        segnala_testo_ignorato(testo_corrente, t, "valore non intero", "valore non intero");
        return false;
    }
    return valore_nel_campo(numero, static_cast<long long>(campo.minimo),
                            static_cast<long long>(campo.massimo), t, n);
}

// A fitting named by keyword: one for a bare keyword, else the count written after it (the
// multiplier of the length reading when none is written). posa false: a word the kind keeps
// outside its calculation and has no fitting for, echoed and not placed.
void disc_ramo_testo(const std::string& t, const campo_comando& conteggio, std::int32_t codice, bool fuoco,
                     double x, double y, bool posa = true) {
    risposta_comando = t;
    const std::int32_t ramo = cerca_ramo_punto(x, y);
    ramo_trovato = static_cast<std::uint16_t>(ramo);
    double numero = 1;
    if (utf8_lunghezza(t) != 3) {
        numero = -1e300;
        cursore_valori = 4;
        leggi_numero_lista(t, numero);
        if (numero == -1e300) numero = valore_comando;
    }
    if (numero == 0) return;
    long long n = 0;
    if (!numero_pezzi(numero, conteggio, t, n)) return;
    if (posa) assegna_disc_ramo(ramo, codice, static_cast<std::int32_t>(n));
    if (fuoco) {
        risposta_comando = t + "->" + nome_disc_rete(codice).str() + " NUM=" + str_reale(numero, 3, 0) +
                           " COD=" + str_intero(codice, 3) + "  RAMO=" + str_intero(ramo, 3);
        return;
    }
    const riga_linguaggio* pezzo = nullptr;
    nota_pezzo_nel_tipo(t, pezzo);
    if (pezzo == nullptr || !senza_effetto_nel_tipo(*pezzo)) {
        std::string coda = " ,numero=" + str_reale(numero, 3, 0) + " ,cod=" + str_intero(codice, 3) +
                           " ,ramo=" + str_intero(ramo, 3);
        if (codice == 0) coda += "(cod=0 =?)";
        risposta_comando = t + "=" + nome_disc_rete(codice).str() + coda;
        return;
    }
    // the count, the branch and the note whole, within the listing's line
    const std::string resto = " ,numero=" + str_reale(numero, 3, 0) + " ,ramo=" + str_intero(ramo, 3) + " " +
                              std::string(nota_senza_effetto(*pezzo));
    const std::size_t fisso = utf8_lunghezza(resto);
    risposta_comando = utf8_sinistra(t, fisso < 65 ? 65 - fisso : 0) + resto;
}

void esamina_discontinuita(const std::string& t, double x, double y) {
    // the fitting the kind's reader takes the text for, by the one rule the check uses
    const riga_linguaggio* riga = pezzo_del_lettore(t);
    if (riga == nullptr) return;
    const std::string_view chiave = riga->chiave;
    // a count the reader would drop ("CURVA=2") places one fitting; where the fitting changes no
    // figure (building drainage) the text reads as it always did
    std::string numero;
    if (!senza_effetto_nel_tipo(*riga) && coda_del_pezzo(t, numero) == coda_pezzo::non_valida) {
        const std::string motivo(numero_pezzi_non_valido);
        const std::string consiglio = come_si_scrive_pezzi(chiave);
        segnala_testo_ignorato(testo_corrente, t, motivo + " " + consiglio, "n. pezzi " + consiglio);
        return;
    }
    const campo_comando& conteggio = *riga->conteggio;
    if (rete_gas()) {
        disc_ramo_testo(t, conteggio, codice_pezzo_gas(chiave), false, x, y);
        return;
    }
    if (rete_antincendio()) {
        disc_ramo_testo(t, conteggio, codice_pezzo_antincendio(chiave), true, x, y);
        return;
    }
    if (rete_aria_compressa()) {
        disc_ramo_testo(t, conteggio, codice_pezzo_aria_compressa(chiave), false, x, y);
        return;
    }
    // a fitting word the kind keeps but has no fitting for ("TEE 2" in drainage)
    if (pezzo_letto_nel_tipo(t) == nullptr) {
        disc_ramo_testo(t, conteggio, 0, false, x, y, false);
        return;
    }
    // codici_disc_parole[k] is the fitting of keyword k (the options' order); a gate valve the
    // options leave without a code is the archive's gate valve. One text, one fitting.
    const auto parole = parole_pezzi_generiche();
    for (int k = 1; k <= static_cast<int>(parole.size()); ++k) {
        if (parole[k - 1] != riga->nome) continue;
        const bool saracinesca = riga->nome == pk::SAR && codici_disc_parole[k] == 0;
        disc_ramo_testo(t, conteggio, saracinesca ? 28 : codici_disc_parole[k], false, x, y);
    }
}

// "P=code[,nP|,nS|,speedV]".
void comando_pompa(const std::string& t, double v, std::int32_t ramo) {
    long long codice = troncato(v);
    if (esempi_in_corso != 0 && codice > num_pompe) codice = 128;
    if (codice <= 0 || num_pompe_testi >= num_slot_pompe) return;
    if (!esiste_pompa(codice)) return;
    const int slot = ++num_pompe_testi;
    tdati_generali& d = dati_generali;
    d.codici_pompe[slot] = static_cast<std::int16_t>(codice);
    d.rami_pompe[slot] = static_cast<std::int16_t>(ramo);
    std::string r = std::string(rete_aeraulica() ? "VENTILATORE ordine:" : "POMPA ordine:") +
                    str_intero(slot, 1) + " cod:" + str_intero(codice, 3) + " RAMO=" + str_intero(ramo, 4);
    const char ultimo = t.back();
    const auto numero_prima = [&]() -> int {
        const char c = t.size() >= 2 ? t[t.size() - 2] : ' ';
        return c >= '0' && c <= '9' ? c - '0' : 0;
    };
    if (ultimo == 'P') {
        const int n = numero_prima();
        d.pompe_in_parallelo[slot] = 1;
        d.numero_pompe[slot] = static_cast<std::uint8_t>(n);
        r += " Parall N=" + str_intero(n);
    } else if (ultimo == 'S') {
        const int n = numero_prima();
        d.pompe_in_parallelo[slot] = 0;
        d.numero_pompe[slot] = static_cast<std::uint8_t>(n);
        r += " SERIE N=" + str_intero(n);
    } else if (ultimo == 'V') {
        const auto campi = campi_valori(t);
        if (campi.size() == 2) {
            const auto velocita = leggi_reale(campi[1].substr(0, campi[1].size() - 1));
            long long n = 0;
            if (velocita && valore_nel_campo(*velocita, static_cast<long long>(velocita_pompa.minimo),
                                             static_cast<long long>(velocita_pompa.massimo), t, n))
                d.velocita_pompe[slot] = static_cast<std::uint8_t>(n);
        }
        d.pompa_giri_variabili = 1;
    }
    if (valore_studio > 0) {
        d.velocita_pompe[slot] = static_cast<std::uint8_t>(std::min(valore_studio, 255.0));
        d.pompa_giri_variabili = 1;
    }
    risposta_comando = r;
}

// "BMP=": the picture last chosen in the picture picker, at the text's point. Nothing is added
// when no picture was chosen or when that picture already stands there; a full table is
// reported.
void aggiungi_immagine_testo(const std::string& t) {
    estrai_valori(1, dopo(t, pk::BMP));
    if (immagine_scelta.vuoto()) {
        risposta_comando.svuota();
        segnala_testo_ignorato(testo_corrente, t, "nessuna immagine scelta", "nessuna immagine scelta");
        return;
    }
    risposta_comando = "immagine =" + immagine_scelta.str();
    const auto coordinata = [](double c) {
        const double v = std::trunc(c);
        return controlla_intervallo<std::int32_t>(static_cast<long long>(std::clamp(v, -3e9, 3e9)),
                                                  std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
    };
    timmagine immagine;
    immagine.nome = immagine_scelta;
    immagine.x = coordinata(x_testo_corrente);
    immagine.y = coordinata(y_testo_corrente);
    for (int i = 1; i <= num_immagini; ++i) {
        const timmagine& c = immagini_disegno[i];
        if (c.nome == immagine.nome && c.x == immagine.x && c.y == immagine.y) return;
    }
    if (num_immagini >= max_immagini) {
        const std::string motivo = "troppe immagini (massimo " + std::to_string(max_immagini) + ")";
        segnala_testo_ignorato(testo_corrente, t, motivo, motivo);
        return;
    }
    immagini_disegno[++num_immagini] = immagine;
}

// "DISC=" / "DIS=": code, count (0 counts as 1) and the two parameters of a duct fitting.
// Building drainage is laid in pipes: its fittings are water fittings, kept on the branch
// though its sizing (by discharge units) takes none, as the echo says.
void fitting_testo(const std::string& t, std::int32_t ramo, double codice, double numero, double primo,
                   double secondo) {
    if (!(codice >= 1) || ramo == 0) return;
    long long n = 0;
    if (!numero_pezzi(numero, riga_di(pk::DIS).campi[1], t, n)) return;
    if (n == 0) n = 1;
    const auto c = static_cast<std::int32_t>(std::min(codice, 1e9));
    if (!esiste_disc_rete(c)) {
        segnala_errore_testo(testo_corrente, "codice discontinuità inesistente=" + t + " !");
        return;
    }
    std::string nome;
    if (rete_di_canali()) {
        assegna_accid_ramo(ramo, c, static_cast<std::int32_t>(n), primo, secondo);
        nome = nome_accidentalita(c);
    } else {
        assegna_disc_ramo(ramo, c, static_cast<std::int32_t>(n));
        nome = nome_disc_rete(c).str();
    }
    // where no loss is computed from it the note comes first: the name is cut to keep the echo
    // within the listing
    const riga_linguaggio& riga = riga_di(pk::DIS);
    if (senza_effetto_nel_tipo(riga))
        risposta_comando = utf8_sinistra("ramo=" + str_intero(ramo, 4) + " DIS=" + str_intero(c, 3) + " N=" +
                                             str_intero(n, 3) + " " +
                                             std::string(nota_senza_effetto(riga)) + " " + nome,
                                         65);
    else
        risposta_comando = "ramo=" + str_intero(ramo, 4) + " DIS=" + str_intero(c, 3) + " " + nome +
                           " N=" + str_intero(n, 3);
}

void esamina_testi_ramo(const std::string& t, double x, double y) {
    double v = 0;
    std::int32_t ramo = 0;
    if (valore_parola_chiave_ramo(t, chiave_di(pk::P), v, ramo)) comando_pompa(t, v, ramo);
    if (inizia_con(t, chiave_di(pk::SV)) && !valvole_rifiutate(testo_corrente, t)) {
        leggi_valore_ramo(static_cast<int>(chiave_di(pk::SV).size()), t);
        const std::int32_t r = ramo_trovato;
        long long serie = 0;
        if (r >= 1 && r <= max_rami && valore_nel_campo(valore_comando, 0, 255, t, serie)) {
            rami[r].serie_valvole = static_cast<std::uint8_t>(serie);
            rami[r].numero_valvole = 1;
            rami[r].valvole_default = 0;
            risposta_comando =
                "VALVOLA SERIE=" + str_reale(valore_comando, 3, 0) + "  ramo:" + str_intero(r, 3);
        }
    }
    if (valore_parola_chiave_ramo(t, chiave_di(pk::ST), v, ramo)) {
        const long long serie = troncato(v);
        if (!esiste_serie_tubi(serie)) return;
        assegna_serie_tubi_ramo(ramo, static_cast<int>(serie));
        risposta_comando += " la SERIE TUBI=" + str_reale(v, 3, 0);
    }
    if (valore_parola_chiave_ramo(t, chiave_di(pk::K), v, ramo)) {
        rami[ramo].trasmittanza = v;
        risposta_comando = "ramo=" + str_intero(ramo, 3) + " trasmittanza=" + str_reale(v, 5, 3);
        if (senza_effetto_nel_tipo(riga_di(pk::K)))
            risposta_comando += " " + std::string(nota_senza_effetto(riga_di(pk::K)));
    }
    if (valore_parola_chiave_ramo(t, chiave_di(pk::T), v, ramo)) {
        if (esiste_tubazione(troncato(v))) {
            if (rete_fognature()) {
                assegna_tubazione_tipo_ramo(ramo, 1, v);
                risposta_comando = "ramo=" + str_intero(ramo) +
                                   " canale COD=" + str_intero(rami[ramo].tubazione, 3) +
                                   nome_forma_canale(1);
            } else {
                assegna_tubazione_ramo(ramo, v);
                risposta_comando =
                    "ramo=" + str_intero(ramo) + " Tubazione COD=" + str_intero(rami[ramo].tubazione, 3);
            }
        } else {
            segnala_errore_testo(testo_corrente, "codice tubazione inesistente=" + t + " !");
        }
    }
    static const struct {
        pk chiave;
        int forma;
    } sezioni[] = {{pk::O, 4}, {pk::R, 2}, {pk::TR, 3}};
    for (const auto& sezione : sezioni) {
        if (!valore_parola_chiave_ramo(t, chiave_di(sezione.chiave), v, ramo)) continue;
        // a code beyond any archive is named, not stored in the branch's field
        long long codice = 0;
        if (!valore_nel_campo(v, 0, 65535, t, codice)) continue;
        assegna_tubazione_tipo_ramo(ramo, sezione.forma, static_cast<double>(codice));
        risposta_comando = "ramo=" + str_intero(ramo) + " canale COD=" + str_intero(rami[ramo].tubazione, 3) +
                           nome_forma_canale(sezione.forma);
    }
    if (valore_parola_chiave_ramo(t, chiave_di(pk::ASP), v, ramo)) {
        aspirazione_da_testo = true;
        // the two fields hold other data in the other kinds (the air's altitude, the aqueduct's
        // demand switch, the lockshield series): only the fire network's NPSH check reads them so
        if (rete_antincendio()) {
            dati_generali.altitudine = v;
            dati_generali.serie_detentori = static_cast<std::int16_t>(ramo);
            risposta_comando = "ramo=" + str_intero(ramo, 3) + " H aspir=" + str_reale(v, 4, 1);
        } else {
            risposta_comando.svuota();  // ignored: its red line says so, no trace says it was assigned
        }
    }
    if (inizia_con(t, chiave_di(pk::V)) && !valvole_rifiutate(testo_corrente, t)) {
        ramo = cerca_ramo_punto(x, y);
        ramo_trovato = static_cast<std::uint16_t>(ramo);
        estrai_valori(2, dopo(t, pk::V));
        const double codice = valori_estratti[1];
        const double numero = valori_estratti[2];
        if (!esiste_valvola(troncato(codice))) return;
        // a count below 1 places one valve; one beyond the branch's field is refused
        long long n = 0;
        if (numero >= 1 && !valore_nel_campo(numero, 1, 255, t, n)) return;
        assegna_valvola_ramo(ramo, codice, numero);
        risposta_comando = "Ramo=" + str_intero(ramo, 3) + " valvola cod=" + str_reale(codice, 3, 0) +
                           " NUM=" + str_reale(numero, 3, 0);
    }
    if (inizia_con(t, chiave_di(pk::BMP))) aggiungi_immagine_testo(t);
    // refused in the kind whatever the value, as the check lets it through
    if (inizia_con(t, chiave_di(pk::Z_ZO)) && zone_rifiutate(testo_corrente, t)) return;
    // its record was made before the pass (leggi_zone_testi)
    if (valore_parola_chiave(t, chiave_di(pk::Z_ZO), v))
        risposta_comando = "zona da elaborare =" + str_reale(v, 2, 0);
    if (inizia_con(t, chiave_di(pk::Z_SV)) && !valvole_rifiutate(testo_corrente, t) &&
        valore_parola_chiave(t, chiave_di(pk::Z_SV), v)) {
        risposta_comando = "serie valvole a valle del ramo=" + str_reale(v, 4, 1);
        comando_a_valle(t, v, 2);
    }
    if (valore_parola_chiave(t, chiave_di(pk::Z_T), v)) {
        if (esiste_tubazione(troncato(v))) {
            risposta_comando = "tubazioni  a valle del ramo=" + str_reale(v, 4, 1);
            comando_a_valle(t, v, 4);
        } else {
            segnala_errore_testo(testo_corrente, "codice tubazione inesistente=" + t + " !");
        }
    }
    if (valore_parola_chiave(t, chiave_di(pk::Z_ST), v)) {
        const long long serie = troncato(v);
        if (serie_progetto_esiste(serie)) {
            if (rete_di_canali()) {
                stringa nome;
                nome_tipo_canale(static_cast<int>(serie), nome);
                risposta_comando = "serie canali a valle del ramo=" + nome.str();
            } else {
                risposta_comando = "serie tubi a valle del ramo=" + nome_serie_progetto(serie);
            }
            comando_a_valle(t, v, 3);
        }
    }
    double codice = 0, numero = 0, primo = 0, secondo = 0;
    if (quattro_valori_parola_chiave_ramo(t, chiave_di(pk::DISC), codice, ramo, numero, primo, secondo) ||
        quattro_valori_parola_chiave_ramo(t, chiave_di(pk::DIS), codice, ramo, numero, primo, secondo))
        fitting_testo(t, ramo, codice, numero, primo, secondo);
}

// The value after an air-network key: 1 when it does not read.
double valore_aria(const std::string& t, parola_chiave chiave) {
    const auto v = leggi_reale(dopo(t, chiave));
    return v ? *v : 1;
}

void esamina_testi_aria_ramo(const std::string& t) {
    tdati_generali& d = dati_generali;
    long long n = 0;
    if (inizia_con(t, chiave_di(pk::BYP))) {
        const double v = valore_aria(t, pk::BYP);
        const long long codice = troncato(v);
        if (esiste_tubazione(codice)) {
            canale_bypass = static_cast<std::uint16_t>(codice);
            risposta_comando = "BYPASS canale:" + utf8_sinistra(nome_canale(canale_bypass).str(), 10);
        } else {
            segnala_errore_testo(testo_corrente, "codice canale inesistente=" + t + " !");
        }
    }
    if (inizia_con(t, chiave_di(pk::MST))) {
        const double v = valore_aria(t, pk::MST);
        if (valore_nel_campo(v, 0, 255, t, n)) {
            d.raccordo_mandata = static_cast<std::uint8_t>(n);
            risposta_comando = "mandata standard=" + str_reale(v, 1, 0);
        }
    }
    if (inizia_con(t, chiave_di(pk::AST))) {
        const double v = valore_aria(t, pk::AST);
        if (valore_nel_campo(v, 0, 255, t, n)) {
            d.raccordo_ripresa = static_cast<std::uint8_t>(n);
            risposta_comando = "ripresa standard=" + str_reale(v, 1, 0);
        }
    }
    if (inizia_con(t, chiave_di(pk::HMAX))) {
        const double v = valore_aria(t, pk::HMAX);
        d.altezza_max_canali = std::trunc(v);
        risposta_comando = "altezza max canali rettangolari=" + str_reale(v, 1, 0);
    }
}

void esamina_pendenza_tabella(const std::string& t) {
    double v = 0;
    std::int32_t ramo = 0;
    if (valore_parola_chiave_ramo(t, chiave_di(pk::PEN), v, ramo) && ramo != 0) {
        // 0 takes the project's slope, kept in the branch as the sizing uses it
        const bool propria = v != 0;
        if (!propria) v = dati_generali.pendenza_default();
        rami[ramo].posizione_detentore = v;
        risposta_comando += "  pendenza%=" + str_reale(v, 3, 1) + (propria ? "" : " (default)");
    }
    if (valore_parola_chiave_ramo(t, chiave_di(pk::TAB), v, ramo) && ramo != 0) {
        long long colonna = 0;
        if (!valore_nel_campo(v, 0, 65535, t, colonna)) return;
        rami[ramo].leq_aggiunta = v;
        propaga_colonna_tabella(ramo, v);
        risposta_comando += " tabella colonna=" + str_reale(v, 2, 0);
    }
}

}  // namespace

void azzera_lunghezze_testi() { testi_lunghezza.clear(); }

bool lunghezze_tutte_da_testi() {
    if (num_rami < 1 || testi_lunghezza.size() <= static_cast<std::size_t>(num_rami)) return false;
    return std::all_of(testi_lunghezza.begin() + 1, testi_lunghezza.begin() + num_rami + 1,
                       [](std::uint16_t t) { return t != 0; });
}

void leggi_zone_testi() {
    // a kind that refuses zones says so at each text, in the pass
    if (rifiutato_dal_lettore(pk::Z_ZO) || !letto_nel_tipo(riga_di(pk::Z_ZO))) return;
    for (std::uint16_t n = 1; n <= num_testi; ++n) {
        if (testi_marcati[n] == 1) continue;
        const std::string t = maiuscolo(stringa(testi[n].str())).str();
        double v = 0;
        if (!inizia_con(t, chiave_di(pk::Z_ZO)) || !valore_parola_chiave(t, chiave_di(pk::Z_ZO), v)) continue;
        testo_corrente = n;
        x_testo_corrente = testi_x[n];
        y_testo_corrente = testi_y[n];
        std::int16_t valore = 0;
        if (!intero16(v, t, valore)) continue;
        if (tcomando_zona* c = nuovo_comando(true, t)) {
            c->tipo = 1;
            c->valore = valore;
        }
    }
}

void esamina_testo_specifico(std::string_view testo, double x, double y) {
    const std::string t = maiuscolo(stringa(testo)).str();
    if (t.empty()) return;
    if (t[0] == '!') {
        nome_utenza_testo(t, x, y);
        return;
    }
    if (testo_non_letto(testo_corrente, t)) return;
    esamina_lunghezza(t, x, y);
    esamina_bilanciamento(t);
    esamina_testi_nodo(t, x, y);
    esamina_diametro_nominale(t, x, y);
    esamina_discontinuita(t, x, y);
    if (rete_aeraulica()) esamina_testi_aria_ramo(t);
    esamina_testi_ramo(t, x, y);
    // slope and stack table share fields with the lockshield position and the extra K of
    // the other kinds: only a drainage network takes them
    if (rete_scarichi()) esamina_pendenza_tabella(t);
    // the pass's own feedback line, written also for networks too large for the "<text>" lines
    if (!risposta_comando.vuoto()) scrivi_riga_tabulato(risposta_comando.str());
}

}  // namespace idraven
