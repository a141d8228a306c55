// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/FermiDirac.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>

namespace olvasti {

namespace {

// Chebyshev coefficients and Sommerfeld terms from
// scripts/fermi-dirac-tables.py (40-digit polylogarithm, rounded to double).
// eta <= 0 goes through z = e^eta, where F(eta) = z P(z) with P analytic on
// the whole of [0, 1]: one series covers the entire negative axis. Above 0
// the pieces double in length, matching the distance to the singularities of
// F at eta = +-i pi, which keeps every series near 20 terms.
// P(z) on [0, 1]: 21 terms, largest relative error 1.15e-17
constexpr double kNegative[] = {
    0.8710097386463055,
    -0.11609425495558927,
    0.011396433299332629,
    -0.0013100227549974006,
    0.00016427746048319116,
    -2.1775483001022174e-05,
    2.999918358643328e-06,
    -4.252037783385667e-07,
    6.159876725797168e-08,
    -9.079687802449904e-09,
    1.3573315781556684e-09,
    -2.0529220789350854e-10,
    3.135692817232548e-11,
    -4.829998948763979e-12,
    7.494075094265659e-13,
    -1.1701622633449472e-13,
    1.8373953017899576e-14,
    -2.8994431425772664e-15,
    4.595711794831514e-16,
    -7.313456828856488e-17,
    1.1680407069458983e-17,
};
// F on [0, 1]: 16 terms, largest relative error 1.69e-17
constexpr double kPiece0[] = {
    1.1438995050804017,
    0.4049037553326785,
    0.02653108795923018,
    0.0003432990699696814,
    -3.681080123572516e-05,
    -1.770049278543783e-07,
    1.1857700260173382e-07,
    -1.6501722362994588e-09,
    -4.2857284760574363e-10,
    1.5499024642510725e-11,
    1.5330506992756297e-12,
    -1.0160121800173442e-13,
    -4.914475122951862e-15,
    5.856316842303242e-16,
    1.1005267580503524e-17,
    -3.113318402405197e-18,
};
// F on [1, 2]: 15 terms, largest relative error 3.19e-17
constexpr double kPiece1[] = {
    2.1722916259080227,
    0.6241930629190529,
    0.027410079664258007,
    -0.0001540786832373169,
    -2.0673923766995064e-05,
    1.269970311581641e-06,
    -5.066756351682061e-09,
    -3.583475059306521e-09,
    1.9552107420913486e-10,
    2.4551157730363808e-12,
    -8.375883129412244e-13,
    3.50234780663589e-14,
    1.3684933865409239e-15,
    -2.1295906615240155e-16,
    6.093180533824989e-18,
};
// F on [2, 4]: 18 terms, largest relative error 1.24e-16
constexpr double kPiece2[] = {
    4.577556099012892,
    1.8462962676455728,
    0.09004987184063058,
    -0.0023819503131030776,
    3.9830696434709134e-05,
    8.738667869404217e-06,
    -1.3650881979018683e-06,
    1.0241050656475965e-07,
    -1.494357916096714e-09,
    -7.263919959340081e-10,
    1.1081827425726166e-10,
    -7.934669628864255e-12,
    -2.031968254114296e-14,
    8.404466110126165e-14,
    -1.1541806482526763e-14,
    7.339372733937777e-16,
    2.0315540129654863e-17,
    -1.0922186632913642e-17,
};
// F on [4, 8]: 19 terms, largest relative error 1.0e-16
constexpr double kPiece3[] = {
    11.68933574252235,
    5.429968674210015,
    0.2433441323390329,
    -0.008192691878756252,
    0.0006111425321615404,
    -4.982379814715604e-05,
    2.906552567514927e-06,
    9.196857459781681e-08,
    -6.545843166167045e-08,
    1.3123086571516147e-08,
    -1.8827956892844207e-09,
    2.0938248117704915e-10,
    -1.61415008064618e-11,
    1.2512161351522844e-13,
    2.546220761083601e-13,
    -6.226278536441952e-14,
    1.0155220885234488e-14,
    -1.2789253034302389e-15,
    1.1783221007479573e-16,
};
// F on [8, 16]: 20 terms, largest relative error 1.22e-16
constexpr double kPiece4[] = {
    32.201739845279576,
    15.53077626361961,
    0.6628892628839828,
    -0.019648827651013792,
    0.0013679446085362113,
    -0.00013270119866521868,
    1.5500938602068003e-05,
    -1.9983454662179326e-06,
    2.6489420351998647e-07,
    -3.3931149990453756e-08,
    3.933180550533052e-09,
    -3.6747696709097396e-10,
    1.63612927099378e-11,
    3.602837391894154e-12,
    -1.3903013251665648e-12,
    3.1523383537166237e-13,
    -5.901854418200279e-14,
    9.898129630872546e-15,
    -1.5337044366793995e-15,
    2.2191508584699905e-16,
};
// F on [16, 32]: 20 terms, largest relative error 1.07e-16
constexpr double kPiece5[] = {
    90.49302737623553,
    44.03327053860319,
    1.8602295484269717,
    -0.05321827952497116,
    0.003462347511407228,
    -0.00030315849607712235,
    3.125441431951832e-05,
    -3.5857463084615297e-06,
    4.447289127315292e-07,
    -5.865963057741822e-08,
    8.146878017970501e-09,
    -1.183235068543402e-09,
    1.786088121120922e-10,
    -2.7819517200391056e-11,
    4.430055273715838e-12,
    -7.132338374131814e-13,
    1.1466357282260484e-13,
    -1.8170706044453084e-14,
    2.8008667772236363e-15,
    -4.138526082843502e-16,
};
// F on [32, 64]: 20 terms, largest relative error 1.64e-17
constexpr double kPiece6[] = {
    255.54115005080382,
    124.61646604471876,
    5.25215988750386,
    -0.14915456224634954,
    0.00958121955603894,
    -0.0008235051036130871,
    8.280384949157867e-05,
    -9.197409206138164e-06,
    1.0949417456630686e-06,
    -1.3722294694039067e-07,
    1.789568661139694e-08,
    -2.4095126014292542e-09,
    3.3306602340921944e-10,
    -4.707153190523174e-11,
    6.780488986243114e-12,
    -9.931151721877183e-13,
    1.4762704213706216e-13,
    -2.2239609363429228e-14,
    3.3914774232076383e-15,
    -5.230825306169885e-16,
};
constexpr double kSommerfeldLead = 0.7522527780636751;
constexpr double kSommerfeld[] = {
    1.2337005501361697,
    1.0654119331844016,
    9.701518554959128,
    242.71504814667833,
    11865.691745445623,
    958843.3951441107,
    115801357.47490658,
    19542370099.7268,
};

constexpr std::span<const double> kPositive[] = {kPiece0, kPiece1, kPiece2, kPiece3,
                                                 kPiece4, kPiece5, kPiece6};
constexpr double kBoltzmannTail = -38;
constexpr double kSommerfeldFrom = 64;

// Sum of c_k T_k(t), |t| <= 1, by Clenshaw's recurrence.
double Clenshaw(std::span<const double> c, double t) {
  const double twoT = 2 * t;
  double b1 = 0, b2 = 0;
  for (std::size_t k = c.size() - 1; k > 0; --k) {
    const double b0 = std::fma(twoT, b1, c[k] - b2);
    b2 = b1;
    b1 = b0;
  }
  return std::fma(t, b1, c[0] - b2);
}

}  // namespace

double FermiDiracHalf(double eta) {
  // Below -38 the first correction to e^eta, e^(2 eta)/2^(3/2), is under a
  // tenth of an ulp; exp underflows to 0 below about -745, the correct limit.
  if (eta < kBoltzmannTail) return std::exp(eta);
  if (eta <= 0) {
    const double z = std::exp(eta);
    return z * Clenshaw(kNegative, 2 * z - 1);
  }
  if (eta < 1) return Clenshaw(kPiece0, 2 * eta - 1);
  if (eta < kSommerfeldFrom) {
    // Piece m + 1 spans [2^m, 2^(m+1)); both steps to t are exact.
    const int m = static_cast<int>(std::bit_cast<std::uint64_t>(eta) >> 52) - 1023;
    return Clenshaw(kPositive[m + 1], std::ldexp(eta, 1 - m) - 3);
  }
  if (eta >= kSommerfeldFrom) {
    // 1/eta^2 underflows to 0 and eta^(3/2) overflows to +inf as they should.
    const double u = 1 / (eta * eta);
    double series = 0;
    for (std::size_t k = std::size(kSommerfeld); k > 0; --k) series = (series + kSommerfeld[k - 1]) * u;
    return kSommerfeldLead * (eta * std::sqrt(eta)) * (1 + series);
  }
  return eta;  // not a number
}

}  // namespace olvasti
