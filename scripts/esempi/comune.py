"""What the example generators share: the general data of the generic-users kind."""

# General data of the generic-users kind (G6..G65): the presets, 350 Pa/m, the pipe series
# of the project in its place.
_DATI_GENERALI_GENERICI = """0.025000000000
350.0
0.0000000000000
7
1
5
6
{serie}
2
3
1
1
1
0
0
0
9.900
0.0000000000000
2.500
1.250
1.250
20.00
0.0000000000000
0.0000000000000
75.00
-5.0000000000000
20.00
0.0000000000000
1.730
10.00
20.00
40.00
0.0000000000000
0
1
2
2
0
0
0
0
0
1
0
0
0
0
0
19
19
21
1
1
0
0.0000000000000
0.0000000000000
1000.0
85.00
0.0000000000000
0"""


def dati_generali_generici(serie=14):
    """The general-data lines of a generic-users project on pipe series `serie`."""
    return _DATI_GENERALI_GENERICI.format(serie=serie).split("\n")
