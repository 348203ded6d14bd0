#!/usr/bin/env python3
"""Draws the twelve 197x160 pictures of the network-kind board with ImageMagick.

Usage: scripts/genera_figure_tipi_rete.py [output folder]
(default: src/shell/forms/immagini beside this script's repository).
"""
import math
import os
import subprocess
import sys

W, H = 197, 160
FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"


def card(caption, fondo):
    """Common frame: a rounded tile, the drawing area and a caption band."""
    return [
        "-fill", fondo, "-stroke", "#808080", "-strokewidth", "2",
        "-draw", "roundrectangle 3,3 193,156 12,12",
        "-fill", "#000080", "-stroke", "none",
        "-draw", "roundrectangle 3,130 193,156 12,12",
        "-draw", "rectangle 3,130 193,140",
        "-fill", "white", "-font", FONT, "-pointsize", "14",
        "-gravity", "south", "-annotate", "+0+8", caption, "-gravity", "northwest",
    ]


def d(*primitive, fill="none", stroke="none", width=1):
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", " ".join(primitive)]


def gas():
    return card("GAS", "#FFF8E8") + (
        d("path 'M 98,18 C 130,50 140,80 124,104 C 114,118 82,118 72,104 C 58,84 70,60 84,46 "
          "C 86,62 92,70 98,72 C 92,54 94,36 98,18 Z'", fill="#FF8C00", stroke="#C04000", width=2)
        + d("path 'M 98,62 C 114,78 116,96 108,106 C 102,113 92,113 88,106 C 82,96 88,80 98,62 Z'",
            fill="#FFD700", stroke="none")
        + d("rectangle 50,110 146,118", fill="#4060A0", stroke="#000080", width=1)
        + d("rectangle 20,112 50,116", fill="#808080")
        + d("rectangle 146,112 176,116", fill="#808080")
        + d("circle 34,104 34,97", fill="#FFFFFF", stroke="#000000", width=1)
        + d("line 34,104 38,99", stroke="#C00000", width=2))


def idrico():
    out = card("IDRICO SANITARIA", "#EAF4FF")
    out += d("rectangle 20,30 110,44", fill="#A0A0A0", stroke="#505050", width=2)
    out += d("roundrectangle 96,24 140,50 6,6", fill="#C8C8C8", stroke="#505050", width=2)
    out += d("rectangle 112,12 124,24", fill="#C00000", stroke="#600000", width=1)
    out += d("rectangle 100,8 136,14", fill="#C00000", stroke="#600000", width=1)
    out += d("path 'M 130,50 L 130,66 L 144,66 L 144,44 Z'", fill="#C8C8C8", stroke="#505050", width=2)
    for y in (76, 92, 108):
        out += d(f"path 'M 137,{y} C 131,{y+8} 133,{y+13} 137,{y+13} C 141,{y+13} 143,{y+8} 137,{y} Z'",
                 fill="#1E90FF", stroke="#0040A0", width=1)
    out += d("line 20,44 20,120", stroke="#0040A0", width=4)
    out += d("line 44,44 44,120", stroke="#C00000", width=4)
    out += d("rectangle 60,96 116,124", fill="#FFFFFF", stroke="#505050", width=2)
    return out


def radiatore():
    out = card("RADIATORI", "#FFF0F0")
    for i in range(8):
        x = 34 + i * 16
        out += d(f"roundrectangle {x},26 {x+13},112 5,5", fill="#F4F4F4", stroke="#707070", width=2)
    out += d("rectangle 34,34 163,40", fill="#E0E0E0", stroke="#707070", width=1)
    out += d("rectangle 34,98 163,104", fill="#E0E0E0", stroke="#707070", width=1)
    out += d("line 14,37 34,37", stroke="#C00000", width=5)
    out += d("line 163,101 183,101", stroke="#0040C0", width=5)
    out += d("rectangle 10,32 18,42", fill="#C00000")
    out += d("rectangle 179,96 187,106", fill="#0040C0")
    for x in (60, 98, 136):
        out += d(f"path 'M {x},22 C {x-6},16 {x+6},10 {x},4'", stroke="#FF6040", width=2)
    return out


def fancoil():
    out = card("FANCOIL", "#F0F8FF")
    out += d("roundrectangle 24,20 174,118 6,6", fill="#F8F8F8", stroke="#505050", width=2)
    for y in range(28, 48, 5):
        out += d(f"line 34,{y} 164,{y}", stroke="#909090", width=2)
    out += d("circle 99,86 99,56", fill="#E0E8F0", stroke="#404040", width=2)
    for a in (0, 90, 180, 270):
        out += d(f"translate 99,86 rotate {a} ellipse 0,-15 8,15 0,360", fill="#4682B4", stroke="#203050", width=1)
    out += d("circle 99,86 99,81", fill="#404040")
    for x in (40, 150):
        out += d(f"path 'M {x},14 L {x},4 M {x-5},9 L {x},4 L {x+5},9'", stroke="#1E90FF", width=2)
    return out


