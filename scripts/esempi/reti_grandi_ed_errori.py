#!/usr/bin/env python3
"""Generate the large generic-users examples: town districts of looped mains.

Each district is a grid of ductile-iron mains (EN 545 K9) whose blocks are the
loops, with PE 100 service connections (EN 12201 SDR 11) hanging off the mains
as trees, users at their ends (QH= flow m3/h, head needed m) and 1-3 tanks
(H= m) that feed the grid through their own supply mains.

Pipes are sized here and fixed with T= (TT= for the commonest one): mains at
most 1 m/s with DN 100 the least, services at most 1.2 m/s. The head each user
asks for is set so that the network, solved with every user as an outlet at
its head, gives each user 4-14 % more than its nominal flow. The solutions are
Darcy-Weisbach (Colebrook) by the global gradient method, water at 10 C.

Usage: scripts/esempi/reti_grandi_ed_errori.py [output folder [file ...]]   (default: data/esempi, all files)
The files are written in the program's canonical form.
"""

import math
import os
import random
import sys

from comune import dati_generali_generici

NU = 1.30e-6  # water at 10 C, m2/s
G = 9.81

# code, inside diameter mm, roughness mm
GHISA = [(481, 59.0), (482, 80.0), (483, 100.0), (484, 126.0), (485, 152.0),
         (486, 203.4), (487, 254.5), (488, 305.6), (489, 352.7), (490, 402.8),
         (491, 452.9), (492, 504.0), (493, 605.2)]
RUG_GHISA = 0.100
PE = [(219, 26.0), (220, 32.6), (221, 40.8), (222, 51.4), (223, 61.4),
      (224, 73.6), (225, 90.0), (226, 102.2), (227, 114.6), (228, 130.8)]
RUG_PE = 0.007

GENERAL_DATA = "\n".join(dati_generali_generici(37)) + "\n"


def friction(q, d_mm, eps_mm):
    d = d_mm / 1000.0
    v = abs(q) / (math.pi * d * d / 4.0)
    re = max(v * d / NU, 1.0)
    if re < 2000.0:
        return 64.0 / re
    return 0.25 / math.log10(eps_mm / (3.7 * d_mm) + 5.74 / re ** 0.9) ** 2


def resistance(q, br):
    d = br['d'] / 1000.0
    f = friction(q, br['d'], br['eps'])
    a = math.pi * d * d / 4.0
    return f * br['L'] / d / (2.0 * G * a * a)  # hl = r q|q|


