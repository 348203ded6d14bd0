// The kernel every unit builds on: Pascal-style number texts, the strict number reader,
// bounded UTF-8 texts, checked arrays, data file names and the recording doubles.
#include <gtest/gtest.h>

#include <fstream>

#include "base/errori.h"
#include "base/file_dati.h"
#include "base/formato_numeri.h"
#include "base/orologio.h"
#include "base/testo.h"
#include "base/vettore.h"
#include "support/dispositivo_registrato.h"
#include "support/interfaccia_registrata.h"

using namespace idraven;

// Each case gives the value, the minimum width, the decimals and the expected text. Exact binary
// ties round away from zero, in both signs: 2.5 gives 3 and -2.5 gives -3. A value just short of
// its decimal tie rounds down, so 9.995 gives 9.99 while 9.9951 carries all the way up to 10.00.
TEST(StrReale, ArrotondaIlValoreBinarioEsattoConPareggiAllontanandoDaZero) {
    struct caso {
        double x;
        int w, d;
        const char* atteso;
    };
    const caso casi[] = {
        {2.5, 0, 0, "3"},
        {0.125, 0, 2, "0.13"},
        {0.25, 0, 1, "0.3"},
        {-2.5, 0, 0, "-3"},
        {3.5, 0, 0, "4"},
        {1.5, 0, 0, "2"},
        {0.5, 0, 0, "1"},
        {-0.125, 0, 2, "-0.13"},
        {0.375, 0, 2, "0.38"},
        // 2.675 and 1.005 are just below their decimal text in binary: they round down
        {2.675, 0, 2, "2.67"},
        {1.005, 0, 2, "1.00"},
        {0.15, 0, 1, "0.1"},
        {9.995, 0, 2, "9.99"},
        {9.9951, 0, 2, "10.00"},
        {99.96, 0, 1, "100.0"},
        {1234.5678, 0, 3, "1234.568"},
        {1e20, 0, 0, "100000000000000000000"},
    };
    // The value and the decimals are streamed into the failure message, so a failing case names
    // itself.
    for (const auto& c : casi) EXPECT_EQ(str_reale(c.x, c.w, c.d), c.atteso) << c.x << ":" << c.d;
}

// A negative value counts its minus sign in the width: -3.142 takes 6 of the 8 characters, so two
// spaces go before it.
TEST(StrReale, LarghezzaMinimaAllineataADestraEValoreLargoIntero) {
    EXPECT_EQ(str_reale(3.14159, 8, 3), "   3.142");
    EXPECT_EQ(str_reale(-3.14159, 8, 3), "  -3.142");
    EXPECT_EQ(str_reale(12345.678, 5, 2), "12345.68");  // wider than w: written whole
    EXPECT_EQ(str_reale(0.0, 7, 2), "   0.00");
    EXPECT_EQ(str_reale(5.0, 1, 0), "5");
}

// The second argument is a width. The cases keep one mantissa decimal up to width 10, then one
// more for each extra unit: 12 gives three decimals and 14 gives five. The sign place is a space
// for values that are not negative. 9.96 at one decimal rounds to 10.0 and is written again as
// 1.0E+0001.
TEST(StrReale, SenzaDecimaliInNotazioneEsponenziale) {
    EXPECT_EQ(str_reale_esponenziale(3, 3), " 3.0E+0000");
    EXPECT_EQ(str_reale_esponenziale(-250, 0), "-2.5E+0002");
    EXPECT_EQ(str_reale_esponenziale(0.0125, 3), " 1.3E-0002");
    EXPECT_EQ(str_reale_esponenziale(9.96, 10), " 1.0E+0001");
    EXPECT_EQ(str_reale_esponenziale(1234, 12), " 1.234E+0003");
    EXPECT_EQ(str_reale_esponenziale(0, 14), " 0.00000E+0000");
}

// The sign is judged after rounding: -0.0, -0.004 and -0.4 all become zero at their decimals and
// are written with no minus.
TEST(StrReale, ZeroArrotondatoSenzaSegnoMeno) {
    EXPECT_EQ(str_reale(-0.0, 5, 2), " 0.00");
    EXPECT_EQ(str_reale(-0.004, 0, 2), "0.00");
    EXPECT_EQ(str_reale(-0.4, 0, 0), "0");
    EXPECT_EQ(str_reale(-0.005, 0, 2), "-0.01");  // binary 0.005 lies just above the tie
}

