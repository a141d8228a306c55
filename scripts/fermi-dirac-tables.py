#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the coefficient tables of core/physics/FermiDirac.cpp (needs python3-mpmath,
which the build does not: the tables are committed).

F(eta) = -Li_{3/2}(-e^eta), the Fermi-Dirac integral of order 1/2 normalised
so that F -> e^eta as eta -> -inf, is evaluated with mpmath at 40 digits and
expanded in Chebyshev series:
  eta <= 0:            F = z P(z), z = e^eta, P in Chebyshev series on z in [0, 1]
  [0, 1], [1, 2], ..., [32, 64]: F in Chebyshev series on each piece
  eta >= 64:           the Sommerfeld expansion
                       F = 4/(3 sqrt(pi)) eta^(3/2) (1 + sum a_k eta^(-2k)), k = 1..8,
                       a_k = 2 (1 - 2^(1-2k)) zeta(2k) (3/2)(1/2)(-1/2)...(5/2 - 2k),
                       whose error there is below 2e-20.
A series is cut where the dropped coefficients add up to less than 4e-18 of the
smallest F on its piece. The script then checks every table, with its
coefficients rounded to double, against F at 400 points per piece.
Needs python3-mpmath.
"""
import mpmath as mp

mp.mp.dps = 40
CUT = mp.mpf("4e-18")


def F(eta):
    return mp.re(-mp.polylog(mp.mpf(3) / 2, -mp.exp(eta)))


def P(z):
    return mp.mpf(1) if z == 0 else F(mp.log(z)) / z


def Chebyshev(f, a, b, nodes=72):
    a, b = mp.mpf(a), mp.mpf(b)
    xs = [mp.cos(mp.pi * (j + mp.mpf(1) / 2) / nodes) for j in range(nodes)]
    fs = [f((a + b) / 2 + (b - a) / 2 * x) for x in xs]
    c = [2 * mp.fsum(fs[j] * mp.cos(mp.pi * k * (j + mp.mpf(1) / 2) / nodes)
                     for j in range(nodes)) / nodes for k in range(nodes)]
    c[0] /= 2
    return c


def Truncate(c, floor):
    n = len(c)
    while n > 1 and mp.fsum(abs(x) for x in c[n - 1:]) < CUT * floor:
        n -= 1
    return [float(x) for x in c[:n]]


def Clenshaw(c, t):
    b1 = b2 = mp.mpf(0)
    for ck in reversed(c[1:]):
        b1, b2 = 2 * t * b1 - b2 + mp.mpf(ck), b1
    return t * b1 - b2 + mp.mpf(c[0])


def Check(name, f, c, a, b, samples=400):
    worst = mp.mpf(0)
    for i in range(samples + 1):
        x = mp.mpf(a) + (mp.mpf(b) - a) * i / samples
        t = (2 * x - (mp.mpf(a) + b)) / (mp.mpf(b) - a)
        worst = max(worst, abs(Clenshaw(c, t) / f(x) - 1))
    print(f"// {name}: {len(c)} terms, largest relative error {mp.nstr(worst, 3)}")


def Sommerfeld(k):
    # 2 (1 - 2^(1-2k)) zeta(2k) (3/2)(1/2)(-1/2)...(5/2 - 2k)
    prod = mp.mpf(1)
    for m in range(2 * k):
        prod *= mp.mpf(3) / 2 - m
    return 2 * (1 - mp.mpf(2) ** (1 - 2 * k)) * mp.zeta(2 * k) * prod


def Print(name, values):
    print(f"constexpr double {name}[] = {{")
    for v in values:
        print(f"    {v!r},")
    print("};")


def main():
    c = Truncate(Chebyshev(P, 0, 1), P(mp.mpf(1)))
    Check("P(z) on [0, 1]", P, c, 0, 1)
    Print("kNegative", c)
    pieces = [(0, 1)] + [(2 ** m, 2 ** (m + 1)) for m in range(6)]
    for i, (a, b) in enumerate(pieces):
        c = Truncate(Chebyshev(F, a, b), F(mp.mpf(a)))
        Check(f"F on [{a}, {b}]", F, c, a, b)
        Print(f"kPiece{i}", c)
    print(f"constexpr double kSommerfeldLead = {float(4 / (3 * mp.sqrt(mp.pi)))!r};")
    Print("kSommerfeld", [float(Sommerfeld(k)) for k in range(1, 9)])


if __name__ == "__main__":
    main()
