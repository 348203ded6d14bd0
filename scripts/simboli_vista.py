#!/usr/bin/env python3
"""Draws the symbols the result view lays over the calculated network (users, pumps,
fittings, valves) as 32x32 PNG files with transparency, with the shapes of glifi_cad.py
(standard library only). Pictures already in the folder, or elsewhere in the program's
pictures, are left as they are. Usage: scripts/simboli_vista.py [folder]
(default src/cad/forms/immagini)."""

import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from glifi_cad import (  # noqa: E402
    ARANCIO, AZZURRO, AZZURRO_CHIARO, BIANCO, BLU, GIALLO, GRIGIO, GRIGIO_CHIARO, NERO, ROSSO, VERDE,
    anello, arco, cerchio, colore, disegna, fiamma, freccia, poligono, rett, rett_arrotondato, scrivi_png,
    segmento, spezzata, unione)

TUBO = colore("5A6470")
BRONZO = colore("B07830")


def tubo_orizzontale(x0=1, x1=31, y=16, w=4):
    return (TUBO, segmento(x0, y, x1, y, w))


def idrante(corpo):
    """A pillar hydrant: cap, body, two outlets, flange at the foot."""
    return [
        (corpo, rett_arrotondato(11, 8, 21, 28, 2)),
        (corpo, cerchio(16, 8, 5)),
        (corpo, rett(6, 14, 26, 18)),
        (NERO, rett(9, 27, 23, 30)),
        (BIANCO, cerchio(16, 8, 1.6)),
    ]


def sprinkler(bulbo):
    """A pendent sprinkler head: pipe stub, frame, deflector and the coloured bulb."""
    return [
        (TUBO, rett(13, 1, 19, 7)),
        (BRONZO, poligono([(11, 7), (21, 7), (18, 24), (14, 24)])),
        (BIANCO, poligono([(14, 10), (18, 10), (16.8, 21), (15.2, 21)])),
        (bulbo, rett_arrotondato(14.5, 11, 17.5, 20, 1.5)),
        (BRONZO, rett(6, 24, 26, 27)),
    ]


def pompa_cerchio(cx, cy, r):
    """The pump of the schemes: a circle with the delivery triangle."""
    return [
        (BIANCO, cerchio(cx, cy, r)),
        (NERO, anello(cx, cy, r, 2)),
        (NERO, poligono([(cx - r * 0.55, cy - r * 0.75), (cx + r * 0.95, cy), (cx - r * 0.55, cy + r * 0.75)])),
    ]


def valvola_farfalla(colore_corpo):
    """Two triangles tip to tip: the gate valve of the schemes."""
    return [
        tubo_orizzontale(),
        (colore_corpo, poligono([(6, 7), (16, 16), (6, 25)])),
        (colore_corpo, poligono([(26, 7), (16, 16), (26, 25)])),
        (NERO, segmento(16, 16, 16, 5, 2)),
        (NERO, segmento(11, 5, 21, 5, 2.5)),
    ]