def generica():
    out = card("RETE GENERICA", "#F4FFF4")
    nodi = [(30, 40), (80, 40), (130, 40), (170, 40), (80, 96), (130, 96), (170, 96)]
    for a, b in [(0, 1), (1, 2), (2, 3), (1, 4), (2, 5), (3, 6), (4, 5), (5, 6)]:
        (x1, y1), (x2, y2) = nodi[a], nodi[b]
        out += d(f"line {x1},{y1} {x2},{y2}", stroke="#000080", width=4)
    for x, y in nodi[1:]:
        out += d(f"rectangle {x-5},{y-5} {x+5},{y+5}", fill="#FFFFFF", stroke="#000000", width=2)
    out += d("circle 30,40 30,22", fill="#FFFFFF", stroke="#000000", width=2)
    out += d("polygon 20,50 20,30 44,40", fill="#008000", stroke="#004000", width=1)
    out += d("line 30,58 30,118", stroke="#000000", width=2)
    out += d("rectangle 14,104 46,120", fill="#80C0FF", stroke="#000000", width=2)
    return out


def idrante():
    out = card("ANTINCENDIO", "#FFF4F0")
    out += d("roundrectangle 58,36 98,114 8,8", fill="#E00000", stroke="#700000", width=2)
    out += d("path 'M 56,38 C 56,14 100,14 100,38 Z'", fill="#E00000", stroke="#700000", width=2)
    out += d("rectangle 72,10 84,20", fill="#B00000", stroke="#700000", width=1)
    out += d("rectangle 42,60 58,74", fill="#B00000", stroke="#700000", width=2)
    out += d("rectangle 98,60 114,74", fill="#B00000", stroke="#700000", width=2)
    out += d("circle 78,67 78,60", fill="#FFD700", stroke="#700000", width=2)
    out += d("rectangle 50,112 106,122", fill="#808080", stroke="#404040", width=1)
    out += d("line 130,14 186,14", stroke="#C00000", width=5)
    out += d("line 158,14 158,32", stroke="#C00000", width=4)
    out += d("polygon 148,32 168,32 158,40", fill="#B8860B", stroke="#604000", width=1)
    for x, y in [(140, 56), (150, 70), (158, 62), (166, 70), (176, 56), (146, 88), (170, 88), (158, 96)]:
        out += d(f"circle {x},{y} {x},{y-3}", fill="#1E90FF")
    return out


def irrigatore():
    out = card("IRRIGAZIONE", "#F0FFF0")
    out += d("rectangle 3,104 193,130", fill="#3CB043", stroke="none")
    for x in range(8, 190, 10):
        out += d(f"line {x},104 {x+4},96", stroke="#228B22", width=2)
    out += d("rectangle 94,74 102,106", fill="#606060", stroke="#303030", width=1)
    out += d("rectangle 88,66 108,76", fill="#303030")
    for r, n in [(34, 7), (52, 9), (70, 11)]:
        for k in range(n):
            a = math.radians(200 + k * (140 / (n - 1)))
            x = 98 + r * math.cos(a)
            y = 74 + r * 0.9 * math.sin(a)
            out += d(f"circle {x:.0f},{y:.0f} {x:.0f},{y - 3:.0f}", fill="#1E90FF")
    return out


def acquedotto():
    out = card("ACQUEDOTTO", "#EEF6FF")
    out += d("path 'M 26,30 C 26,12 78,12 78,30 L 78,56 L 26,56 Z'", fill="#7FA7D0", stroke="#203A60", width=2)
    out += d("rectangle 26,40 78,56", fill="#1E90FF", stroke="#203A60", width=2)
    for a, b in [(32, 36), (72, 68)]:
        out += d(f"line {a},56 {b},120", stroke="#404040", width=4)
    out += d("line 34,88 70,88", stroke="#404040", width=2)
    out += d("line 52,56 52,120", stroke="#0040A0", width=3)
    out += d("line 52,118 186,118", stroke="#0040A0", width=4)
    for x in (100, 146):
        out += d(f"rectangle {x},78 {x+32},114", fill="#FFF0C0", stroke="#604020", width=2)
        out += d(f"polygon {x-4},78 {x+16},58 {x+36},78", fill="#C04000", stroke="#602000", width=2)
        out += d(f"rectangle {x+12},96 {x+20},114", fill="#804000")
        out += d(f"line {x+16},114 {x+16},118", stroke="#0040A0", width=3)
    return out


def fognature():
    out = card("SCARICHI", "#F8F4EE")
    out += d("rectangle 20,14 110,110", fill="#FFFFFF", stroke="#606060", width=2)
    out += d("line 20,62 110,62", stroke="#606060", width=2)
    out += d("line 96,8 96,118", stroke="#8B4513", width=7)
    for y in (52, 100):
        out += d(f"roundrectangle 38,{y-16} 62,{y-4} 4,4", fill="#E8E8E8", stroke="#404040", width=1)
        out += d(f"line 62,{y-6} 96,{y+2}", stroke="#8B4513", width=4)
    out += d("line 96,118 186,124", stroke="#8B4513", width=7)
    out += d("path 'M 140,112 L 160,114 M 152,108 L 160,114 L 152,118'", stroke="#000000", width=2)
    out += d("line 96,8 96,2", stroke="#606060", width=5)
    return out


