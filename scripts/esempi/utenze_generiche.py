#!/usr/bin/env python3
"""Writes the generic-users examples of this script into data/esempi/.

A pipe is a drawing line with its length text beside it; a user is a stub drawn from a
network node to the outlet with its QH= text at the outlet; a tank or source is a line drawn
from it into the network with its H= text beside it; a tank filled by the network (SER=) is
a stub drawn from the network to it. So only the feeding tanks are nodes with one line
leaving them and only the outlets are nodes with one line arriving.

Usage: scripts/esempi/utenze_generiche.py [file ...]   (no argument: every example of this script)
Normalise the written files afterwards with prova_esempio --riscrivi.
"""

import os
import sys

from comune import dati_generali_generici

ESEMPI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "esempi")


def fmt(v):
    return str(int(v)) if float(v).is_integer() else ("%g" % v)


class Rete:
    def __init__(self):
        self.rami = []
        self.testi = []

    def tubo(self, a, b, lung, *comandi):
        """Pipe from a to b (drawing order) with its length text and optional commands."""
        self.rami.append((a[0], a[1], b[0], b[1]))
        mx, my = (a[0] + b[0]) // 2, (a[1] + b[1]) // 2
        if a[1] == b[1]:  # horizontal: length above, commands below
            if lung is not None:
                self.testi.append((mx - 10, my - 14, lung if isinstance(lung, str) else fmt(lung)))
            for k, c in enumerate(comandi):
                self.testi.append((mx - 30 + 70 * k, my + 16, c))
        else:  # vertical: length right, commands left
            if lung is not None:
                self.testi.append((mx + 12, my, lung if isinstance(lung, str) else fmt(lung)))
            for k, c in enumerate(comandi):
                self.testi.append((mx - 14 - 10 * len(c), my + 30 * k - 30, c))

    def catena(self, punti, lunghezze):
        for a, b, l in zip(punti, punti[1:], lunghezze):
            self.tubo(a, b, l)

    def utenza(self, nodo, dx, dy, lung, q, h, *comandi, coda=""):
        """Stub from a network node to an outlet needing q m3/h at head h m."""
        fine = (nodo[0] + dx, nodo[1] + dy)
        self.tubo(nodo, fine, lung, *comandi)
        qh = "QH=%s,%s%s" % (q if isinstance(q, str) else fmt(q),
                             h if isinstance(h, str) else fmt(h), coda)
        self.testi.append((fine[0] + 16, fine[1] + 16, qh))
        return fine

    def vasca(self, nodo, dx, dy, lung, q, h, s):
        """Tank filled by the network: stub from the node, SER=q,h,s at the tank."""
        fine = (nodo[0] + dx, nodo[1] + dy)
        self.tubo(nodo, fine, lung)
        self.testi.append((fine[0] + 16, fine[1] + 16, "SER=%s,%s,%s" % (fmt(q), fmt(h), fmt(s))))
        return fine

    def serbatoio(self, nodo, dx, dy, lung, h, *comandi):
        """Tank or source at nodo+(dx,dy) feeding the network node, head h m."""
        s = (nodo[0] + dx, nodo[1] + dy)
        self.tubo(s, nodo, lung, *comandi)
        self.testi.append((s[0] - 30, s[1] - 18, "H=%s" % (h if isinstance(h, str) else fmt(h))))
        return s

    def quota(self, nodo, z):
        """Elevation of a node: '@' text just off the node."""
        self.testi.append((nodo[0] + 14, nodo[1] + 22, "@%s" % fmt(z)))

    def testo(self, x, y, t):
        self.testi.append((x, y, t))

    def scrivi(self, nome, intestazione, serie=14):
        assert len(intestazione) == 5 and len(intestazione[0]) <= 40 and len(intestazione[1]) <= 20
        assert all(len(r) <= 80 for r in intestazione)
        righe = ["GENERICO", "rami=%d" % len(self.rami), "testi=%d" % len(self.testi),
                 "immagini=0", "rettangoli=0"]
        righe += ["ramo=%d,%d,%d,%d" % r for r in self.rami]
        righe += ["testo=%d,%d,%s" % t for t in self.testi]
        righe += intestazione
        righe += dati_generali_generici(serie)
        with open(os.path.join(ESEMPI, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(righe) + "\n")


ESEMPI_C2 = {}


def esempio(nome):
    def reg(f):
        ESEMPI_C2[nome] = f
        return f
    return reg


@esempio("esempio_acquedotto_senza.rete")
def due_maglie():
    r = Rete()
    a, b, c = (0, 0), (400, 0), (800, 0)
    d, e, f = (0, 400), (400, 400), (800, 400)
    r.serbatoio(a, -300, 0, 450, 62)
    r.catena([a, b, c], [300, 300])
    r.catena([d, e, f], [300, 300])
    r.tubo(a, d, 250)
    r.tubo(b, e, 250)
    r.tubo(c, f, 250)
    r.utenza(c, 250, 0, 60, 12, 39.6)
    r.utenza(f, 250, 0, 80, 15, 31.6)
    r.utenza(d, -250, 0, 50, 8, 45.3)
    r.utenza(e, 0, 250, 40, 10, 36.8)
    r.utenza(b, 0, -250, 70, 6, 45)
    r.scrivi("esempio_acquedotto_senza.rete", [
        "ZONA ARTIGIANALE - DUE MAGLIE", "ESEMPIO 63",
        "SERBATOIO PENSILE A 62 M, UN SOLO INGRESSO, DUE MAGLIE AFFIANCATE",
        "CINQUE UTENZE CON PORTATA E CARICO RICHIESTO (QH=)", ""])


@esempio("anello_senza_uscite.rete")
def anello_senza_uscite():
    r = Rete()
    p = {}
    for i, x in enumerate((0, 800, 1600)):
        for j, y in enumerate((0, 600, 1200)):
            p[i, j] = (x, y)
    # outer ring
    r.catena([p[0, 0], p[1, 0], p[2, 0], p[2, 1], p[2, 2], p[1, 2], p[0, 2], p[0, 1], p[0, 0]],
             [450, 450, 350, 350, 450, 450, 350, 350])
    # cross of inner mains: four rings inside the outer one
    r.tubo(p[1, 0], p[1, 1], 350)
    r.tubo(p[1, 1], p[1, 2], 350)
    r.tubo(p[0, 1], p[1, 1], 450)
    r.tubo(p[1, 1], p[2, 1], 450)
    r.serbatoio(p[0, 0], -300, 0, 600, 106)
    r.vasca(p[2, 0], 300, 0, 400, 13, 82, 0)
    r.vasca(p[2, 2], 300, 0, 500, 16, 76, 0)
    r.scrivi("anello_senza_uscite.rete", [
        "ANELLO DI INTERCONNESSIONE SERBATOI", "ESEMPI 49 E 70",
        "ANELLO ESTERNO CON QUATTRO ANELLI INTERNI, NESSUNA UTENZA DI EROGAZIONE",
        "IL SERBATOIO A 106 M ALIMENTA I SERBATOI A 82 E 76 M (SER=)", ""], serie=37)


@esempio("esempio_dc_mc_pompa.rete")
def dc_mc_pompa():
    r = Rete()
    n = [(0, 0), (400, 0), (800, 0), (1200, 0), (1600, 0)]
    r.serbatoio(n[0], -300, 0, 6, 2, "P=57")
    r.catena(n, [120, 90, 110, 80])
    r.utenza(n[1], 0, -250, 25, 4, 49.5)
    r.utenza(n[2], 0, 250, 30, 3.5, 48)
    r.utenza(n[3], 0, -250, 20, 4, 47)
    r.utenza(n[3], 0, 250, 35, 3, 47)
    r.utenza(n[4], 250, 0, 15, 3.5, 45)
    r.testo(700, -300, "TMC=156")
    r.testo(700, 400, "TDC=153")
    r.scrivi("esempio_dc_mc_pompa.rete", [
        "SOLLEVAMENTO A CINQUE UTENZE", "ESEMPIO 55",
        "POMPA 57 DALLA VASCA (P=57), DORSALE DN65 (TMC=156)",
        "DERIVAZIONI ALLE UTENZE DN32 (TDC=153)", ""])


@esempio("esempio_DC_MC.rete")
def dc_mc():
    r = Rete()
    a, b, c = (0, 0), (500, 0), (1000, 0)
    d, e = (500, 500), (500, 1000)
    f, g = (1000, 500), (1500, 500)
    r.serbatoio(a, -300, 0, 350, 58)
    r.catena([a, b, c], [400, 300])
    r.catena([b, d, e], [250, 300])
    r.catena([d, f, g], [280, 260])
    r.utenza(c, 250, 0, 40, 8, 42.3)
    r.utenza(c, 0, -250, 35, 6, 42.7)
    r.utenza(e, -250, 0, 30, 7, 40.6)
    r.utenza(e, 250, 0, 45, 5, 40.7)
    r.utenza(f, 0, 250, 25, 6, 40.3)
    r.utenza(g, 250, 0, 40, 7, 39.5)
    r.utenza(g, 0, -250, 30, 5, 39.9)
    r.testo(200, -300, "TMC=158")
    r.testo(200, 300, "TDC=155")
    r.scrivi("esempio_DC_MC.rete", [
        "DISTRIBUZIONE A ALBERO - DC MC", "ESEMPIO 58",
        "DORSALI TUTTE DN100 (TMC=158), DERIVAZIONI TUTTE DN50 (TDC=155)",
        "SERBATOIO A 58 M, SETTE UTENZE CON QH=", ""])


@esempio("esempio_xyz.rete")
def xyz():
    r = Rete()
    a, b, c = (0, 0), (600, 0), (1200, 0)
    d, e, f = (0, 500), (600, 500), (1200, 500)
    r.serbatoio(a, -300, 0, "0.5X", "Z")
    r.catena([a, b, c], ["X", "X"])
    r.catena([d, e, f], ["X", "X"])
    r.tubo(a, d, "2X")
    r.tubo(c, f, "2X")
    r.tubo(b, e, "2X")
    r.utenza(c, 250, 0, 30, "Y", 33.8)
    r.utenza(f, 250, 0, 30, "1.5Y", 25.5)
    r.utenza(d, -250, 0, 25, "Y", 32.5)
    r.utenza(e, 0, 250, 40, "2Y", 28.9)
    r.testo(-300, -300, "X=150")
    r.testo(-300, -250, "Y=6")
    r.testo(-300, -200, "Z=42")
    r.scrivi("esempio_xyz.rete", [
        "DATI IN FUNZIONE DEI PARAMETRI X Y Z", "ESEMPIO 62",
        "X=150 LUNGHEZZA MODULO (X, 2X, 0.5X), Y=6 PORTATA BASE (Y, 1.5Y, 2Y)",
        "Z=42 QUOTA DEL SERBATOIO (H=Z)", ""])


@esempio("ACQUEDOTTO2.rete")
def quote_variabili():
    r = Rete()
    a, b, c, d = (0, 0), (500, 0), (1000, 0), (1500, 0)
    f, g, h = (500, 500), (1000, 500), (1000, 1000)
    r.serbatoio(a, -300, 0, 650, 150)
    r.catena([a, b, c, d], [420, 380, 450])
    r.tubo(b, f, 300)
    r.tubo(f, g, 400)
    r.tubo(c, g, 300)
    r.tubo(g, h, 500)
    r.utenza(b, 0, -250, 60, 6, 122.1)
    r.utenza(c, 0, -250, 80, 5, 109.4)
    r.utenza(d, 250, 0, 90, 8, 99.4)
    r.utenza(d, 0, 250, 70, 4, 100.2)
    r.utenza(f, -250, 0, 50, 7, 113.8)
    r.utenza(g, 250, 0, 60, 6, 101)
    r.utenza(h, -250, 0, 80, 9, 84.5)
    r.utenza(h, 0, 250, 100, 5, 83.6)
    r.scrivi("ACQUEDOTTO2.rete", [
        "BORGO IN PENDIO - QUOTE VARIABILI", "ESEMPIO 23",
        "SERBATOIO A 150 M, OTTO UTENZE DA 83,6 A 122,1 M LUNGO IL PENDIO",
        "UNA MAGLIA E RAMI AD ALBERO IN PE 100 SDR 11", ""], serie=19)


@esempio("esempio_quote_nodi.rete")
def quote_nodi():
    r = Rete()
    a, b, c, d = (0, 0), (500, 0), (1000, 0), (1500, 0)
    e, f = (500, 500), (1000, 500)
    r.serbatoio(a, -300, 0, 120, 72)
    r.catena([a, b, c, d], [150, 130, 160])
    r.catena([b, e, f], [110, 140])
    r.tubo(c, f, 120)
    r.utenza(d, 250, 0, 30, 6, 55.3)
    r.utenza(d, 0, -250, 25, 4, 55.2)
    r.utenza(e, -250, 0, 35, 5, 60.3)
    r.utenza(e, 0, 250, 20, 3, 60.9)
    r.utenza(f, 250, 0, 40, 7, 58.5)
    r.utenza(c, 0, -250, 30, 4, 60.3)
    r.quota(a, 58)
    r.quota(b, 52)
    r.quota(c, 44)
    r.quota(d, 36)
    r.quota(e, 46)
    r.quota(f, 40)
    r.scrivi("esempio_quote_nodi.rete", [
        "STABILIMENTO SU TERRENO IN PENDENZA", "ESEMPIO 56",
        "QUOTE DEL TERRENO AI NODI CON IL COMANDO @ (DA @58 A @36)",
        "SERBATOIO A 72 M, SEI UTENZE DI SERVIZIO CON QH=", ""])


@esempio("esempio_valvole_piniziale2.rete")
def valvole_piniziale2():
    r = Rete()
    a, b, c, d = (0, 0), (400, 0), (800, 0), (1200, 0)
    r.serbatoio(a, -300, 0, 12, 50, "V=52,1")
    r.tubo(a, b, 60, "V=41,1")
    r.catena([b, c, d], [45, 50])
    r.utenza(b, 0, -250, 15, 3, 48.4, "V=22,1")
    r.utenza(c, 0, -250, 18, 3.5, 44.8, "V=59,1")
    r.utenza(c, 0, 250, 12, 2.5, 44.9, "V=58,1")
    r.utenza(d, 250, 0, 20, 4, 44.9, "V=60,1")
    r.scrivi("esempio_valvole_piniziale2.rete", [
        "ALLACCIO ALL'ACQUEDOTTO CON VALVOLE", "ESEMPIO 35",
        "CARICO INIZIALE 50 M (H=50), RITEGNO E SARACINESCA DN65 ALL'INGRESSO",
        "QUATTRO UTENZE CON VALVOLE A SFERA E DI BILANCIAMENTO (V=)", ""])


@esempio("esempio_valvole_piniziale.rete")
def valvole_piniziale():
    r = Rete()
    a, b, c, d = (0, 0), (400, 0), (800, 0), (800, 500)
    r.serbatoio(a, -300, 0, 25, 46, "V=29,1")
    r.tubo(a, b, 80)
    r.tubo(b, c, 70)
    r.tubo(c, d, 60)
    r.utenza(b, 0, -250, 20, 4, 41.8, "V=12,1")
    r.utenza(c, 250, 0, 25, 6, 39.7, "V=12,1")
    r.utenza(d, 250, 0, 30, 5, 37.1, "V=89,1")
    r.utenza(d, -250, 0, 20, 3, 38.5, "V=11,1")
    r.scrivi("esempio_valvole_piniziale.rete", [
        "SERBATOIO PENSILE CON VALVOLE", "ESEMPIO 36",
        "CARICO INIZIALE 46 M (H=46), FARFALLA DN65 ALL'USCITA DEL SERBATOIO",
        "VALVOLE DI ZONA, RIDUTTORE DI PRESSIONE SULL'UTENZA PIU' BASSA", ""])


@esempio("a_valvole_prova.rete")
def valvole_prova():
    r = Rete()
    a, b, c, d = (0, 0), (400, 0), (800, 0), (1200, 0)
    r.serbatoio(a, -300, 0, 5, 3, "P=56")
    r.tubo(a, b, 30, "V=52,1")
    r.tubo(b, c, 40, "V=41,1")
    r.tubo(c, d, 35)
    r.utenza(b, 0, -250, 15, 3.5, 31.6, "V=77,1")
    r.utenza(c, 0, -250, 20, 6, 31, "V=78,1")
    r.utenza(c, 0, 250, 25, 3, 33.1, "V=71,1")
    r.utenza(d, 250, 0, 18, 3.5, 29.7, "V=77,1")
    r.scrivi("a_valvole_prova.rete", [
        "CIRCUITO POMPATO CON VALVOLE", "ESEMPIO 82",
        "POMPA 56 DALLA VASCA, RITEGNO (V=52) E SARACINESCA (V=41) SULLA DORSALE",
        "VALVOLE DINAMICHE (V=77, V=78) E A SEDE (V=71) SULLE UTENZE", ""])


@esempio("tre_ingressi_griglia.rete")
def tre_ingressi():
    r = Rete()
    p = {(i, j): (500 * i, 500 * j) for i in range(4) for j in range(3)}
    for j in range(3):
        r.catena([p[i, j] for i in range(4)], [300, 280, 320] if j != 1 else [310, 290, 300])
    for i in range(4):
        r.catena([p[i, j] for j in range(3)], [250, 260])
    r.serbatoio(p[0, 0], -300, 0, 400, 58)
    r.serbatoio(p[3, 0], 300, 0, 350, 56)
    r.serbatoio(p[0, 2], -300, 0, 500, 55)
    r.utenza(p[1, 0], 0, -250, 40, 8, 41.4)
    r.utenza(p[2, 0], 0, -250, 35, 6, 41.6)
    r.utenza(p[3, 1], 250, 0, 30, 9, 40.2)
    r.utenza(p[3, 2], 250, 0, 45, 10, 38.5)
    r.utenza(p[1, 2], 0, 250, 25, 7, 41.4)
    r.utenza(p[2, 2], 0, 250, 40, 8, 39.7)
    r.utenza(p[0, 1], -250, 0, 30, 5, 43.2)
    r.testo(-300, -300, "TAC=156")
    r.scrivi("tre_ingressi_griglia.rete", [
        "GRIGLIA 3X2 CON TRE INGRESSI", "ESEMPIO 68",
        "TRE SERBATOI A 58, 56 E 55 M (H=) SU UNA GRIGLIA DI SEI MAGLIE",
        "SETTE UTENZE CON QH= SUI BORDI, MAGLIE TUTTE DN65 (TAC=156)", ""])


@esempio("quattro_ingressi_anello.rete")
def quattro_ingressi():
    r = Rete()
    c = [(0, 0), (600, 0), (1200, 0), (1200, 600), (1200, 1200), (600, 1200), (0, 1200), (0, 600)]
    r.catena(c + [c[0]], [400, 400, 380, 380, 420, 420, 360, 360])
    r.serbatoio(c[0], -300, 0, 300, 52)
    r.serbatoio(c[2], 300, 0, 250, 50)
    r.serbatoio(c[4], 300, 0, 350, 49)
    r.serbatoio(c[6], -300, 0, 280, 51)
    r.utenza(c[1], 0, -250, 50, 12, 40.2)
    r.utenza(c[3], 250, 0, 40, 10, 33)
    r.utenza(c[5], 0, 250, 60, 14, 36.7)
    r.utenza(c[7], -250, 0, 45, 9, 36.8)
    r.scrivi("quattro_ingressi_anello.rete", [
        "ANELLO CON QUATTRO INGRESSI", "ESEMPIO 69",
        "QUATTRO SERBATOI AGLI SPIGOLI DELL'ANELLO A 49-52 M (H=)",
        "QUATTRO UTENZE CON QH= TRA UN INGRESSO E L ALTRO", ""])


@esempio("cinque_serbatoi_tre_sorgenti.rete")
def cinque_serbatoi():
    r = Rete()
    a, b, c = (0, 0), (600, 0), (1200, 0)
    d, e, f = (0, 600), (600, 600), (1200, 600)
    r.catena([a, b, c], [900, 800])
    r.catena([d, e, f], [850, 750])
    r.tubo(a, d, 700)
    r.tubo(b, e, 650)
    r.tubo(c, f, 600)
    r.serbatoio(a, -300, 0, 1200, 185)
    r.serbatoio(d, -300, 0, 1500, 180)
    r.serbatoio(c, 0, -300, 1000, 176)
    r.vasca(b, 0, -300, 500, 10, 142, 120)
    r.vasca(c, 300, 0, 700, 10, 138, 200)
    r.vasca(e, 0, 300, 400, 10, 145, 150)
    r.vasca(f, 300, 0, 600, 10, 132, 250)
    r.vasca(f, 0, 300, 450, 10, 136, 100)
    r.testo(0, -600, "ITER=24,900")
    r.scrivi("cinque_serbatoi_tre_sorgenti.rete", [
        "TRE SORGENTI E CINQUE SERBATOI", "ESEMPIO 71",
        "SORGENTI A 185, 180 E 176 M (H=), CINQUE SERBATOI COMUNALI (SER=)",
        "LIVELLI VARIABILI: 24 PASSI DI 15 MINUTI (ITER=24,900)",
        "TUBO GHISA SFEROIDALE EN 545 K9"], serie=37)


def main(argv):
    nomi = argv[1:] or list(ESEMPI_C2)
    for n in nomi:
        ESEMPI_C2[n]()
        print("scritto", n)


if __name__ == "__main__":
    main(sys.argv)
