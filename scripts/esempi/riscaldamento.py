#!/usr/bin/env python3
"""Writes heating example projects (radiators) into data/esempi/.

Two-pipe, one-pipe and riser networks drawn as the program draws them: supply
lines only, one radiator per end node. The files come out in the program's own
canonical form (`prova_esempio <file> --riscrivi` leaves them unchanged).
Usage: python3 scripts/esempi/riscaldamento.py
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "esempi")

# General data G6..G65 of a two-pipe radiator project (the presets of the kind).
BASE = [
    "0.025000000000", "300.0", "0.0000000000000", "4", "1", "5", "6", "1", "5", "3",
    "1", "1", "1", "1", "1", "0", "9.900", "6.000", "3.000", "1.250", "1.250", "20.00",
    "0.0000000000000", "0.0000000000000", "75.00", "-5.0000000000000", "20.00",
    "0.0000000000000", "1.730", "10.00", "20.00", "40.00", "0.0000000000000", "0", "1",
    "2", "5", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "19", "19", "21",
    "1", "1", "0", "0.0000000000000", "0.0000000000000", "2500", "85.00",
    "0.0000000000000", "0",
]


class Rete:
    def __init__(self):
        self.rami = []
        self.testi = []

    def ramo(self, p, q, lung, *extra, lato=1):
        """Branch p->q with its length text and fitting/command texts on the other side."""
        self.rami.append((p[0], p[1], q[0], q[1]))
        mx, my = (p[0] + q[0]) // 2, (p[1] + q[1]) // 2
        if p[1] == q[1]:  # horizontal
            self.testi.append((mx - 10, my - 14 * lato, fmt(lung)))
            for i, t in enumerate(extra):
                self.testi.append((mx - 10 + 40 * i, my + 16 * lato, t))
        else:  # vertical
            self.testi.append((mx + 12 * lato, my, fmt(lung)))
            for i, t in enumerate(extra):
                self.testi.append((mx - 40 * lato, my + 22 * i, t))

    def testo(self, x, y, t):
        self.testi.append((x, y, t))

    def scrivi(self, nome, intestazione, dati=None):
        g = list(BASE)
        for k, v in (dati or {}).items():
            g[k - 6] = v
        righe = ["RADIATORI", f"rami={len(self.rami)}", f"testi={len(self.testi)}",
                 "immagini=0", "rettangoli=0"]
        righe += [f"ramo={a},{b},{c},{d}" for a, b, c, d in self.rami]
        righe += [f"testo={x},{y},{t}" for x, y, t in self.testi]
        assert len(intestazione) == 5 and len(intestazione[0]) <= 40
        assert len(intestazione[1]) <= 20 and all(len(t) <= 80 for t in intestazione)
        righe += intestazione + g + [""]
        with open(os.path.join(OUT, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(righe))


def fmt(v):
    return str(int(v)) if float(v).is_integer() else str(v)


# ---------------------------------------------------------------------------
# The small house of examples 83-88: one floor, nine radiators on a corridor main.

def casa(pompa, bil=None, disc=True):
    r = Rete()
    cur = ["CUR 2"] if disc else []
    rad = ["RAD"] if disc else []
    c = [(0, 500), (200, 500), (400, 500), (600, 500), (800, 500), (1000, 500)]
    r.ramo(c[0], c[1], 3, *([pompa] + cur))
    r.ramo(c[1], c[2], 4.5, *cur)
    r.ramo(c[2], c[3], 3.5)
    r.ramo(c[3], c[4], 4)
    r.ramo(c[4], c[5], 5, *(cur + rad))
    # derivations: (node, up length, up radiator, down length, down radiator)
    der = [
        (1, 2.5, "FT=1300,40", 3, "FT=800,36"),    # cucina / ingresso
        (2, 3, "FT=1800,40", 2.5, "FT=1600,40"),   # soggiorno, two panels
        (3, 3.5, "FT=1400,40", 2, "FT=800,24"),    # camera 1 / bagno (tubolare)
        (4, 2.5, "FT=1200,40", 3, "FT=1100,39"),   # camera 2 / camera 3
    ]
    for n, lu, fu, ld, fd in der:
        x, y = c[n]
        r.ramo((x, y), (x, y - 180), lu, *(rad + cur))
        r.ramo((x, y), (x, y + 180), ld, *(rad + cur))
        r.testo(x + 16, y - 196, fu)
        r.testo(x + 16, y + 196, fd)
    r.testo(1016, 516, "FT=700,23")  # bagno 2 (tubolare)
    if bil:
        r.testo(-40, 540, bil)
    if disc:
        r.testo(-30, 482, "@0")
    return r


def famiglia():
    comune = "CASA A UN PIANO, 9 RADIATORI SU DORSALE DI CORRIDOIO, RAME EN 1057"
    casi = [
        ("aaa_risc1.rete", 83, "RISCALDAMENTO BASE", "P=1", None,
         "DATI MINIMI: LUNGHEZZE, POTENZE (FT=) E CIRCOLATORE DI CALDAIA P=1",
         "MANDATA 75 C, SALTO TERMICO 10 C, TUBI DIMENSIONATI A 300 PA/M", {}),
        ("aaa_risc2.rete", 84, "RISCALDAMENTO CON POMPA", "P=2", None,
         "CURVE, RADIATORI E CIRCOLATORE 25-40 VELOCITA 2 (P=2)",
         "SENZA BILANCIAMENTO: I RADIATORI VICINI RICEVONO DI PIU", {}),
        ("aaa_risc3.rete", 85, "RISCALDAMENTO CON BILANCIAMENTO", "P=4", "BIL=1",
         "CIRCOLATORE 25-60 VEL.1 (P=4), BILANCIAMENTO GLOBALE (BIL=1)",
         "DETENTORI DIRITTI SERIE 1 SU OGNI RADIATORE", {}),
        ("aaa_risc4.rete", 86, "RISCALDAMENTO GIRI VARIABILI", "P=6,100V", "BIL=1",
         "CIRCOLATORE 25-60 A GIRI VARIABILI (P=6,100V) E BIL=1",
         "IL PROGRAMMA RIDUCE I GIRI ALLA PREVALENZA DEL CIRCUITO", {}),
        ("aaa_risc5.rete", 87, "RISCALDAMENTO POMPE PARALLELO", "P=1,2P", "BIL=1",
         "DUE CIRCOLATORI 25-40 VEL.1 IN PARALLELO (P=1,2P), BIL=1",
         "PORTATA DIVISA FRA LE DUE POMPE", {}),
        ("aaa_risc6.rete", 88, "RISCALDAMENTO POMPE SERIE", "P=1,2S", "BIL=1",
         "DUE CIRCOLATORI 25-40 VEL.1 IN SERIE (P=1,2S), BIL=1",
         "PREVALENZE SOMMATE ALLA STESSA PORTATA", {}),
    ]
    for nome, n, tit, pompa, bil, l3, l4, dati in casi:
        r = casa(pompa, bil, n != 83)
        r.scrivi(nome, [f"CASA - {tit}", f"ESEMPIO {n}", comune, l3, l4], dati)

# ---------------------------------------------------------------------------
# 34: one-pipe flat, two loops from the boiler, each radiator on its one-pipe valve.

def monotubo_2():
    r = Rete()
    r.ramo((0, 500), (200, 500), 2.5, "P=1")
    r.ramo((200, 500), (200, 300), 4)
    # (length, valve, radiator) along each loop
    giorno = [(3, "V=4,1", "FT=1600,40"), (4, "V=4,1", "FT=1400,40"),
              (5, "V=8,1", "FT=1000,36"), (4, "V=4,1", "FT=600,36")]
    notte = [(4, "V=4,1", "FT=1200,39"), (4.5, "V=4,1", "FT=1000,39"),
             (5, "V=4,1", "FT=900,39"), (3.5, "V=8,1", "FT=700,23")]
    for y, anello in ((500, giorno), (300, notte)):
        x = 200
        for lung, v, ft in anello:
            r.ramo((x, y), (x + 200, y), lung, v)
            x += 200
            r.testo(x + 16, y + 16, ft)
    r.testo(-30, 482, "@0")
    r.scrivi("esempio_monotubo_2.rete", [
        "APPARTAMENTO MONOTUBO CON VALVOLE", "ESEMPIO 34",
        "DUE ANELLI MONOTUBO (ZONA GIORNO E ZONA NOTTE) DA QUATTRO RADIATORI",
        "VALVOLE MONOTUBO PER UTENZA: TERMOSTATICA 35% (V=4,1), MANUALE 50% (V=8,1)",
        "CIRCOLATORE 25-40 VEL.1 (P=1), MANDATA 75 C, SALTO TERMICO 10 C"],
        {20: "0", 44: "1"})


# ---------------------------------------------------------------------------
# 42: three-storey building, two risers from the basement main, column balancing.

def montanti():
    r = Rete()
    r.ramo((0, 800), (300, 800), 2, "P=2", "CAL")
    r.ramo((300, 800), (800, 800), 8, "CUR 2")
    piani = [(600, 3.5, "@3"), (400, 3, "@6"), (200, 3, "@9")]
    # radiators per column and floor: (left, right)
    rad = {300: ["FT=1300,6", "FT=900,5", "FT=1100,6", "FT=800,5", "FT=1400,6", "FT=1000,5"],
           800: ["FT=1200,6", "FT=1000,5", "FT=1000,6", "FT=900,5", "FT=1500,6", "FT=1400,5"]}
    lung = {300: [4, 5, 4, 5, 4, 5], 800: [5, 6, 5, 6, 5, 6]}
    for x in (300, 800):
        y0 = 800
        for i, (y, h, quota) in enumerate(piani):
            r.ramo((x, y0), (x, y), h, *(["DER"] if i == 0 else []))
            r.testo(x + 14, y - 16, quota)
            r.ramo((x, y), (x - 170, y), lung[x][2 * i], "RAD", "CUR 2", lato=-1)
            r.ramo((x, y), (x + 170, y), lung[x][2 * i + 1], "RAD", "CUR 2", lato=-1)
            r.testo(x - 186, y + 16, rad[x][2 * i])
            r.testo(x + 186, y + 16, rad[x][2 * i + 1])
            y0 = y
        r.testo(x - 60, 730, ">MB=4,1")
    r.testo(-30, 782, "@0")
    r.scrivi("esempio_montanti_bilancio.rete", [
        "PALAZZINA 3 PIANI - MONTANTI BILANCIATI", "ESEMPIO 42",
        "DUE COLONNE MONTANTI DALLA CENTRALE TERMICA, DUE RADIATORI PER PIANO",
        "BILANCIAMENTO DELLE COLONNE CON >MB=4,1 (DETENTORI SERIE 1 SUI RADIATORI)",
        "GHISA A 3 COLONNE, CIRCOLATORE 25-40 VEL.2 (P=2), RAME EN 1057"])


# ---------------------------------------------------------------------------
# 45: school wing, two corridors of cast-iron radiators, variable-speed circulator.

def giri_variabili():
    r = Rete()
    r.ramo((0, 600), (200, 600), 3, "P=12,100V", "CAL")
    r.ramo((200, 600), (200, 300), 4, "CUR 2")
    piani = [(600, [2200, 2200, 1800, 2200, 2600]), (300, [2000, 2000, 1600, 2000, 2400])]
    for y, potenze in piani:
        x = 200
        for k, pw in enumerate(potenze):
            r.ramo((x, y), (x + 200, y), 6 if k else 5)
            x += 200
            if k < len(potenze) - 1:
                r.ramo((x, y), (x, y - 140), 2, "RAD", "CUR 2")
                r.testo(x + 16, y - 156, f"FT={pw},7")
            else:
                r.testo(x + 16, y + 16, f"FT={pw},7")
    r.testo(-40, 640, "TUBI=6")
    r.testo(-40, 670, "TMA=70")
    r.testo(-40, 700, "DT=15")
    r.testo(-30, 582, "@0")
    r.testo(170, 282, "@3.5")
    r.scrivi("girivariabili.rete", [
        "SCUOLA - POMPA A GIRI VARIABILI", "ESEMPIO 45",
        "DUE CORRIDOI DI AULE, RADIATORI IN GHISA 3 COLONNE H 870 (FT=...,7)",
        "CIRCOLATORE 32-40 A GIRI VARIABILI (P=12,100V): GIRI RIDOTTI AL CIRCUITO",
        "ACCIAIO EN 10255 (TUBI=6), MANDATA 70 C (TMA=70), SALTO TERMICO 15 C (DT=15)"])


# ---------------------------------------------------------------------------
# 46: two-storey house, each floor balanced downstream of its branch (>B=).

def bilanciamento_bm():
    r = Rete()
    r.ramo((0, 500), (200, 500), 2, "P=1")
    r.ramo((200, 500), (200, 300), 3.5, "CUR 2")
    piani = [(500, ["FT=1500,40", "FT=1200,40", "FT=900,39", "FT=700,24"], [4, 5, 3, 4], ">B=1"),
             (300, ["FT=1100,39", "FT=1000,39", "FT=800,39", "FT=600,24"], [3, 4, 4, 3], ">B=2")]
    for y, rads, lungs, cmd in piani:
        x = 200
        for k, (ft, lung) in enumerate(zip(rads, lungs)):
            r.ramo((x, y), (x + 200, y), lung, *(["CUR 2"] if k == 0 else []))
            x += 200
            if k < len(rads) - 1:
                r.ramo((x, y), (x, y - 120), 2, "RAD")
                r.testo(x + 16, y - 136, ft)
            else:
                r.testo(x + 16, y + 16, ft)
        r.testo(250, y + 34, cmd)
    r.testo(-30, 482, "@0")
    r.testo(170, 282, "@3")
    r.scrivi("esempio_bilanciamento_bm.rete", [
        "CASA DUE PIANI - BILANCIAMENTO CON >B=", "ESEMPIO 46",
        "OGNI PIANO BILANCIATO A VALLE DEL SUO PRIMO RAMO",
        "PIANO TERRA >B=1 DETENTORI DIRITTI, PRIMO PIANO >B=2 DETENTORI A SQUADRA",
        "CIRCOLATORE 25-40 VEL.1 (P=1), MANDATA 75 C, SALTO TERMICO 10 C"])


# ---------------------------------------------------------------------------
# 81: flat served by a manifold, radiators on pipes of very different length.

def prova_detentori():
    r = Rete()
    r.ramo((0, 500), (200, 500), 6, "P=1", "CUR 4")
    r.ramo((200, 500), (300, 500), 0.1, "T=7", "COL")
    r.ramo((300, 500), (400, 500), 0.1, "T=7")
    coll = [(200, (3, "FT=1200,40"), (12, "FT=1000,39")),
            (300, (6, "FT=1500,40"), (15, "FT=800,39")),
            (400, (9, "FT=600,24"), (18, "FT=900,39"))]
    for x, (lu, fu), (ld, fd) in coll:
        r.ramo((x, 500), (x, 300), lu, "RAD", "CUR 4", lato=-1 if x == 200 else 1)
        r.ramo((x, 500), (x, 700), ld, "RAD", "CUR 4", lato=-1 if x == 200 else 1)
        r.testo(x + 16, 284, fu)
        r.testo(x + 16, 716, fd)
    r.testo(-40, 540, "BIL=3")
    r.testo(-40, 570, "TUBI=2")
    r.testo(-30, 482, "@0")
    r.scrivi("a_prova_detentori.rete", [
        "APPARTAMENTO CON COLLETTORE - DETENTORI", "ESEMPIO 81",
        "SEI RADIATORI DAL COLLETTORE COMPLANARE CON TUBI DA 3 A 18 M",
        "BILANCIAMENTO GLOBALE CON I DETENTORI DEL COLLETTORE (BIL=3)",
        "RAME IN ROTOLI (TUBI=2), CIRCOLATORE 25-40 VEL.1 (P=1)"])


# ---------------------------------------------------------------------------

def main():
    famiglia()
    monotubo_2()
    montanti()
    giri_variabili()
    bilanciamento_bm()
    prova_detentori()


if __name__ == "__main__":
    sys.exit(main())
