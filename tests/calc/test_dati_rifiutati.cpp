// A text or a general datum the drawing's kind cannot take is refused by name: a refused
// text leaves the rest of the calculation as it was, and a code outside its archive stops
// the calculation before anything is calculated on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/modello_rete.h"
#include "base/tabulato.h"
#include "base/visore.h"
#include "calc/driver/calcola_rete.h"
#include "components/erogatori.h"
#include "support/esempi_modificati.h"
#include "support/rete_disegnata.h"

using namespace idraven;

namespace {

class DatiRifiutati : public test::calcolo_esempi {
protected:
    // The example with its file line `riga` (from 1) replaced.
    static std::string con_riga(const char* nome, int riga, const std::string& valore) {
        std::string s = esempio(nome);
        std::size_t inizio = 0;
        for (int i = 1; i < riga; ++i) inizio = s.find('\n', inizio) + 1;
        s.replace(inizio, s.find('\n', inizio) - inizio, valore);
        return s;
    }
};

bool contiene(const std::vector<std::string>& righe, const std::string& riga) {
    return std::find(righe.begin(), righe.end(), riga) != righe.end();
}

// The flows of the calculated branches.
std::vector<double> portate() {
    std::vector<double> q;
    for (std::int32_t i = 1; i <= num_rami; ++i) q.push_back(rami[i].portata);
    return q;
}

int conta_che_iniziano(const std::vector<std::string>& righe, const std::string& inizio) {
    return static_cast<int>(std::count_if(righe.begin(), righe.end(),
                                          [&](const std::string& r) { return r.starts_with(inizio); }));
}

}  // namespace

// A general text refused with its red line does not stop the path search: the six-inlet
// generic network is calculated as without it, and the refusal reaches the error report and
// the verdict.
TEST_F(DatiRifiutati, TestoGeneraleRifiutatoNonFermaIlCalcolo) {
    const auto senza = calcola(esempio("ingressipiu.rete"));
    ASSERT_TRUE(contiene(senza, "%Il calcolo iterativo è OK"));
    const double portata = rami[1].portata;

    const auto righe = calcola(con_testo("ingressipiu.rete", "-450,-700,HIMP=30"));
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{
                  "@[ 32] linea   11 HIMP=30 ignorato: rete senza pressione di alimentazione",
                  "@Il calcolo converge ma con 1 errori registrati: vedi report errori"}));
    EXPECT_EQ(conta_che_iniziano(righe, "@nessun percorso"), 0);
    EXPECT_EQ(conta_che_iniziano(righe, "percorsi totali trovati="), 1);
    EXPECT_DOUBLE_EQ(rami[1].portata, portata);
    EXPECT_EQ(num_log_errori, 1);
}

// The kinds that do not iterate close with a verdict too when their data logged an error: a
// refused text in a gas, a sanitary and a drainage network is named, and the run is not
// left to end as if clean.
TEST_F(DatiRifiutati, TipiSenzaIterazioneConErroriRegistrati) {
    for (const char* nome : {"esempio_gas_bassa_pressione.rete", "esempio_idro.rete", "fognature_2.rete"}) {
        SCOPED_TRACE(nome);
        const auto righe = calcola(con_testo(nome, "-450,-700,HIMP=30"));
        ASSERT_GT(num_log_errori, 0);
        EXPECT_EQ(conta_che_iniziano(righe, "@["), 1);
        EXPECT_TRUE(contiene(righe, "@calcolo eseguito con " + std::to_string(num_log_errori) +
                                        " errori registrati: vedi report errori"))
            << testing::PrintToString(test::righe_rosse_scritte());
    }
}

