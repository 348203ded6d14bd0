#include "tools/psicro_processi.h"

#include <cmath>
#include <optional>

#include "base/cartelle.h"
#include "base/errori.h"
#include "base/formato_numeri.h"
#include "base/interfaccia_utente.h"
#include "base/utilita.h"
#include "platform/core/file_sicuro.h"
#include "tools/diagramma_psicro.h"
#include "tools/perdite_comuni.h"
#include "tools/psicro_aria.h"

namespace idraven {

std::uint8_t processo_psicro = 4;
std::vector<std::string> righe_psicro;

namespace {

void riga(const std::string& testo) { righe_psicro.push_back(testo); }

// Str(x:w:d); a value that is no number shows as dashes.
std::string numero(double valore, int larghezza, int decimali) {
    if (!std::isfinite(valore)) return utf8_riempi_sinistra("-----", static_cast<std::size_t>(larghezza));
    return str_reale(valore, larghezza, decimali);
}

std::string numero_virgola(double valore, int larghezza, int decimali) {
    std::string t = numero(valore, larghezza, decimali);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

void errore(const std::string& testo) { ui().messaggio(tipo_messaggio::errore, testo); }
void avviso(const std::string& testo) { ui().messaggio(tipo_messaggio::informazione, testo); }

// The fields a process reads, read all before it runs.
class lettore {
public:
    explicit lettore(const tcampi_psicro& campi) : campi_(campi) {}

    // Field k (1-based): false, with the error box, when its text is not a number.
    bool operator()(int k, double& valore) const {
        const auto i = static_cast<std::size_t>(k - 1);
        return leggi_casella(campi_.didascalie[i], campi_.testi[i], valore);
    }

    // A humidity typed as the first radio group says.
    void umidita(double t, double valore, double& phi, double& x) const {
        if (campi_.umidita == 1) {
            x = valore;
            phi = umidita_relativa(t, x);
        } else {
            phi = valore;
            x = umidita_specifica(t, phi);
        }
    }

    bool portata_ponderale() const { return campi_.portata == 1; }
    bool umidita_specifica_digitata() const { return campi_.umidita == 1; }

private:
    const tcampi_psicro& campi_;
};

void punto_grafico(int k, double t, double x, const char* etichetta) {
    punti_grafico_psicro[k].t_punto = t;
    punti_grafico_psicro[k].x_punto = x;
    punti_grafico_psicro[k].etichetta_punto = etichetta;
}

// --- Processes ------------------------------------------------------------------------

void proprieta_punto(const lettore& E) {
    double t = 0, u = 0;
    if (!E(1, t) || !E(2, u)) return;
    double phi = 0, x = 0;
    if (E.umidita_specifica_digitata()) {
        const double limite = umidita_saturazione(t);
        if (limite < u) {
            avviso("umidità specifica superiore a quella limite!(=" + numero(limite, 5, 2) + ")");
            return;
        }
    } else if (u > 100) {
        avviso("l umidità relativa non può essere maggiore di 100!");
        return;
    }
    E.umidita(t, u, phi, x);
    riga("       PROPRIETA DEL PUNTO");
    righe_punto(t, phi);
    const double twb = temperatura_bulbo_umido(t, x);
    const std::optional<double> td = temperatura_rugiada(t, phi);
    riga("temperatura bulbo umido :" + numero(twb, 5, 2) + " C");
    riga("temperatura rugiada     :" + (td ? numero(*td, 5, 2) : std::string("-----")) + " C");
    azzera_punti_grafico();
    punto_grafico(1, t, x, "P");
    if (td) punto_grafico(2, *td, x, "R");
    punto_grafico(3, twb, umidita_saturazione(twb), "BU");
    grafico_psicro_punto();
}

void miscelazione(const lettore& E) {
    double t1 = 0, u1 = 0, F1 = 0, t2 = 0, u2 = 0, F2 = 0;
    if (!E(1, t1) || !E(2, u1) || !E(3, F1) || !E(4, t2) || !E(5, u2) || !E(6, F2)) return;
    double phi1 = 0, x1 = 0, phi2 = 0, x2 = 0;
    E.umidita(t1, u1, phi1, x1);
    E.umidita(t2, u2, phi2, x2);
    const double vs1 = volume_specifico(t1, x1), vs2 = volume_specifico(t2, x2);
    double m1 = 0, m2 = 0, V1 = 0, V2 = 0;
    if (E.portata_ponderale()) {
        m1 = F1;
        m2 = F2;
        V1 = m1 * vs1;
        V2 = m2 * vs2;
    } else {
        V1 = F1;
        V2 = F2;
        m1 = V1 / vs1;
        m2 = V2 / vs2;
    }
    double tM = 0, phiM = 0, hM = 0, xM = 0;
    if (!miscela_adiabatica(t1, phi1, V1, t2, phi2, V2, tM, phiM, hM, xM)) {
        errore("miscelazione impossibile: la somma delle portate ponderali dei due punti è nulla");
        return;
    }
    const double vM = volume_specifico(tM, xM);
    riga("       MISCELAZIONE");
    riga("        punto 1");
    righe_punto(t1, phi1);
    riga("portata ponderale  :" + numero(m1, 6, 1) + " kg/h");
    riga("portata volumetrica:" + numero(V1, 6, 1) + " mc/h");
    riga("        punto 2");
    righe_punto(t2, phi2);
    riga("portata ponderale  :" + numero(m2, 6, 1) + " kg/h");
    riga("portata volumetrica:" + numero(V2, 6, 1) + " mc/h");
    riga("        punto M");
    righe_punto(tM, phiM);
    riga("------------------");
    riga("portata ponderale  :" + numero(m1 + m2, 6, 2) + " kg/h");
    riga("portata volumetrica:" + numero((m1 + m2) * vM, 6, 2) + " mc/h");
    punto_grafico(1, t1, x1, "E");
    punto_grafico(2, t2, x2, "A");
    punto_grafico(3, tM, xM, "M");
    grafico_psicro_fisso();
}

void sensibile(const lettore& E) {
    double t1 = 0, u1 = 0, F = 0, t2 = 0;
    if (!E(1, t1) || !E(2, u1) || !E(3, F) || !E(4, t2)) return;
    double phi1 = 0, x1 = 0;
    E.umidita(t1, u1, phi1, x1);
    const double m = E.portata_ponderale() ? F : F / volume_specifico(t1, x1);
    double x = 0, phi2 = 0, h1 = 0, h2 = 0, Q = 0;
    scambio_sensibile(t1, phi1, m, t2, x, phi2, h1, h2, Q);
    riga("       RISCALDAMENTO SENSIBILE");
    riga("       INGRESSO");
    righe_punto(t1, phi1);
    riga("       USCITA");
    righe_punto_x(t2, x);
    riga_risultato_psicro("SALTO ENTALPICO", " kj/kg", 10, 2, h2 - h1);
    riga_risultato_psicro("PORTATA  ", " kg/h", 10, 3, m);
    riga_risultato_psicro("POTENZA TERMICA", " kw", 10, 3, Q);
    azzera_punti_grafico();
    punto_grafico(1, t1, x, "I");
    punto_grafico(2, t2, x, "U");
    grafico_psicro_fisso();
}

void umidificazione_acqua(const lettore& E) {
    double t1 = 0, u1 = 0, tw = 0, eff = 0;
    if (!E(1, t1) || !E(2, u1) || !E(3, tw) || !E(4, eff)) return;
    double phi1 = 0, x1 = 0;
    E.umidita(t1, u1, phi1, x1);
    double t2 = 0, x2 = 0;
    umidifica_con_acqua(t1, phi1, tw, eff, t2, x2);
    riga("    UMIDIFICAZIONE CON ACQUA");
    riga("temperatura acqua umidificazione:" + numero(tw, 7, 1));
    riga("Efficienza % umidificazione     :" + numero(eff, 7, 1));
    riga("INGRESSO");
    righe_punto_x(t1, x1);
    riga("USCITA");
    righe_punto_x(t2, x2);
    riga_risultato_psicro("Salto di umidità specifica", "g/kg", 7, 3, x2 - x1);
    punto_grafico(1, t1, x1, "");
    punto_grafico(2, t2, x2, "");
    grafico_psicro_fisso();
}

void umidificazione_vapore(const lettore& E) {
    double t1 = 0, x1 = 0, tv = 0, x2 = 0;
    if (!E(1, t1) || !E(2, x1) || !E(3, tv) || !E(4, x2)) return;
    double t2 = 0;
    umidifica_con_vapore(t1, x1, tv, t2, x2);
    riga("    UMIDIFICAZIONE CON VAPORE");
    riga("temperatura vapore:" + numero(tv, 7, 1) + " C");
    riga("INGRESSO");
    righe_punto_x(t1, x1);
    riga("USCITA");
    righe_punto_x(t2, x2);
    riga_risultato_psicro("Salto di umidità specifica", "g/kg", 7, 3, x2 - x1);
    punto_grafico(1, t1, x1, "");
    punto_grafico(2, t2, x2, "");
    grafico_psicro_fisso();
}

void raffreddamento_condensazione(const lettore& E) {
    double t1 = 0, u1 = 0, F = 0, tb = 0, BF = 0;
    if (!E(1, t1) || !E(2, u1) || !E(3, F) || !E(4, tb) || !E(5, BF)) return;
    double phi1 = 0, x1 = 0;
    E.umidita(t1, u1, phi1, x1);
    const double vs1 = volume_specifico(t1, x1);
    double V = 0, m = 0;
    if (E.portata_ponderale()) {
        m = F;
        V = m * vs1;
    } else {
        V = F;
        m = V / vs1;
    }
    double t2 = 0, x2 = 0;
    batteria_con_bypass(t1, x1, tb, BF, t2, x2);
    const double phi2 = umidita_relativa(t2, x2);
    riga("    RAFFREDDAMENTO CONDENSATIVO");
    riga("temperatura batteria:" + numero(tb, 7, 1) + " C");
    riga_risultato_psicro("fattore bypass", " ", 10, 3, BF);
    riga_risultato_psicro("PORTATA VOLUMETRICA", " mc/h", 10, 1, V);
    riga_risultato_psicro("PORTATA PONDERALE", " kg/h", 10, 1, m);
    riga("         INGRESSO");
    righe_punto(t1, phi1);
    riga("         USCITA");
    righe_punto(t2, phi2);
    riga_risultato_psicro("Salto di umidità specifica", "g/kg", 7, 3, x1 - x2);
    riga_risultato_psicro("PORTATA ACQUA CONDENSATA", "kg/h", 7, 3, (x1 - x2) * m / 1000);
    azzera_punti_grafico();
    punto_grafico(1, tb, umidita_saturazione(tb), "B");
    punto_grafico(2, t2, x2, "U");
    punto_grafico(3, t1, x1, "I");
    grafico_psicro_fisso();
}

// Room A, outdoor E and their mixture M in the ratio r of outdoor to total air, with the
// blocks of the cycles.
struct punti_ciclo {
    double xa = 0, ha = 0, va = 0, xe = 0, he = 0, ve = 0;
    double tM = 0, phiM = 0, hM = 0, xM = 0;
};

bool miscela_ciclo(double ta, double phia, double te, double phie, double r, punti_ciclo& c) {
    c.xa = umidita_specifica(ta, phia);
    c.ha = entalpia_aria(ta, c.xa);
    c.va = volume_specifico(ta, c.xa);
    c.xe = umidita_specifica(te, phie);
    c.he = entalpia_aria(te, c.xe);
    c.ve = volume_specifico(te, c.xe);
    if (!miscela_adiabatica(ta, phia, 1 - r, te, phie, r, c.tM, c.phiM, c.hM, c.xM)) {
        errore(
            "miscela dell'aria ambiente con l'aria esterna impossibile: la somma delle portate è nulla "
            "(rapporto aria est/totale)");
        return false;
    }
    return true;
}

bool potenze_nulle(double Qs, double Ql) {
    if (Qs + Ql != 0) return false;
    errore(
        "la somma delle potenze termiche sensibile e latente è nulla: fattore termico ambiente non "
        "calcolabile");
    return true;
}

bool fattore_nullo(double R) {
    if (R != 0) return false;
    errore("potenza termica sensibile nulla: la retta del fattore termico ambiente non è definita");
    return true;
}

bool entalpie_uguali(double h1, double h2) {
    if (h1 != h2) return false;
    errore("entalpia del punto di immissione uguale a quella ambiente: portata d'aria non calcolabile");
    return true;
}

void ciclo_estivo(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, Qs = 0, tb = 0, Ql = 0;
    if (!E(1, ta) || !E(2, phia) || !E(3, te) || !E(4, phie) || !E(5, r) || !E(6, Qs) || !E(7, tb) ||
        !E(8, Ql))
        return;
    azzera_punti_grafico();
    if (potenze_nulle(Qs, Ql)) return;
    const double R = Qs / (Qs + Ql);
    riga("CICLO ESTIVO");
    riga("valori di ingresso");
    riga_valore_psicro(8, 0, "Potenza termica sensibile", " watt", Qs);
    riga_valore_psicro(8, 0, "Potenza termica latente  ", " watt", Ql);
    riga_valore_psicro(8, 3, "Rapporto aria est/totale ", "", r);
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    blocco_punto("      Punto ambiente", ta, phia);
    blocco_punto("      Punto esterno", te, phie);
    blocco_punto("      Batteria     ", tb, 100);
    const double xM = umidita_specifica(c.tM, c.phiM);
    const double hM = entalpia_aria(c.tM, xM);
    const double tM = c.tM;
    blocco_punto("      Punto di miscela", tM, c.phiM);
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tb, umidita_specifica(tb, 100), "B");
    punto_grafico(4, tM, xM, "M");
    if (fattore_nullo(R)) return;
    const double aR = (1 - R) / (2490 * R);
    const double bR = c.xa / 1000 - aR * ta;
    if (tM == tb) {
        errore(
            "temperatura di miscela uguale alla temperatura della batteria: la retta della batteria non "
            "è definita");
        return;
    }
    const double xsb = umidita_saturazione(tb);
    const double aC = (xM - xsb) * 0.001 / (tM - tb);
    const double bC = 0.001 * xsb - aC * tb;
    double tC = 0, xC = 0;
    bool incontro = false;
    if (aR < aC) {
        tC = (bR - bC) / (aC - aR);
        xC = 1000 * (aC * tC + bC);
        incontro = tC >= tb;
    }
    double BF = 0, tP = 0, xP = 0, hP = 0;
    if (!incontro) {
        avviso("nessun incontro fra la retta del fattore termico ambiente e quella della batteria");
        const auto risposta = ui().chiedi_testo("Immettere fattore di bypass batteria:", "", "");
        const auto valore = risposta ? leggi_reale(*risposta, true) : std::nullopt;
        if (!valore || !(*valore >= 0 && *valore <= 1)) {
            errore("fattore di bypass non valido: serve un numero da 0 a 1; il ciclo non prosegue");
            return;
        }
        BF = *valore;
        tP = tb + (tM - tb) * BF;
        xP = 1000 * (aC * tP + bC);
        hP = entalpia_aria(tP, xP);
        blocco_punto("      Punto uscita batteria:", tP, umidita_relativa(tP, xP));
        if (aR == 0) {
            errore(
                "potenza termica latente nulla: la retta ambiente non raggiunge l'umidità specifica "
                "dell'uscita batteria");
            return;
        }
        xC = xP;
        tC = (xP / 1000 - bR) / aR;
    }
    const double hC = entalpia_aria(tC, xC);
    blocco_punto("      Punto immissione in ambiente", tC, umidita_relativa(tC, xC));
    punto_grafico(5, tC, xC, "C");
    if (!incontro) punto_grafico(6, tP, xP, "P");
    if (entalpie_uguali(c.ha, hC)) return;
    const double m = (Qs + Ql) * 3.6 / (c.ha - hC);
    const double me = m * r, ma = m * (1 - r);
    const double vC = volume_specifico(tC, xC);
    riga_trattini_psicro();
    riga_risultato_psicro("portata volumetrica aria amb", "mc/h", 7, 0, ma * c.va);
    riga_risultato_psicro("portata volumetrica aria est", "mc/h", 7, 0, me * c.ve);
    riga_risultato_psicro("portata volumetrica totale", "mc/h", 7, 0, m * vC);
    riga_risultato_psicro("portata ponderale aria amb", "kg/h", 7, 0, ma);
    riga_risultato_psicro("portata ponderale aria est", "kg/h", 7, 0, me);
    riga_risultato_psicro("portata ponderale totale", "kg/h", 7, 0, me + ma);
    riga_risultato_psicro("Fattore termico ambiente", "", 7, 3, R);
    riga_risultato_psicro("Potenza frigorifera     ", "watt", 7, 0,
                          ((incontro ? hM - hC : hM - hP)) * m / 3.6);
    riga_risultato_psicro("Potenza frigorifera aria esterna", "watt", 7, 0, (c.he - hC) * me / 3.6);
    riga_risultato_psicro("acqua condensata                ", "kg/h", 7, 3, m * 0.001 * (xM - xC));
    if (incontro) {
        riga_risultato_psicro("FATTORE BYPASS                  ", "", 7, 3, (tC - tb) / (tM - tb));
    } else {
        riga_risultato_psicro("FATTORE BYPASS                  ", "", 7, 3, BF);
        riga_risultato_psicro("Potenza postriscaldamento     ", "watt", 7, 0, (hC - hP) * m / 3.6);
    }
    grafico_psicro_fisso();
}

void verifica_estiva(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, tb = 0, m = 0, BF = 0;
    if (!E(1, ta) || !E(2, phia) || !E(3, te) || !E(4, phie) || !E(5, r) || !E(7, tb) || !E(8, m) ||
        !E(9, BF))
        return;
    azzera_punti_grafico();
    riga("CICLO ESTIVO-VERIFICA");
    riga("valori di ingresso");
    riga_valore_psicro(8, 0, "Portata aria             ", " kg/h", m);
    riga_valore_psicro(8, 3, "Rapporto aria est/totale ", "", r);
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    blocco_punto("      Punto ambiente", ta, phia);
    blocco_punto("      Punto esterno", te, phie);
    blocco_punto("      Batteria     ", tb, 100);
    const double tM = c.tM;
    const double xM = umidita_specifica(tM, c.phiM);
    blocco_punto("      Punto di miscela", tM, c.phiM);
    const double xsb = umidita_saturazione(tb);
    const double tP = tb + (tM - tb) * BF;
    const double xP = xsb + BF * (xM - xsb);
    const double hP = entalpia_aria(tP, xP);
    blocco_punto("      Punto uscita batteria:", tP, umidita_relativa(tP, xP));
    const double me = m * r, ma = m * (1 - r);
    const double vP = volume_specifico(tP, xP);
    const double QT = (c.ha - hP) * m / 3.6;
    const double QS = m * 1.04 * (ta - tP) / 3.6;
    riga_trattini_psicro();
    riga_risultato_psicro("portata volumetrica aria amb", "mc/h", 7, 0, ma * c.va);
    riga_risultato_psicro("portata volumetrica aria est", "mc/h", 7, 0, me * c.ve);
    riga_risultato_psicro("portata volumetrica totale", "mc/h", 7, 0, m * vP);
    riga_risultato_psicro("portata ponderale aria amb", "kg/h", 7, 0, ma);
    riga_risultato_psicro("portata ponderale aria est", "kg/h", 7, 0, me);
    riga_risultato_psicro("portata ponderale totale", "kg/h", 7, 0, me + ma);
    riga_risultato_psicro("Potenza frigorifera TOT  ", "watt", 7, 0, QT);
    riga_risultato_psicro("Potenza frigorifera sens  ", "watt", 7, 0, QS);
    riga_risultato_psicro("Potenza frigorifera lat  ", "watt", 7, 0, QT - QS);
    riga_risultato_psicro("Potenza frigorifera aria esterna", "watt", 7, 0, (c.he - hP) * me / 3.6);
    riga_risultato_psicro("acqua condensata                ", "kg/h", 7, 3, m * 0.001 * (xM - xP));
    riga_risultato_psicro("FATTORE BYPASS                  ", "", 7, 3, BF);
    riga_trattini_psicro();
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tb, umidita_specifica(tb, 100), "B");
    punto_grafico(4, tM, xM, "M");
    punto_grafico(5, tP, xP, "P");
    grafico_psicro_verifica();
}

// The first input lines of both winter cycles.
void inizio_ciclo_invernale(double Qs, double Ql, double r) {
    riga("CICLO INVERNALE");
    riga("Valori di ingresso");
    riga_valore_psicro(8, 0, "Potenza termica sensibile", " watt", Qs);
    riga_valore_psicro(8, 0, "Potenza termica latente  ", " watt", Ql);
    riga_valore_psicro(8, 3, "Rapporto aria est/totale ", "", r);
}

void ciclo_invernale(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, Qs = 0, Ql = 0, tpre = 0, tpost = 0, eff = 0;
    if (!E(1, ta) || !E(2, phia) || !E(3, te) || !E(4, phie) || !E(5, r) || !E(6, Qs) || !E(7, Ql) ||
        !E(8, tpre) || !E(9, tpost) || !E(10, eff))
        return;
    efficienza_umidificazione = eff;
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    const double tM = c.tM, xM = c.xM, hM = c.hM;
    inizio_ciclo_invernale(Qs, Ql, r);
    riga_valore_psicro(8, 1, "Temperatura preriscaldamento", " C", tpre);
    riga_valore_psicro(8, 1, "Temperatura postriscaldamento", " C", tpost);
    riga_valore_psicro(8, 1, "Efficienza umidificazione", " %", efficienza_umidificazione);
    blocco_punto("    Ingresso", ta, phia);
    blocco_punto("    Esterno", te, phie);
    blocco_punto("    Miscela", tM, c.phiM);
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tM, xM, "M");
    if (potenze_nulle(Qs, Ql)) return;
    const double R = Qs / (Qs + Ql);
    // a post-heating temperature of 0 or below: the cycle stops at the mixture
    if (tpost > 0) {
        if (fattore_nullo(R)) return;
        const double a = (1 - R) / (2480 * R);
        const double b = c.xa / 1000 - a * ta;
        const double xI = 1000 * (a * tpost + b);
        const std::optional<double> preriscaldamento = temperatura_preriscaldamento(xI, tM, xM);
        if (!preriscaldamento) {
            riga("nessuna temperatura di preriscaldamento con l'efficienza di umidificazione assegnata");
            return;
        }
        const double tP = *preriscaldamento;
        const double tw = temperatura_bulbo_umido(tP, xM);
        const double tU = tP - efficienza_umidificazione / 100 * (tP - tw);
        blocco_punto("FINE pre-riscaldamento", tP, umidita_relativa(tP, xM));
        blocco_punto("FINE umidificazione ", tU, umidita_relativa(tU, xI));
        blocco_punto("FINE POSTriscaldamento ", tpost, umidita_relativa(tpost, xI));
        riga_trattini_psicro();
        const double hP = entalpia_aria(tP, xM), hU = entalpia_aria(tU, xI), hI = entalpia_aria(tpost, xI);
        if (entalpie_uguali(c.ha, hI)) return;
        const double m = 3.6 * (Qs + Ql) / (hI - c.ha);
        const double vM = volume_specifico(tM, xM);
        riga_risultato_psicro("Portata ponderale totale", "kg/h", 7, 0, m);
        riga_risultato_psicro("Portata ponderale aria est", "kg/h", 7, 0, m * r);
        riga_risultato_psicro("Portata ponderale aria int", "kg/h", 7, 0, (1 - r) * m);
        riga_risultato_psicro("Portata volumetrica totale", "mc/h", 7, 0, m * vM);
        riga_risultato_psicro("Portata volumetrica aria est", "mc/h", 7, 0, m * r * c.ve);
        riga_risultato_psicro("Portata volumetrica aria int", "mc/h", 7, 0, (1 - r) * m * c.va);
        riga_risultato_psicro("Potenza preriscaldamento", "watt", 7, 0, (hP - hM) * m / 3.6);
        riga_risultato_psicro("Potenza riscaldamento totale", "watt", 7, 0, (hP - hM + hI - hU) * m / 3.6);
        riga_risultato_psicro("Portata acqua umidificazione", "kg/h", 7, 1, (xI - xM) * m / 1000);
        riga_risultato_psicro("Verifica potenza termica latente", "watt", 7, 1,
                              (entalpia_aria(ta, c.xa) - entalpia_aria(ta, xI)) * m / 3.6);
        riga_risultato_psicro("Verifica potenza termica sensibile", "watt", 7, 1,
                              (entalpia_aria(tpost, xI) - entalpia_aria(ta, xI)) * m / 3.6);
        punto_grafico(4, tP, xM, "P");
        punto_grafico(5, tU, xI, "U");
        punto_grafico(6, tpost, xI, "I");
        punto_grafico(7, 0, 0, "");
    }
    grafico_psicro_inverno();
}