// Padding works as in str_reale. 65535 shows that values up to the top of a 16-bit unsigned number
// are written whole.
TEST(StrIntero, AllineatoADestraInAlmenoWCaratteri) {
    EXPECT_EQ(str_intero(42, 5), "   42");
    EXPECT_EQ(str_intero(-42, 5), "  -42");
    EXPECT_EQ(str_intero(123456, 3), "123456");
    EXPECT_EQ(str_intero(0, 0), "0");
    EXPECT_EQ(str_intero(65535, 3), "65535");
}

// The whole field must be one number once surrounding blanks and a trailing carriage return are
// dropped. A leading plus with no integer digits, and a trailing dot, are accepted. Infinity, NaN,
// hexadecimal, an out-of-range exponent (1e999), a lone sign or dot, and any leftover text give no
// value.
TEST(LeggiReale, SoloUnCampoCheSiaTuttoUnNumero) {
    EXPECT_EQ(leggi_reale("12"), 12.0);
    EXPECT_EQ(leggi_reale("  -1.5e3 "), -1500.0);
    EXPECT_EQ(leggi_reale("+.5"), 0.5);
    EXPECT_EQ(leggi_reale("7."), 7.0);
    EXPECT_EQ(leggi_reale("3.25\r"), 3.25);
    for (const char* cattivo : {"12abc", "abc", "", " ", "1.2.3", "1e", "e5", "--1", "1,5", "inf", "nan",
                                "0x10", "1 2", ".", "+", "1e999"})
        EXPECT_FALSE(leggi_reale(cattivo).has_value()) << '"' << cattivo << '"';
}

// The second argument lets a comma stand as the decimal mark. Only one separator is allowed, so
// "1,5,0" still fails.
TEST(LeggiReale, VirgolaDecimaleSoloSeRichiesta) {
    EXPECT_FALSE(leggi_reale("1,5").has_value());
    EXPECT_EQ(leggi_reale("1,5", true), 1.5);
    EXPECT_EQ(leggi_reale("-0,25", true), -0.25);
    EXPECT_FALSE(leggi_reale("1,5,0", true).has_value());
}

// An integer field may carry a sign and surrounding blanks. A decimal point, an exponent or a
// doubled sign means no value.
TEST(LeggiIntero, NumeriInteriSoltanto) {
    EXPECT_EQ(leggi_intero(" 12 "), 12);
    EXPECT_EQ(leggi_intero("-7"), -7);
    EXPECT_EQ(leggi_intero("+3"), 3);
    for (const char* cattivo : {"12.0", "1e3", "12abc", "", "++3", "3 4"})
        EXPECT_FALSE(leggi_intero(cattivo).has_value()) << cattivo;
}

// testo<N> keeps at most N UTF-8 characters and cuts the rest, both on assignment and on +=. Its
// byte size can be larger than N.
TEST(Testo, TagliaEContaCaratteriNonByte) {
    testo<8> v = "velocità e portata";
    EXPECT_EQ(v, "velocità");
    EXPECT_EQ(v.lunghezza(), 8u);
    EXPECT_EQ(v.str().size(), 9u);  // "à" is two bytes

    testo<12> p = "portata già alta";
    EXPECT_EQ(p, "portata già ");
    // The cut never splits a multi-byte character: testo<1> of "°C" keeps the whole "°".
    testo<3> gradi = "°C e più";
    EXPECT_EQ(gradi, "°C ");
    testo<1> uno = "°C";
    EXPECT_EQ(uno, "°");

    // stringa keeps 80 characters and string40 keeps 40. Of 39 'a' plus "èè", only one "è"
    // survives, as the last character.
    stringa lunga(std::string(100, 'x'));
    EXPECT_EQ(lunga.lunghezza(), 80u);
    string40 d = std::string(39, 'a') + "èè";
    EXPECT_EQ(d.lunghezza(), 40u);
    EXPECT_EQ(utf8_destra(d.str(), 1), "è");

    testo<10> t = "abc";
    t += "defghijklmno";
    EXPECT_EQ(t, "abcdefghij");
}