SIMBOLI = {
    "fiamma": fiamma(ARANCIO, GIALLO),
    "idrante_off": idrante(GRIGIO),
    "idrante_piu": idrante(VERDE),
    "idrante_meno": idrante(colore("E0A000")),
    "sprinkler_verde": sprinkler(VERDE),
    "sprinkler_azzurro": sprinkler(AZZURRO),
    "sprinkler_giallo": sprinkler(GIALLO),
    "piscina_utenza": [
        (AZZURRO_CHIARO, rett(3, 14, 29, 29)),
        (NERO, spezzata([(3, 10), (3, 29), (29, 29), (29, 10)], 2)),
        (BLU, segmento(3, 18, 29, 18, 2)),
        (GRIGIO, spezzata([(22, 24), (22, 4), (26, 4)], 2)),
    ],
    "rubinetto_utenza": [
        (TUBO, rett(2, 8, 18, 13)),
        (GRIGIO, rett_arrotondato(14, 6, 24, 15, 2)),
        (GRIGIO, rett(18, 13, 23, 21)),
        (NERO, segmento(19, 6, 19, 2, 2)),
        (NERO, segmento(14, 2, 24, 2, 2.5)),
        (AZZURRO, rett_arrotondato(19, 23, 22, 30, 1.5)),
    ],
    "radiatore_utenza": [(GRIGIO_CHIARO, rett(3, 8, 29, 27))]
    + [(NERO, segmento(x, 9, x, 26, 1.5)) for x in (7, 11, 15, 19, 23, 27)]
    + [(ROSSO, segmento(1, 11, 5, 11, 2.5)), (BLU, segmento(27, 24, 31, 24, 2.5))],
    "famiglie_utenza": [
        (colore("C85A3C"), poligono([(3, 15), (16, 4), (29, 15)])),
        (colore("F0E0C0"), rett(6, 15, 26, 29)),
        (MARRONE := colore("8C5A32"), rett(14, 21, 18, 29)),
        (AZZURRO, rett(8, 17, 12, 21)),
        (AZZURRO, rett(20, 17, 24, 21)),
    ],
    "pompa_parallelo": [
        (TUBO, spezzata([(1, 16), (5, 16), (5, 8), (27, 8), (27, 16), (31, 16)], 2.5)),
        (TUBO, spezzata([(5, 16), (5, 24), (27, 24), (27, 16)], 2.5)),
    ]
    + pompa_cerchio(16, 8, 6)
    + pompa_cerchio(16, 24, 6),
    "pompa_serie": [tubo_orizzontale(w=2.5)] + pompa_cerchio(9, 16, 6.5) + pompa_cerchio(23, 16, 6.5),
    "curva45": [
        (TUBO, spezzata([(2, 24), (14, 24), (28, 10)], 5)),
        (NERO, segmento(14, 20, 14, 28, 1.5)),
    ],
    "gomito90": [
        (TUBO, spezzata([(2, 22), (22, 22), (22, 2)], 5)),
        (NERO, segmento(18, 19, 26, 19, 1.5)),
        (NERO, segmento(19, 18, 19, 26, 1.5)),
    ],
    "tee": [
        tubo_orizzontale(y=12, w=5),
        (TUBO, segmento(16, 12, 16, 30, 5)),
        (NERO, segmento(12, 9, 12, 15, 1.2)),
        (NERO, segmento(20, 9, 20, 15, 1.2)),
    ],
    "croce": [
        tubo_orizzontale(w=5),
        (TUBO, segmento(16, 1, 16, 31, 5)),
        (NERO, anello(16, 16, 4.5, 1.2)),
    ],
    "saracinesca": valvola_farfalla(NERO),
    "nonritorno": [
        tubo_orizzontale(),
        (NERO, spezzata([(6, 7), (6, 25), (26, 7), (26, 25)], 2)),
        (NERO, freccia(8, 29, 26, 29, 1.5, 4)),
    ],
    "brusco_restr": [
        (TUBO, rett(1, 8, 16, 24)),
        (TUBO, rett(16, 12.5, 31, 19.5)),
        (NERO, freccia(4, 16, 28, 16, 1.5, 4)),
    ],
    "brusco_all": [
        (TUBO, rett(1, 12.5, 16, 19.5)),
        (TUBO, rett(16, 8, 31, 24)),
        (NERO, freccia(4, 16, 28, 16, 1.5, 4)),
    ],
    "piega": [
        (TUBO, spezzata([(2, 22), (12, 22), (20, 12), (30, 12)], 5)),
    ],
}


def main():
    radice = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(radice, "src", "cad", "forms", "immagini")
    os.makedirs(cartella, exist_ok=True)
    presenti = {os.path.splitext(os.path.basename(p))[0].lower()
                for p in glob.glob(os.path.join(radice, "src", "**", "immagini", "*.png"), recursive=True)}
    for nome, strati in SIMBOLI.items():
        percorso = os.path.join(cartella, nome + ".png")
        if nome in presenti or os.path.exists(percorso):
            continue
        scrivi_png(percorso, disegna(strati))
        print(percorso)


if __name__ == "__main__":
    main()