// Failed checks in a kind that does not iterate leave the data's other errors named after
// them, as the iterated kinds do, in the listing and in the batch summary: medium-pressure gas
// with its five rows above 10 m/s, low-pressure gas at a loose drop with one; each with a
// refused text.
TEST_F(DatiRifiutati, VerificheNonSuperateEAltriErroriSenzaIterazione) {
    const struct {
        const char* nome;
        std::string testo;
        int fallite;
    } casi[] = {
        {"esempio_gas_media_pressione.rete",
         con_testo("esempio_gas_media_pressione.rete", "405,305,H=30"), 5},
        {"esempio_gas_bassa_pressione.rete",
         test::sostituisci(con_testo("esempio_gas_bassa_pressione.rete", "-450,-700,HIMP=30"), "\n200.0\n",
                           "\n1000.0\n"),
         1},
    };
    const std::vector<std::string> coda = {"@inoltre 1 altri errori registrati: vedi report errori"};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto righe = calcola(c.testo);
        ASSERT_EQ(verifiche_fallite, c.fallite);
        ASSERT_EQ(num_log_errori, c.fallite + 1);
        const std::string prima = "@verifiche non superate: " + std::to_string(c.fallite);
        const auto rosse = test::righe_rosse_scritte();
        ASSERT_GE(rosse.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(rosse.end() - 2, rosse.end()),
                  (std::vector<std::string>{prima + ", vedi report errori", coda[0]}));

        modo_batch = 1;
        tabulato_su_secondario();
        num_righe_visore = 0;
        const auto riepilogo = calcola(c.testo);
        modo_batch = 0;
        const auto verdetto = std::find(riepilogo.begin(), riepilogo.end(), prima + ", vedi report errori");
        ASSERT_NE(verdetto, riepilogo.end()) << testing::PrintToString(riepilogo);
        ASSERT_NE(verdetto + 1, riepilogo.end());
        EXPECT_EQ(*(verdetto + 1), coda[0]);
    }
}

// The drainage data share their slots with other kinds' data: a drainage text in a fire or
// a tank network is refused and changes nothing of that network's calculation.
TEST_F(DatiRifiutati, DatiDiScaricoFuoriDagliScarichi) {
    struct caso {
        const char* esempio;
        const char* testo;
        const char* rossa;
        const char* riga_attesa;  // a line of the example's own listing that must stay
    };
    const caso casi[] = {
        {"antincendio_1.rete", "-300,-600,FRE=0.5",
         "@[ 48] FRE=0.5 ignorato: coefficiente di frequenza solo in scarichi e fognature",
         "Idranti non verificati:  4"},
        {"cinque_serbatoi_tre_sorgenti.rete", "-3000,-3000,TTAB=1",
         "@[ 25] TTAB=1 ignorato: tabella default solo in scarichi e fognature", nullptr},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.esempio);
        const auto prima = calcola(esempio(c.esempio));
        const double pressione_minima = dati_generali.pressione_minima_erogatori;
        const int passi = dati_generali.passi_quote_variabili;
        const int passi_scritti =
            conta_che_iniziano(prima, "%Calcolo con quote serbatoi variabili iterazione=");
        const auto righe = calcola(con_testo(c.esempio, c.testo));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_TRUE(std::find(rosse.begin(), rosse.end(), c.rossa) != rosse.end())
            << testing::PrintToString(rosse);
        EXPECT_DOUBLE_EQ(dati_generali.pressione_minima_erogatori, pressione_minima);
        EXPECT_EQ(dati_generali.passi_quote_variabili, passi);
        EXPECT_EQ(conta_che_iniziano(righe, "%Calcolo con quote serbatoi variabili iterazione="),
                  passi_scritti);
        if (c.riga_attesa) {
            EXPECT_TRUE(contiene(prima, c.riga_attesa));
            EXPECT_TRUE(contiene(righe, c.riga_attesa));
        }
        EXPECT_GT(num_log_errori, 0);
    }
}

