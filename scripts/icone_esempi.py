#!/usr/bin/env python3
"""Draws the 13 category icons of the examples browser (64 x 64 RGBA PNG) into
src/shell/forms/immagini/categoria_esempi_<k>.png. Only the standard library: shapes are
filled on a 4x grid and averaged down (anti-aliasing), the PNG is written with zlib.

Usage: scripts/icone_esempi.py [output folder]
"""
import math
import os
import struct
import sys
import zlib

LATO = 64
SS = 4  # supersampling
N = LATO * SS


class Tela:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * N for _ in range(N)]

    # --- primitives in icon units (0..64), filled at SS x resolution -----------------
    def _punto(self, x, y, colore):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = colore

    def poligono(self, punti, colore):
        p = [(x * SS, y * SS) for x, y in punti]
        ymin = max(0, int(min(y for _, y in p)))
        ymax = min(N - 1, int(math.ceil(max(y for _, y in p))))
        for yy in range(ymin, ymax + 1):
            yc = yy + 0.5
            xs = []
            for i in range(len(p)):
                x1, y1 = p[i]
                x2, y2 = p[(i + 1) % len(p)]
                if (y1 <= yc < y2) or (y2 <= yc < y1):
                    xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for xx in range(max(0, int(math.ceil(a - 0.5))), min(N, int(math.floor(b - 0.5)) + 1)):
                    self.px[yy][xx] = colore

    def rettangolo(self, x1, y1, x2, y2, colore):
        self.poligono([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], colore)

    def ellisse(self, cx, cy, rx, ry, colore):
        cx, cy, rx, ry = cx * SS, cy * SS, rx * SS, ry * SS
        for yy in range(max(0, int(cy - ry)), min(N, int(cy + ry) + 2)):
            for xx in range(max(0, int(cx - rx)), min(N, int(cx + rx) + 2)):
                dx, dy = (xx + 0.5 - cx) / rx, (yy + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1:
                    self.px[yy][xx] = colore

    def cerchio(self, cx, cy, r, colore):
        self.ellisse(cx, cy, r, r, colore)

    def anello(self, cx, cy, r, spessore, colore):
        cx, cy, r = cx * SS, cy * SS, r * SS
        s = spessore * SS / 2
        for yy in range(max(0, int(cy - r - s)), min(N, int(cy + r + s) + 2)):
            for xx in range(max(0, int(cx - r - s)), min(N, int(cx + r + s) + 2)):
                d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
                if abs(d - r) <= s:
                    self.px[yy][xx] = colore

    def linea(self, x1, y1, x2, y2, spessore, colore):
        dx, dy = x2 - x1, y2 - y1
        lung = math.hypot(dx, dy) or 1
        nx, ny = -dy / lung * spessore / 2, dx / lung * spessore / 2
        self.poligono([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)], colore)
        self.cerchio(x1, y1, spessore / 2, colore)
        self.cerchio(x2, y2, spessore / 2, colore)

    def arco(self, cx, cy, r, da, a, spessore, colore, passi=24):
        punti = [(cx + r * math.cos(math.radians(da + (a - da) * i / passi)),
                  cy - r * math.sin(math.radians(da + (a - da) * i / passi))) for i in range(passi + 1)]
        for (x1, y1), (x2, y2) in zip(punti, punti[1:]):
            self.linea(x1, y1, x2, y2, spessore, colore)

    def freccia(self, x1, y1, x2, y2, spessore, colore, punta=7):
        ang = math.atan2(y2 - y1, x2 - x1)
        bx, by = x2 - punta * math.cos(ang), y2 - punta * math.sin(ang)
        self.linea(x1, y1, bx, by, spessore, colore)
        nx, ny = -math.sin(ang) * punta * 0.6, math.cos(ang) * punta * 0.6
        self.poligono([(x2, y2), (bx + nx, by + ny), (bx - nx, by - ny)], colore)

    # --- 64 x 64 RGBA, each pixel the mean of its SS x SS block ---------------------
    def png(self):
        righe = bytearray()
        for y in range(LATO):
            righe.append(0)
            for x in range(LATO):
                r = g = b = a = 0
                for yy in range(y * SS, y * SS + SS):
                    for xx in range(x * SS, x * SS + SS):
                        pr, pg, pb, pa = self.px[yy][xx]
                        r += pr * pa
                        g += pg * pa
                        b += pb * pa
                        a += pa
                if a:
                    righe += bytes((round(r / a), round(g / a), round(b / a), round(a / (SS * SS))))
                else:
                    righe += bytes(4)

        def blocco(tipo, dati):
            c = struct.pack(">I", len(dati)) + tipo + dati
            return c + struct.pack(">I", zlib.crc32(tipo + dati) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + blocco(b"IHDR", struct.pack(">IIBBBBB", LATO, LATO, 8, 6, 0, 0, 0)) +
                blocco(b"IDAT", zlib.compress(bytes(righe), 9)) + blocco(b"IEND", b""))


