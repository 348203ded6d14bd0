#!/usr/bin/env python3
"""Reads the golden DXF scheme of two branches with ezdxf (no recovery) and checks its
entities against the geometry worked out here: counts, the shafts, the arrowheads, the
level labels and the legend. Exit 77 when ezdxf is not installed."""

import math
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf non installato")
    sys.exit(77)

doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
linee = list(msp.query("LINE"))
testi = list(msp.query("TEXT"))
errori = []


def verifica(cosa, valore, atteso):
    if valore != atteso:
        errori.append(f"{cosa}: {valore!r} invece di {atteso!r}")


# nodes (0, 1732), (3000, 1732), (2000, 0) on the screen; ymax = 1732; width 3000 -> h = 20
h, ymax = 20, 1732
verifica("linee", len(linee), 2 * 8 + 4)
verifica("testi", len(testi), 2 * 2 + 6)
verifica("testi vuoti", [t.dxf.insert for t in testi if not t.dxf.text], [])
verifica("unità del disegno dichiarate", doc.header.get("$INSUNITS"), 0)


def punta(x1, y1, x2, y2):
    """Arrowhead corners of a shaft given in screen coordinates, in DXF coordinates."""
    teta = math.degrees(math.atan2(y2 - y1, x2 - x1)) % 360
    l = math.trunc(2.25 * h)
    a1, a2 = math.radians(90 - teta + 15), math.radians(90 - teta - 15)
    Y2 = ymax - y2
    return (math.trunc(x2 - l * math.sin(a1)), math.trunc(Y2 + l * math.cos(a1))), (
        math.trunc(x2 - l * math.sin(a2)), math.trunc(Y2 + l * math.cos(a2)))


def estremi(e):
    return (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)


# branch 1 to the right; branch 2 of negative flow drawn from its second node (2000, 0) to
# its first (3000, 1732): 60 degrees on the screen
# (the branches' lines first, then the label frames)
for k, (x1, y1, x2, y2) in enumerate([(0, 1732, 3000, 1732), (2000, 0, 3000, 1732)]):
    base = 4 * k
    verifica(f"asta {k + 1}", estremi(linee[base]), (x1, ymax - y1, x2, ymax - y2))
    a, b = punta(x1, y1, x2, y2)
    verifica(f"punta {k + 1}", estremi(linee[base + 1])[2:], a)
    verifica(f"punta {k + 1} base", estremi(linee[base + 2]), (*a, *b))
    for j in range(2):
        t = testi[2 * k + j]
        verifica(f"rotazione {k + 1}.{j + 1}", t.dxf.rotation, 0)
        verifica(f"altezza {k + 1}.{j + 1}", t.dxf.height, h)
        verifica(f"z {k + 1}.{j + 1}", t.dxf.insert.z, 8)
        verifica(f"intero {k + 1}.{j + 1}", (t.dxf.insert.x == int(t.dxf.insert.x), t.dxf.insert.y == int(t.dxf.insert.y)),
                 (True, True))
    verifica(f"etichetta {k + 1}", testi[2 * k].dxf.text, f"R={k + 1}")
    verifica(f"portata {k + 1}", testi[2 * k + 1].dxf.text[:2], "Q=")
    # the losses of this scheme are empty: no label row without a value
    verifica(f"perdita {k + 1}", [t.dxf.text for t in testi[:4] if t.dxf.text.startswith("HW")], [])
for e in linee:
    verifica("z delle linee", (e.dxf.start.z, e.dxf.end.z), (0, 0))

# legend: a box below everything else, at the drawing's left edge; rows of height 27, 36
# apart, inside it
legenda = testi[4:]
verifica("legenda", legenda[0].dxf.text, "Legenda")
verifica("file", legenda[1].dxf.text, "File=prova_città.rete")
scatola = linee[16:]
xs = [v for e in scatola for v in (e.dxf.start.x, e.dxf.end.x)]
ys = [v for e in scatola for v in (e.dxf.start.y, e.dxf.end.y)]
sotto = min([v for e in linee[:16] for v in (e.dxf.start.y, e.dxf.end.y)] + [t.dxf.insert.y for t in testi[:4]])
verifica("legenda sotto il disegno", max(ys) < sotto, True)
verifica("margine sinistro", min(xs), min(v for e in linee[:16] for v in (e.dxf.start.x, e.dxf.end.x)))
for k, t in enumerate(legenda):
    verifica(f"riga {k + 1}", (t.dxf.insert.x, t.dxf.insert.y, t.dxf.height, t.dxf.rotation),
             (min(xs) + 27, max(ys) - 36 * (k + 1), 27, 0))
    verifica(f"riga {k + 1} nella cornice", min(ys) < t.dxf.insert.y and t.dxf.insert.x + len(t.dxf.text) * 27 * 0.7 < max(xs), True)

for e in errori:
    print(e)
sys.exit(1 if errori else 0)
