#!/usr/bin/env python3
"""Writes the pump examples (fire fighting and generic users) into data/esempi/.

Each network is drawn from named nodes and branches; a branch carries its length
text and any command texts (pump, fittings, pipes), a node its user text.
Project-wide commands come first, so that the pipe texts of single branches
override the group ones. The files come out byte for byte as the program's
project writer writes them (`prova_esempio <file> --riscrivi` leaves them as
they are).

Usage: python3 scripts/esempi/pompe.py [destination folder]
"""

import math
import os
import sys

# General data of the presets (lines G6..G65), as the shipped templates hold them.
DATI_ANTINCENDIO = (
    "0.025000000000 300.0 0.0000000000000 8 1 5 6 16 3 3 1 1 1 0 0 0 9.900 "
    "0.0000000000000 2.500 1.250 1.250 20.00 0.0000000000000 0.0000000000000 75.00 "
    "-5.0000000000000 20.00 0.0000000000000 2.000 10.00 20.00 40.00 0.0000000000000 "
    "0 60 2 3 0 0 0 0 0 1 0 0 0 0 0 19 19 21 1 1 0 0.0000000000000 0.0000000000000 "
    "100.000 85.00 0.0000000000000 0"
).split()
DATI_GENERICO = (
    "0.025000000000 350.0 0.0000000000000 7 1 5 6 14 2 3 1 1 1 0 0 0 9.900 "
    "0.0000000000000 2.500 1.250 1.250 20.00 0.0000000000000 0.0000000000000 75.00 "
    "-5.0000000000000 20.00 0.0000000000000 1.730 10.00 20.00 40.00 0.0000000000000 "
    "0 1 2 2 0 0 0 0 0 1 0 0 0 0 0 19 19 21 1 1 0 0.0000000000000 0.0000000000000 "
    "1000.0 85.00 0.0000000000000 0"
).split()


class Rete:
    """A drawing: branches between named nodes, texts beside them."""

    def __init__(self, tipo, intestazione):
        self.tipo = tipo
        self.intestazione = intestazione  # five header lines
        self.nodi = {}
        self.rami = []
        self.testi = []
        self.globali = []  # project-wide texts, written first

    def nodo(self, nome, x, y):
        self.nodi[nome] = (x, y)

    def ramo(self, a, b, lunghezza, *comandi):
        """Branch a-b with its length text and command texts spread along it."""
        (x1, y1), (x2, y2) = self.nodi[a], self.nodi[b]
        self.rami.append((x1, y1, x2, y2))
        dx, dy = x2 - x1, y2 - y1
        lun = math.hypot(dx, dy)
        ux, uy = dx / lun, dy / lun
        nx, ny = -uy, ux  # normal
        testi = [str(lunghezza)] + list(comandi)
        for i, t in enumerate(testi):
            f = (i + 1) / (len(testi) + 1)
            lato = 14 if i % 2 == 0 else -16
            px = x1 + dx * f + nx * lato
            py = y1 + dy * f + ny * lato
            self.testi.append((int(round(px)), int(round(py)), t))

    def utenza(self, nome, testo, dx=16, dy=16):
        x, y = self.nodi[nome]
        self.testi.append((x + dx, y + dy, testo))

    def testo(self, x, y, t):
        """A project-wide command: written before the branch texts, so that
        the per-branch pipe texts written later override the group ones."""
        self.globali.append((x, y, t))

    def scrivi(self, percorso, dati):
        righe = [
            self.tipo,
            "rami=%d" % len(self.rami),
            "testi=%d" % (len(self.globali) + len(self.testi)),
            "immagini=0",
            "rettangoli=0",
        ]
        righe += ["ramo=%d,%d,%d,%d" % r for r in self.rami]
        righe += ["testo=%d,%d,%s" % t for t in self.globali + self.testi]
        righe += list(self.intestazione) + list(dati)
        with open(percorso, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(righe) + "\n")


# ---------------------------------------------------------------- examples


