"""Generate example projects (gas LPG, air ducts, pools, compressed air) into data/esempi/.

Each network is drawn on a grid: pipes as line segments joined end to end, a length text
beside the middle of each pipe, user commands beside the end node, branch commands beside
the middle on the other side. The general-data block is copied from the template example
of the same kind and then changed field by field (G6..G65 of the project file).
Run: python3 scripts/esempi/gas_aria_piscine.py [name ...]; then normalise with prova_esempio --riscrivi.
"""
import os
import sys

ESEMPI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "esempi")


class Rete:
    def __init__(self, kind):
        self.kind = kind
        self.lines = []
        self.texts = []

    def tubo(self, x1, y1, x2, y2, lung=None, *cmds):
        """A pipe; its length text and branch commands beside its middle."""
        self.lines.append((x1, y1, x2, y2))
        mx, my = (x1 + x2) // 2, (y1 + y2) // 2
        horiz = y1 == y2
        if lung is not None:
            self.texts.append((mx - 10, my - 14, str(lung)) if horiz else (mx + 12, my, str(lung)))
        for i, c in enumerate(cmds):
            if horiz:
                self.texts.append((mx - 10, my + 16 + 30 * i, c))
            else:
                self.texts.append((mx - 60, my + 30 * i, c))
        return (x2, y2)

    def utenza(self, x, y, cmd, dx=16, dy=16):
        """A user command beside node (x, y)."""
        self.texts.append((x + dx, y + dy, cmd))

    def testo(self, x, y, s):
        self.texts.append((x, y, s))

    def scrivi(self, name, header, template, changes):
        t = open(os.path.join(ESEMPI, template), encoding="utf-8").read().split("\n")
        nl = int(t[1].split("=")[1])
        nt = int(t[2].split("=")[1])
        start = 5 + nl + nt + 5  # after counts, lines, texts and the five header lines
        gen = t[start:start + 60]
        assert len(gen) == 60, template
        for g, v in changes.items():
            gen[g - 6] = str(v)
        assert len(header) == 5
        assert len(header[0]) <= 40 and len(header[1]) <= 20, header
        assert all(len(h) <= 80 for h in header[2:]), header
        out = [self.kind, "rami=%d" % len(self.lines), "testi=%d" % len(self.texts),
               "immagini=0", "rettangoli=0"]
        out += ["ramo=%d,%d,%d,%d" % l for l in self.lines]
        out += ["testo=%d,%d,%s" % t for t in self.texts]
        out += header + gen
        with open(os.path.join(ESEMPI, name), "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


ESEMPI_D1 = {}


def esempio(fn):
    ESEMPI_D1[fn.__name__] = fn
    return fn

# ---------------------------------------------------------------------------- gas


@esempio
def gas_gpl_mp():
    """41: LPG network of a small hamlet at 1.5 bar from a tank depot."""
    r = Rete("GAS")
    r.testo(0, -150, "GPL")
    # main from the depot (node at 0,300) east
    r.tubo(0, 300, 300, 300, 80)
    r.tubo(300, 300, 600, 300, 150)
    r.tubo(600, 300, 900, 300, 120)
    r.tubo(900, 300, 1200, 300, 100)
    # side streets
    r.tubo(300, 300, 300, 100, 90)
    r.tubo(300, 300, 300, 500, 110)
    r.tubo(600, 300, 600, 100, 70)
    r.tubo(600, 300, 600, 500, 130)
    r.tubo(900, 300, 900, 100, 60)
    r.tubo(900, 300, 900, 500, 85)
    r.utenza(300, 100, "QP=6,1.42")
    r.utenza(300, 500, "QP=8,1.42")
    r.utenza(600, 100, "QP=4,1.42")
    r.utenza(600, 500, "QP=10,1.42")
    r.utenza(900, 100, "QP=3,1.42")
    r.utenza(900, 500, "QP=5,1.42")
    r.utenza(1200, 300, "QP=12,1.42")
    r.scrivi("esempio_gas_media_pressione_gpl.rete",
             ["BORGO RESIDENZIALE - RETE GPL MEDIA PRES",
              "ESEMPIO 41",
              "RETE CANALIZZATA GPL A 1,5 BAR DA DEPOSITO CON SERBATOI INTERRATI",
              "SEI GRUPPI DI CASE E UN ALBERGO, RIDUTTORI D UTENZA CHE CHIEDONO 1,42 BAR",
              "PE 100 EN 1555 SDR 11, PORTATE IN SMC/H DI PROPANO"],
             "esempio_gas_media_pressione.rete", {29: "150.0", 14: 13, 42: 13, 22: "25.00"})


# ---------------------------------------------------------------------------- compressed air


@esempio
def aria_compressa_2():
    """96: ring main DN 50 around a 60 x 30 m production hall, seven drops."""
    r = Rete("ARIACOMPRESSA")
    r.tubo(0, 400, 200, 400, 12, "T=156")      # feeder from the compressor room, DN 65
    xs = [200, 500, 800, 1100, 1400]
    for a, b in zip(xs, xs[1:]):
        r.tubo(a, 100, b, 100, 15)
    r.tubo(1400, 100, 1400, 400, 15)
    r.tubo(1400, 400, 1400, 700, 15)
    for a, b in zip(xs[::-1], xs[::-1][1:]):
        r.tubo(a, 700, b, 700, 15)
    r.tubo(200, 700, 200, 400, 15)
    r.tubo(200, 400, 200, 100, 15)
    r.testo(0, -200, "TAC=155")
    # drops to the machines, 4 m each
    for x, q in zip([500, 800, 1100], [30, 60, 30]):
        r.tubo(x, 100, x, -50, 4)
        r.utenza(x, -50, "QA=%d" % q)
    for x, q in zip([500, 800, 1100], [45, 25, 35]):
        r.tubo(x, 700, x, 850, 4)
        r.utenza(x, 850, "QA=%d" % q)
    r.tubo(1400, 400, 1550, 400, 4)
    r.utenza(1550, 400, "QA=40")
    r.scrivi("esempio_ariacompressa2.rete",
             ["CAPANNONE PRODUZIONE - ARIA COMPRESSA",
              "ESEMPIO 96",
              "COMPRESSORE 7 BAR, ANELLO DN 50 ATTORNO AL CAPANNONE 60 X 30 M",
              "SETTE CALATE DA 4 M A MACCHINE, CABINA DI VERNICIATURA E SOFFIAGGI",
              "PORTATE ARIA LIBERA IN MC/H, ALIMENTAZIONE DN 65"],
             "esempio_ariacompressa.rete", {})


# ---------------------------------------------------------------------------- pools


def centrale_piscina(r, x0, y0, pompa, filtro, valvola, l1=3, l2=2, l3=12, tubi=(None,) * 3):
    """Suction from the balance tank at x0, y0: pump, strainer, balancing valve."""
    r.testo(x0 - 30, y0 - 18, "H=0")
    t = [("T=%d" % c,) if c else () for c in tubi]
    r.tubo(x0, y0, x0 + 200, y0, l1, pompa, *t[0])
    r.tubo(x0 + 200, y0, x0 + 400, y0, l2, filtro, *t[1])
    r.tubo(x0 + 400, y0, x0 + 600, y0, l3, valvola, *t[2])
    return x0 + 600, y0


@esempio
def piscina_1():
    """90: private pool 10 x 5 m, four 20 mm inlets, 4P pump."""
    r = Rete("PISCINA")
    x, y = centrale_piscina(r, 0, 400, "P=123", "DIS=29,1", "V=61,1", 3, 2, 10,
                            (None, 405, None))
    for sgn in (-1, 1):
        ym = y + sgn * 200
        r.tubo(x, y, x, ym, 5)
        r.tubo(x, ym, x + 250, ym, 5)
        r.tubo(x, ym, x, ym + sgn * 120, 2)
        r.utenza(x + 250, ym, "QH=3.5,0,28")
        r.utenza(x, ym + sgn * 120, "QH=3.5,0,28")
    r.scrivi("simr.rete",
             ["PISCINA PRIVATA 10 X 5 M - RICIRCOLO",
              "ESEMPIO 90",
              "VOLUME 70 MC, RICIRCOLO 14 MC/H (5 ORE), QUATTRO BOCCHETTE DA 20 MM",
              "POMPA 4 POLI CON PREFILTRO, VALVOLA DI TARATURA DN 40 IN MANDATA",
              "TUBO PVC-U PN 10"],
             "piscina_ex.rete", {})


@esempio
def piscina_2():
    """91: pool 12.5 x 6 m, three skimmers and a main drain as four inlets, six 20 mm inlets."""
    r = Rete("PISCINA")
    # skimmers (three) and main drain at the water level: four network inlets
    for ys, l in ((100, 9), (250, 6)):
        r.testo(-30, ys - 18, "H=0")
        r.tubo(0, ys, 200, ys, l)
    r.tubo(200, 100, 200, 250, 3)
    r.tubo(200, 250, 200, 400, 3)
    r.testo(-30, 382, "H=0")
    r.tubo(0, 400, 200, 400, 12)
    r.testo(-30, 532, "H=0")
    r.tubo(0, 550, 200, 550, 10)
    r.tubo(200, 550, 200, 400, 2)
    r.tubo(200, 400, 400, 400, 2, "P=125")
    r.tubo(400, 400, 600, 400, 2, "DIS=29,1", "T=406")
    r.tubo(600, 400, 800, 400, 15, "V=62,1")
    x, y = 800, 400
    for sgn in (-1, 1):
        ym = y + sgn * 200
        r.tubo(x, y, x, ym, 6)
        r.tubo(x, ym, x + 250, ym, 4)
        r.tubo(x + 250, ym, x + 500, ym, 4)
        r.tubo(x, ym, x, ym + sgn * 120, 2)
        r.tubo(x + 250, ym, x + 250, ym + sgn * 120, 2)
        r.utenza(x + 250, ym + sgn * 120, "QH=4,0,28")
        r.utenza(x + 500, ym, "QH=4,0,28")
        r.utenza(x, ym + sgn * 120, "QH=4,0,28")
    r.scrivi("simr2.rete",
             ["PISCINA 12,5 X 6 M - SKIMMER E FONDO",
              "ESEMPIO 91",
              "ASPIRAZIONE DA TRE SKIMMER E DALLA PRESA DI FONDO: QUATTRO INGRESSI",
              "RICIRCOLO 24 MC/H, SEI BOCCHETTE DA 20 MM, POMPA 65-160 4 POLI",
              "PREFILTRO E VALVOLA DI TARATURA DN 50, TUBO PVC-U PN 10"],
             "piscina_ex.rete", {})


def collettore_bocchette(r, x, ym, sgn, n, passo_m, stub_m, cmd, dx=200):
    """A distribution pipe east of (x, ym) with n inlets on stubs (sgn: -1 up, 1 down)."""
    for i in range(n):
        xa = x + i * dx
        if i < n - 1:
            r.tubo(xa, ym, xa + dx, ym, passo_m)
            r.tubo(xa, ym, xa, ym + sgn * 120, stub_m)
            r.utenza(xa, ym + sgn * 120, cmd)
        else:
            r.utenza(xa, ym, cmd)


@esempio
def piscina_3():
    """92: public pool 25 x 12.5 m, sixteen 25 mm inlets, two pumps in parallel."""
    r = Rete("PISCINA")
    x, y = centrale_piscina(r, 0, 600, "P=129,2P", "DIS=29,1", "V=65,1", 4, 2, 20,
                            (411, 411, 410))
    for sgn in (-1, 1):
        ym = y + sgn * 400
        r.tubo(x, y, x, ym, 14)
        collettore_bocchette(r, x, ym, sgn, 8, 3, 2, "QH=7,0,29")
    r.scrivi("simr4.rete",
             ["PISCINA PUBBLICA 25 X 12,5 M - RICIRCOLO",
              "ESEMPIO 92",
              "VOLUME 560 MC, RICIRCOLO 112 MC/H (5 ORE), 16 BOCCHETTE DA 25 MM",
              "DUE POMPE 80-160 4 POLI IN PARALLELO, TARATURA DN 100 IN MANDATA",
              "DUE COLLETTORI SUI LATI LUNGHI, TUBO PVC-U PN 10"],
             "piscina_ex.rete", {})


@esempio
def piscina_5():
    """94: leisure pool: six 20 mm inlets, a water blade and four hydromassage jets."""
    r = Rete("PISCINA")
    r.testo(-30, 382, "H=0")
    r.tubo(0, 400, 200, 400, 3, "P=107", "T=407")
    r.tubo(200, 400, 400, 400, 2, "DIS=29,1", "T=407")
    r.tubo(400, 400, 600, 400, 10)
    # filtration inlets on their own balancing valve
    r.tubo(600, 400, 800, 400, 6, "V=61,1")
    collettore_bocchette(r, 800, 400, -1, 6, 3, 2, "QH=4,0,28")
    # water blade on a balancing valve
    r.tubo(600, 400, 600, 150, 12, "V=59,1")
    r.utenza(600, 150, "QH=12,0,31")
    # hydromassage bench: four jets
    r.tubo(600, 400, 600, 650, 8)
    collettore_bocchette(r, 600, 650, 1, 4, 1, 1, "QH=2.4,0,30")
    r.scrivi("piscina_ultimo2.rete",
             ["PISCINA RICREATIVA 15X7 M - TRE CIRCUITI",
              "ESEMPIO 94",
              "RICIRCOLO CON SEI BOCCHETTE DA 20 MM E TARATURA DN 40",
              "LAMA D ACQUA 50 CM SU TARATURA DN 25, PANCA CON QUATTRO GETTI",
              "UNA POMPA 50-125 2 POLI CON PREFILTRO, TUBO PVC-U PN 10"],
             "piscina_ex.rete", {})


# ---------------------------------------------------------------------------- air ducts


def dorsale_mandata(r, x0, y0, tratti, stacchi, lstacco, cmd, passo=300):
    """Supply main east of (x0, y0); at the end of each stretch two stubs (up, down) to diffusers."""
    x = x0
    for l in tratti:
        r.tubo(x, y0, x + passo, y0, l)
        x += passo
        for sgn in (-1, 1):
            r.tubo(x, y0, x, y0 + sgn * stacchi, lstacco)
            r.utenza(x, y0 + sgn * stacchi, cmd, 16, sgn * 16)
    return x


@esempio
def aeraulica_1():
    """27: restaurant dining room, rectangular ducts, eight supply grilles, axial fan."""
    r = Rete("AERAULICA")
    r.testo(0, -150, "CANALI=2")
    r.testo(0, -120, "HMAX=300")
    r.testo(0, -90, "BIL")
    r.tubo(0, 300, 200, 300, 4, "P=5", "DIS=61", "R=132")
    r.tubo(200, 300, 200, 500, 3, "DIS=50", "DIS=27,2", "R=107")
    dorsale_mandata(r, 200, 500, [6, 5, 5, 5], 150, 2.5, "BO=4,500")
    r.scrivi("esempio_aeraulica.rete",
             ["SALA RISTORANTE - ARIA DI MANDATA",
              "ESEMPIO 27",
              "CANALI RETTANGOLARI IN LAMIERA ZINCATA ALTI AL PIU 300 MM",
              "OTTO BOCCHETTE A DOPPIO ORDINE DI ALETTE 400X150 DA 500 MC/H",
              "PRESA ARIA CON PERSIANA, VENTILATORE ASSIALE, TAGLIAFUOCO, DUE GOMITI"],
             "esempio_mandata.rete", {})


@esempio
def aeraulica_misto():
    """39: air handling unit of an office floor: four return grilles, six supply diffusers."""
    r = Rete("AERAULICA")
    r.testo(0, -250, "BIL")
    # return: grilles at the start of their ducts, the main runs to the unit
    r.utenza(0, 100, "BR=19,900", -40, -30)
    r.tubo(0, 100, 300, 100, 6)
    for x in (300, 600, 900):
        r.utenza(x, -50, "BR=19,900", 16, -16)
        r.tubo(x, -50, x, 100, 3)
    r.tubo(300, 100, 600, 100, 6)
    r.tubo(600, 100, 900, 100, 6)
    r.tubo(900, 100, 1100, 100, 4, "P=4")           # return fan of the unit
    # supply: a separate circuit from the supply fan of the unit
    r.tubo(900, 500, 1100, 500, 3, "P=4")
    dorsale_mandata(r, 1100, 500, [6, 5, 5], 150, 3, "BO=27,600")
    r.scrivi("esempio_misto_aria.rete",
             ["PIANO UFFICI - MANDATA E RIPRESA UTA",
              "ESEMPIO 39",
              "UNITA DI TRATTAMENTO ARIA CON VENTILATORE DI RIPRESA E DI MANDATA",
              "QUATTRO GRIGLIE DI RIPRESA 600X200 DA 900 MC/H, SEI DIFFUSORI 300",
              "DA 600 MC/H, CANALI CIRCOLARI, BILANCIAMENTO GLOBALE"],
             "esempio_mandata.rete", {})


@esempio
def aeraulica_dispersioni():
    """89: warm-air heating of a workshop; supply ducts through an unheated loft."""
    r = Rete("AERAULICA")
    r.testo(0, -150, "BIL")
    r.tubo(0, 300, 200, 300, 4, "P=3", "K=6")          # bare connection in the plant room
    dorsale_mandata(r, 200, 300, [8, 8, 8], 150, 2, "BO=34,400")
    r.scrivi("esempio_dispersioni.rete",
             ["OFFICINA - RISCALDAMENTO AD ARIA CALDA",
              "ESEMPIO 89",
              "ARIA DI MANDATA A 45 C, CANALI NEL SOTTOTETTO NON RISCALDATO A 5 C",
              "CANALI ISOLATI U=1,2 W/MQK, RACCORDO IN CENTRALE NUDO U=6 W/MQK",
              "SEI DIFFUSORI CIRCOLARI 250 DA 400 MC/H, VENTILATORE ASSIALE"],
             "esempio_mandata.rete", {27: "45.00", 32: "5.000", 38: "1.200"})


if __name__ == "__main__":
    names = sys.argv[1:] or list(ESEMPI_D1)
    for n in names:
        ESEMPI_D1[n]()
        print("scritto", n)