def aeraulica():
    out = card("AERAULICA", "#F2F6FA")
    out += d("polygon 10,30 140,30 150,22 20,22", fill="#D8E0E8", stroke="#505050", width=2)
    out += d("rectangle 10,30 140,60", fill="#C0C8D0", stroke="#505050", width=2)
    out += d("polygon 140,30 150,22 150,52 140,60", fill="#A8B0B8", stroke="#505050", width=2)
    out += d("rectangle 62,60 92,72", fill="#C0C8D0", stroke="#505050", width=2)
    out += d("rectangle 54,72 100,80", fill="#F0F0F0", stroke="#505050", width=2)
    for x in (60, 68, 76, 84, 92):
        out += d(f"line {x},72 {x},80", stroke="#505050", width=1)
    for x in (52, 77, 102):
        out += d(f"path 'M {x},86 C {x - 4},96 {x + 4},104 {x},114 M {x - 5},108 L {x},114 L {x + 5},108'",
                 stroke="#1E90FF", width=2)
    out += d("path 'M 24,45 L 54,45 M 46,39 L 54,45 L 46,51'", stroke="#000080", width=3)
    out += d("circle 170,92 170,72", fill="#FFFFFF", stroke="#404040", width=2)
    for a in (0, 120, 240):
        out += d(f"translate 170,92 rotate {a} ellipse 0,-10 6,10 0,360", fill="#4682B4")
    return out


def aria_compressa():
    out = card("ARIA COMPRESSA", "#F4F4FA")
    out += d("roundrectangle 20,56 150,104 24,24", fill="#2E6FB8", stroke="#183860", width=2)
    out += d("line 44,104 40,120", stroke="#303030", width=4)
    out += d("line 126,104 130,120", stroke="#303030", width=4)
    out += d("rectangle 60,28 110,56", fill="#808890", stroke="#303030", width=2)
    out += d("circle 85,42 85,34", fill="#E0E0E0", stroke="#303030", width=2)
    out += d("line 110,36 160,36", stroke="#303030", width=4)
    out += d("line 160,36 160,56", stroke="#303030", width=4)
    out += d("circle 160,72 160,56", fill="#FFFFFF", stroke="#303030", width=2)
    out += d("line 160,72 168,62", stroke="#C00000", width=2)
    for x in (154, 166):
        out += d(f"line {x},60 {x},62", stroke="#000000", width=1)
    out += d("path 'M 34,18 L 54,18 M 40,10 L 54,18 L 40,26'", stroke="#808080", width=3)
    return out


def piscina():
    out = card("PISCINA", "#F0FAFF")
    out += d("polygon 14,60 150,60 184,100 48,100", fill="#40B0F0", stroke="#2060A0", width=2)
    out += d("polygon 48,100 184,100 184,118 48,118", fill="#2090D0", stroke="#2060A0", width=2)
    out += d("polygon 14,60 48,100 48,118 14,76", fill="#70C8F8", stroke="#2060A0", width=2)
    for y in (70, 80, 90):
        x0 = 40 + (y - 60)
        out += d(f"path 'M {x0},{y} C {x0+10},{y-5} {x0+20},{y+5} {x0+30},{y} "
                 f"C {x0+40},{y-5} {x0+50},{y+5} {x0+60},{y}'", stroke="#FFFFFF", width=2)
    out += d("line 150,24 150,74", stroke="#A0A0A0", width=4)
    out += d("line 166,24 166,74", stroke="#A0A0A0", width=4)
    out += d("path 'M 150,24 C 150,14 138,14 138,24'", stroke="#A0A0A0", width=4)
    out += d("path 'M 166,24 C 166,14 154,14 154,24'", stroke="#A0A0A0", width=4)
    for y in (40, 52, 64):
        out += d(f"line 150,{y} 166,{y}", stroke="#A0A0A0", width=3)
    out += d("circle 36,30 36,16", fill="#FFD700", stroke="#FFA500", width=2)
    return out


FIGURE = {
    "fiamma_grande": gas,
    "idrico_grande": idrico,
    "radiatore_grande": radiatore,
    "fancoil_grande": fancoil,
    "generica_grande": generica,
    "idrante_grande": idrante,
    "irrigatore_grande": irrigatore,
    "acquedotto_grande": acquedotto,
    "fognature_grande": fognature,
    "aeraulica_grande": aeraulica,
    "aria_compressa": aria_compressa,
    "piscina": piscina,
}


def main():
    radice = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    uscita = sys.argv[1] if len(sys.argv) > 1 else os.path.join(radice, "src", "shell", "forms", "immagini")
    os.makedirs(uscita, exist_ok=True)
    for nome, disegno in FIGURE.items():
        file = os.path.join(uscita, nome + ".png")
        comando = ["convert", "-size", f"{W}x{H}", "xc:none"] + disegno() + ["-strip", "PNG32:" + file]
        subprocess.run(comando, check=True)
        print(file)


if __name__ == "__main__":
    main()