// A pipe series of the general data outside the archive is named, and nothing is calculated:
// no exception, no network without pipes called verified.
TEST_F(DatiRifiutati, SerieTubiFuoriArchivio) {
    struct caso {
        const char* esempio;
        int riga;  // the file line of the series
    };
    const caso esempi[] = {{"ingressipiu.rete", 69}, {"esempio_gas_bassa_pressione.rete", 62}};
    for (const caso& e : esempi)
        for (const char* serie : {"-1", "0", "99", "101", "255", "5000"}) {
            SCOPED_TRACE(std::string(e.esempio) + " serie " + serie);
            std::vector<std::string> righe;
            EXPECT_NO_THROW(righe = calcola(con_riga(e.esempio, e.riga, serie)));
            EXPECT_EQ(test::righe_rosse_scritte(),
                      (std::vector<std::string>{
                          "@dato generale serie tubi=" + std::string(serie) + " inesistente",
                          "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"}));
            EXPECT_FALSE(std::any_of(righe.begin(), righe.end(), [](const std::string& r) {
                return r.find("Verificato") != std::string::npos;
            }));
            EXPECT_FALSE(contiene(righe, "%-----------Computi-----------"));
        }
}

// The same for the valve series and the fluid: a code that names no record of its archive.
TEST_F(DatiRifiutati, AltriCodiciFuoriArchivio) {
    struct caso {
        int riga;  // the file line of ingressipiu
        const char* valore;
        const char* rossa;
    };
    const caso casi[] = {
        {76, "99", "@dato generale serie valvole=99 inesistente"},
        {76, "-3", "@dato generale serie valvole=-3 inesistente"},
        {70, "500", "@dato generale fluido=500 inesistente"},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.rossa);
        std::vector<std::string> righe;
        EXPECT_NO_THROW(righe = calcola(con_riga("ingressipiu.rete", c.riga, c.valore)));
        EXPECT_EQ(test::righe_rosse_scritte(),
                  (std::vector<std::string>{
                      c.rossa, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"}));
    }
}

// A length typed with a decimal comma is refused naming the point, and the text is never cut:
// where the line would be too wide the reason is shortened. A value that a point does not make
// a number keeps the plain reason.
TEST_F(DatiRifiutati, LunghezzaMalformataNominataConIlTestoIntero) {
    const std::pair<const char*, const char*> casi[] = {
        {"4,5", "@[  2] linea    1 numero non valido (usare il punto decimale): 4,5"},
        {"0,00000000000000000000000000000000000000125",
         "@[  2] linea    1 numero non valido: 0,00000000000000000000000000000000000000125"},
        {"1,,2", "@[  2] linea    1 numero non valido: 1,,2"},
        {"12,5 m tubo multistrato", "@[  2] linea    1 numero non valido: 12,5 M TUBO MULTISTRATO"},
        // wider than the error report: cut where the line shows it
        {"12,5 m tubo multistrato diametro 20 coibentato",
         "@[  2] linea    1 numero non valido: 12,5 M TUBO MULTISTRATO DIAMETRO 20 COIB..."},
    };
    for (const auto& [testo, rossa] : casi) {
        SCOPED_TRACE(testo);
        const auto righe = calcola(con_sostituzione("ingressipiu.rete", "testo=290,-14,350",
                                                    std::string("testo=290,-14,") + testo));
        const auto rosse = test::righe_rosse_scritte();
        ASSERT_FALSE(rosse.empty());
        EXPECT_EQ(rosse[0], rossa);
        EXPECT_TRUE(contiene(righe, "[  1] " + std::string(rossa).substr(7)))
            << testing::PrintToString(righe);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}

// A command the kind does not read is named on its line with the datum it would set, in one
// format and within the error report's width.
TEST_F(DatiRifiutati, ComandoIgnoratoNominaIlDato) {
    const struct {
        const char* esempio;
        const char* testo;
        const char* rossa;
    } casi[] = {
        {"ingressipiu.rete", "300,-30,FRE=1",
         "linea    1 FRE=1 ignorato: coefficiente di frequenza solo scarichi/fogne"},
        {"ingressipiu.rete", "300,-30,RIE=50",
         "linea    1 RIE=50 ignorato: riempimento solo in scarichi e fognature"},
        // too wide with the datum: the reason is shortened, not the text
        {"ingressipiu.rete", "300,-30,FRE=0.7", "linea    1 FRE=0.7 ignorato: solo scarichi/fogne"},
        {"fognature_2.rete", "-235,100,PMIN=5",
         "linea    1 PMIN=5 ignorato: pressione minima idranti non scarichi/fogne"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        calcola(con_testo(c.esempio, c.testo));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                                [&](const std::string& r) { return r.ends_with(c.rossa); }),
                  1)
            << testing::PrintToString(rosse);
        EXPECT_GT(num_log_errori, 0);
    }
}

// A generic user (QH=) in a network of another medium is calculated as the interpreter reads
// it, but named on its line and counted: the verdict is never OK.
TEST_F(DatiRifiutati, UtenzaGenericaInAltraReteNominata) {
    const struct {
        const char* esempio;
        const char* da;
        const char* a;
        const char* rossa;
    } casi[] = {
        {"aaa_risc1.rete", "testo=216,304,FT=1300,40", "testo=216,304,QH=0.1,40",
         "QH=0.1,40: comando di rete generica in rete riscaldamento"},
        {"esempio_idro.rete", "testo=616,546,UC=1", "testo=616,546,QH=0.1",
         "QH=0.1: comando di rete generica in rete idrosanitaria"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.a);
        const auto righe = calcola(con_sostituzione(c.esempio, c.da, c.a));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(std::count_if(rosse.begin(), rosse.end(),
                                [&](const std::string& r) {
                                    return r.find("] linea ") != std::string::npos && r.ends_with(c.rossa);
                                }),
                  1)
            << testing::PrintToString(rosse);
        EXPECT_GT(num_log_errori, 0);
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
    }
}

// The kinds that read a generic user (QH=) take it as theirs: aqueduct, drainage and sewer runs
// keep their kind, their other red lines and their figures, and name only the user placed away
// from a terminal node; a heating run names the kind.
TEST_F(DatiRifiutati, UtenzaGenericaNeiTipiCheLaLeggono) {
    const struct {
        std::string rete;
        std::uint8_t tipo;
    } casi[] = {
        {esempio("esempio_acquedotti.rete"), 20},
        {esempio("fognature_2.rete"), 12},
        {[] {
             std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / ".." / ".." / "results" / "fixtures" /
                                 "tipo_fognature.rete",
                             std::ios::binary);
             return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
         }(),
         30},
        {esempio("aaa_risc1.rete"), 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        ASSERT_FALSE(c.rete.empty());
        calcola(c.rete);
        const auto rosse = test::righe_rosse_scritte();
        const auto errori = num_log_errori;
        const auto prima = portate();
        // beside a node that takes no user: the heating network names it there (the last case)
        for (const char* testo : {"300,-30,QH=0.1", "300,-30,QH=4,5"}) {
            SCOPED_TRACE(testo);
            calcola(con_testo_in(c.rete, testo));
            EXPECT_EQ(dati_generali.tipo_rete, c.tipo);
            const auto dopo = test::righe_rosse_scritte();
            if (c.tipo == 4) {
                EXPECT_GT(num_log_errori, errori);
                EXPECT_EQ(std::ranges::count_if(dopo,
                                                [](const std::string& r) {
                                                    return r.ends_with(
                                                        ": comando di rete generica in rete riscaldamento");
                                                }),
                          1);
                continue;
            }
            const auto nuova = std::string("utenza ") + (std::strchr(testo, 'Q')) + " ignorata: nodo ";
            std::vector<std::string> altre;
            std::ranges::copy_if(dopo, std::back_inserter(altre), [&](const std::string& r) {
                return r.find(nuova) == std::string::npos && !r.starts_with("@Il calcolo") &&
                       !r.starts_with("@calcolo eseguito") && !r.starts_with("@inoltre");
            });
            std::vector<std::string> prima_senza_verdetto;
            std::ranges::copy_if(rosse, std::back_inserter(prima_senza_verdetto), [](const std::string& r) {
                return !r.starts_with("@Il calcolo") && !r.starts_with("@calcolo eseguito");
            });
            EXPECT_EQ(
                std::ranges::count_if(dopo, [&](const std::string& r) { return r.find(nuova) != r.npos; }), 1)
                << testing::PrintToString(dopo);
            EXPECT_EQ(altre, prima_senza_verdetto);
            EXPECT_EQ(num_log_errori, errori + 1);
            EXPECT_EQ(portate(), prima);  // no effect on the figures
        }
    }
}

// A text the calculation does not use is counted with its "ignorato" line, so the verdict
// cannot read OK with it silently dropped: a pipe-group text that sets nothing (typed for
// TIN=, the inlet keeps the default pipe), the forms the heating dialogs compose into others
// or that no pass reads, typed in the drawing, heating data in other kinds, and a user text
// away from a terminal node, whatever its command and whatever kind reads it: one error, and
// neither the kind nor the figures of the network without it change (a tank text no longer
// makes it generic).
TEST_F(DatiRifiutati, TestoSenzaEffettoContatoNelVerdetto) {
    const struct {
        const char* esempio;
        const char* da;  // the example's text line replaced, or empty: `testo` added
        const char* testo;
        const char* rossa;
    } casi[] = {
        {"antincendio_1.rete", "testo=0,-200,TIN=D100", "0,-200,TINGR=D100",
         "TINGR=D100 ignorato: comando non usato dal calcolo"},
        {"esempio_montanti_bilancio.rete", "", "540,830,TMON2=D25",
         "TMON2=D25 ignorato: comando non usato dal calcolo"},
        {"irrigazione.rete", "", "516,116,FAM=2,30", "FAM=2,30 ignorato: comando di rete acquedotto"},
        {"ingressipiu.rete", "", "300,-30,QH=4,5", "utenza QH=4,5 ignorata: nodo "},
        {"irrigazione.rete", "", "516,116,QH=2,30",
         "utenza QH=2,30 ignorata: nodo 4 non terminale di uscita"},
        {"esempio_acquedotti.rete", "", "716,516,SER=0,60",
         "utenza SER=0,60 ignorata: nodo 3 non terminale di uscita"},
        {"fognature_2.rete", "", "16,416,SER=0,60",
         "SER=0,60 ignorato: comando di rete generica in rete fognature"},
        // a branch slope outside building drainage, whatever its value; zones in fire whatever theirs
        {"aaa_risc1.rete", "", "300,-30,PEN=0", "PEN=0 ignorato: pendenza solo in scarichi"},
        {"antincendio_1.rete", "", "300,-30,>ZO=0", ">ZO=0 ignorato: zone non ammesse"},
        // read only as the VU=, TAM= and PTA= their dialog writes
        {"aaa_risc1.rete", "", "90,498,VT=1", "VT=1 ignorato: comando non usato dal calcolo"},
        {"aaa_risc1.rete", "", "90,498,TAMB=18", "TAMB=18 ignorato: comando non usato dal calcolo"},
        {"aaa_risc1.rete", "", "90,498,PTAR=30", "PTAR=30 ignorato: comando non usato dal calcolo"},
        {"a_prova_detentori.rete", "", "240,498,D=1", "D=1 ignorato: comando non usato dal calcolo"},
        // heating data typed in other kinds
        {"ingressipiu.rete", "", "300,-30,TMA=70", "TMA=70 ignorato: comando solo in riscaldamento"},
        {"irrigazione.rete", "", "516,116,TES=-5", "TES=-5 ignorato: comando solo in riscaldamento"},
        // a nominal diameter mistyped, a fitting the kind has none of, forms no kind reads, a
        // drainage stack table in gas
        {"aaa_risc1.rete", "", "212,412,D20.", "D20. ignorato: diametro nominale non valido (D20..D500)"},
        {"aaa_risc1.rete", "", "212,412,D 20", "D 20 ignorato: diametro nominale non valido (D20..D500)"},
        {"aaa_risc1.rete", "", "212,412,d20abc", "D20ABC ignorato: diametro nominale non valido (D20..D500)"},
        {"aaa_risc1.rete", "", "212,412,TEE 2",
         "TEE 2 ignorato: pezzo speciale assente in questo tipo di rete"},
        {"esempio_gas_bassa_pressione.rete", "", "212,527,CAL 2",
         "CAL 2 ignorato: pezzo speciale assente in questo tipo di rete"},
        // a fitting the kind reads only without a count
        {"aaa_risc1.rete", "", "212,412,RIT 2", "RIT 2 ignorato: numero non ammesso in questo tipo di rete"},
        {"aaa_risc1.rete", "", "212,412,BLO", "BLO ignorato: comando non usato dal calcolo"},
        {"aaa_risc1.rete", "", "212,412,DST=2", "DST=2 ignorato: comando non usato dal calcolo"},
        {"esempio_gas_bassa_pressione.rete", "", "212,527,TAB=5", "TAB=5 ignorato: tabella colonna solo"},
    };
    const auto fuori_terminale = [](const std::vector<std::string>& righe) {
        return std::ranges::count_if(righe, [](const std::string& r) {
            return r.ends_with("I comandi utenza andrebbero collocati nei nodi terminali di uscita");
        });
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto righe_prima = calcola(esempio(c.esempio));
        const auto errori = num_log_errori;
        const auto tipo = dati_generali.tipo_rete;
        const auto serbatoi = serbatoi_presenti;
        const auto portate_prima = portate();
        const auto righe = *c.da ? calcola(con_sostituzione(c.esempio, c.da, std::string("testo=") + c.testo))
                                 : calcola(con_testo(c.esempio, c.testo));
        const auto rosse = test::righe_rosse_scritte();
        EXPECT_EQ(std::ranges::count_if(rosse,
                                        [&](const std::string& r) {
                                            return r.find("] linea ") != r.npos && r.find(c.rossa) != r.npos;
                                        }),
                  1)
            << testing::PrintToString(rosse);
        // an added text changes nothing else; TINGR= for TIN= leaves the inlet undersized
        EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
        EXPECT_FALSE(
            contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
        if (*c.da) {
            EXPECT_GT(num_log_errori, errori + 1);
            continue;
        }
        EXPECT_EQ(num_log_errori, errori + 1);
        EXPECT_EQ(dati_generali.tipo_rete, tipo);
        EXPECT_EQ(serbatoi_presenti, serbatoi);
        EXPECT_EQ(portate(), portate_prima);
        // the refused user gets its red line alone, not the note for users that are kept
        EXPECT_EQ(fuori_terminale(righe), fuori_terminale(righe_prima));
    }
}

// A second length text on a branch: the later one gives the length, the earlier is named with
// the value that holds.
TEST_F(DatiRifiutati, SecondaLunghezzaDelRamo) {
    const auto righe = calcola(con_testo("aaa_risc1.rete", "290,488,6.5"));
    const auto rosse = test::righe_rosse_scritte();
    EXPECT_EQ(std::ranges::count_if(rosse,
                                    [](const std::string& r) {
                                        return r.find("] linea ") != r.npos &&
                                               r.find(
                                                   " 4.5 ignorato: ramo 2: vale la lunghezza 6.5 di un altro "
                                                   "testo") != r.npos;
                                    }),
              1)
        << testing::PrintToString(rosse);
    EXPECT_DOUBLE_EQ(rami[2].lunghezza, 6.5);
    EXPECT_FALSE(contiene(righe, "%Il calcolo iterativo è OK"));
}

// A label that begins like a fitting word is no fitting: the gas and fire networks calculate
// as without it and count nothing.
TEST_F(DatiRifiutati, EtichettaNonPresaPerPezzo) {
    const struct {
        const char* esempio;
        const char* testo;
    } casi[] = {
        {"esempio_gas_bassa_pressione.rete", "212,527,CALDAIA"},
        {"esempio_gas_bassa_pressione.rete", "212,527,ALLOGGIO 3"},
        {"esempio_gas_bassa_pressione.rete", "212,527,BOILER"},
        {"antincendio_1.rete", "300,-30,RADIATORE 2"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        calcola(esempio(c.esempio));
        const auto errori = num_log_errori;
        const auto prima = portate();
        calcola(con_testo(c.esempio, c.testo));
        EXPECT_EQ(num_log_errori, errori);
        EXPECT_EQ(portate(), prima);
        const std::string testo = std::strchr(std::strchr(c.testo, ',') + 1, ',') + 1;
        EXPECT_TRUE(std::ranges::none_of(test::righe_rosse_scritte(), [&](const std::string& r) {
            return r.find(testo) != r.npos;
        })) << testing::PrintToString(test::righe_rosse_scritte());
    }
}

// The listing's table of the drawing's texts says which texts the calculation refused; a text
// named with a red line but still calculated (a generic user in a heating network) is not
// marked.
TEST_F(DatiRifiutati, TestoRifiutatoSegnatoNellElencoDeiTesti) {
    const auto riga_del_testo = [](const std::vector<std::string>& righe, const std::string& testo) {
        const auto r = std::ranges::find_if(righe, [&](const std::string& r) {
            return r.size() > 7 && r.substr(7).starts_with(testo + " ");
        });
        return r == righe.end() ? std::string() : *r;
    };
    auto righe = calcola(con_testo("brunameno.rete", "212,790,V=52,1"));
    EXPECT_TRUE(riga_del_testo(righe, "V=52,1").ends_with("  valvole (ignorato)"))
        << riga_del_testo(righe, "V=52,1");
    EXPECT_TRUE(riga_del_testo(righe, "P=65").ends_with("  pompa")) << riga_del_testo(righe, "P=65");

    // a fitting with its count, as the kind places it or refuses it
    righe = calcola(con_testo("esempio_gas_bassa_pressione.rete", "212,527,RUB 2"));
    EXPECT_TRUE(riga_del_testo(righe, "RUB 2").ends_with("  discontinuità"))
        << riga_del_testo(righe, "RUB 2");
    righe = calcola(con_testo("aaa_risc1.rete", "212,412,TEE 2"));
    EXPECT_TRUE(riga_del_testo(righe, "TEE 2").ends_with("  discontinuità (ignorato)"))
        << riga_del_testo(righe, "TEE 2");

    righe = calcola(con_testo("antincendio_1.rete", "0,-230,TINGR=D100"));
    EXPECT_TRUE(riga_del_testo(righe, "TINGR=D100").ends_with("  dimensionamento tubi (ignorato)"))
        << riga_del_testo(righe, "TINGR=D100");

    righe =
        calcola(con_sostituzione("aaa_risc1.rete", "testo=216,304,FT=1300,40", "testo=216,304,QH=0.1,40"));
    ASSERT_GT(num_log_errori, 0);
    EXPECT_TRUE(riga_del_testo(righe, "QH=0.1,40").ends_with("  utenza"))
        << riga_del_testo(righe, "QH=0.1,40");

    // a head text at a node that is not an inlet: counted, and calculated without it
    righe = calcola(con_sostituzione("esempio_errori.rete", "testo=390,416,T=999", "testo=390,416,%T=999"));
    EXPECT_EQ(std::ranges::count_if(test::righe_rosse_scritte(),
                                    [](const std::string& r) {
                                        return r.find("] linea ") != r.npos &&
                                               r.find(" H=42 ignorato: ") != r.npos;
                                    }),
              1)
        << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_TRUE(riga_del_testo(righe, "H=42").ends_with(" (ignorato)")) << riga_del_testo(righe, "H=42");
    EXPECT_FALSE(riga_del_testo(righe, "H=40").ends_with(" (ignorato)")) << riga_del_testo(righe, "H=40");
}

// A valve text in a fire network is refused by its reader, which the fire calculation does not
// read: the code is not checked against the archive as if it were used, and the network is
// calculated. Where valves are calculated the code not in the archive still stops it.
TEST_F(DatiRifiutati, ValvolaRifiutataNonControllataNellArchivio) {
    calcola(con_testo("brunameno.rete", "212,790,V=999"));
    EXPECT_EQ(test::righe_rosse_scritte(),
              (std::vector<std::string>{
                  "@[ 40] linea    3 V=999 ignorato: la rete antincendio non calcola le valvole",
                  "@Il calcolo converge ma con 1 errori registrati: vedi report errori"}));

    const auto righe = calcola(con_testo("ingressipiu.rete", "300,-30,V=999"));
    EXPECT_EQ(conta_che_iniziano(righe, "@[ 32] linea    1 codice valvola inesistente: V=999"), 1)
        << testing::PrintToString(test::righe_rosse_scritte());
    EXPECT_TRUE(contiene(righe, "@valori non ammessi nei testi o nei dati generali: calcolo non eseguito"));
}

namespace {

// Every outlet of a fire network names a record whose K is 0, one outlet command each ("IDR=")
// or one for every derivation ("TIDR="): the texts are refused and no user is left. The stop
// names that record, once and counted, not a network without paths; the other checks of the
// drawing still name their faults (a branch without length).
TEST_F(DatiRifiutati, ErogatoreConKNulloNominato) {
    std::ifstream f(std::filesystem::path(IDRAVEN_FIXTURES) / "idranti_tidr.rete");
    std::stringstream tidr;
    tidr << f.rdbuf();
    std::string senza_lunghezza = tidr.str();
    const std::string lunga = "testo=212,300,30";
    ASSERT_NE(senza_lunghezza.find(lunga), std::string::npos);
    senza_lunghezza.replace(senza_lunghezza.find(lunga), lunga.size(), "testo=212,300,0");
    const struct {
        std::string testo;
        std::vector<std::string> altri;  // the other faults in the error report
    } casi[] = {{esempio("esempio_piu_meno_favoriti.rete"), {}},
                {tidr.str(), {}},
                {senza_lunghezza, {"lunghezza non definita nel ramo 2"}}};
    for (const auto& c : casi) {
        const double k = idranti[10].k;
        idranti[10].k = 0;
        const auto righe = calcola(c.testo);
        idranti[10].k = k;
        const std::string riga = "erogatore 10 senza coefficiente K: calcolo non eseguito";
        EXPECT_EQ(std::count(righe.begin(), righe.end(), "@" + riga), 1);
        std::vector<std::string> report;
        for (int j = 1; j <= num_log_errori; ++j) report.push_back(log_errori[j].str());
        EXPECT_EQ(std::count(report.begin(), report.end(), riga), 1);
        for (const std::string& altro : c.altri)
            EXPECT_EQ(std::count(report.begin(), report.end(), altro), 1) << testing::PrintToString(report);
        // the users are refused, not missing from the drawing
        EXPECT_EQ(std::count(report.begin(), report.end(), "Non sono state definite utenze"), 0);
        EXPECT_EQ(std::count(righe.begin(), righe.end(), "@Non sono state definite utenze"), 0);
        EXPECT_EQ(std::count_if(
                      righe.begin(), righe.end(),
                      [](const std::string& r) { return r.find("nessun percorso") != std::string::npos; }),
                  0);
    }
}

}  // namespace