def solve(net, fixed=None, dem=None):
    """Global gradient solution: flows (m3/s) and heads (m)."""
    nodes, brs = net.nodes, net.brs
    fixed = net.fixed if fixed is None else fixed
    dem = net.dem if dem is None else dem
    n = len(nodes)
    unk = [i for i in range(n) if i not in fixed]
    idx = {v: k for k, v in enumerate(unk)}
    q = [0.005 for _ in brs]
    h = [fixed.get(i, 0.0) for i in range(n)]
    adj = [[] for _ in range(n)]
    for k, br in enumerate(brs):
        adj[br['a']].append(k)
        adj[br['b']].append(k)
    for it in range(60):
        c = []
        base = []
        for k, br in enumerate(brs):
            r = resistance(q[k], br)
            g = max(2.0 * r * abs(q[k]), 1e-3)
            c.append(1.0 / g)
            base.append(q[k] - r * q[k] * abs(q[k]) / g)
        # L h = rhs for unknown heads
        diag = [0.0] * len(unk)
        rhs = [0.0] * len(unk)
        for i in unk:
            m = idx[i]
            s = -dem.get(i, 0.0)
            for k in adj[i]:
                br = brs[k]
                diag[m] += c[k]
                other = br['b'] if br['a'] == i else br['a']
                # outflow of the link from i: base + c(h_i - h_other) with sign
                sign = 1.0 if br['a'] == i else -1.0
                s -= sign * base[k]
                if other in fixed:
                    s += c[k] * fixed[other]
            rhs[m] = s

        def mult(x):
            y = [0.0] * len(unk)
            for i in unk:
                m = idx[i]
                acc = diag[m] * x[m]
                for k in adj[i]:
                    br = brs[k]
                    other = br['b'] if br['a'] == i else br['a']
                    if other not in fixed:
                        acc -= c[k] * x[idx[other]]
                y[m] = acc
            return y

        x = [h[i] for i in unk]
        ax = mult(x)
        res = [rhs[m] - ax[m] for m in range(len(unk))]
        z = [res[m] / diag[m] for m in range(len(unk))]
        p = z[:]
        rz = sum(res[m] * z[m] for m in range(len(unk)))
        norm0 = math.sqrt(sum(v * v for v in rhs)) or 1.0
        for _ in range(5000):
            ap = mult(p)
            alpha = rz / sum(p[m] * ap[m] for m in range(len(unk)))
            for m in range(len(unk)):
                x[m] += alpha * p[m]
                res[m] -= alpha * ap[m]
            if math.sqrt(sum(v * v for v in res)) < 1e-12 * norm0:
                break
            z = [res[m] / diag[m] for m in range(len(unk))]
            rz2 = sum(res[m] * z[m] for m in range(len(unk)))
            beta = rz2 / rz
            rz = rz2
            p = [z[m] + beta * p[m] for m in range(len(unk))]
        for i in unk:
            h[i] = x[idx[i]]
        dq = 0.0
        for k, br in enumerate(brs):
            qn = base[k] + c[k] * (h[br['a']] - h[br['b']])
            dq = max(dq, abs(qn - q[k]))
            q[k] = qn
        if dq < 1e-8:
            break
    return q, h


class Net:
    def __init__(self):
        self.nodes = []      # (x, y)
        self.brs = []        # a, b, L, d, eps, code, kind
        self.dem = {}        # node -> m3/s
        self.fixed = {}      # node -> head m
        self.users = []      # (node, q m3/h)
        self.where = {}

    def node(self, x, y):
        key = (int(x), int(y))
        if key not in self.where:
            self.where[key] = len(self.nodes)
            self.nodes.append(key)
        return self.where[key]

    def branch(self, a, b, length, kind):
        self.brs.append({'a': a, 'b': b, 'L': float(length), 'kind': kind})


def size(net, q, first):
    """Smallest pipe within the velocity limit; never smaller than before."""
    for k, br in enumerate(net.brs):
        main = br['kind'] in ('main', 'inlet')
        table, vmax = (GHISA, 1.0) if main else (PE, 1.2)
        lo = 2 if main else 0  # DN 100 the least main
        if br['kind'] == 'inlet':
            lo = 5  # DN 200 the least supply main
        best = table[-1]
        for j in range(lo, len(table)):
            d = table[j][1] / 1000.0
            if abs(q[k]) / (math.pi * d * d / 4.0) <= vmax:
                best = table[j]
                break
        if not first and br['d'] > best[1]:
            continue
        br['code'], br['d'] = best
        br['eps'] = RUG_GHISA if main else RUG_PE


def design(net):
    for br in net.brs:
        main = br['kind'] in ('main', 'inlet')
        br['code'], br['d'] = GHISA[4] if main else PE[2]
        br['eps'] = RUG_GHISA if main else RUG_PE
    q, h = solve(net)
    size(net, q, True)
    for _ in range(3):
        q, h = solve(net)
        size(net, q, False)
    q, h = solve(net)
    return q, h, heads_needed(net, h)


