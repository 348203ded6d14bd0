#!/usr/bin/env python3
"""Writes the meshed-network examples of the generic-users kind into data/esempi/.

Each network is built from pipes between named points: a pipe is a drawing line with its
length text beside it, a user is a stub drawn from the network node towards the outlet with
its QH= text at the outlet, a tank is a line drawn from the tank node into the network with
its H= text at the tank. Lines are drawn so that only the tanks are nodes with one line
leaving them and only the outlets are nodes with one line arriving.

Usage: scripts/esempi/maglie.py [file ...]   (no argument: every example of this script)
Normalise the written files afterwards with prova_esempio --riscrivi.
"""

import os
import sys

from comune import dati_generali_generici

ESEMPI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "esempi")

BLOCCO_GENERICO = dati_generali_generici(14)


def fmt_l(v):
    """Length text: whole metres without decimals."""
    return str(int(v)) if float(v).is_integer() else ("%.1f" % v)


def fmt_q(v):
    return ("%g" % v)


class Rete:
    def __init__(self):
        self.rami = []
        self.testi = []
        self.n_generali = 0

    def tubo(self, a, b, lung, *comandi):
        """Pipe from a to b (drawing order) with its length and optional commands."""
        self.rami.append((a[0], a[1], b[0], b[1]))
        mx, my = (a[0] + b[0]) // 2, (a[1] + b[1]) // 2
        if a[1] == b[1]:  # horizontal: length above, commands below
            self.testi.append((mx - 10, my - 14, fmt_l(lung)))
            for k, c in enumerate(comandi):
                self.testi.append((mx - 10 + 60 * k, my + 16, c))
        else:  # vertical or oblique: length right, commands left
            self.testi.append((mx + 12, my, fmt_l(lung)))
            for k, c in enumerate(comandi):
                self.testi.append((mx - 14 - 12 * len(c), my + 30 * k, c))

    def utenza(self, nodo, dx, dy, lung, q, h, coda=""):
        """Stub from a network node to an outlet needing q m3/h at head h m."""
        fine = (nodo[0] + dx, nodo[1] + dy)
        self.tubo(nodo, fine, lung)
        self.testi.append((fine[0] + 16, fine[1] + 16, "QH=%s,%s%s" % (fmt_q(q), fmt_q(h), coda)))
        return fine

    def serbatoio(self, nodo, dx, dy, lung, h, *comandi):
        """Tank at nodo+(dx,dy) feeding the network node with head h m."""
        s = (nodo[0] + dx, nodo[1] + dy)
        self.tubo(s, nodo, lung, *comandi)
        self.testi.append((s[0] - 30, s[1] - 18, "H=%s" % fmt_q(h)))
        return s

    def testo(self, x, y, t):
        self.testi.append((x, y, t))

    def comando_generale(self, x, y, t):
        """Project-wide or group command: written before the others, so that the branch
        commands that follow in the drawing override it."""
        self.testi.insert(self.n_generali, (x, y, t))
        self.n_generali += 1

    def scrivi(self, nome, intestazione):
        assert len(intestazione) == 5
        righe = ["GENERICO", "rami=%d" % len(self.rami), "testi=%d" % len(self.testi),
                 "immagini=0", "rettangoli=0"]
        righe += ["ramo=%d,%d,%d,%d" % r for r in self.rami]
        righe += ["testo=%d,%d,%s" % t for t in self.testi]
        righe += intestazione
        righe += BLOCCO_GENERICO
        with open(os.path.join(ESEMPI, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(righe) + "\n")


def griglia(r, x0, y0, nx, ny, passo, lung_x, lung_y):
    """nx x ny meshes of mains; returns the node matrix p[i][j] (i along x, j along y)."""
    p = [[(x0 + i * passo, y0 + j * passo) for j in range(ny + 1)] for i in range(nx + 1)]
    for j in range(ny + 1):
        for i in range(nx):
            r.tubo(p[i][j], p[i + 1][j], lung_x)
    for i in range(nx + 1):
        for j in range(ny):
            r.tubo(p[i][j], p[i][j + 1], lung_y)
    return p



# Heads needed at the outlets, tuned so that each outlet receives its flow or a little more;
# one list per file in the order the outlets are drawn (missing: the values written below).
TARATURE = {
    'anello_centrale.rete': [43.8, 41.6, 44.0, 44.6, 44.7, 50.9, 51.1, 52.5],
    'ingressipiu.rete': [42.0, 41.5, 42.2, 41.1],
    'esempio_anello_4maglie.rete': [36.1, 33.2, 33.8, 33.2, 34.4, 33.8],
    'esempio_anello_grande.rete': [38.5, 37.3, 37.6, 37.6, 37.5, 38.7, 38.6],
    'magliatopiualbero2.rete': [37.4, 33.4, 33.9, 33.1, 33.0],
    'maglie_collegate.rete': [46.8, 44.5, 36.5, 37.7, 32.0, 32.2],
    'esempio_pettine.rete': [39.8, 40.7, 37.9, 38.8, 36.7, 37.2, 35.9, 36.3, 33.3, 34.2],
    'esempio_pettine_anello.rete': [40.8, 39.1, 39.1, 37.7, 36.1, 36.2, 34.7],
    'griglia5x5.rete': [51.1, 50.3, 50.5, 50.0, 50.2, 49.7, 51.2, 50.9, 49.3, 49.2],
    'esempio_diametri.rete': [46.4, 44.8, 42.3, 44.4, 44.9],
    'settepersettepertre.rete': [51.4, 51.4, 51.4, 51.4, 51.8, 51.8, 51.9, 52.2, 55.2, 55.5, 55.8, 56.0, 55.8, 56.1, 56.3, 55.6, 63.8, 64.5, 65.4, 65.8, 64.7, 65.4, 65.8, 63.7],
    'catena_maglie.rete': [43.7, 44.4, 34.1, 34.7, 28.9, 29.4, 26.8, 27.1, 25.9],
    'treperdue.rete': [38.1, 36.7, 36.3, 36.8, 38.2],
}


class ReteTarata(Rete):
    def __init__(self, nome):
        super().__init__()
        self.tarature = TARATURE.get(nome)
        self.h_utenze = []

    def utenza(self, nodo, dx, dy, lung, q, h, coda=""):
        if self.tarature:
            h = self.tarature[len(self.h_utenze)]
        self.h_utenze.append(h)
        return super().utenza(nodo, dx, dy, lung, q, h, coda)


def anello_centrale():
    r = ReteTarata("anello_centrale.rete")
    a, b, c, d, e = (0, 0), (700, 0), (700, 700), (0, 700), (0, 350)
    r.serbatoio(e, -450, 0, 350, 58)
    r.comando_generale(-450, -300, "PAM=150")
    r.tubo(e, a, 180)
    r.tubo(a, b, 400)
    r.tubo(b, c, 380)
    r.tubo(d, c, 400)
    r.tubo(e, d, 200)
    f, g, h, i = (1150, 700), (1600, 700), (1600, 1150), (1150, 1150)
    r.tubo(c, f, 250)
    r.tubo(f, g, 220)
    r.tubo(g, h, 200)
    r.tubo(i, h, 220)
    r.tubo(f, i, 200)
    r.utenza(g, 350, 0, 40, 18, 38)
    r.utenza(h, 350, 0, 50, 22, 37)
    r.utenza(i, 0, 350, 60, 16, 38)
    j = (1150, 0)
    r.tubo(b, j, 300)
    r.utenza(j, 400, 0, 150, 14, 40)
    r.utenza(j, 0, -350, 120, 10, 41)
    k = (0, 1150)
    r.tubo(d, k, 260)
    r.utenza(k, -400, 0, 90, 12, 42)
    r.utenza(k, 0, 350, 110, 15, 40)
    r.utenza(a, 0, -350, 60, 20, 45)
    r.intestazione = ["ANELLO CENTRALE CON DIRAMAZIONI", "ESEMPIO 8",
                      "QUARTIERE: ANELLO PRINCIPALE, UN ANELLO SECONDARIO E DUE ALBERI",
                      "SERBATOIO A 58 M, OTTO UTENZE (PORTATE IN MC/H)", ""]
    return r


def ingressipiu():
    r = ReteTarata("ingressipiu.rete")
    top = [(0, 0), (600, 0), (1200, 0), (1800, 0)]
    bot = [(0, 600), (600, 600), (1200, 600), (1800, 600)]
    for k in range(3):
        r.tubo(top[k], top[k + 1], 350)
        r.tubo(bot[k], bot[k + 1], 350)
    for k in range(4):
        r.tubo(top[k], bot[k], 300)
    r.serbatoio(top[0], -450, 0, 400, 52)
    r.comando_generale(-450, -400, "TAN=D125")
    r.serbatoio(bot[0], -450, 0, 450, 50)
    r.serbatoio(top[1], 0, -450, 300, 54)
    r.serbatoio(bot[2], 0, 450, 350, 49)
    r.serbatoio(top[3], 450, 0, 500, 55)
    r.serbatoio(bot[3], 450, 0, 300, 51)
    r.utenza(top[2], 0, -400, 80, 40, 38)
    r.utenza(bot[1], 0, 400, 80, 45, 37)
    r.utenza(top[0], 0, -400, 60, 25, 40)
    r.utenza(bot[3], 0, 400, 70, 30, 39)
    r.intestazione = ["RETE CON SEI INGRESSI", "ESEMPIO 9",
                      "TRE MAGLIE ALIMENTATE DA SEI SERBATOI A QUOTE DIVERSE (49-55 M)",
                      "QUATTRO UTENZE: IL CALCOLO RIPARTISCE LE PORTATE FRA I SERBATOI", ""]
    return r


def anello_4maglie():
    r = ReteTarata("esempio_anello_4maglie.rete")
    p = griglia(r, 0, 0, 2, 2, 600, 300, 300)
    r.serbatoio(p[0][0], -450, 0, 250, 50)
    r.comando_generale(-450, -300, "TAN=D100")
    r.utenza(p[1][0], 0, -400, 40, 12, 38)
    r.utenza(p[2][0], 400, 0, 60, 18, 36)
    r.utenza(p[2][1], 400, 0, 50, 15, 36)
    r.utenza(p[2][2], 400, 0, 40, 20, 35)
    r.utenza(p[1][2], 0, 400, 45, 14, 36)
    r.utenza(p[0][2], -400, 0, 60, 10, 37)
    r.intestazione = ["QUATTRO MAGLIE", "ESEMPIO 10",
                      "RETE DI DISTRIBUZIONE A QUATTRO MAGLIE (GRIGLIA 2 X 2)",
                      "SERBATOIO A 50 M, SEI UTENZE SUL CONTORNO", ""]
    return r


def anello_grande():
    r = ReteTarata("esempio_anello_grande.rete")
    p = griglia(r, 0, 0, 3, 2, 600, 350, 300)
    r.serbatoio(p[0][0], -450, 0, 600, 62)
    r.comando_generale(-450, -300, "TAN=D125")
    r.serbatoio(p[3][0], 450, 0, 900, 60)
    r.serbatoio(p[1][2], 0, 450, 500, 58)
    r.utenza(p[1][0], 0, -400, 50, 25, 40)
    r.utenza(p[2][0], 0, -400, 60, 30, 39)
    r.utenza(p[3][1], 400, 0, 40, 20, 39)
    r.utenza(p[3][2], 400, 0, 70, 35, 38)
    r.utenza(p[2][2], 0, 400, 50, 28, 38)
    r.utenza(p[0][2], -400, 0, 60, 22, 39)
    r.utenza(p[0][1], -400, 0, 45, 18, 40)
    r.intestazione = ["MAGLIATO CON TRE INGRESSI", "ESEMPIO 11",
                      "RETE A SEI MAGLIE (3 X 2) ALIMENTATA DA TRE SERBATOI A 58-62 M",
                      "SETTE UTENZE SUL CONTORNO, PORTATE IN MC/H", ""]
    return r


def magliatopiualbero2():
    r = ReteTarata("magliatopiualbero2.rete")
    a, b, c, d = (0, 0), (400, 0), (400, 400), (0, 400)
    e, f, g, h = (900, 0), (1300, 0), (1300, 400), (900, 400)
    r.serbatoio(d, -400, 0, 50, 40, "SAR")
    r.comando_generale(-400, -300, "TAN=D80")
    r.tubo(d, a, 80)
    r.tubo(a, b, 120)
    r.tubo(b, c, 80)
    r.tubo(d, c, 120)
    r.tubo(b, e, 90)
    r.tubo(c, h, 90)
    r.tubo(e, f, 110)
    r.tubo(f, g, 80)
    r.tubo(h, g, 110)
    r.tubo(e, h, 80)
    r.utenza(a, 0, -300, 45, 6, 34)
    r.utenza(f, 300, 0, 40, 10, 29)
    r.utenza(g, 300, 0, 30, 8, 29)
    i = (1300, 800)
    r.tubo(g, i, 60)
    r.utenza(i, 300, 0, 35, 7, 28)
    r.utenza(i, 0, 300, 25, 5, 28)
    r.intestazione = ["STABILIMENTO - DUE MAGLIE COLLEGATE", "ESEMPIO 15",
                      "DUE MAGLIE UNITE DA DUE TRATTI, CON DIRAMAZIONI AD ALBERO",
                      "SERBATOIO PENSILE A 40 M, CINQUE UTENZE (PORTATE IN MC/H)", ""]
    return r


def maglie_collegate():
    r = ReteTarata("maglie_collegate.rete")
    anelli = []
    for k in range(3):
        x = k * 900
        n = [(x, 0), (x + 500, 0), (x + 500, 500), (x, 500)]
        r.tubo(n[0], n[1], 250)
        r.tubo(n[1], n[2], 250)
        r.tubo(n[3], n[2], 250)
        r.tubo(n[0], n[3], 250)
        anelli.append(n)
    r.serbatoio(anelli[0][0], -400, 0, 300, 55)
    r.comando_generale(-400, -380, "PAM=150")
    r.comando_generale(-400, -300, "TAN=D100")
    r.tubo(anelli[0][1], anelli[1][0], 300)
    r.tubo(anelli[1][1], anelli[2][0], 300)
    r.utenza(anelli[0][3], -400, 0, 40, 15, 42)
    r.utenza(anelli[0][2], 0, 400, 50, 12, 41)
    r.utenza(anelli[1][2], 0, 400, 40, 20, 39)
    r.utenza(anelli[1][3], 0, 400, 60, 10, 40)
    r.utenza(anelli[2][1], 400, 0, 50, 18, 37)
    r.utenza(anelli[2][2], 400, 0, 40, 16, 37)
    r.intestazione = ["TRE MAGLIE COLLEGATE", "ESEMPIO 16",
                      "TRE ANELLI DI QUARTIERE UNITI DA DUE DORSALI DI 300 M",
                      "SERBATOIO A 55 M, SEI UTENZE (PORTATE IN MC/H)", ""]
    return r


def pettine():
    r = ReteTarata("esempio_pettine.rete")
    t = [(k * 400, 0) for k in range(6)]
    r.serbatoio(t[0], -400, 0, 150, 45)
    for k in range(5):
        r.tubo(t[k], t[k + 1], 60)
    q = [6, 5, 5, 4, 4, 3]
    for k in range(1, 6):
        m = (t[k][0], 350)
        r.tubo(t[k], m, 40)
        r.utenza(m, 0, 350, 40, q[k], 32)
        r.utenza(m, 300, 0, 15, q[k] - 1, 33)
    r.intestazione = ["RETE A PETTINE", "ESEMPIO 18",
                      "COLLETTORE CON CINQUE DENTI PARALLELI, DUE UTENZE PER DENTE",
                      "SERBATOIO A 45 M, NESSUNA MAGLIA (PORTATE IN MC/H)", ""]
    return r


def pettine_anello():
    r = ReteTarata("esempio_pettine_anello.rete")
    top = [(k * 400, 0) for k in range(5)]
    bot = [(k * 400, 500) for k in range(5)]
    r.serbatoio(top[0], -400, 0, 120, 48)
    for k in range(4):
        r.tubo(top[k], top[k + 1], 70)
        r.tubo(bot[k], bot[k + 1], 70)
    r.tubo(top[0], bot[0], 90)
    r.tubo(top[4], bot[4], 90)
    for k in range(1, 4):
        m = (top[k][0], -350)
        r.tubo(top[k], m, 45)
        r.utenza(m, 0, -350, 35, 5, 34)
        m = (bot[k][0], 850)
        r.tubo(bot[k], m, 45)
        r.utenza(m, 0, 350, 35, 6, 34)
    r.utenza(top[4], 400, 0, 30, 8, 36)
    r.intestazione = ["RETE A PETTINE ED ANELLO", "ESEMPIO 19",
                      "COLLETTORE AD ANELLO CHIUSO CON SEI DENTI E UNA UTENZA DI TESTA",
                      "SERBATOIO A 48 M, PORTATE IN MC/H", ""]
    return r


def griglia5x5():
    r = ReteTarata("griglia5x5.rete")
    p = griglia(r, 0, 0, 5, 5, 500, 200, 200)
    r.serbatoio(p[0][2], -400, 0, 400, 60)
    r.comando_generale(-400, -300, "TAN=D100")
    r.comando_generale(-400, -380, "PAM=150")
    for i in (1, 3, 5):
        r.utenza(p[i][0], 0, -350, 80, 8, 40)
        r.utenza(p[i][5], 0, 350, 90, 10, 38)
    for j in (0, 4):
        r.utenza(p[0][j], -350, 0, 70, 9, 40)
    for j in (2, 4):
        r.utenza(p[5][j], 350, 0, 100, 12, 38)
    r.intestazione = ["RETE A GRIGLIA 5 X 5", "ESEMPIO 20",
                      "QUARTIERE A SCACCHIERA: 25 MAGLIE DI 200 X 200 M",
                      "SERBATOIO A 60 M, DIECI UTENZE SUL CONTORNO (MC/H)", ""]
    return r


def diametri():
    r = ReteTarata("esempio_diametri.rete")
    a, b, c, d = (0, 0), (600, 0), (600, 500), (0, 500)
    e, f = (1200, 0), (1200, 500)
    r.serbatoio(a, -450, 0, 300, 50)
    r.tubo(a, b, 250)
    r.tubo(b, c, 200)
    r.tubo(d, c, 250)
    r.tubo(a, d, 200)
    r.tubo(b, e, 220)
    r.tubo(e, f, 200)
    r.tubo(c, f, 220, "AN=D100")
    r.utenza(d, -400, 0, 60, 12, 38)
    g = (600, 900)
    r.tubo(c, g, 120)
    r.utenza(g, -350, 0, 40, 10, 36)
    r.utenza(g, 350, 0, 50, 6, 36)
    r.testo(775, 916, "D40")
    h = (1600, 0)
    r.tubo(e, h, 150, ">D=D80")
    r.utenza(h, 400, 0, 50, 14, 37)
    r.utenza(f, 400, 0, 60, 15, 36)
    r.comando_generale(-450, -300, "TAN=D125")
    r.comando_generale(-450, -380, "TING=D150")
    r.comando_generale(-450, -460, "TDER=D65")
    r.comando_generale(-450, -540, "TDEF=D80")
    r.intestazione = ["ESEMPIO CON ASSEGNAZIONI DI DIAMETRI", "ESEMPIO 21",
                      "DIAMETRI IMPOSTI: TING TAN TDER TDEF, AN= SU UNA MAGLIA,",
                      ">D= SU UNA DERIVAZIONE E D40 SU UN RAMO; SERBATOIO A 50 M", ""]
    return r


def settepersettepertre():
    r = ReteTarata("settepersettepertre.rete")
    passo = 400
    largo = 7 * passo
    gap = 900
    livelli = []
    for k in range(3):
        x0 = k * (largo + gap)
        livelli.append(griglia(r, x0, 0, 7, 7, passo, 120, 120))
    r.serbatoio(livelli[2][7][3], 500, 0, 600, 75)
    r.comando_generale(-400, -300, "TAN=D100")
    r.comando_generale(-400, -380, "PAM=150")
    r.tubo(livelli[2][0][3], livelli[1][7][3], 350, "SAR")
    r.tubo(livelli[1][0][3], livelli[0][7][3], 350, "SAR")
    for k, p in enumerate(livelli):
        for i in (1, 3, 5, 7) if k else (0, 2, 4, 6):
            r.utenza(p[i][0], 0, -300, 80, 6, 40)
        for i in (1, 4, 6):
            r.utenza(p[i][7], 0, 300, 70, 5, 40)
        r.utenza(p[0 if k else 7][2], -300 if k else 300, 0, 90, 7, 40)
    r.intestazione = ["RETE A GRIGLIA 7 X 7 X 3", "ESEMPIO 22",
                      "TRE QUARTIERI A SCACCHIERA DI 7 X 7 MAGLIE, IN FILA",
                      "UNITI DA DUE DORSALI CON SARACINESCA; SERBATOIO A 75 M", ""]
    return r


def catena_maglie():
    r = ReteTarata("catena_maglie.rete")
    nodi = [(k * 600, 0) for k in range(5)]
    r.serbatoio(nodi[0], -400, 0, 200, 55)
    r.comando_generale(-400, -400, "TAN=D80")
    for k in range(4):
        x = nodi[k][0]
        su, giu = (x + 300, -300), (x + 300, 300)
        r.tubo(nodi[k], su, 150)
        r.tubo(su, nodi[k + 1], 150)
        r.tubo(nodi[k], giu, 150)
        r.tubo(giu, nodi[k + 1], 150)
        r.utenza(su, 0, -300, 30, 8, 38)
        r.utenza(giu, 0, 300, 30, 6, 38)
    r.utenza(nodi[4], 400, 0, 40, 10, 36)
    r.intestazione = ["MAGLIE IN SERIE", "ESEMPIO 25",
                      "QUATTRO ANELLI IN CATENA, OGNUNO UNITO AL SUCCESSIVO IN UN NODO",
                      "SERBATOIO A 50 M, NOVE UTENZE (PORTATE IN MC/H)", ""]
    return r


def treperdue():
    r = ReteTarata("treperdue.rete")
    p = griglia(r, 0, 0, 3, 2, 500, 250, 250)
    r.serbatoio(p[0][1], -400, 0, 300, 52)
    r.comando_generale(-400, -300, "TAN=D100")
    r.utenza(p[1][0], 0, -350, 40, 12, 38)
    r.utenza(p[3][0], 400, 0, 50, 15, 37)
    r.utenza(p[3][2], 400, 0, 40, 18, 36)
    r.utenza(p[2][2], 0, 350, 35, 10, 37)
    r.utenza(p[0][2], -400, 0, 45, 8, 38)
    r.intestazione = ["GRIGLIA TRE PER DUE", "ESEMPIO 72",
                      "SEI MAGLIE (3 X 2) DI 250 M DI LATO",
                      "SERBATOIO A 52 M SUL LATO SINISTRO, CINQUE UTENZE (MC/H)", ""]
    return r


RETI = {
    "anello_centrale.rete": anello_centrale,
    "ingressipiu.rete": ingressipiu,
    "esempio_anello_4maglie.rete": anello_4maglie,
    "esempio_anello_grande.rete": anello_grande,
    "magliatopiualbero2.rete": magliatopiualbero2,
    "maglie_collegate.rete": maglie_collegate,
    "esempio_pettine.rete": pettine,
    "esempio_pettine_anello.rete": pettine_anello,
    "griglia5x5.rete": griglia5x5,
    "esempio_diametri.rete": diametri,
    "settepersettepertre.rete": settepersettepertre,
    "catena_maglie.rete": catena_maglie,
    "treperdue.rete": treperdue,
}


def main(nomi):
    for nome in nomi or RETI:
        r = RETI[nome]()
        r.scrivi(nome, r.intestazione)


if __name__ == "__main__":
    main(sys.argv[1:])
