#!/usr/bin/env python3
"""Draws the button and menu glyphs of the drawing editor as 32x32 PNG files with
transparency (standard library only). Usage: scripts/glifi_cad.py [folder]
(default src/cad/forms/immagini)."""

import math
import os
import struct
import sys
import zlib

N = 32  # glyph size in pixels
S = 4  # samples per pixel side (anti-aliasing)


def colore(h, a=255):
    h = h.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


# --- shapes: each a test on a point (x, y) in pixel units ---------------------------------


def cerchio(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellisse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def anello(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2


def arco(cx, cy, r, w, a0, a1):
    """Ring sector between angles a0 and a1 in degrees (0 = right, counter-clockwise, y up)."""

    def t(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > w / 2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)

    return t


def rett(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rett_arrotondato(x0, y0, x1, y1, r):
    def t(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        qx = min(max(x, x0 + r), x1 - r)
        qy = min(max(y, y0 + r), y1 - r)
        return (x - qx) ** 2 + (y - qy) ** 2 <= r * r

    return t


def segmento(x1, y1, x2, y2, w):
    dx, dy = x2 - x1, y2 - y1
    l2 = dx * dx + dy * dy or 1e-9

    def t(x, y):
        u = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / l2))
        px, py = x1 + u * dx, y1 + u * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2

    return t


def spezzata(punti, w):
    parti = [segmento(*punti[i], *punti[i + 1], w) for i in range(len(punti) - 1)]
    return lambda x, y: any(p(x, y) for p in parti)


def poligono(punti):
    def t(x, y):
        dentro = False
        j = len(punti) - 1
        for i in range(len(punti)):
            xi, yi = punti[i]
            xj, yj = punti[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                dentro = not dentro
            j = i
        return dentro

    return t


def unione(*forme):
    return lambda x, y: any(f(x, y) for f in forme)


def meno(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def onda(x0, x1, y0, ampiezza, periodo, w):
    def t(x, y):
        if not (x0 <= x <= x1):
            return False
        return abs(y - (y0 + ampiezza * math.sin(2 * math.pi * (x - x0) / periodo))) <= w / 2

    return t


def freccia(x1, y1, x2, y2, w, punta):
    """Segment from point 1 to point 2 with an arrow head at point 2."""
    a = math.atan2(y2 - y1, x2 - x1)
    bx, by = x2 - punta * math.cos(a), y2 - punta * math.sin(a)
    px, py = -math.sin(a) * punta * 0.6, math.cos(a) * punta * 0.6
    return unione(segmento(x1, y1, bx, by, w), poligono([(x2, y2), (bx + px, by + py), (bx - px, by - py)]))


# --- raster ------------------------------------------------------------------------------


def disegna(strati):
    """strati: list of (colour, shape), painted in order. Returns RGBA rows."""
    righe = []
    for py in range(N):
        riga = bytearray()
        for px in range(N):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(S):
                for sx in range(S):
                    x = px + (sx + 0.5) / S
                    y = py + (sy + 0.5) / S
                    c = None
                    for col, forma in strati:
                        if forma(x, y):
                            c = col
                    if c:
                        a = c[3] / 255
                        acc[0] += c[0] * a
                        acc[1] += c[1] * a
                        acc[2] += c[2] * a
                        acc[3] += a
            n = S * S
            a = acc[3] / n
            if a > 0:
                riga += bytes(
                    [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a * 255)]
                )
            else:
                riga += bytes(4)
        righe.append(bytes(riga))
    return righe


def scrivi_png(percorso, righe):
    def blocco(tipo, dati):
        c = struct.pack(">I", len(dati)) + tipo + dati
        return c + struct.pack(">I", zlib.crc32(tipo + dati) & 0xFFFFFFFF)

    grezzo = b"".join(b"\x00" + r for r in righe)
    dati = b"\x89PNG\r\n\x1a\n"
    dati += blocco(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    dati += blocco(b"IDAT", zlib.compress(grezzo, 9))
    dati += blocco(b"IEND", b"")
    with open(percorso, "wb") as f:
        f.write(dati)


# --- palette -----------------------------------------------------------------------------

NERO = colore("202020")
GRIGIO = colore("808080")
GRIGIO_CHIARO = colore("C8C8C8")
ARGENTO = colore("A8B0B8")
BIANCO = colore("FFFFFF")
ROSSO = colore("D02020")
ARANCIO = colore("F07818")
GIALLO = colore("FFD23C")
BLU = colore("1E5AC8")
AZZURRO = colore("46A0F0")
AZZURRO_CHIARO = colore("A8D8FF")
VERDE = colore("1E9632")
VERDE_SCURO = colore("0F6420")
MARRONE = colore("8C5A32")


def fiamma(esterno, interno):
    return [
        (esterno, unione(cerchio(16, 21, 8), poligono([(8.2, 19), (16, 2.5), (23.8, 19)]))),
        (interno, unione(cerchio(16, 23.5, 4.2), poligono([(11.9, 22.5), (16, 12), (20.1, 22.5)]))),
    ]


def griglia_bocchetta(freccia_colore, uscita):
    strati = [
        (GRIGIO, rett_arrotondato(6, 6, 26, 26, 2)),
        (BIANCO, rett(8.5, 8.5, 23.5, 23.5)),
    ]
    for y in (11, 14, 17, 20):
        strati.append((GRIGIO, segmento(9, y + 0.5, 23, y + 0.5, 1.5)))
    if uscita:
        frecce = [freccia(16, 13, 16, 2, 2, 4), freccia(16, 19, 16, 30, 2, 4)]
    else:
        frecce = [freccia(16, 1, 16, 12, 2, 4), freccia(16, 31, 16, 20, 2, 4)]
    strati += [(freccia_colore, f) for f in frecce]
    return strati


def lente(segno_piu):
    strati = [
        (NERO, segmento(20, 20, 28, 28, 4)),
        (AZZURRO_CHIARO, cerchio(13, 13, 9)),
        (NERO, anello(13, 13, 9, 2.2)),
        (NERO, segmento(8.5, 13, 17.5, 13, 2.2)),
    ]
    if segno_piu:
        strati.append((NERO, segmento(13, 8.5, 13, 17.5, 2.2)))
    return strati


def valvola_a_farfalla(cx, cy, s, colore_corpo):
    return [
        (colore_corpo, poligono([(cx - s, cy - s * 0.7), (cx, cy), (cx - s, cy + s * 0.7)])),
        (colore_corpo, poligono([(cx + s, cy - s * 0.7), (cx, cy), (cx + s, cy + s * 0.7)])),
        (NERO, segmento(cx, cy, cx, cy - s * 1.2, 1.5)),
        (NERO, segmento(cx - s * 0.6, cy - s * 1.2, cx + s * 0.6, cy - s * 1.2, 2)),
    ]


def glifi():
    g = {}
    # users and terminals
    g["fiamma_bitbtn"] = fiamma(ARANCIO, GIALLO)
    g["fiamma_bitbtn2"] = fiamma(BLU, AZZURRO_CHIARO) + [(NERO, freccia(2, 29, 11, 29, 1.6, 3.5))]
    g["rubinetto_bitbtn"] = [
        (ARGENTO, rett(2, 10, 14, 16)),
        (ARGENTO, unione(rett(12, 8, 26, 16), cerchio(26, 16, 0.1))),
        (ARGENTO, rett(20, 14, 26, 21)),
        (NERO, segmento(18, 8, 18, 4, 2)),
        (ROSSO, segmento(13, 3.5, 23, 3.5, 3)),
        (AZZURRO, unione(cerchio(23, 27, 3), poligono([(20.4, 26), (23, 21.5), (25.6, 26)]))),
    ]
    g["aria_compressa_bitbtn"] = [
        (ARGENTO, rett_arrotondato(4, 12, 28, 28, 6)),
        (GRIGIO, segmento(15, 12, 15, 7, 2.5)),
        (BIANCO, cerchio(15, 6, 4.5)),
        (NERO, anello(15, 6, 4.5, 1.4)),
        (ROSSO, segmento(15, 6, 17.8, 3.8, 1.3)),
        (BLU, freccia(6, 20, 26, 20, 2, 5)),
    ]
    radiatore = [(GRIGIO, rett(3, 7, 29, 9.5)), (GRIGIO, rett(3, 23, 29, 25.5))]
    for x in (4, 9, 14, 19, 24):
        radiatore.append((GRIGIO, rett_arrotondato(x, 4, x + 4, 28, 2)))
        radiatore.append((BIANCO, rett_arrotondato(x + 1, 5, x + 3, 27, 1)))
    radiatore.append((ROSSO, freccia(2, 30.5, 12, 30.5, 1.4, 3)))
    g["radiatore_bitbtn"] = radiatore
    g["piscina_bitbtn"] = [
        (GRIGIO, segmento(8, 3, 8, 20, 2)),
        (GRIGIO, segmento(16, 3, 16, 20, 2)),
        (GRIGIO, arco(12, 3, 4, 2, 0, 180)),
        (GRIGIO, segmento(8, 9, 16, 9, 1.6)),
        (GRIGIO, segmento(8, 14, 16, 14, 1.6)),
        (AZZURRO, onda(1, 31, 20, 1.6, 8, 2.5)),
        (BLU, onda(1, 31, 26, 1.6, 8, 2.5)),
    ]
    g["idrante_bitbtn"] = [
        (ROSSO, rett_arrotondato(10, 8, 22, 28, 2)),
        (ROSSO, cerchio(16, 9, 6)),
        (colore("A01010"), rett(14.5, 1.5, 17.5, 4)),
        (ROSSO, rett(5, 14, 27, 19)),
        (colore("A01010"), rett(3.5, 13, 6, 20)),
        (colore("A01010"), rett(26, 13, 28.5, 20)),
        (colore("A01010"), rett(8, 27, 24, 30)),
        (GIALLO, cerchio(16, 16.5, 2)),
    ]
    irrigatore = [
        (VERDE_SCURO, rett(14, 20, 18, 30)),
        (VERDE, rett(5, 28, 27, 30.5)),
        (NERO, rett(13, 18, 19, 20.5)),
    ]
    for r in (7, 11, 15):
        irrigatore.append((AZZURRO, arco(16, 19, r, 1.5, 20, 160)))
    g["irrigatore"] = irrigatore
    g["famiglie"] = [
        (ROSSO, poligono([(2, 15), (16, 3), (30, 15)])),
        (colore("F0E0C0"), rett(6, 14, 26, 29)),
        (NERO, meno(rett(5.5, 13.5, 26.5, 29.5), rett(7, 15, 25, 28))),
        (MARRONE, rett(13.5, 19, 18.5, 28.5)),
        (AZZURRO, rett(8.5, 17, 12, 20.5)),
        (AZZURRO, rett(20, 17, 23.5, 20.5)),
    ]
    tombino = [(colore("505050"), cerchio(16, 16, 13)), (colore("303030"), anello(16, 16, 13, 2))]
    for y in (9, 13, 17, 21):
        tombino.append((ARGENTO, segmento(7, y + 1, 25, y + 1, 1.6)))
    g["fognatureurbane"] = tombino
    g["bocchetta"] = griglia_bocchetta(BLU, True)
    g["bocchetta_ripresa"] = griglia_bocchetta(ARANCIO, False)
    sprinkler = [
        (GRIGIO, rett(14, 1, 18, 8)),
        (GRIGIO, poligono([(11, 8), (21, 8), (18, 14), (14, 14)])),
        (ROSSO, ellisse(16, 16, 2, 3)),
        (GRIGIO, rett(9, 19, 23, 20.5)),
    ]
    for x, y in ((6, 24), (11, 27), (16, 29), (21, 27), (26, 24), (3, 29), (29, 29)):
        sprinkler.append((AZZURRO, cerchio(x, y, 1.6)))
    g["sprinkler"] = sprinkler
    g["scarico"] = [
        (ARGENTO, poligono([(3, 6), (29, 6), (19, 17), (13, 17)])),
        (GRIGIO, rett(13, 17, 19, 30)),
        (AZZURRO, unione(cerchio(16, 11, 2.8), poligono([(13.6, 10.2), (16, 4), (18.4, 10.2)]))),
    ]
    g["nessuno"] = [(GRIGIO_CHIARO, anello(16, 16, 10, 2.5)), (GRIGIO_CHIARO, segmento(9, 23, 23, 9, 2.5))]
    g["nulla"] = [(GRIGIO_CHIARO, anello(16, 16, 6, 2))]
    # branch components
    g["pompa_bitbtn"] = [
        (BLU, segmento(1, 16, 31, 16, 4)),
        (BIANCO, cerchio(16, 16, 11)),
        (NERO, anello(16, 16, 11, 2.2)),
        (NERO, poligono([(11, 9), (25, 16), (11, 23)])),
    ]
    pale = [(NERO, anello(16, 16, 13, 2))]
    for a in (90, 210, 330):
        r = math.radians(a)
        cx, cy = 16 + 6.5 * math.cos(r), 16 - 6.5 * math.sin(r)
        pale.append((AZZURRO, ellisse(cx, cy, 4, 4)))
    pale.append((NERO, cerchio(16, 16, 2.5)))
    g["fan"] = pale
    g["serbatoio"] = [
        (GRIGIO, rett_arrotondato(7, 3, 25, 29, 5)),
        (BIANCO, rett_arrotondato(9, 5, 23, 27, 3.5)),
        (AZZURRO, meno(rett_arrotondato(9, 5, 23, 27, 3.5), rett(0, 0, 32, 14))),
        (BLU, segmento(9, 14, 23, 14, 1.3)),
    ]
    g["valvola"] = [(NERO, segmento(1, 20, 31, 20, 2))] + valvola_a_farfalla(16, 20, 9, ROSSO)
    g["tubo_bitbtn"] = [
        (ARGENTO, rett(3, 11, 29, 21)),
        (colore("E0E6EC"), rett(3, 12.5, 29, 14.5)),
        (GRIGIO, rett(1, 8, 5, 24)),
        (GRIGIO, rett(27, 8, 31, 24)),
    ]
    g["discontinuita_bitbtn"] = [
        (ARGENTO, meno(unione(rett(2, 18, 14, 28), rett(18, 2, 28, 14), meno(cerchio(14, 14, 14), rett(0, 0, 14, 14))),
                       unione(cerchio(14, 14, 4), rett(0, 0, 14, 18), rett(0, 0, 18, 14)))),
        (GRIGIO, rett(1, 16, 4, 30)),
        (GRIGIO, rett(16, 1, 30, 4)),
    ]
    g["serie_bitbtn"] = [
        (ARGENTO, rett(2, 4, 30, 7)),
        (ARGENTO, rett(2, 11, 30, 16)),
        (ARGENTO, rett(2, 20, 30, 28)),
        (GRIGIO, rett(2, 4, 4, 7)),
        (GRIGIO, rett(2, 11, 4, 16)),
        (GRIGIO, rett(2, 20, 4, 28)),
    ]
    g["serie_valvole_bitbtn"] = (
        [(NERO, segmento(1, 22, 31, 22, 1.6))]
        + valvola_a_farfalla(9, 22, 6, ROSSO)
        + valvola_a_farfalla(23, 22, 6, ROSSO)
    )
    g["altricomandi"] = [
        (NERO, rett(10, 5, 28, 7.5)),
        (NERO, rett(10, 12, 28, 14.5)),
        (NERO, rett(10, 19, 22, 21.5)),
        (BLU, cerchio(5, 6.2, 2.2)),
        (BLU, cerchio(5, 13.2, 2.2)),
        (BLU, cerchio(5, 20.2, 2.2)),
        (VERDE, segmento(26, 20, 26, 30, 3)),
        (VERDE, segmento(21, 25, 31, 25, 3)),
    ]
    # editor buttons
    g["bmp_bitbtn"] = [
        (NERO, rett(2, 5, 30, 27)),
        (AZZURRO_CHIARO, rett(4, 7, 28, 25)),
        (GIALLO, cerchio(22, 12, 3)),
        (VERDE, poligono([(4, 25), (12, 13), (19, 22), (22, 18), (28, 25)])),
    ]
    g["duepunti"] = [(BLU, segmento(6, 24, 26, 8, 2)), (NERO, cerchio(6, 24, 3.5)), (NERO, cerchio(26, 8, 3.5))]
    g["unpunto"] = [(BLU, spezzata([(3, 27), (12, 12), (22, 20), (29, 5)], 2)), (NERO, cerchio(29, 5, 3.5))]
    g["zoomin"] = lente(True)
    g["zoomout"] = lente(False)
    g["inserisci"] = [(VERDE, segmento(16, 4, 16, 28, 6)), (VERDE, segmento(4, 16, 28, 16, 6))]
    g["clear"] = [(ROSSO, segmento(6, 6, 26, 26, 5)), (ROSSO, segmento(26, 6, 6, 26, 5))]
    g["edit"] = [
        (ARANCIO, poligono([(8, 20), (22, 6), (26, 10), (12, 24)])),
        (colore("F0D0A0"), poligono([(8, 20), (12, 24), (5, 27)])),
        (NERO, poligono([(5.9, 24.1), (7.9, 26.1), (5, 27)])),
        (ROSSO, poligono([(22, 6), (24, 4), (28, 8), (26, 10)])),
        (NERO, segmento(4, 29.5, 28, 29.5, 1.2)),
    ]
    g["ramo_bitbtn"] = [
        (BLU, freccia(3, 27, 27, 5, 2.5, 8)),
        (NERO, rett(1, 25, 5, 29)),
    ]
    g["testo_bitbtn"] = [
        (NERO, rett(5, 4, 27, 8)),
        (NERO, rett(14, 4, 18, 28)),
        (NERO, rett(10, 25, 22, 28)),
    ]
    g["legenda"] = [
        (BLU, cerchio(16, 16, 13)),
        (BIANCO, cerchio(16, 9, 2.2)),
        (BIANCO, rett(14, 13, 18, 24)),
        (BIANCO, rett(12, 13, 18, 15)),
        (BIANCO, rett(12, 22, 20, 24.5)),
    ]
    # popup menu items
    tabella = [(BIANCO, rett(3, 5, 29, 27)), (NERO, meno(rett(2, 4, 30, 28), rett(3.5, 5.5, 28.5, 26.5)))]
    tabella.append((AZZURRO, rett(3.5, 5.5, 28.5, 10.5)))
    for y in (10.5, 16, 21.5):
        tabella.append((NERO, segmento(3, y, 29, y, 1.2)))
    for x in (11, 20):
        tabella.append((NERO, segmento(x, 5, x, 27, 1.2)))
    g["tabella"] = tabella
    g["puntino_blu"] = [(BLU, cerchio(16, 16, 6)), (AZZURRO_CHIARO, cerchio(14, 14, 1.8))]
    g["puntino_verde"] = [(VERDE, cerchio(16, 16, 6)), (colore("A0F0A0"), cerchio(14, 14, 1.8))]
    g["printer"] = [
        (BIANCO, rett(9, 3, 23, 14)),
        (NERO, meno(rett(8, 2, 24, 14), rett(9.5, 3.5, 22.5, 14))),
        (GRIGIO, rett_arrotondato(3, 12, 29, 24, 2)),
        (BIANCO, rett(9, 20, 23, 29)),
        (NERO, meno(rett(8, 20, 24, 30), rett(9.5, 20, 22.5, 28.5))),
        (GRIGIO, segmento(11, 23, 21, 23, 1)),
        (GRIGIO, segmento(11, 26, 19, 26, 1)),
        (VERDE, cerchio(25.5, 15.5, 1.3)),
    ]
    return g


def main():
    cartella = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src", "cad", "forms", "immagini")
    os.makedirs(cartella, exist_ok=True)
    for nome, strati in sorted(glifi().items()):
        scrivi_png(os.path.join(cartella, nome + ".png"), disegna(strati))
        print(nome)


if __name__ == "__main__":
    main()