def c(esadecimale, alfa=255):
    v = int(esadecimale.lstrip("#"), 16)
    return (v >> 16 & 255, v >> 8 & 255, v & 255, alfa)


NERO, BIANCO, GRIGIO, ARGENTO = c("202020"), c("FFFFFF"), c("808080"), c("C0C0C0")
BLU, AZZURRO, CELESTE = c("1F5FBF"), c("3C9BE6"), c("A9D8F5")
ROSSO, ARANCIO, GIALLO, VERDE, MARRONE = c("D42A1E"), c("F28C1C"), c("FFD23C"), c("2E9E3E"), c("7A5230")


def gas(t):  # a flame on a burner ring
    t.rettangolo(14, 52, 50, 58, GRIGIO)
    t.rettangolo(18, 48, 46, 52, ARGENTO)
    fiamma = [(32, 4), (42, 20), (48, 34), (45, 44), (32, 49), (19, 44), (16, 34), (22, 20)]
    t.poligono(fiamma, c("2F6FE0"))
    t.poligono([(32, 16), (39, 29), (42, 38), (38, 45), (32, 47), (26, 45), (22, 38), (25, 29)], c("7FB2FF"))
    t.poligono([(32, 28), (36, 36), (36, 42), (32, 46), (28, 42), (28, 36)], GIALLO)


def radiatore(t):  # a column radiator with its two pipes
    t.rettangolo(6, 54, 58, 57, GRIGIO)
    for i in range(6):
        x = 8 + i * 8.4
        t.rettangolo(x, 14, x + 6.4, 52, c("E8E8E8"))
        t.rettangolo(x + 1, 15, x + 2.2, 51, ARGENTO)
    t.rettangolo(7, 16, 57, 19, c("B0B0B0"))
    t.rettangolo(7, 46, 57, 49, c("B0B0B0"))
    for x in (16, 32, 48):  # heat
        for i in range(3):
            t.arco(x - 2 + (i % 2) * 4, 7 + i * 2.2, 2.2, 200 if i % 2 else 20, 340 if i % 2 else 160, 1.6, ROSSO, 8)
    t.rettangolo(2, 42, 8, 45, ROSSO)
    t.rettangolo(56, 42, 62, 45, BLU)


def fancoil(t):  # a cabinet with a fan and an air grille
    t.rettangolo(5, 12, 59, 54, c("DCDCDC"))
    t.rettangolo(5, 12, 59, 16, GRIGIO)
    for i in range(4):
        t.rettangolo(9, 19 + i * 3, 55, 20.4 + i * 3, GRIGIO)
    t.cerchio(32, 41, 11, c("F4F4F4"))
    t.anello(32, 41, 11, 1.6, GRIGIO)
    for k in range(4):
        a = math.radians(k * 90 + 20)
        t.poligono([(32, 41), (32 + 10 * math.cos(a), 41 + 10 * math.sin(a)),
                    (32 + 9 * math.cos(a + 0.7), 41 + 9 * math.sin(a + 0.7))], AZZURRO)
    t.cerchio(32, 41, 2.4, NERO)
    for i in range(3):
        t.freccia(14 + i * 18, 10, 14 + i * 18, 2, 1.8, AZZURRO, 4)