def ex28():
    """Three pumps, each with its own suction from the tank, into one ring."""
    r = Rete("ANTINCENDIO", [
        "STABILIMENTO - 3 POMPE SU TRE RAMI",
        "ESEMPIO 28",
        "TRE POMPE PRESIDIO Q750 H50 CON ASPIRAZIONI SEPARATE (TRE INGRESSI)",
        "ANELLO ESTERNO DN150 CON 8 IDRANTI UNI 70, 4 MENO FAVORITI",
        "",
    ])
    for i, y in enumerate((200, 400, 600)):
        r.nodo("V%d" % i, 0, y)
        r.nodo("C%d" % i, 250, y)
    ring = [("B", 450, 600), ("R1", 450, 400), ("R2", 450, 200), ("R3", 700, 200),
            ("R4", 950, 200), ("R5", 1200, 200), ("R6", 1200, 400),
            ("R7", 1200, 600), ("R8", 950, 600), ("R9", 700, 600)]
    for n, x, y in ring:
        r.nodo(n, x, y)
    for i in range(3):
        r.ramo("V%d" % i, "C%d" % i, 5, "P=67", "D100", "SAR", "RIT")
    r.ramo("C0", "C1", 2, "D150")
    r.ramo("C1", "C2", 2, "D150")
    r.ramo("C2", "B", 25, "D150")
    lung = [40, 40, 50, 50, 50, 40, 40, 50, 50, 50]
    nomi = [n for n, _, _ in ring] + ["B"]
    for k in range(10):
        r.ramo(nomi[k], nomi[k + 1], lung[k])
    idr = {"R1": (-150, 0, ""), "R2": (-150, 0, ""), "R3": (0, -150, ",-"),
           "R4": (0, -150, ",-"), "R5": (150, 0, ",-"), "R6": (150, 0, ",-"),
           "R8": (0, 150, ""), "R9": (0, 150, "")}
    for n, (dx, dy, s) in idr.items():
        x, y = r.nodi[n]
        r.nodo(n + "I", x + dx, y + dy)
        r.ramo(n, n + "I", 3)
        r.utenza(n + "I", "IDR=12,1" + s)
    r.testo(0, -100, "MODO=2")
    r.testo(0, -130, "TAN=D150")
    r.testo(0, -160, "TDER=D80")
    return r, DATI_ANTINCENDIO


