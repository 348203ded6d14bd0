#!/usr/bin/env python3
"""Writes the fire-fighting, sprinkler and irrigation example projects of b2
into data/esempi/ (examples 13, 31, 32, 48, 50, 54, 57, 60, 61, 80).

Each network is a list of drawn lines with their length and the command texts
bound to a line (placed beside its middle) or to a node (placed beside it).
The general data block is copied from the shipped example of the same kind.
Normalise the output with `prova_esempio <file> --riscrivi`.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ESEMPI = os.path.join(ROOT, "data", "esempi")


def blocco_generale(modello):
    """The 60 general-data lines after the 5 header lines of a shipped example."""
    with open(os.path.join(ESEMPI, modello), encoding="utf-8") as f:
        righe = f.read().split("\n")
    if righe and righe[-1] == "":
        righe.pop()
    return righe[-60:]


class Rete:
    def __init__(self, tipo, modello):
        self.tipo = tipo
        self.modello = modello
        self.rami = []
        self.testi = []
        self.globali = 0

    def ramo(self, x1, y1, x2, y2, lung, *comandi):
        """A line with its length text and commands beside its middle."""
        self.rami.append((x1, y1, x2, y2))
        mx, my = (x1 + x2) // 2, (y1 + y2) // 2
        if y1 == y2:  # horizontal: length above, commands below
            self.testi.append((mx - 10, my - 14, lung))
            for k, c in enumerate(comandi):
                self.testi.append((mx - 10, my + 16 + 24 * k, c))
        else:  # vertical or oblique: length right, commands left
            self.testi.append((mx + 12, my, lung))
            for k, c in enumerate(comandi):
                self.testi.append((mx - 60, my - 12 + 24 * k, c))

    def ramo_lungo(self, x1, y1, x2, y2, lung, *comandi):
        """A line with its commands spread along it, on the side opposite
        to the length text."""
        self.rami.append((x1, y1, x2, y2))
        n = len(comandi) + 1
        if y1 == y2:
            self.testi.append(((x1 + x2) // 2 - 10, y1 - 14, lung))
        else:
            self.testi.append((x1 + 12, (y1 + y2) // 2, lung))
        for k, c in enumerate(comandi):
            t = (k + 1) / n
            x, y = int(x1 + (x2 - x1) * t), int(y1 + (y2 - y1) * t)
            if y1 == y2:
                self.testi.append((x - 10, y + 16, c))
            else:
                self.testi.append((x - 30, y, c))

    def nodo(self, x, y, testo, dx=16, dy=16):
        self.testi.append((x + dx, y + dy, testo))

    def globale(self, testo):
        self.testi.append((0, -200 - 30 * self.globali, testo))
        self.globali += 1

    def scrivi(self, nome, intestazione):
        assert len(intestazione) == 5
        righe = [self.tipo, "rami=%d" % len(self.rami), "testi=%d" % len(self.testi),
                 "immagini=0", "rettangoli=0"]
        righe += ["ramo=%d,%d,%d,%d" % r for r in self.rami]
        righe += ["testo=%d,%d,%s" % t for t in self.testi]
        righe += intestazione
        righe += blocco_generale(self.modello)
        with open(os.path.join(ESEMPI, nome), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(righe) + "\n")
        print(nome)


def antincendio():
    return Rete("ANTINCENDIO", "semplice_idranti_rett.rete")


def irrigatori():
    return Rete("IRRIGATORI", "irrigazione.rete")


ESEMPI_B2 = {}


def esempio(f):
    ESEMPI_B2[f.__name__] = f
    return f


@esempio
def e13():
    """Sprinkler installation: two gridded range pipes between the cross mains
    of a ring (closed derivations) and two dead-end range pipes on a further
    cross main (open derivations)."""
    r = antincendio()
    r.ramo(-200, 700, 0, 700, "3", "P=112")
    r.ramo(0, 700, 200, 700, "6", "SAR", "RIT")
    # ring: bottom feed main, two cross mains, top closing main
    r.ramo(200, 700, 740, 700, "10.8")
    r.ramo(200, 700, 200, 440, "5.2")
    r.ramo(200, 440, 200, 270, "3.4")
    r.ramo(200, 270, 200, 100, "3.4")
    r.ramo(740, 700, 740, 440, "5.2")
    r.ramo(740, 440, 740, 270, "3.4")
    r.ramo(740, 270, 740, 100, "3.4")
    r.ramo(200, 100, 740, 100, "10.8")
    # gridded ranges: 1.8 + 3.6 + 3.6 + 1.8 m between the cross mains
    xs = [200, 290, 470, 650, 740]
    for y in (440, 270):
        for a, b in zip(xs, xs[1:]):
            r.ramo(a, y, b, y, "1.8" if (a == 200 or b == 740) else "3.6")
        for x in xs[1:4]:
            r.nodo(x, y, "SPR=22,4", dx=6, dy=16)
    # feed main to the third cross main with two dead-end ranges
    r.ramo(740, 700, 1100, 700, "7.2", "D65")
    r.ramo(1100, 700, 1100, 440, "5.2", "D65")
    r.ramo(1100, 440, 1100, 270, "3.4")
    xo = [1100, 1190, 1370, 1550]
    for y in (440, 270):
        for a, b in zip(xo, xo[1:]):
            r.ramo(a, y, b, y, "1.8" if a == 1100 else "3.6")
        for x in xo[1:]:
            r.nodo(x, y, "SPR=22,4", dx=6, dy=16)
    r.globale("TIN=D100")
    r.globale("TAN=D65")
    r.globale("TDER=D32")
    r.scrivi("antincendio_1.rete", [
        "DEPOSITO - SPRINKLER GRIGLIA E PETTINE",
        "ESEMPIO 13",
        "DIRAMAZIONI CHIUSE FRA DUE COLLETTORI E DIRAMAZIONI APERTE",
        "12 SPRINKLER K80 PENDENTI OH A 4 M, PASSO 3,6 X 3,4 M",
        "POMPA DA VASCA, TUBI ACCIAIO ZINCATO EN 10255"])


@esempio
def e80():
    """The warehouse ring of example 17 in the most favoured case: the two
    hydrants nearest the pump marked '+' and MODO=1."""
    with open(os.path.join(ESEMPI, "semplice_idranti_rett.rete"), encoding="utf-8") as f:
        righe = f.read().split("\n")
    cambi = {
        "testo=76,116,IDR=10,1.2": "testo=76,116,IDR=10,1.2,+",
        "testo=566,-24,IDR=10,1.2-": "testo=566,-24,IDR=10,1.2",
        "testo=1056,116,IDR=10,1.2-": "testo=1056,116,IDR=10,1.2",
        "testo=566,656,IDR=10,1.2": "testo=566,656,IDR=10,1.2,+",
        "testo=0,-200,MODO=2": "testo=0,-200,MODO=1",
    }
    righe = [cambi.get(x, x) for x in righe]
    i = righe.index("MAGAZZINO - ANELLO IDRANTI UNI 45")
    righe[i:i + 5] = [
        "MAGAZZINO - ANELLO IDRANTI UNI 45",
        "ESEMPIO 80",
        "LO STESSO ANELLO DELL'ESEMPIO 17, CINQUE IDRANTI UNI 45",
        "CASO DELLE DUE UTENZE PIU' FAVORITE (UNI 10779)",
        "PORTATA MASSIMA DELLA POMPA E RISERVA IDRICA"]
    with open(os.path.join(ESEMPI, "semplice_idranti_rett_piu_favorite.rete"), "w",
              encoding="utf-8", newline="\n") as f:
        f.write("\n".join(righe))
    print("semplice_idranti_rett_piu_favorite.rete")


@esempio
def e32():
    """Hydrant tree fed by a fire pump that lifts from a tank below it: the
    suction branch carries ASP= for the NPSH check."""
    r = antincendio()
    r.ramo(0, 600, 0, 450, "5", "ASP=3.5", "RIT", "CUR")
    r.ramo(0, 450, 200, 450, "2", "P=65", "SAR", "RIT")
    r.ramo(200, 450, 600, 450, "40", "D80")
    r.ramo(600, 450, 1000, 450, "35", "D80")
    r.ramo(600, 450, 600, 150, "30")
    r.ramo(1000, 450, 1000, 150, "30")
    r.ramo(1000, 450, 1200, 450, "20")
    r.ramo(200, 450, 200, 250, "15")
    r.nodo(200, 250, "IDR=10,4.7")
    r.nodo(600, 150, "IDR=10,4.7")
    r.nodo(1000, 150, "IDR=10,4.7,-")
    r.nodo(1200, 450, "IDR=10,4.7,-")
    r.globale("MODO=2")
    r.globale("TIN=D100")
    r.globale("TDER=D50")
    r.scrivi("esempio_antincendio_npsh.rete", [
        "OFFICINA - POMPA IDRANTI IN ASPIRAZIONE",
        "ESEMPIO 32",
        "POMPA ANTINCENDIO IN ASPIRAZIONE DA VASCA 3,5 M PIU' IN BASSO",
        "VERIFICA NPSH: ASPIRAZIONE DN 100 CON VALVOLA DI FONDO",
        "QUATTRO IDRANTI UNI 45, CASO DELLE DUE MENO FAVORITE"])


@esempio
def e48():
    """Three loops stacked one over the other inside a building, four UNI 45
    hydrants, fed from the town main without a pump."""
    r = antincendio()
    r.ramo(450, 1000, 450, 850, "8", "SAR", "RIT")
    ys = [850, 600, 350, 100]
    r.ramo(200, 850, 450, 850, "12.5")
    r.ramo(450, 850, 700, 850, "12.5")
    for x in (200, 700):
        for a, b in zip(ys, ys[1:]):
            r.ramo(x, a, x, b, "12.5")
    for y in ys[1:]:
        r.ramo(200, y, 700, y, "25")
    r.ramo(200, 600, 60, 600, "2.5")
    r.ramo(700, 600, 840, 600, "2.5")
    r.ramo(200, 350, 60, 350, "2.5")
    r.ramo(700, 100, 840, 100, "2.5")
    r.nodo(60, 600, "IDR=10,1.2", dx=-20)
    r.nodo(840, 600, "IDR=10,1.2")
    r.nodo(60, 350, "IDR=10,1.2,-", dx=-20)
    r.nodo(840, 100, "IDR=10,1.2,-")
    r.nodo(450, 1000, "H=40", dx=16, dy=10)
    r.globale("PAL=40")
    r.globale("MODO=2")
    r.globale("TIN=D80")
    r.globale("TAN=D65")
    r.globale("TDER=D50")
    r.scrivi("idranti_tre_maglie_errato.rete", [
        "CAPANNONE - TRE MAGLIE DI IDRANTI UNI 45",
        "ESEMPIO 48",
        "TRE MAGLIE SOVRAPPOSTE DN 65, QUATTRO IDRANTI UNI 45",
        "ALIMENTAZIONE DIRETTA DA ACQUEDOTTO A 4 BAR, SENZA POMPA",
        "CASO DELLE DUE UTENZE MENO FAVORITE"])


@esempio
def e50():
    """Three loops side by side around a factory, five UNI 70 outdoor hydrants,
    fire pump from the tank, the three least favoured hydrants working."""
    r = antincendio()
    r.ramo(0, 500, 200, 500, "6", "P=69", "SAR", "RIT")
    xs = [200, 500, 800, 1100]
    for a, b in zip(xs, xs[1:]):
        r.ramo(a, 100, b, 100, "60")
        r.ramo(a, 500, b, 500, "60")
    for x in xs:
        r.ramo(x, 500, x, 100, "40")
    r.ramo(500, 100, 500, -40, "5")
    r.ramo(1100, 100, 1240, 100, "5")
    r.ramo(1100, 500, 1240, 500, "5")
    r.ramo(800, 500, 800, 640, "5")
    r.ramo(200, 100, 60, 100, "5")
    r.nodo(500, -40, "IDR=13,0.8", dy=-10)
    r.nodo(1240, 100, "IDR=13,0.8,-")
    r.nodo(1240, 500, "IDR=13,0.8,-")
    r.nodo(800, 640, "IDR=13,0.8,-")
    r.nodo(60, 100, "IDR=13,0.8", dx=-20)
    r.globale("MODO=2")
    r.globale("TIN=D100")
    r.globale("TAN=D100")
    r.globale("TDER=D80")
    r.scrivi("idranti_tre_maglie_cinque_erogatori.rete", [
        "STABILIMENTO - RETE ESTERNA A TRE MAGLIE",
        "ESEMPIO 50",
        "TRE MAGLIE DN 100 AFFIANCATE, CINQUE IDRANTI UNI 70",
        "CASO DELLE TRE UTENZE MENO FAVORITE (PROTEZIONE ESTERNA)",
        "POMPA ANTINCENDIO DA VASCA DI RISERVA"])


@esempio
def e57():
    """A ring with a tree branch and six UNI 45 hydrants: two marked +FAV and
    two -FAV; MODO=4 calculates both cases and compares them."""
    r = antincendio()
    r.ramo(0, 500, 200, 500, "4", "P=66", "SAR", "RIT")
    r.ramo(200, 500, 200, 100, "30")
    r.ramo(200, 100, 600, 100, "40")
    r.ramo(600, 100, 600, 500, "30")
    r.ramo(200, 500, 600, 500, "40")
    r.ramo(600, 500, 1000, 500, "45", "D50")
    r.ramo(1000, 500, 1400, 500, "45", "D50")
    r.ramo(200, 100, 60, 100, "3")
    r.ramo(200, 500, 200, 640, "3")
    r.ramo(600, 100, 740, 100, "3")
    r.ramo(1000, 500, 1000, 360, "3")
    r.ramo(1400, 500, 1400, 360, "3")
    r.ramo(1400, 500, 1540, 500, "3")
    r.nodo(60, 100, "IDR=10,1.2,+FAV", dx=-30)
    r.nodo(200, 640, "IDR=10,1.2,+FAV")
    r.nodo(740, 100, "IDR=10,1.2")
    r.nodo(1000, 360, "IDR=10,1.2", dy=-10)
    r.nodo(1400, 360, "IDR=10,1.2,-FAV", dy=-10)
    r.nodo(1540, 500, "IDR=10,1.2,-FAV")
    r.globale("MODO=4")
    r.globale("TIN=D80")
    r.globale("TAN=D80")
    r.globale("TDER=D50")
    r.scrivi("esempio_piu_meno_favoriti.rete", [
        "STABILIMENTO - IDRANTI PIU/MENO FAVORITI",
        "ESEMPIO 57",
        "SEI IDRANTI: DUE +FAV VICINI ALLA POMPA, DUE -FAV IN FONDO",
        "MODO=4: CALCOLO PIU' FAVORITE E MENO FAVORITE A CONFRONTO",
        "POMPA ANTINCENDIO DA VASCA"])


@esempio
def e54():
    """A four-storey office block: a DN 80 ring at the foot, two DN 65 risers
    in the stairwells, a UNI 45 hydrant on each floor on a DN 40 connection;
    the pipes are given by archive code to whole families (TAC=, TMC=, TDC=)."""
    r = antincendio()
    r.ramo(0, 900, 200, 900, "5", "P=65", "SAR", "RIT")
    r.ramo(200, 900, 1000, 900, "40")
    r.ramo(200, 900, 200, 700, "10")
    r.ramo(1000, 900, 1000, 700, "10")
    r.ramo(200, 700, 400, 700, "10")
    r.ramo(400, 700, 800, 700, "20")
    r.ramo(800, 700, 1000, 700, "10")
    piani = [(620, "1.2"), (480, "4.7"), (340, "8.2"), (200, "11.7")]
    for xm in (400, 800):
        y0 = 700
        for k, (y, h) in enumerate(piani):
            r.ramo(xm, y0, xm, y, "2" if k == 0 else "3.5")
            r.ramo(xm, y, xm + 120, y, "2")
            r.nodo(xm + 120, y, "IDR=10," + h + (",-" if k == 3 else ""), dx=10, dy=-4)
            y0 = y
    r.globale("MODO=2")
    r.globale("TT=207")
    r.globale("TAC=207")
    r.globale("TMC=206")
    r.globale("TDC=204")
    r.scrivi("brunameno.rete", [
        "UFFICI - IDRANTI SU DUE COLONNE MONTANTI",
        "ESEMPIO 54",
        "ANELLO DN 80 AL PIEDE, DUE MONTANTI DN 65, OTTO IDRANTI UNI 45",
        "TUBI ASSEGNATI PER FAMIGLIE: TAC= ANELLI TMC= MONTANTI TDC= DERIV.",
        "CASO DELLE DUE UTENZE MENO FAVORITE, ALL'ULTIMO PIANO"])


@esempio
def e60():
    """Outdoor tree network of a logistics yard: six UNI 70 hydrants on a
    branched main, fire pump from the reserve tank, three least favoured."""
    r = antincendio()
    r.ramo(0, 500, 200, 500, "6", "P=72", "SAR", "RIT")
    r.ramo(200, 500, 600, 500, "60", "D100")
    r.ramo(600, 500, 600, 200, "45", "D100")
    r.ramo(600, 200, 1000, 200, "60", "D80")
    r.ramo(1000, 200, 1000, 60, "20")
    r.ramo(1000, 200, 1300, 200, "45")
    r.ramo(600, 200, 450, 200, "20")
    r.ramo(600, 500, 1000, 500, "60", "D100")
    r.ramo(1000, 500, 1000, 700, "30")
    r.ramo(1000, 500, 1300, 500, "45", "D80")
    r.ramo(1300, 500, 1300, 700, "30")
    r.ramo(1300, 500, 1500, 500, "30")
    r.nodo(1000, 60, "IDR=13,0.8,-", dy=-10)
    r.nodo(1300, 200, "IDR=13,0.8,-")
    r.nodo(450, 200, "IDR=13,0.8", dx=-40, dy=-20)
    r.nodo(1000, 700, "IDR=13,0.8")
    r.nodo(1300, 700, "IDR=13,0.8")
    r.nodo(1500, 500, "IDR=13,0.8,-")
    r.globale("MODO=2")
    r.globale("TIN=D100")
    r.globale("TDER=D80")
    r.scrivi("esempio_albero_ramificato.rete", [
        "PIAZZALE - RETE IDRANTI RAMIFICATA",
        "ESEMPIO 60",
        "RETE AD ALBERO DN 100/80, SEI IDRANTI ESTERNI UNI 70",
        "CASO DELLE TRE UTENZE MENO FAVORITE (PROTEZIONE ESTERNA)",
        "POMPA ANTINCENDIO DA VASCA DI RISERVA"])


@esempio
def e61():
    """Indoor tree of a school corridor: eight DN 25 hose reels, the four
    farthest working (the others ...,NO), fed from the town main."""
    r = antincendio()
    r.ramo(0, 400, 150, 400, "4", "SAR", "RIT")
    r.ramo(150, 400, 500, 400, "25")
    r.ramo(500, 400, 850, 400, "25")
    r.ramo(850, 400, 1200, 400, "25")
    for x in (150, 500, 850):
        r.ramo(x, 400, x, 250, "3")
        r.ramo(x, 400, x, 550, "3")
    r.ramo(1200, 400, 1200, 250, "3")
    r.ramo(1200, 400, 1350, 400, "3")
    for x in (150, 500):
        r.nodo(x, 250, "IDR=3,1.2,NO", dy=-30)
        r.nodo(x, 550, "IDR=3,1.2,NO")
    r.nodo(850, 250, "IDR=3,1.2", dy=-30)
    r.nodo(850, 550, "IDR=3,1.2")
    r.nodo(1200, 250, "IDR=3,1.2", dy=-30)
    r.nodo(1350, 400, "IDR=3,1.2")
    r.nodo(0, 400, "H=30", dx=-30, dy=-20)
    r.globale("PAL=30")
    r.globale("MODO=3")
    r.globale("TT=205")
    r.globale("TDER=D25")
    r.scrivi("esempio_albero_ramificato_2.rete", [
        "SCUOLA - NASPI DN 25 SU RETE RAMIFICATA",
        "ESEMPIO 61",
        "CORRIDOIO DN 50 CON OTTO NASPI DN 25 (LANCIA 8 MM)",
        "CALCOLO CON LE UTENZE ATTIVE: I QUATTRO NASPI PIU' LONTANI",
        "ALIMENTAZIONE DIRETTA DA ACQUEDOTTO A 3 BAR"])


@esempio
def e31():
    """Verification of the irrigation ring of a five-a-side pitch: every pipe
    given (TT=, T=), the fittings written on the branches (DIS=, CLA, SAR,
    CUR, DER, SFE, GOM, RES) and six medium rotors on the ring."""
    r = irrigatori()
    r.ramo_lungo(100, 800, 100, 500, "8", "P=53", "DIS=29", "CLA", "SAR", "T=222")
    r.ramo(100, 500, 500, 500, "20", "T=221", "CUR")
    r.ramo(500, 500, 900, 500, "20", "T=221")
    r.ramo(900, 500, 900, 100, "20", "T=221", "CUR2")
    r.ramo(900, 100, 500, 100, "20", "T=221")
    r.ramo(500, 100, 100, 100, "20", "T=221", "CUR2")
    r.ramo(100, 100, 100, 500, "20", "T=221")
    # rotor risers: tee branch, ball valve, swing joint elbows, reducer
    for (x, y, dx, dy) in ((100, 500, -240, 0), (500, 500, 0, 240), (900, 500, 240, 0),
                           (900, 100, 240, 0), (500, 100, 0, -240), (100, 100, -240, 0)):
        r.ramo_lungo(x, y, x + dx, y + dy, "1.5", "DER", "SFE", "GOM3", "RES")
        r.nodo(x + dx, y + dy, "IRR=20,0", dx=10 if dx >= 0 else -60, dy=10 if dy >= 0 else -20)
    r.globale("TT=219")
    r.scrivi("irrigatori_verifica.rete", [
        "CALCETTO - VERIFICA ANELLO IRRIGUO",
        "ESEMPIO 31",
        "ANELLO PE 50 CON SEI IRRIGATORI DINAMICI, TUBI TUTTI ASSEGNATI",
        "PERDITE CONCENTRATE: FILTRO, RITEGNO, CURVE, T, SFERA, GOMITI",
        "POMPA MULTISTADIO DA CISTERNA"])


if __name__ == "__main__":
    scelti = sys.argv[1:] or sorted(ESEMPI_B2)
    for n in scelti:
        ESEMPI_B2[n]()
