#include "results/confronto_progetti.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "base/campi_tabella.h"
#include "base/file_testo_archivi.h"
#include "base/cartelle.h"
#include "base/formato_numeri.h"
#include "base/modello_rete.h"
#include "base/tabelle_tabulato.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "calc/acquedotto.h"
#include "components/pompe_rete.h"
#include "components/tubazioni.h"
#include "results/computi.h"

namespace idraven {

std::uint8_t modo_confronto = 1;
trighe_tabulato righe_confronto;
std::uint16_t num_righe_confronto = 0;
vettore<std::uint16_t, 5> righe_file_confronto{};
std::int32_t num_rami_confronto = 0;

namespace {

struct tpunto {
    double x = 0;
    double y = 0;
};
struct testremi {
    tpunto inizio;
    tpunto fine;
};

// End coordinates of every branch of the first file of mode 2, held for one comparison.
std::vector<testremi> estremi_confronto;
// Table-index entries of the files of mode 1, their lines counted in righe_confronto.
std::vector<ttabella_tabulato> tabelle_confronto;
// Branches of each file of mode 1 whose calculation ran its course; -1 for one without results.
vettore<std::int32_t, 5> rami_file_confronto{};

void aggiungi_riga_confronto(const stringa& riga) {
    if (num_righe_confronto < righe_massime_tabulato) {
        ++num_righe_confronto;
        righe_confronto[num_righe_confronto] = riga;
    } else if (righe_confronto[righe_massime_tabulato] != avviso_tabulato_troncato) {
        righe_confronto[righe_massime_tabulato] = avviso_tabulato_troncato;
    }
}

// Line r of a file's report as a line of righe_confronto (0 stays 0), held at the last line
// the listing stores.
std::uint16_t sposta(std::uint16_t riga, int scarto) {
    return riga == 0 ? 0 : static_cast<std::uint16_t>(std::min(riga + scarto, righe_massime_tabulato));
}

std::string nome_esempio(const char* nome) { return (cartella_esempi / nome).string(); }

// A line that names a file, whole: the file on a line of its own past 80 columns, and a file
// longer than a listing line continued on the next lines.
void scrivi_righe_file(const std::string& inizio, const std::string& file) {
    for (const std::string& riga : righe_di_80(inizio, file)) scrivi_riga_tabulato(riga);
}

std::string riga_non_calcolato(int k, const std::string& file) {
    // the whole path stands in the file's header line
    return "file=" + str_intero(k) + " " + std::filesystem::path(file).filename().string() +
           ": calcolo non eseguito, nessun risultato";
}

// The flows and pipes of the n files of mode 1 side by side, then the viewer. Only files
// whose calculation ran its course have columns; files of different branch counts are not
// compared.
void tabella_confronto_portate(int n) {
    num_confronti = static_cast<std::int16_t>(n);
    std::vector<int> calcolati;
    for (int k = 1; k <= n; ++k) {
        if (rami_file_confronto[k] >= 0) {
            scrivi_righe_file("file=" + str_intero(k) + " ", nomi_confronto[k].str());
            calcolati.push_back(k);
        } else {
            scrivi_riga_rossa(riga_non_calcolato(k, nomi_confronto[k].str()));
        }
    }
    std::string conteggi;
    for (int k : calcolati) conteggi += " file=" + str_intero(k) + ": " + str_intero(rami_file_confronto[k]);
    const bool stessi_rami = std::all_of(calcolati.begin(), calcolati.end(), [&](int k) {
        return rami_file_confronto[k] == rami_file_confronto[calcolati.front()];
    });
    if (calcolati.empty()) {
        scrivi_riga_rossa("nessun file calcolato: confronto non eseguito");
    } else if (!stessi_rami) {
        scrivi_riga_rossa("i file hanno un numero di rami diverso: confronto non eseguito");
        scrivi_riga_tabulato("rami per file:" + conteggi);
    } else {
        campi_tabella campi{{4, "ramo"}};
        for (int k : calcolati) {
            campi.push_back({9, "q" + str_intero(k), "mc/h"});
            campi.push_back({10, "tubo" + str_intero(k), "", 1});
        }
        std::vector<std::string> righe;
        for (std::int32_t b = 1; b <= rami_file_confronto[calcolati.front()]; ++b) {
            riga_campi r(campi);
            r.intero(b);
            for (int k : calcolati)
                r.numero(portate_zone[k][b], 3).testo(nome_tubo(tubi_confronto[k][b]).str());
            righe.push_back(r.str());
        }
        scrivi_tabella_campi("confrontoportate", "Confronto portate rami", campi, righe);
    }
    mostra_visore(0);
}

}  // namespace

void svuota_nomi_confronto() {
    for (int k = 1; k <= 5; ++k) nomi_confronto[k] = "";
}

void calcola_file_confronto(int k, const std::string& file) {
    modo_batch = 1;
    esegui_calcolo_rete(file, 1);
    memorizza_portate_confronto(k, file);
    modo_batch = 0;
    tabulato_su_secondario();  // the file's report lines from line 1, a clean index

    if (k == 1) scrivi_riga_tabulato("%-------> REPORT CONFRONTI    <------------");
    scrivi_righe_file("%file=", file);
    const bool calcolato = calcolo_senza_risultati == 0;
    if (k >= 1 && k <= 4) rami_file_confronto[k] = calcolato ? num_rami : -1;
    if (calcolato) {
        rapporto_pompe(0);
        report_computo_tubazioni();
    } else {
        // no pump, bill or flow figure of a file without results
        scrivi_riga_rossa(riga_non_calcolato(k, file));
    }
    riga_separatore_tabulato();

    righe_file_confronto[k] = num_righe_visore;
    const int scarto = num_righe_confronto;
    for (int i = 1; i <= num_righe_visore; ++i) aggiungi_riga_confronto(righe_visore[i]);
    // the file's tables move with its lines; one whose title is past the capacity is lost,
    // one whose rows run past it is cut
    for (int i = 1; i <= num_tabelle && i <= max_tabelle; ++i) {
        ttabella_tabulato e = indice_tabelle[i];
        if (e.riga_intestazione == 0 || e.riga_intestazione + scarto > righe_massime_tabulato) continue;
        if (e.ultima_riga + scarto > righe_massime_tabulato) e.troncata = true;
        e.riga_intestazione = sposta(e.riga_intestazione, scarto);
        e.prima_riga = sposta(e.prima_riga, scarto);
        e.ultima_riga = sposta(e.ultima_riga, scarto);
        e.riga_colonne = sposta(e.riga_colonne, scarto);
        e.riga_unita = sposta(e.riga_unita, scarto);
        // its notes with it, those past the capacity lost
        if (e.prima_nota + scarto > righe_massime_tabulato) e.prima_nota = e.ultima_nota = 0;
        e.prima_nota = sposta(e.prima_nota, scarto);
        e.ultima_nota = sposta(e.ultima_nota, scarto);
        tabelle_confronto.push_back(e);
    }
}

void confronta_stessa_geometria(int flag) {
    tabulato_su_secondario();
    if (flag == 0) {
        nomi_confronto[1] = nome_esempio("confronto_1.rete");
        nomi_confronto[2] = nome_esempio("confronto_2.rete");
        nomi_confronto[3] = nome_esempio("confronto_3.rete");
    }
    // the filled slots renumbered 1..i without gaps
    int i = 0;
    for (int k = 1; k <= 4; ++k) {
        if (nomi_confronto[k].str().empty()) continue;
        ++i;
        if (i != k) {
            nomi_confronto[i] = nomi_confronto[k];
            nomi_confronto[k] = "";
        }
    }
    if (i == 0) {
        mostra_avviso("Scegli almeno un file da confrontare!");
        return;
    }
    num_righe_confronto = 0;
    righe_file_confronto.riempi(0);
    rami_file_confronto.riempi(-1);
    tabelle_confronto.clear();
    for (int k = 1; k <= i; ++k) calcola_file_confronto(k, nomi_confronto[k].str());

    tabulato_su_secondario();
    for (int r = 1; r <= num_righe_confronto; ++r) righe_visore[r] = righe_confronto[r];
    num_righe_visore = num_righe_confronto;
    for (const ttabella_tabulato& e : tabelle_confronto) {
        if (num_tabelle >= max_tabelle) break;
        indice_tabelle[++num_tabelle] = e;
    }
    tabelle_confronto.clear();
    tabella_confronto_portate(i);
}

void copia_nodi_confronto() {
    estremi_confronto.assign(static_cast<std::size_t>(num_rami) + 1, testremi{});
    for (std::int32_t b = 1; b <= num_rami; ++b) {
        if (rami[b].nodo_iniz < 1 || rami[b].nodo_fin < 1) continue;
        const tnodo& a = nodi[rami[b].nodo_iniz];
        const tnodo& f = nodi[rami[b].nodo_fin];
        estremi_confronto[static_cast<std::size_t>(b)] = {{a.x, a.y}, {f.x, f.y}};
    }
    num_rami_confronto = num_rami;
}

std::int32_t ramo_corrispondente(std::int32_t p) {
    if (rami[p].nodo_iniz < 1 || rami[p].nodo_fin < 1) return 0;
    const tnodo& a = nodi[rami[p].nodo_iniz];
    const tnodo& f = nodi[rami[p].nodo_fin];
    const auto vicino = [](double u, double v) { return std::fabs(u - v) < tolleranza_confronto; };
    const std::int32_t n =
        std::min<std::int32_t>(num_rami_confronto, static_cast<std::int32_t>(estremi_confronto.size()) - 1);
    for (std::int32_t b = 1; b <= n; ++b) {
        const testremi& e = estremi_confronto[static_cast<std::size_t>(b)];
        if (vicino(a.x, e.inizio.x) && vicino(f.x, e.fine.x) && vicino(a.y, e.inizio.y) &&
            vicino(f.y, e.fine.y))
            return b;
    }
    return 0;
}

bool ramo_con_utenza(std::int32_t p) { return ramo_ha_utenza(p); }

std::string variazione_confronto(double q1, double q2) {
    if (q1 == 0) return "----";
    return str_reale((q2 - q1) / q1 * 100, 5, 1);
}

void confronta_rami_bloccati(int flag) {
    if (flag == 0) {
        nomi_confronto[1] = nome_esempio("bloccato1.rete");
        nomi_confronto[2] = nome_esempio("bloccato2.rete");
    }
    if (nomi_confronto[1].str().empty() || nomi_confronto[2].str().empty()) {
        mostra_avviso("Scegli i due file da confrontare!");
        return;
    }
    tabulato_su_secondario();
    const std::string file1 = nomi_confronto[1].str();
    const std::string file2 = nomi_confronto[2].str();

    modo_batch = 1;
    esegui_calcolo_rete(file1, 1);
    const bool calcolato1 = calcolo_senza_risultati == 0;
    num_rami_confronto = num_rami;
    memorizza_portate_confronto(1, file1);
    copia_nodi_confronto();

    modo_batch = 1;
    esegui_calcolo_rete(file2, 1);
    const bool calcolato2 = calcolo_senza_risultati == 0;
    tabulato_su_secondario();
    modo_batch = 0;

    scrivi_riga_tabulato("%Report confronto delle portate fra i due file");
    scrivi_riga_tabulato("per gli stessi rami pur con diversa numerazione");
    scrivi_riga_tabulato("la prima colonna   riporta la numerazione rami del file=2");
    scrivi_riga_tabulato("la seconda colonna riporta la numerazione rami del file=1");
    scrivi_riga_tabulato("q1=portata del file=1 q2=portata  del file=2");
    scrivi_riga_tabulato("il file=1 è il file originale il file=2 è quello con rami mancanti(bloccati)");
    scrivi_righe_file("file=1 ", file1);
    scrivi_righe_file("file=2 ", file2);

    if (!calcolato1 || !calcolato2) {
        // a file without results has no flow to compare: 0.000 would read as a figure
        if (!calcolato1) scrivi_riga_rossa(riga_non_calcolato(1, file1));
        if (!calcolato2) scrivi_riga_rossa(riga_non_calcolato(2, file2));
        scrivi_riga_rossa("confronto non eseguito");
    } else {
        const campi_tabella campi{{6, "ramo2"},       {7, "ramo1"},         {10, "q2", "mc/h"},
                                  {10, "q1", "mc/h"}, {8, "utenza", "", 2}, {12, "variazione", "%"}};
        std::vector<std::string> righe;
        double totale1 = 0, totale2 = 0;
        for (std::int32_t p = 1; p <= num_rami; ++p) {
            const std::int32_t m = ramo_corrispondente(p);
            const double q2 = rami[p].portata;
            const double q1 = m != 0 ? portate_zone[1][m] : 0.0;
            riga_campi r(campi);
            r.intero(p).intero(m).numero(q2, 4);
            if (m != 0)
                r.numero(q1, 4);
            else
                r.vuoto();
            if (ramo_con_utenza(p)) {
                // a user without a match has no flow to compare and stays out of the totals
                r.testo("Si").testo_destra(m != 0 ? variazione_confronto(q1, q2) : std::string("----"));
                if (m != 0) {
                    totale2 += q2;
                    totale1 += q1;
                }
            }
            righe.push_back(r.str());
        }
        scrivi_tabella_campi("confrontobloccati", "Confronto portate dei rami fra i due file", campi, righe);
        const std::string totale = variazione_confronto(totale1, totale2);
        scrivi_riga_tabulato("variazione di portata del file=2 rispetto al file=1 :" + totale +
                             (totale == "----" ? "" : "%"));
    }
    estremi_confronto.clear();
    modo_batch = 0;
    mostra_visore(1);
}

}  // namespace idraven