def ex29():
    """Booster set of two multistage pumps in parallel for a factory."""
    r = Rete("GENERICO", [
        "STABILIMENTO - 2 POMPE IN PARALLELO",
        "ESEMPIO 29",
        "GRUPPO DI PRESSURIZZAZIONE: 2 POMPE CASCATA 20-05 IN PARALLELO (P=57,2P)",
        "DA VASCA DI PRIMA RACCOLTA A SEI UTENZE DI PROCESSO",
        "",
    ])
    pts = {"V": (0, 400), "P": (200, 400), "A": (450, 400), "B": (700, 400),
           "C": (950, 400), "D": (1200, 400), "U1": (450, 150), "U2": (450, 650),
           "U3": (700, 150), "U4": (950, 650), "U5": (1200, 150), "U6": (1450, 400)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("V", "P", 5, "P=57,2P", "T=158", "RIT", "SAR")
    r.ramo("P", "A", 40)
    r.ramo("A", "B", 60)
    r.ramo("B", "C", 50)
    r.ramo("C", "D", 45)
    r.ramo("A", "U1", 15, "SFE")
    r.ramo("A", "U2", 20, "SFE")
    r.ramo("B", "U3", 25, "SFE")
    r.ramo("C", "U4", 18, "SFE")
    r.ramo("D", "U5", 22, "SFE")
    r.ramo("D", "U6", 30, "SFE")
    r.utenza("U1", "QH=6,53.9")
    r.utenza("U2", "QH=4,53.7")
    r.utenza("U3", "QH=8,52.3")
    r.utenza("U4", "QH=5,51.5")
    r.utenza("U5", "QH=4,50.5")
    r.utenza("U6", "QH=5,50")
    r.testo(-40, 382, "H=2")
    return r, DATI_GENERICO


def ex30():
    """Two multistage pumps in series lift water to a hillside hotel."""
    r = Rete("GENERICO", [
        "ALBERGO IN QUOTA - 2 POMPE IN SERIE",
        "ESEMPIO 30",
        "2 POMPE CASCATA 10-06 IN SERIE (P=51,2S) DALLA VASCA DEL POZZO",
        "ADDUZIONE DN65 DI 420 M, QUATTRO UTENZE FRA 54 E 58 M DI QUOTA CON 2,5 BAR",
        "",
    ])
    pts = {"V": (0, 600), "P": (150, 600), "A": (500, 400), "B": (850, 200),
           "C": (1100, 200), "U1": (850, 0), "U2": (1100, 0), "U3": (1350, 200),
           "U4": (1100, 400)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("V", "P", 4, "P=51,2S", "T=156", "RIT", "SAR")
    r.ramo("P", "A", 220, "T=156")
    r.ramo("A", "B", 200, "T=156")
    r.ramo("B", "C", 60)
    r.ramo("B", "U1", 25)
    r.ramo("C", "U2", 20)
    r.ramo("C", "U3", 35)
    r.ramo("C", "U4", 40)
    r.utenza("U1", "QH=4,83.9")
    r.utenza("U2", "QH=2.5,83.1")
    r.utenza("U3", "QH=2,83.1")
    r.utenza("U4", "QH=1.5,82.3")
    r.testo(-40, 582, "H=1")
    return r, DATI_GENERICO


def ex73():
    """One suction header feeding three pumps on three parallel branches."""
    r = Rete("ANTINCENDIO", [
        "MAGAZZINO - TRE POMPE, UN INGRESSO",
        "ESEMPIO 73",
        "COLLETTORE DI ASPIRAZIONE UNICO, TRE POMPE PRESIDIO Q300 H45 IN PARALLELO",
        "SU TRE RAMI; ANELLO DN80 CON 8 IDRANTI UNI 45, 4 MENO FAVORITI",
        "",
    ])
    pts = {"V": (0, 400), "S1": (150, 200), "S2": (150, 400), "S3": (150, 600),
           "M1": (400, 200), "M2": (400, 400), "M3": (400, 600), "B": (600, 600)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("V", "S2", 5, "D125")
    r.ramo("S1", "S2", 2, "D125")
    r.ramo("S2", "S3", 2, "D125")
    for i in (1, 2, 3):
        r.ramo("S%d" % i, "M%d" % i, 3, "P=65", "D80", "SAR", "RIT")
    r.ramo("M1", "M2", 2, "D100")
    r.ramo("M2", "M3", 2, "D100")
    r.ramo("M3", "B", 30, "D100")
    ring = [("B", 600, 600), ("R1", 600, 400), ("R2", 600, 200), ("R3", 850, 200),
            ("R4", 1100, 200), ("R5", 1350, 200), ("R6", 1350, 400),
            ("R7", 1350, 600), ("R8", 1100, 600), ("R9", 850, 600)]
    for n, x, y in ring[1:]:
        r.nodo(n, x, y)
    lung = [25, 25, 30, 30, 30, 25, 25, 30, 30, 30]
    nomi = [n for n, _, _ in ring] + ["B"]
    for k in range(10):
        r.ramo(nomi[k], nomi[k + 1], lung[k])
    idr = {"R1": (-120, 0, "1.2"), "R2": (-120, 0, "1.2"), "R3": (0, -120, "1.2"),
           "R4": (0, -120, "7.2,-"), "R5": (120, 0, "7.2,-"), "R6": (120, 0, "7.2,-"),
           "R7": (120, 0, "7.2,-"), "R9": (0, 120, "1.2")}
    for n, (dx, dy, s) in idr.items():
        x, y = r.nodi[n]
        r.nodo(n + "I", x + dx, y + dy)
        r.ramo(n, n + "I", 4)
        r.utenza(n + "I", "IDR=10," + s)
    r.testo(0, -100, "MODO=2")
    r.testo(0, -130, "TAN=D80")
    r.testo(0, -160, "TDER=D50")
    return r, DATI_ANTINCENDIO


def ex74():
    """Group of three equal fire pumps in parallel on one branch, tree main."""
    r = Rete("ANTINCENDIO", [
        "PARCO LOGISTICO - 3 POMPE IN PARALLELO",
        "ESEMPIO 74",
        "GRUPPO DI TRE POMPE PRESIDIO Q500 H55 IN PARALLELO SU UN RAMO (P=66,3P)",
        "DORSALE RAMIFICATA CON 6 IDRANTI UNI 70 ESTERNI, 4 MENO FAVORITI",
        "",
    ])
    pts = {"V": (0, 400), "P": (200, 400), "A": (450, 400), "B": (750, 400),
           "C": (1050, 400), "D": (1350, 400), "E": (1350, 150), "F": (1350, 650)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("V", "P", 6, "P=66,3P", "SAR", "RIT")
    r.ramo("P", "A", 60)
    r.ramo("A", "B", 80)
    r.ramo("B", "C", 80)
    r.ramo("C", "D", 80)
    r.ramo("D", "E", 70)
    r.ramo("D", "F", 70)
    idr = [("A", 0, -150, ""), ("B", 0, -150, ""), ("C", 0, 150, ",-"),
           ("D", 150, 0, ",-"), ("E", 0, -150, ",-"), ("F", 0, 150, ",-")]
    for n, dx, dy, s in idr:
        x, y = r.nodi[n]
        r.nodo(n + "I", x + dx, y + dy)
        r.ramo(n, n + "I", 4)
        r.utenza(n + "I", "IDR=12,1" + s)
    r.testo(0, -100, "MODO=2")
    r.testo(0, -130, "TIN=D150")
    r.testo(0, -160, "TDER=D80")
    r.testo(0, -190, "TDEF=D150")
    return r, DATI_ANTINCENDIO


def ex75():
    """Three fire pumps in series (one group) feeding a 25-storey riser."""
    r = Rete("ANTINCENDIO", [
        "EDIFICIO A TORRE - 3 POMPE IN SERIE",
        "ESEMPIO 75",
        "GRUPPO DI TRE POMPE PRESIDIO Q300 H45 IN SERIE SU UN RAMO (P=65,3S)",
        "COLONNA DN100 DI 27 PIANI, UN IDRANTE UNI 45 A PIANO; 3 MENO FAVORITI",
        "",
    ])
    r.nodo("V", 0, 0)
    r.nodo("P", 150, 0)
    r.nodo("F0", 500, 0)
    r.ramo("V", "P", 4, "P=65,3S", "SAR", "RIT")
    r.ramo("P", "F0", 30)
    for k in range(27):
        if k > 0:
            r.nodo("F%d" % k, 500, -60 * k)
            r.ramo("F%d" % (k - 1), "F%d" % k, 3.3)
        r.nodo("I%d" % k, 620, -60 * k)
        r.ramo("F%d" % k, "I%d" % k, 2)
        h = "%.1f" % (3.3 * k + 1.2)
        r.utenza("I%d" % k, "IDR=10," + h + (",-" if k >= 24 else ""), 16, -8)
    r.testo(-300, 100, "MODO=2")
    r.testo(-300, 130, "TDEF=D100")
    r.testo(-300, 160, "TDER=D50")
    return r, DATI_ANTINCENDIO


def ex76():
    """Three pumps on three branches in series along a main up a slope."""
    r = Rete("ANTINCENDIO", [
        "RESORT IN COLLINA - 3 POMPE IN SERIE",
        "ESEMPIO 76",
        "TRE POMPE PRESIDIO Q300 H45 SU TRE RAMI IN SERIE: VASCA A VALLE E",
        "DUE STAZIONI DI RILANCIO LUNGO LA DORSALE; 4 IDRANTI UNI 45 FRA 84 E 88 M",
        "",
    ])
    pts = {"V": (0, 800), "P1": (100, 800), "S2": (400, 600), "P2": (500, 600),
           "S3": (800, 400), "P3": (900, 400), "A": (1200, 200), "B": (1450, 200),
           "C": (1450, 0), "I1": (1200, 0), "I2": (1700, 200), "I3": (1450, -200),
           "I4": (1700, 0)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("V", "P1", 4, "P=65", "SAR", "RIT")
    r.ramo("P1", "S2", 250)
    r.ramo("S2", "P2", 4, "P=65", "SAR", "RIT")
    r.ramo("P2", "S3", 250)
    r.ramo("S3", "P3", 4, "P=65", "SAR", "RIT")
    r.ramo("P3", "A", 180)
    r.ramo("A", "B", 40)
    r.ramo("B", "C", 30)
    r.ramo("A", "I1", 4)
    r.ramo("B", "I2", 4)
    r.ramo("C", "I3", 4)
    r.ramo("C", "I4", 25)
    r.utenza("I1", "IDR=10,84.2")
    r.utenza("I2", "IDR=10,86.2,-")
    r.utenza("I3", "IDR=10,88.2,-")
    r.utenza("I4", "IDR=10,88.2,-")
    r.testo(0, -100, "MODO=2")
    r.testo(0, -130, "TIN=D100")
    r.testo(0, -160, "TDEF=D80")
    r.testo(0, -190, "TDER=D50")
    return r, DATI_ANTINCENDIO


def ex77():
    """Two pumping stations on a looped main, one of them at reduced speed."""
    r = Rete("GENERICO", [
        "ZONA INDUSTRIALE - POMPA GIRI VARIABILI",
        "ESEMPIO 77",
        "DUE CENTRALI CON POMPA CASCATA 45-03: LA PRIMA A GIRI PIENI (P=62),",
        "LA SECONDA CON INVERTER AL 90% (P=62,90V); ANELLO DN100 E SEI UTENZE",
        "",
    ])
    pts = {"VA": (0, 200), "PA": (150, 200), "A": (400, 200), "B": (800, 200),
           "C": (1200, 200), "D": (1200, 600), "E": (800, 600), "F": (400, 600),
           "VB": (1600, 600), "PB": (1450, 600), "U1": (800, 0), "U2": (1400, 200),
           "U3": (1200, 800), "U4": (800, 800), "U5": (200, 600), "U6": (400, 800)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("VA", "PA", 5, "P=62", "T=158", "RIT")
    r.ramo("PA", "A", 80, "T=158")
    r.ramo("VB", "PB", 5, "P=62,90V", "T=158", "RIT")
    r.ramo("PB", "D", 60, "T=158")
    for a, b, l in (("A", "B", 200), ("B", "C", 200), ("C", "D", 150),
                    ("D", "E", 200), ("E", "F", 200), ("F", "A", 150)):
        r.ramo(a, b, l, "T=158")
    for a, b, l in (("B", "U1", 40), ("C", "U2", 35), ("D", "U3", 45),
                    ("E", "U4", 30), ("F", "U5", 50), ("F", "U6", 25)):
        r.ramo(a, b, l)
    r.utenza("U1", "QH=12,39.3")
    r.utenza("U2", "QH=10,38.5")
    r.utenza("U3", "QH=8,38.8")
    r.utenza("U4", "QH=9,38.9")
    r.utenza("U5", "QH=6,39.2")
    r.utenza("U6", "QH=7,39.4")
    r.testo(-40, 182, "H=3")
    r.testo(1620, 582, "H=3")
    return r, DATI_GENERICO


def ex79():
    """Given pipes checked with a fire pump at reduced speed, both cases."""
    r = Rete("ANTINCENDIO", [
        "SCUOLA - VERIFICA TUBI, GIRI VARIABILI",
        "ESEMPIO 79",
        "POMPA PRESIDIO Q500 H55 CON INVERTER ALL 85% (P=66,85V), TUBI ASSEGNATI",
        "DUE PIANI, 5 IDRANTI UNI 45; CALCOLO PIU E MENO FAVORITI (MODO=4)",
        "",
    ])
    pts = {"V": (0, 500), "P": (150, 500), "A": (400, 500), "B": (700, 500),
           "D": (400, 200), "E": (700, 200), "F": (1000, 200)}
    for n, (x, y) in pts.items():
        r.nodo(n, x, y)
    r.ramo("V", "P", 4, "P=66,85V", "T=208", "SAR", "RIT")
    r.ramo("P", "A", 35, "T=208")
    r.ramo("A", "B", 30, "T=207")
    r.ramo("A", "D", 4.5, "T=207")
    r.ramo("D", "E", 30, "T=206")
    r.ramo("E", "F", 30, "T=205")
    idr = [("A", 0, 130, "1.2,+"), ("B", 0, 130, "1.2,+"),
           ("D", -130, 0, "5.7"), ("E", 0, -130, "5.7,-"), ("F", 130, 0, "5.7,-")]
    for n, dx, dy, s in idr:
        x, y = r.nodi[n]
        r.nodo(n + "I", x + dx, y + dy)
        r.ramo(n, n + "I", 3, "T=205")
        r.utenza(n + "I", "IDR=10," + s)
    r.testo(0, -100, "MODO=4")
    return r, DATI_ANTINCENDIO


EXAMPLES = {
    28: ("trepompe_antincendio.rete", ex28),
    29: ("due_pompe_parallelo.rete", ex29),
    30: ("due_pompe_serie.rete", ex30),
    73: ("trepompe_antincendio_1ingresso.rete", ex73),
    74: ("trepompe_antincendio_parallelo.rete", ex74),
    75: ("trepompe_antincendio_serie.rete", ex75),
    76: ("trepompe_antincendio_serie2.rete", ex76),
    77: ("pompa_multiple.rete", ex77),
    79: ("antincendio_verifica_tubi.rete", ex79),
}


def main():
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "data", "esempi")
    for n, (nome, fn) in sorted(EXAMPLES.items()):
        rete, dati = fn()
        rete.scrivi(os.path.join(dest, nome), dati)


if __name__ == "__main__":
    main()