// These helpers count characters, not bytes. utf8_copia takes a 1-based start, where 6 is the "i"
// of "velocità", and a count; a start past the end gives empty text. utf8_cerca returns a 1-based
// character position, 13 here where a byte count would give 14, and 0 when nothing is found.
TEST(Testo, RiempimentoECopiaPerCaratteri) {
    EXPECT_EQ(utf8_riempi_destra("già", 5), "già  ");
    EXPECT_EQ(utf8_riempi_sinistra("°C", 4), "  °C");
    EXPECT_EQ(utf8_copia("velocità", 6, 3), "ità");
    EXPECT_EQ(utf8_copia("abc", 5, 3), "");
    EXPECT_EQ(utf8_cerca("portata già alta", "alta"), 13u);
    EXPECT_EQ(utf8_cerca("abc", "z"), 0u);
}

// A line that is not valid UTF-8 is converted from Windows-1252 as a whole.
TEST(Testo, RigheWindows1252ConvertiteInUtf8) {
    EXPECT_EQ(normalizza_riga("velocit\xE0"), "velocità");
    EXPECT_EQ(normalizza_riga("20\xB0"
                              "C \x80"),
              "20°C €");
    EXPECT_EQ(normalizza_riga("già"), "già");  // valid UTF-8 stays as it is
    // a Windows-1252 line is read whole as Windows-1252, also where two of its bytes would
    // make a UTF-8 character (Ù” is D9 94)
    EXPECT_EQ(normalizza_riga("testo=1000,470,!\x93PI\xD9\x94 alto"), "testo=1000,470,!“PIÙ” alto");
    // utf8_valido rejects a sequence cut short and an overlong encoding.
    EXPECT_FALSE(utf8_valido("\xC3"));
    EXPECT_FALSE(utf8_valido("\xC0\x80"));  // overlong
}

// vettore<T, N> indexes from 1 to N by default and throws errore_intervallo outside that range. A
// third template argument sets the lower bound, here 0, which moves the range to 0..4.
TEST(Vettore, IndiciControllatiDaUnoAN) {
    vettore<int, 5> v;
    v[1] = 10;
    v[5] = 50;
    EXPECT_EQ(v[1] + v[5], 60);
    EXPECT_THROW(v[0], errore_intervallo);
    EXPECT_THROW(v[6], errore_intervallo);

    vettore<int, 5, 0> con_zero;
    con_zero[0] = 1;
    EXPECT_THROW(con_zero[-1], errore_intervallo);
}

// vettore_globale has no storage until alloca(), so even index 1 of 1..5000 throws before the
// call.
TEST(Vettore, GlobaleAccessibileSoloDopoAllocazione) {
    vettore_globale<double, 5000> g;
    EXPECT_THROW(g[1], errore_intervallo);
    g.alloca();
    g[5000] = 2.5;
    EXPECT_EQ(g[5000], 2.5);
    EXPECT_THROW(g[5001], errore_intervallo);
    EXPECT_THROW(g[0], errore_intervallo);
}

// 65536 is refused, so the argument is checked in a type wider than std::uint16_t before any
// narrowing.
TEST(Vettore, ControllaIntervallo) {
    EXPECT_EQ(controlla_intervallo<std::uint16_t>(65535, 0, 65535), 65535);
    EXPECT_THROW(controlla_intervallo<std::uint16_t>(65536, 0, 65535), errore_intervallo);
}

// ui_registrata stands in for the program's interface while it is in scope and records every
// message.
TEST(EseguiProtetto, ViolazioneDiventaBoxDiErroreEAzioneInterrotta) {
    test::ui_registrata ui;
    vettore<int, 3> v;
    bool dopo = false;
    // The out-of-range write throws inside the lambda. esegui_protetto catches it, shows one error
    // box naming index 4 and returns false, so the rest of the action never runs.
    EXPECT_FALSE(esegui_protetto([&] {
        v[4] = 1;
        dopo = true;
    }));
    EXPECT_FALSE(dopo);
    ASSERT_EQ(ui->messaggi("errore").size(), 1u);
    EXPECT_NE(ui->messaggi("errore")[0].find("4"), std::string::npos);
    // An action that throws nothing returns true.
    EXPECT_TRUE(esegui_protetto([] {}));
}