void ciclo_invernale_vapore(const lettore& E) {
    double ta = 0, phia = 0, te = 0, phie = 0, r = 0, Qs = 0, Ql = 0, tH = 0, tv = 0;
    if (!E(1, ta) || !E(2, phia) || !E(3, te) || !E(4, phie) || !E(5, r) || !E(6, Qs) || !E(7, Ql) ||
        !E(8, tH) || !E(9, tv))
        return;
    punti_ciclo c;
    if (!miscela_ciclo(ta, phia, te, phie, r, c)) return;
    const double tM = c.tM, xM = c.xM, hM = c.hM;
    inizio_ciclo_invernale(Qs, Ql, r);
    riga_valore_psicro(8, 1, "Temperatura riscaldamento", " C", tH);
    blocco_punto("    Ingresso", ta, phia);
    blocco_punto("    Esterno", te, phie);
    blocco_punto("    Miscela", tM, c.phiM);
    punto_grafico(1, ta, c.xa, "A");
    punto_grafico(2, te, c.xe, "E");
    punto_grafico(3, tM, xM, "M");
    blocco_punto("FINE riscaldamento", tH, umidita_relativa(tH, xM));
    punto_grafico(4, tH, xM, "P");
    if (potenze_nulle(Qs, Ql)) return;
    const double R = Qs / (Qs + Ql);
    double t = tH, x = xM;
    for (int passo = 1; passo <= 300; ++passo) {
        const double S = 1.004 * (t - ta);
        const double L = (1.926 * t + 2490) * (x - c.xa) / 1000;
        const bool raggiunto = S + L != 0 && std::fabs(S / (S + L) - R) <= 0.01;
        double x2 = x + 0.05;
        umidifica_con_vapore(t, x, tv, t, x2);
        x = x2;
        if (raggiunto) break;
    }
    blocco_punto("Punto Immissione in ambiente", t, umidita_relativa(t, x));
    riga_trattini_psicro();
    punto_grafico(5, t, x, "I");
    const double hI = entalpia_aria(t, x);
    if (entalpie_uguali(c.ha, hI)) return;
    const double m = 3.6 * (Qs + Ql) / (c.ha - hI);
    const double vM = volume_specifico(tM, xM);
    riga_risultato_psicro("Portata ponderale totale", "kg/h", 7, 0, m);
    riga_risultato_psicro("Portata ponderale aria est", "kg/h", 7, 0, m * r);
    riga_risultato_psicro("Portata ponderale aria int", "kg/h", 7, 0, (1 - r) * m);
    riga_risultato_psicro("Portata volumetrica totale", "mc/h", 7, 0, m * vM);
    riga_risultato_psicro("Portata volumetrica aria est", "mc/h", 7, 0, m * r * c.ve);
    riga_risultato_psicro("Portata volumetrica aria int", "mc/h", 7, 0, (1 - r) * m * c.va);
    riga_risultato_psicro("Potenza riscaldamento", "watt", 7, 0, (entalpia_aria(tH, xM) - hM) * m / 3.6);
    riga_risultato_psicro("Portata vapore umidificazione", "kg/h", 7, 1, (x - xM) * m / 1000);
    grafico_psicro_inverno();
}

}  // namespace