def heads_needed(net, h, lo=1.04, hi=1.14):
    """Head asked by each user: the users are outlets at that head, so lower
    it until the network, solved with every user so, gives each user between
    lo and hi times its flow."""
    feed = {}
    for k, br in enumerate(net.brs):
        feed[br['b']] = k
    need = {n: math.floor((h[n] - 0.1) * 10.0) / 10.0 for n, _ in net.users}
    for _ in range(30):
        fixed = dict(net.fixed)
        fixed.update(need)
        q, hh = solve(net, fixed, {})
        ok = True
        for n, qn in net.users:
            qu = q[feed[n]] * 3600.0
            if lo * qn <= qu <= hi * qn:
                continue
            ok = False
            j = hh[net.brs[feed[n]]['a']]
            dh = max(j - need[n], 0.01) * (1.08 * qn / max(qu, 0.01)) ** 2
            need[n] = math.floor((j - dh) * 10.0) / 10.0
        if ok:
            return need
    # the 0.1 m steps may keep a user just outside the band: accept a wider one
    fixed = dict(net.fixed)
    fixed.update(need)
    q, hh = solve(net, fixed, {})
    for n, qn in net.users:
        if not 1.0 <= q[feed[n]] * 3600.0 / qn <= 1.25:
            raise SystemExit('user heads do not settle')
    return need


