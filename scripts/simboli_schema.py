#!/usr/bin/env python3
"""Draws the component pictures of the double-line schema (valves, pumps, meters,
appliances, outlets, terminals) as 32x32 PNG files with transparency, with the shapes of
glifi_cad.py (standard library only). Pictures already in the folder are left as they are.
Usage: scripts/simboli_schema.py [folder] (default src/cad/forms/immagini)."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glifi_cad import (  # noqa: E402
    ARANCIO, AZZURRO, AZZURRO_CHIARO, BIANCO, BLU, GIALLO, GRIGIO, GRIGIO_CHIARO, NERO, ROSSO, VERDE,
    anello, arco, cerchio, colore, disegna, ellisse, freccia, onda, poligono, rett, rett_arrotondato,
    scrivi_png, segmento, spezzata, unione)

C = 16  # centre of the picture
GAS = colore("E0B000")
ACCIAIO = colore("707880")
ALLUMINIO = colore("C8D0D8")
CERAMICA = colore("F4F4F4")


def ruota(forma, quarti):
    """The shape turned by quarter turns clockwise about the centre (y down)."""
    def t(x, y):
        for _ in range(quarti % 4):
            x, y = y, 2 * C - x
        return forma(x, y)
    return t


def specchio(forma):
    return lambda x, y: forma(2 * C - x, y)


def girati(strati, quarti):
    return [(c, ruota(f, quarti)) for c, f in strati]


def specchiati(strati):
    return [(c, specchio(f)) for c, f in strati]


def tubo():
    return segmento(0, C, 32, C, 3)


def farfalla(colore_corpo, riempita=True):
    """The two facing triangles of a valve on a horizontal pipe."""
    corpo = unione(poligono([(6, 8), (16, 16), (6, 24)]), poligono([(26, 8), (16, 16), (26, 24)]))
    bordo = unione(spezzata([(6, 8), (26, 24), (26, 8), (6, 24), (6, 8)], 1.6))
    return [(NERO, tubo()), (colore_corpo if riempita else BIANCO, corpo), (NERO, bordo)]


def rubinetto():
    return farfalla(AZZURRO) + [(NERO, segmento(16, 16, 16, 4, 2)), (ROSSO, rett_arrotondato(10, 2, 22, 6, 2))]


def non_ritorno():
    return farfalla(BIANCO, False) + [(NERO, poligono([(16, 16), (26, 8), (26, 24)])),
                                      (NERO, segmento(16, 6, 16, 26, 2))]


def saracinesca():
    return farfalla(ACCIAIO) + [(NERO, segmento(16, 16, 16, 5, 2)), (NERO, segmento(10, 4, 22, 4, 3))]


def valvola_gas():
    return farfalla(GAS) + [(NERO, segmento(16, 16, 16, 6, 2)), (GAS, rett(10, 3, 22, 6)),
                            (NERO, spezzata([(10, 3), (22, 3), (22, 6), (10, 6), (10, 3)], 1))]


def elettrovalvola():
    return farfalla(GRIGIO_CHIARO) + [(NERO, segmento(16, 16, 16, 9, 2)), (ROSSO, rett(10, 1, 22, 9)),
                                      (NERO, spezzata([(10, 1), (22, 1), (22, 9), (10, 9), (10, 1)], 1.2)),
                                      (BIANCO, spezzata([(12, 3), (20, 7)], 1))]


def pompa(colore_corpo):
    return [(NERO, tubo()), (colore_corpo, cerchio(C, C, 11)), (NERO, anello(C, C, 11, 2)),
            (BIANCO, poligono([(11, 9), (24, 16), (11, 23)])), (NERO, spezzata([(11, 9), (24, 16), (11, 23), (11, 9)], 1.2))]


def contatore(colore_corpo, lettera):
    strati = [(NERO, tubo()), (colore_corpo, rett(6, 7, 26, 25)),
              (NERO, spezzata([(6, 7), (26, 7), (26, 25), (6, 25), (6, 7)], 1.6)),
              (BIANCO, cerchio(C, 14, 5)), (NERO, anello(C, 14, 5, 1)), (ROSSO, segmento(C, 14, 19, 11, 1.2))]
    return strati + [(NERO, lettera)]


def fiammella(cx, cy, s):
    esterno = unione(cerchio(cx, cy + 2 * s, 3 * s), poligono([(cx - 3 * s, cy + 2 * s), (cx, cy - 5 * s), (cx + 3 * s, cy + 2 * s)]))
    interno = unione(cerchio(cx, cy + 2.5 * s, 1.5 * s), poligono([(cx - 1.5 * s, cy + 2.5 * s), (cx, cy - 1.5 * s), (cx + 1.5 * s, cy + 2.5 * s)]))
    return [(ARANCIO, esterno), (GIALLO, interno)]


def apparecchio(fondo=BIANCO):
    return [(fondo, rett(4, 4, 28, 28)), (NERO, spezzata([(4, 4), (28, 4), (28, 28), (4, 28), (4, 4)], 1.8))]


def sprinkler():
    """Deflector head fed from the left, spraying to the right."""
    return [(NERO, segmento(0, C, 14, C, 3)), (ROSSO, poligono([(12, 10), (20, 16), (12, 22)])),
            (NERO, segmento(21, 8, 21, 24, 2)),
            (AZZURRO, unione(segmento(24, 8, 30, 4, 1.4), segmento(24, 16, 31, 16, 1.4), segmento(24, 24, 30, 28, 1.4)))]


def naspo():
    return [(NERO, segmento(0, C, 8, C, 3)), (ROSSO, cerchio(18, C, 11)), (BIANCO, cerchio(18, C, 7)),
            (NERO, anello(18, C, 11, 1.5)), (ROSSO, anello(18, C, 4.5, 2)), (NERO, cerchio(18, C, 1.5))]


def irrigatore():
    return [(NERO, segmento(0, C, 10, C, 3)), (VERDE, rett(8, 11, 14, 21)), (NERO, segmento(14, C, 18, C, 2)),
            (AZZURRO, unione(arco(14, C, 8, 1.4, -40, 40), arco(14, C, 12, 1.4, -35, 35), arco(14, C, 16, 1.4, -30, 30)))]


def pistola():
    """Blow gun fed from the right, nozzle to the left."""
    return [(NERO, segmento(24, 20, 32, 20, 3)), (GRIGIO, poligono([(6, 10), (24, 10), (24, 16), (6, 16)])),
            (GRIGIO, poligono([(16, 14), (24, 14), (26, 28), (19, 28)])), (NERO, segmento(1, 13, 7, 13, 2)),
            (ROSSO, segmento(14, 18, 16, 24, 2)), (NERO, spezzata([(6, 10), (24, 10), (24, 16), (6, 16), (6, 10)], 1))]


def fan():
    """Fan blowing to the left."""
    pale = unione(*[poligono([(C, C), (C + 10 * math.cos(a), C + 10 * math.sin(a)), (C + 10 * math.cos(a + 0.6), C + 10 * math.sin(a + 0.6))])
                    for a in (0.3, 0.3 + 2 * math.pi / 3, 0.3 + 4 * math.pi / 3)])
    return [(AZZURRO_CHIARO, cerchio(C, C, 12)), (BLU, pale), (NERO, anello(C, C, 12, 1.6)), (NERO, cerchio(C, C, 2)),
            (ROSSO, freccia(12, 29, 2, 29, 1.5, 3))]


def radiatore(corpo, attacco_sinistra):
    elementi = unione(*[rett_arrotondato(6 + 4 * k, 6, 8.5 + 4 * k, 28, 1) for k in range(6)])
    strati = [(corpo, elementi), (corpo, rett(6, 9, 29, 11)), (corpo, rett(6, 23, 29, 25)),
              (NERO, unione(*[spezzata([(6 + 4 * k, 6), (8.5 + 4 * k, 6), (8.5 + 4 * k, 28), (6 + 4 * k, 28), (6 + 4 * k, 6)], 0.8) for k in range(6)])),
              (ROSSO, segmento(0, 10, 6, 10, 2.5)), (BLU, segmento(0, 24, 6, 24, 2.5))]
    return strati if attacco_sinistra else specchiati(strati)


def serbatoio_orizzontale(corpo):
    return [(corpo, rett_arrotondato(2, 9, 30, 27, 8)), (NERO, segmento(8, 27, 8, 31, 2)), (NERO, segmento(24, 27, 24, 31, 2)),
            (BIANCO, cerchio(C, 5, 4)), (NERO, anello(C, 5, 4, 1)), (ROSSO, segmento(C, 5, 18, 3, 1)), (NERO, segmento(C, 9, C, 9.5, 2))]


def vasca_con_livello(fondo, acqua):
    return [(fondo, rett(3, 6, 29, 28)), (acqua, rett(4, 14, 28, 27)), (BIANCO, onda(5, 27, 14, 1.2, 8, 1.2)),
            (NERO, spezzata([(3, 6), (3, 28), (29, 28), (29, 6)], 2))]


def simboli():
    rub, nr, sar, gas, ev = rubinetto(), non_ritorno(), saracinesca(), valvola_gas(), elettrovalvola()
    g_lettera = unione(arco(C, 21, 3, 1.3, 30, 330), segmento(C, 21, 19, 21, 1.3))
    a_lettera = unione(segmento(13, 24, C, 18, 1.3), segmento(19, 24, C, 18, 1.3), segmento(14, 22, 18, 22, 1.2))
    sp, na, ir, pi, fa = sprinkler(), naspo(), irrigatore(), pistola(), fan()
    s = {
        "rubinetto_h": rub, "rubinetto_v": girati(rub, 1),
        "VALVOLA_nonritorno_h": nr, "VALVOLA_nonritorno_v": girati(nr, 1),
        "saracinesca_h": sar, "saracinesca_v": girati(sar, 1),
        "VALVOLA_sfera": farfalla(ROSSO) + [(BIANCO, cerchio(C, C, 4)), (NERO, anello(C, C, 4, 1.2))],
        "pompa_h": pompa(VERDE), "pompa_v": girati(pompa(VERDE), 1),
        "serbatoio_grande": [(AZZURRO_CHIARO, rett_arrotondato(3, 3, 29, 29, 4)), (BLU, rett(4, 13, 28, 28)),
                             (BIANCO, onda(5, 27, 13, 1.2, 8, 1.2)),
                             (NERO, spezzata([(7, 3), (25, 3), (29, 7), (29, 25), (25, 29), (7, 29), (3, 25), (3, 7), (7, 3)], 1.8))],
        "VALVOLA_gas_h": gas, "VALVOLA_gas_v": girati(gas, 1),
        "contatore_gas_h": contatore(GAS, g_lettera), "contatore_gas_v": girati(contatore(GAS, g_lettera), 1),
        "cucina": apparecchio() + [(NERO, unione(anello(11, 11, 3.5, 1.5), anello(21, 11, 3.5, 1.5), anello(11, 21, 3.5, 1.5), anello(21, 21, 3.5, 1.5)))]
        + fiammella(21, 20, 0.7),
        "stufa_gas": apparecchio(GRIGIO_CHIARO) + [(NERO, rett(7, 22, 25, 24))] + fiammella(C, 12, 1.3),
        "scaldabagno": [(BIANCO, rett_arrotondato(8, 2, 24, 27, 4)), (NERO, spezzata([(8, 6), (8, 27), (24, 27), (24, 6)], 1.6)),
                        (NERO, arco(C, 6, 8, 1.6, 0, 180)), (ROSSO, segmento(12, 27, 12, 31, 2)), (BLU, segmento(20, 27, 20, 31, 2))]
        + fiammella(C, 17, 1),
        "forno_gas": apparecchio() + [(GRIGIO_CHIARO, rett(8, 12, 24, 25)), (NERO, spezzata([(8, 12), (24, 12), (24, 25), (8, 25), (8, 12)], 1.2)),
                                      (NERO, segmento(10, 9, 22, 9, 1.5)), (ARANCIO, onda(10, 22, 21, 1, 4, 1.2))],
        "caldaia": [(colore("E8E8E8"), rett(5, 2, 27, 26)), (NERO, spezzata([(5, 2), (27, 2), (27, 26), (5, 26), (5, 2)], 1.8)),
                    (ROSSO, segmento(11, 26, 11, 31, 2.5)), (BLU, segmento(21, 26, 21, 31, 2.5))] + fiammella(C, 12, 1.4),
        "generica_gas": [(GAS, cerchio(C, C, 13)), (NERO, anello(C, C, 13, 1.6))] + fiammella(C, 13, 1.3),
        "idrante": [(ROSSO, rett_arrotondato(10, 6, 22, 28, 3)), (ROSSO, ellisse(C, 6, 6, 4)), (ROSSO, rett(5, 13, 27, 18)),
                    (NERO, rett(8, 28, 24, 30)), (colore("800000"), cerchio(C, 15, 2.5))],
        "sprinkler_dx": sp, "sprinkler_sx": specchiati(sp), "sprinkler_giu": girati(sp, 1), "sprinkler_su": girati(sp, 3),
        "naspo_dx": na, "naspo_sx": specchiati(na), "naspo_giu": girati(na, 1), "naspo_su": girati(na, 3),
        "circolatore_h": pompa(ROSSO), "circolatore_v": girati(pompa(ROSSO), 1),
        "radiatore_acc_dx": radiatore(ACCIAIO, True), "radiatore_acc_sx": radiatore(ACCIAIO, False),
        "radiatore_all_dx": radiatore(ALLUMINIO, True), "radiatore_all_sx": radiatore(ALLUMINIO, False),
        "pistola_ac_sx": pi, "pistola_ac_dx": specchiati(pi), "pistola_ac_su": girati(pi, 1), "pistola_ac_giu": girati(pi, 3),
        "serbatoio_ac": serbatoio_orizzontale(GRIGIO),
        "contatore_acqua_h": contatore(AZZURRO, a_lettera), "contatore_acqua_v": girati(contatore(AZZURRO, a_lettera), 1),
        "bidet": [(CERAMICA, ellisse(C, 17, 10, 13)), (NERO, unione(arco(C, 17, 10, 1.6, 0, 360))),
                  (AZZURRO_CHIARO, ellisse(C, 19, 6, 8)), (NERO, cerchio(C, 7, 1.8))],
        "vaso_wc": [(CERAMICA, rett_arrotondato(7, 2, 25, 10, 2)), (NERO, spezzata([(7, 2), (25, 2), (25, 10), (7, 10), (7, 2)], 1.4)),
                    (CERAMICA, ellisse(C, 20, 9, 10)), (NERO, arco(C, 20, 9, 1.6, 0, 360)), (AZZURRO_CHIARO, ellisse(C, 21, 5, 6))],
        "lavastoviglie": apparecchio() + [(NERO, segmento(4, 9, 28, 9, 1.2)), (NERO, cerchio(8, 6.5, 1.2)),
                                          (AZZURRO, unione(*[segmento(9 + 3.5 * k, 14, 9 + 3.5 * k, 25, 1.5) for k in range(5)]))],
        "lavatrice": apparecchio() + [(NERO, segmento(4, 9, 28, 9, 1.2)), (GRIGIO_CHIARO, cerchio(C, 19, 7.5)),
                                      (NERO, anello(C, 19, 7.5, 1.6)), (AZZURRO, cerchio(C, 19, 5)), (NERO, cerchio(8, 6.5, 1.2))],
        "lavello": [(CERAMICA, rett_arrotondato(3, 8, 29, 26, 5)),
                    (AZZURRO_CHIARO, ellisse(C, 18, 9, 5.5)), (NERO, cerchio(C, 19, 1.2)),
                    (NERO, spezzata([(8, 8), (3, 8), (3, 21), (8, 26), (24, 26), (29, 21), (29, 8), (24, 8)], 1.5)),
                    (GRIGIO, spezzata([(C, 8), (C, 4), (21, 4), (21, 7)], 2))],
        "lavello_cucina": [(ALLUMINIO, rett(2, 9, 30, 25)), (AZZURRO_CHIARO, rett(5, 12, 15, 22)), (AZZURRO_CHIARO, rett(17, 12, 27, 22)),
                           (NERO, spezzata([(2, 9), (30, 9), (30, 25), (2, 25), (2, 9)], 1.5)), (GRIGIO, spezzata([(C, 10), (C, 4), (21, 4), (21, 8)], 2))],
        "vasca": [(CERAMICA, rett_arrotondato(2, 8, 30, 26, 6)), (AZZURRO_CHIARO, rett_arrotondato(5, 11, 27, 23, 4)),
                  (NERO, spezzata([(8, 8), (24, 8), (30, 14), (30, 20), (24, 26), (8, 26), (2, 20), (2, 14), (8, 8)], 1.5)), (NERO, cerchio(7, C, 1.3))],
        "doccia": [(CERAMICA, rett(3, 3, 29, 29)), (NERO, spezzata([(3, 3), (29, 3), (29, 29), (3, 29), (3, 3)], 1.6)),
                   (NERO, segmento(3, 3, 29, 29, 0.8)), (NERO, segmento(29, 3, 3, 29, 0.8)),
                   (GRIGIO, cerchio(C, C, 4)), (AZZURRO, cerchio(C, C, 2))],
        "irrigatore_dx": ir, "irrigatore_sx": specchiati(ir), "irrigatore_giu": girati(ir, 1), "irrigatore_su": girati(ir, 3),
        "ELETTROVAL_h": ev, "ELETTROVAL_V": girati(ev, 1),
        "bocchetta_mandata": [(GRIGIO_CHIARO, rett(4, 4, 28, 28)), (NERO, spezzata([(4, 4), (28, 4), (28, 28), (4, 28), (4, 4)], 1.6)),
                              (NERO, unione(*[segmento(6, 9 + 5 * k, 26, 9 + 5 * k, 1.2) for k in range(4)])),
                              (ROSSO, freccia(C, 26, C, 6, 2, 4))],
        "fan_sx": fa, "fan_dx": specchiati(fa), "fan_su": girati(fa, 1), "fan_giu": girati(fa, 3),
        "filtro_aria": [(BIANCO, rett(6, 3, 26, 29)), (NERO, spezzata([(6, 3), (26, 3), (26, 29), (6, 29), (6, 3)], 1.6)),
                        (GRIGIO, spezzata([(10, 3), (22, 7), (10, 11), (22, 15), (10, 19), (22, 23), (10, 27), (16, 29)], 1.4))],
        "filtro_piscina": [(GRIGIO_CHIARO, rett_arrotondato(9, 3, 23, 27, 6)), (NERO, segmento(11, 27, 11, 31, 2)), (NERO, segmento(21, 27, 21, 31, 2)),
                           (colore("E8D8A0"), rett(11, 14, 21, 24)), (NERO, segmento(0, 9, 9, 9, 2.5)), (NERO, segmento(23, 22, 32, 22, 2.5)),
                           (NERO, spezzata([(9, 9), (9, 22), (C, 27), (23, 22), (23, 9), (C, 3), (9, 9)], 1.2))],
        "piscina_vasca": [(colore("DCDCDC"), rett(1, 6, 31, 28)), (AZZURRO, rett(3, 10, 29, 26)),
                          (BIANCO, unione(onda(5, 27, 15, 1.2, 8, 1.2), onda(5, 27, 21, 1.2, 8, 1.2))),
                          (NERO, spezzata([(1, 6), (1, 28), (31, 28), (31, 6)], 1.6)), (GRIGIO, spezzata([(24, 10), (24, 3), (27, 3)], 1.5))],
        "vasca_compenso": vasca_con_livello(GRIGIO_CHIARO, AZZURRO) + [(NERO, segmento(29, 24, 32, 24, 2.5)), (NERO, segmento(0, 10, 3, 10, 2.5))],
        "serranda_aria": [(GRIGIO_CHIARO, rett(2, 7, 30, 25)), (NERO, spezzata([(2, 7), (30, 7), (30, 25), (2, 25), (2, 7)], 1.8)),
                          (NERO, segmento(9, 23, 23, 9, 2.5)), (NERO, cerchio(C, C, 2)), (ROSSO, segmento(C, C, C, 2, 1.6))],
    }
    return s


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src", "cad", "forms", "immagini")
    os.makedirs(cartella, exist_ok=True)
    presenti = {os.path.splitext(f)[0].lower() for f in os.listdir(cartella)}
    for nome, strati in sorted(simboli().items()):
        if nome.lower() in presenti:
            continue
        scrivi_png(os.path.join(cartella, nome + ".png"), disegna(strati))
        print(nome)


if __name__ == "__main__":
    main()