void riga_trattini_psicro() { riga(std::string(44, '-')); }

void riga_valore_psicro(int larghezza, int decimali, const std::string& etichetta, const std::string& unita,
                        double valore) {
    riga(etichetta + numero_virgola(valore, larghezza, decimali) + unita);
}

void riga_risultato_psicro(const std::string& etichetta, const std::string& unita, int larghezza,
                           int decimali, double valore) {
    riga(tronca_stringa(etichetta + std::string(35, ' '), 34) + ":" +
         numero_virgola(valore, larghezza, decimali) + " " + unita);
}

void righe_punto_x(double t, double x) {
    riga_valore_psicro(7, 1, "Temperatura        :", " C", t);
    riga_valore_psicro(7, 1, "umidita relativa   :", " %", umidita_relativa(t, x));
    riga_valore_psicro(7, 2, "umidita specifica  :", " g/kg ", x);
    riga_valore_psicro(7, 1, "Entalpia           :", " kj/kg ", entalpia_aria(t, x));
    riga_valore_psicro(7, 3, "volume specifico   :", " mc/kg", volume_specifico(t, x));
}

void righe_punto(double t, double phi) {
    const double x = umidita_specifica(t, phi);
    riga_valore_psicro(7, 1, "Temperatura        :", " C", t);
    riga_valore_psicro(7, 1, "umidita relativa   :", " %", phi);
    riga_valore_psicro(7, 2, "umidita specifica  :", " g/kg ", x);
    riga_valore_psicro(7, 1, "Entalpia           :", " kj/kg ", entalpia_aria(t, x));
    riga_valore_psicro(7, 3, "volume specifico   :", " mc/kg", volume_specifico(t, x));
}