def build_district(seed, nx, ny, target, tanks, cell=(150, 230), rows=(140, 190),
                   sizes=(1, 2, 3, 4, 5, 6, 7), hamlet=None, double=False,
                   flows=(1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8), deep=False):
    """Grid of nx x ny blocks, services on the mains, `target` branches.

    The service trees of a block leave its lower street and grow upward, so the
    trees of different blocks never meet; the side streets of the two outer
    columns carry trees outward. `double` puts two trees on each street,
    `deep` grows the trees deep with one connection a node, `hamlet` adds an
    outlying tree from a corner."""
    rnd = random.Random(seed)
    net = Net()
    net.flows = flows
    net.deep = deep
    xs = [0]
    for _ in range(nx):
        xs.append(xs[-1] + rnd.randrange(cell[0], cell[1], 10))
    ys = [0]
    for _ in range(ny):
        ys.append(ys[-1] + rnd.randrange(rows[0], rows[1], 10))
    grid = {}
    for i in range(nx + 1):
        for j in range(ny + 1):
            grid[i, j] = (xs[i] + 400, ys[j] + 400)
    edges = []
    for j in range(ny + 1):
        for i in range(nx):
            edges.append(((i, j), (i + 1, j), 'h'))
    for i in range(nx + 1):
        for j in range(ny):
            edges.append(((i, j), (i, j + 1), 'v'))

    budget = target - len(edges) - 2 * len(tanks)
    if hamlet:
        (hi, hj), (hdx, hdy), nseg, combs = hamlet
        budget -= nseg + sum(combs)
    can = [e for e, (p1, p2, dr) in enumerate(edges) if dr == 'h' or p1[0] in (0, nx)]
    rnd.shuffle(can)
    plan = {}
    for e in can:
        if budget < 2:
            break
        n = 2 if double and edges[e][2] == 'h' else 1
        if budget < 2 * n:
            continue
        plan[e] = [min(rnd.choice(sizes), budget // n - 1) for _ in range(n)]
        budget -= sum(plan[e]) + n
    # whatever is left goes to the trees already planned
    for e in list(plan):
        for n in range(len(plan[e])):
            while budget and plan[e][n] < max(sizes):
                plan[e][n] += 1
                budget -= 1
    if budget:
        raise SystemExit('cannot reach %d branches' % target)
    for e, (p1, p2, dirn) in enumerate(edges):
        a = net.node(*grid[p1])
        b = net.node(*grid[p2])
        (x1, y1), (x2, y2) = grid[p1], grid[p2]
        length = max(abs(x2 - x1), abs(y2 - y1))
        if e not in plan:
            net.branch(a, b, length, 'main')
            continue
        if dirn == 'h':
            px, py = 0, 1
        else:
            px, py = (-1 if p1[0] == 0 else 1), 0
        ts = [rnd.choice([0.4, 0.45, 0.5, 0.55, 0.6])]
        if len(plan[e]) == 2:
            ts = [rnd.choice([0.25, 0.3]), rnd.choice([0.7, 0.75])]
        prev, done = a, 0
        for t, sz in zip(ts, plan[e]):
            mx, my = int(x1 + (x2 - x1) * t), int(y1 + (y2 - y1) * t)
            m = net.node(mx, my)
            lt = int(round(length * t))
            net.branch(prev, m, lt - done, 'main')
            prev, done = m, lt
            add_tree(net, rnd, m, mx, my, px, py, sz)
        net.branch(prev, b, length - done, 'main')
    if hamlet:
        # an outlying tree: a spine from a corner of the grid, a service
        # tree at each inner node, a user at its end
        x, y = grid[hamlet[0]]
        prev = net.node(x, y)
        for k in range(1, nseg + 1):
            x, y = x + 80 * hdx, y + 80 * hdy
            nd = net.node(x, y)
            net.branch(prev, nd, rnd.randrange(80, 160, 5), 'main')
            prev = nd
            if k < nseg:
                add_tree(net, rnd, nd, x, y, hdy, hdx, combs[k - 1])
            else:
                q = rnd.choice([3, 4, 5])
                net.users.append((nd, q))
                net.dem[nd] = q / 3600.0
    for p, hd, (dx, dy) in tanks:
        gx, gy = grid[p]
        l1, l2 = rnd.randrange(180, 300, 10), rnd.randrange(120, 260, 10)
        t0 = net.node(gx + dx * 300, gy + dy * 300)
        t1 = net.node(gx + dx * 150, gy + dy * 150)
        net.branch(t0, t1, l1, 'inlet')
        net.branch(t1, net.node(gx, gy), l2, 'inlet')
        net.fixed[t0] = float(hd)
    assert len(net.brs) == target, (len(net.brs), target)
    return net


def add_tree(net, rnd, m, mx, my, px, py, s):
    """Service tree of s branches (1..16) from node m toward (px, py): a stem
    with one or two connections at each of its inner nodes and a user at its
    end."""
    qx, qy = py, px  # along the main

    def user(node):
        q = rnd.choice(net.flows)
        net.users.append((node, q))
        net.dem[node] = net.dem.get(node, 0.0) + q / 3600.0

    def conn():
        return rnd.randrange(12, 45)

    # a stem of k segments (at most 6) with one or two connections at each
    # inner node and a user at its end; deep trees take one connection a node
    # as long as the stem may grow
    if s == 1:
        k, stubs = 1, []
    else:
        k = max(2, min(6, (s + 1) // 2 if net.deep else (s + 4) // 3))
        extra = s - k
        stubs = [0] * (k - 1)
        for n in range(extra):
            stubs[n % (k - 1)] += 1
        assert max(stubs) <= 2, s
    prev = m
    for i in range(1, k + 1):
        x, y = mx + 26 * i * px, my + 26 * i * py
        nd = net.node(x, y)
        net.branch(prev, nd, conn() if i == k else rnd.randrange(20, 70), 'serv')
        prev = nd
        if i == k:
            user(nd)
            break
        for j in range(stubs[i - 1]):
            sg = (1 if (i + j) % 2 else -1) if stubs[i - 1] == 1 else (1, -1)[j]
            u = net.node(x + 28 * sg * qx, y + 28 * sg * qy)
            net.branch(nd, u, conn(), 'serv')
            user(u)


def check_binding(net, txt):
    """Each length/pipe text must fall on its own branch, each user on its node."""
    segs = [(net.nodes[b['a']], net.nodes[b['b']]) for b in net.brs]

    def ramo(x, y):
        best, bk = None, 0
        for k, ((x1, y1), (x2, y2)) in enumerate(segs):
            dx, dy = x2 - x1, y2 - y1
            t = ((x - x1) * dx + (y - y1) * dy) / float(dx * dx + dy * dy)
            if t < 0 or t > 1:
                continue
            d = math.hypot(x - (x1 + t * dx), y - (y1 + t * dy))
            if best is None or d < best:
                best, bk = d, k
        return bk

    for k, (x, y, t, own) in enumerate(txt):
        if own is None:
            continue
        if own[0] == 'r':
            assert ramo(x, y) == own[1], (t, own, ramo(x, y))
        else:
            d = [math.hypot(x - nx_, y - ny_) for nx_, ny_ in net.nodes]
            assert d.index(min(d)) == own[1], (t, own)


def texts(net, q, need):
    out = []
    # the commonest pipe goes to every branch by one TT= text
    count = {}
    for br in net.brs:
        count[br['code']] = count.get(br['code'], 0) + 1
    common = max(sorted(count), key=lambda c: count[c])
    x, y = min(net.nodes)
    out.append((x, y - 60, 'TT=%d' % common, None))
    for k, br in enumerate(net.brs):
        (x1, y1), (x2, y2) = net.nodes[br['a']], net.nodes[br['b']]
        mx, my = (x1 + x2) / 2.0, (y1 + y2) / 2.0
        ln = math.hypot(x2 - x1, y2 - y1)
        nx_, ny_ = -(y2 - y1) / ln, (x2 - x1) / ln
        off = 7
        out.append((int(mx + nx_ * off), int(my + ny_ * off), '%d' % br['L'], ('r', k)))
        if br['code'] != common:
            out.append((int(mx - nx_ * off), int(my - ny_ * off), 'T=%d' % br['code'],
                        ('r', k)))
    for node, qu in net.users:
        x, y = net.nodes[node]
        # the user's branch ends here: put the text just beyond the end
        k = next(i for i, br in enumerate(net.brs) if br['b'] == node)
        xa, ya = net.nodes[net.brs[k]['a']]
        ln = math.hypot(x - xa, y - ya)
        ux, uy = (x - xa) / ln, (y - ya) / ln
        hu = need[node]
        out.append((int(x + ux * 6), int(y + uy * 6), 'QH=%s,%s' % (fmt(qu), fmt(hu)), ('n', node)))
    for node, hd in net.fixed.items():
        x, y = net.nodes[node]
        out.append((x - 6, y - 6, 'H=%s' % fmt(hd), ('n', node)))
    return out


def fmt(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return s


def write(path, net, txt, header):
    lines = ['GENERICO', 'rami=%d' % len(net.brs), 'testi=%d' % len(txt),
             'immagini=0', 'rettangoli=0']
    for br in net.brs:
        (x1, y1), (x2, y2) = net.nodes[br['a']], net.nodes[br['b']]
        lines.append('ramo=%d,%d,%d,%d' % (x1, y1, x2, y2))
    for x, y, t, _ in txt:
        lines.append('testo=%d,%d,%s' % (x, y, t))
    lines += header
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines) + '\n' + GENERAL_DATA)


def report(name, net, q, h):
    vmax = 0.0
    for k, br in enumerate(net.brs):
        d = br['d'] / 1000.0
        vmax = max(vmax, abs(q[k]) / (math.pi * d * d / 4))
    hs = [h[n] for n, _ in net.users]
    tot = sum(qq for _, qq in net.users)
    print('%s: rami=%d utenze=%d Q=%.0f m3/h vmax=%.2f H utenze %.1f..%.1f' % (
        name, len(net.brs), len(net.users), tot, vmax, min(hs), max(hs)))


EXAMPLES = {
    # file: (seed, blocks across, blocks up, branches, tanks: (grid node, H, way
    # out), header lines, options)
    'esempio_100rami.rete': (
        100, 3, 2, 100,
        [((0, 0), 58, (-1, 0)), ((3, 2), 57, (1, 0)), ((0, 2), 56, (-1, 0))],
        ['RETE CON 100 RAMI: ANELLI PIU ALBERO', 'ESEMPIO 12',
         'SEI MAGLIE IN GHISA, ALLACCI E UNA DIRAMAZIONE AD ALBERO IN PE',
         'TRE SERBATOI DI TESTATA (H=), UTENZE CON PORTATA E CARICO (QH=)', ''],
        {'sizes': (1, 2, 3, 4, 5), 'hamlet': ((3, 0), (1, 0), 5, [2, 3, 1, 3])}),
    'tarsovelle.rete': (
        104, 2, 2, 104, [((0, 0), 55, (0, -1))],
        ['RETE GENERICA CON 104 RAMI', 'ESEMPIO 53',
         'QUATTRO MAGLIE IN GHISA CON ALLACCI AD ALBERO IN PE 100',
         'UN SERBATOIO (H=55), UTENZE CON PORTATA E CARICO (QH=)', ''],
        {'sizes': (3, 4, 5, 6, 7, 8, 9)}),
    'esempio_nuovo.rete': (
        110, 5, 1, 110, [((0, 0), 56, (-1, 0)), ((5, 1), 55, (1, 0))],
        ['MAGLIE COLLEGATE - 110 RAMI', 'ESEMPIO 59',
         'CINQUE MAGLIE IN FILA CHE SI SCAMBIANO LE PORTATE SUI LATI COMUNI',
         'DUE SERBATOI ALLE ESTREMITA (H=), UTENZE QH=', ''],
        {'sizes': (2, 3, 4, 5, 6, 7)}),
    'esempio_grande_344.rete': (
        344, 5, 4, 344, [((0, 0), 62, (-1, 0)), ((5, 4), 60, (1, 0))],
        ['QUARTIERE - RETE GRANDE CON 344 RAMI', 'ESEMPIO 64',
         'VENTI MAGLIE IN GHISA SFEROIDALE, ALLACCI IN PE 100',
         'DUE SERBATOI A 62 E 60 M (H=), UTENZE QH=', ''],
        {'sizes': tuple(range(4, 12)), 'rows': (170, 220)}),
    'esempio_grande_503.rete': (
        513, 7, 5, 513,
        [((0, 0), 64, (-1, 0)), ((7, 5), 63, (1, 0)), ((7, 0), 62, (0, -1))],
        ['QUARTIERE - RETE GRANDE CON 513 RAMI', 'ESEMPIO 65',
         'TRENTACINQUE MAGLIE IN GHISA SFEROIDALE, ALLACCI IN PE 100',
         'TRE SERBATOI A 64, 63 E 62 M (H=), UTENZE QH=', ''],
        {'sizes': tuple(range(4, 12)), 'rows': (170, 220)}),
    'esempio_grande_1054.rete': (
        1054, 7, 5, 1054, [((0, 0), 70, (-1, 0))],
        ['CITTA - RETE GRANDE CON 1054 RAMI', 'ESEMPIO 67',
         'TRENTACINQUE MAGLIE IN GHISA, ALLACCI AD ALBERO IN PE 100',
         'UN SERBATOIO A 70 M (H=), UTENZE QH=', ''],
        {'sizes': (7, 8, 9, 10, 11, 12), 'double': True, 'cell': (240, 300),
         'rows': (200, 250), 'deep': True, 'flows': (1, 1.5, 2, 2.5, 3, 4)}),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', 'data', 'esempi')
    only = sys.argv[2:]
    for name, (seed, nx, ny, nb, tanks, header, opt) in EXAMPLES.items():
        if only and name not in only:
            continue
        net = build_district(seed, nx, ny, nb, tanks, **opt)
        q, h, need = design(net)
        report(name, net, q, h)
        txt = texts(net, q, need)
        check_binding(net, txt)
        write(os.path.join(out, name), net, txt, header)


if __name__ == '__main__':
    main()