// Each path part is matched to an existing entry regardless of case, and backslashes count as
// separators. A part with no existing match keeps the spelling it was given, as "nuovo.txt" and
// "altro" show.
TEST(FileDati, NomeRisoltoSenzaMaiuscoleEConBarraRovescia) {
    auto base = std::filesystem::temp_directory_path() / "idraven_file_dati";
    // Leftovers from an earlier run are removed, so the case-blind match can only find what this
    // test creates.
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(base / "Sistema");
    std::ofstream(base / "Sistema" / "STRINGHE.txt") << "x\n";
    EXPECT_EQ(risolvi_file_dati(base, "sistema\\stringhe.TXT"), base / "Sistema" / "STRINGHE.txt");
    EXPECT_EQ(risolvi_file_dati(base, "sistema/nuovo.txt"), base / "Sistema" / "nuovo.txt");
    EXPECT_EQ(risolvi_file_dati(base, "altro/nuovo.txt"), base / "altro" / "nuovo.txt");
    std::filesystem::remove_all(base);
}

// imposta_orologio fixes the clock for the test. avanza_orologio moves it on by milliseconds, so
// 1500 turns seconds 03 into 04, and the monotonic counter, which starts at 0 from the fixed time,
// reads exactly 1500. libera_orologio releases the fixed clock at the end.
TEST(Orologio, OraFissaEFormatoBreveItaliano) {
    imposta_orologio({2026, 3, 7, 9, 5, 3, 0});
    data_ora t = adesso();
    EXPECT_EQ(testo_data_ora_breve(t), "07/03/2026 09:05:03");
    EXPECT_EQ(t.giorno_settimana, 7);  // a Saturday
    avanza_orologio(1500);
    EXPECT_EQ(testo_ora_breve(adesso()), "09:05:04");
    EXPECT_EQ(millisecondi_monotoni(), 1500);
    libera_orologio();
}

// Each queued answer is used once. When a queue is empty, a yes/no question answers false and a
// text request gives no value.
TEST(DoppiDiTest, InterfacciaRegistrataRispondeDalleCode) {
    test::ui_registrata ui;
    ui->risposte_si_no.push_back(true);
    ui->testi.push_back(std::string("12"));
    ui->scelte.push_back(3);
    EXPECT_TRUE(idraven::ui().domanda_si_no("continuo?"));
    EXPECT_FALSE(idraven::ui().domanda_si_no("ancora?"));
    EXPECT_EQ(idraven::ui().chiedi_testo("numero", "", "  1"), "12");
    EXPECT_FALSE(idraven::ui().chiedi_testo("numero", "", "").has_value());
    EXPECT_EQ(idraven::ui().scegli_da_lista(7), 3);
    idraven::ui().messaggio(tipo_messaggio::avvertimento, "attenzione!");
    EXPECT_EQ(ui->messaggi("avvertimento"), std::vector<std::string>{"attenzione!"});
    // The register keeps every interaction in order; the first here is the yes/no question,
    // recorded as "domanda" with its text.
    EXPECT_EQ(ui->registro.front(), (test::interazione{"domanda", "continuo?"}));
}

// dispositivo_registrato records each drawing call as one line of text. The pen is written as
// colour in #RRGGBB form, then width, then the style's number.
TEST(DoppiDiTest, DispositivoRegistratoScriveOgniChiamata) {
    test::dispositivo_registrato d;
    dispositivo_grafico& g = d;
    g.penna(colori::verde, 2, stile_penna::continua);
    g.sposta_a(1, 2);
    g.linea_a(30, 40);
    g.scrivi_testo(5, 6, "Q [m³/h]");
    EXPECT_EQ(d.chiamate, (std::vector<std::string>{"penna #008000 2 0", "sposta 1,2", "linea 30,40",
                                                    "testo 5,6 Q [m³/h]"}));
    // The width 32 is 8 for each of the four characters of "m³/h", not for each of its five bytes.
    EXPECT_EQ(g.larghezza_testo("m³/h"), 32);
}