void blocco_punto(const std::string& titolo, double t, double phi) {
    riga_trattini_psicro();
    riga(titolo);
    righe_punto(t, phi);
}

void calcola_processo_psicro(const tcampi_psicro& campi) {
    righe_psicro.clear();
    const lettore E(campi);
    switch (processo_psicro) {
        case 4:
            proprieta_punto(E);
            break;
        case 1:
            miscelazione(E);
            break;
        case 2:
            sensibile(E);
            break;
        case 3:
            umidificazione_acqua(E);
            break;
        case 13:
            umidificazione_vapore(E);
            break;
        case 5:
            raffreddamento_condensazione(E);
            break;
        case 6:
            ciclo_estivo(E);
            break;
        case 21:
            verifica_estiva(E);
            break;
        case 7:
            ciclo_invernale(E);
            break;
        case 17:
            ciclo_invernale_vapore(E);
            break;
        default:
            break;
    }
}

void converti_altezza_psicro() {
    const auto risposta = ui().chiedi_testo("ALTEZZA S.l:m: (metri):", "", "0");
    if (!risposta) return;
    const auto z = leggi_reale(*risposta, true);
    if (!z || !std::isfinite(*z)) return;
    const double p = pressione_da_quota(*z) * 101335 / 760;
    const std::filesystem::path file = cartella_archivi_base.parent_path() / "patm.txt";
    try {
        scrivi_file_sostituendo(file, str_reale_esponenziale(p, 23) + "\n");
    } catch (const errore_file& e) {
        errore(e.what());
        return;
    }
    avviso("pressione atmosferica:" + str_reale(p / 100, 8, 3) + " mbar");
}

}  // namespace idraven