def rubinetto(t):  # a tap with a drop
    t.rettangolo(4, 16, 36, 26, ARGENTO)
    t.rettangolo(4, 16, 36, 18, c("E0E0E0"))
    t.poligono([(30, 16), (44, 16), (50, 22), (50, 34), (42, 34), (42, 26), (30, 26)], c("A8A8A8"))
    t.rettangolo(19, 8, 23, 16, GRIGIO)
    t.rettangolo(11, 5, 31, 9, GRIGIO)
    t.rettangolo(41, 34, 51, 37, GRIGIO)
    goccia = [(46, 42)] + [(46 + 6 * math.cos(math.radians(a)), 53 - 6 * math.sin(math.radians(a)))
                           for a in range(30, -211, -15)]
    t.poligono(goccia, AZZURRO)
    t.cerchio(44, 53, 1.6, CELESTE)


def maglie(t):  # two loops and a branch, with their nodes
    nodi = [(10, 12), (32, 12), (54, 12), (10, 36), (32, 36), (54, 36), (32, 56)]
    lati = [(0, 1), (1, 2), (0, 3), (1, 4), (2, 5), (3, 4), (4, 5), (4, 6)]
    for a, b in lati:
        t.linea(*nodi[a], *nodi[b], 3.2, BLU)
    for x, y in nodi:
        t.cerchio(x, y, 4.4, NERO)
        t.cerchio(x, y, 2.6, BIANCO)
    t.arco(21, 24, 6, 120, 420, 1.6, ROSSO, 20)
    t.arco(43, 24, 6, 120, 420, 1.6, ROSSO, 20)


def irrigazione(t):  # a sprinkler on the lawn with its jets
    t.poligono([(0, 52), (64, 52), (64, 64), (0, 64)], VERDE)
    for x in range(2, 64, 6):
        t.poligono([(x, 52), (x + 2, 45), (x + 4, 52)], c("3FBF4F"))
    t.rettangolo(29, 36, 35, 53, GRIGIO)
    t.rettangolo(27, 32, 37, 37, c("505050"))
    for r in (14, 22):
        t.arco(32, 34, r, 20, 160, 1.6, AZZURRO, 20)
    for a in (30, 60, 90, 120, 150):
        x = 32 + 28 * math.cos(math.radians(a))
        y = 34 - 28 * math.sin(math.radians(a))
        t.cerchio(x, y, 1.8, AZZURRO)


def acquedotto(t):  # an aqueduct bridge with its channel
    t.rettangolo(2, 10, 62, 16, AZZURRO)
    t.rettangolo(2, 16, 62, 22, c("C89A64"))
    for i in range(3):
        x = 4 + i * 20
        t.rettangolo(x, 22, x + 16, 60, c("C89A64"))
        t.ellisse(x + 8, 34, 5.5, 6, BIANCO)
        t.rettangolo(x + 2.5, 34, x + 13.5, 60, BIANCO)
    t.rettangolo(2, 60, 62, 63, MARRONE)
    for x in (8, 28, 48):
        t.arco(x, 13, 3, 200, 340, 1.2, CELESTE, 6)


def canale(t):  # a rectangular air duct with a bend and the air flow
    t.poligono([(4, 18), (40, 18), (52, 8), (60, 16), (48, 26), (48, 44), (4, 44)], c("B8C4CC"))
    t.poligono([(4, 18), (40, 18), (52, 8), (56, 12), (44, 22), (4, 22)], c("DCE4EA"))
    t.linea(4, 44, 48, 44, 1.4, GRIGIO)
    t.linea(48, 26, 48, 44, 1.4, GRIGIO)
    for x in (16, 30):
        t.linea(x, 18, x, 44, 1.2, GRIGIO)
    t.freccia(8, 33, 26, 33, 2.4, AZZURRO, 6)
    t.freccia(26, 33, 42, 33, 2.4, AZZURRO, 6)
    for i in range(3):
        t.freccia(12 + i * 14, 50, 12 + i * 14, 60, 2, CELESTE, 4)


def fognatura(t):  # a manhole cover over the sewer pipe
    t.rettangolo(0, 44, 64, 64, MARRONE)
    t.rettangolo(0, 50, 64, 58, c("8C8C8C"))
    t.ellisse(32, 26, 26, 18, c("4A4A4A"))
    t.ellisse(32, 26, 22, 14.5, c("6A6A6A"))
    for i in range(-3, 4):
        t.linea(14, 26 + i * 3.6, 50, 26 + i * 3.6, 1.4, c("3A3A3A"))
    t.freccia(4, 54, 60, 54, 2.2, c("5A3A1A"), 5)


def piscina(t):  # a pool with its ladder and waves
    t.rettangolo(4, 26, 60, 60, c("2A8FD8"))
    t.rettangolo(4, 26, 60, 30, CELESTE)
    for y in (38, 48):
        for x in range(6, 58, 12):
            t.arco(x + 6, y + 4, 6, 30, 150, 1.8, BIANCO, 8)
    t.linea(44, 8, 44, 34, 2.4, GRIGIO)
    t.linea(54, 8, 54, 34, 2.4, GRIGIO)
    t.arco(49, 8, 5, 0, 180, 2.4, GRIGIO, 10)
    for y in (16, 24, 32):
        t.linea(44, y, 54, y, 2, GRIGIO)


def utenza(t):  # a pipe feeding a generic user
    t.linea(4, 20, 40, 20, 5, BLU)
    t.linea(40, 20, 40, 34, 5, BLU)
    t.freccia(10, 12, 30, 12, 2, AZZURRO, 5)
    t.poligono([(40, 30), (58, 44), (22, 44)], ROSSO)
    t.rettangolo(26, 44, 54, 62, c("F2E2C0"))
    t.rettangolo(36, 50, 44, 62, MARRONE)
    t.cerchio(8, 20, 4, NERO)
    t.cerchio(8, 20, 2.2, BIANCO)


def compressore(t):  # an air receiver with its gauge and compressor
    t.ellisse(10, 40, 6, 14, c("5A7FA8"))
    t.rettangolo(10, 26, 48, 54, c("5A7FA8"))
    t.ellisse(48, 40, 6, 14, c("4A6F98"))
    t.rettangolo(10, 28, 48, 31, c("8FB0D0"))
    t.rettangolo(16, 54, 20, 60, GRIGIO)
    t.rettangolo(40, 54, 44, 60, GRIGIO)
    t.rettangolo(28, 16, 32, 26, GRIGIO)
    t.cerchio(30, 11, 8, NERO)
    t.cerchio(30, 11, 6.4, BIANCO)
    t.linea(30, 11, 34.5, 7, 1.4, ROSSO)
    t.rettangolo(52, 34, 62, 46, c("505050"))
    t.linea(54, 40, 60, 40, 1.2, ARGENTO)


def errore(t):  # a warning triangle
    t.poligono([(32, 4), (61, 58), (3, 58)], ROSSO)
    t.poligono([(32, 13), (53.5, 53), (10.5, 53)], BIANCO)
    t.poligono([(29, 24), (35, 24), (34, 42), (30, 42)], NERO)
    t.cerchio(32, 47.5, 3, NERO)


DISEGNI = [gas, radiatore, fancoil, rubinetto, maglie, irrigazione, acquedotto, canale, fognatura,
           piscina, utenza, compressore, errore]


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    uscita = sys.argv[1] if len(sys.argv) > 1 else os.path.join(radice, "src", "shell", "forms", "immagini")
    os.makedirs(uscita, exist_ok=True)
    for k, disegna in enumerate(DISEGNI):
        t = Tela()
        disegna(t)
        with open(os.path.join(uscita, "categoria_esempi_%d.png" % k), "wb") as f:
            f.write(t.png())


if __name__ == "__main__":
    main()
