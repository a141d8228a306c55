// SPDX-License-Identifier: GPL-3.0-or-later
#include <boost/math/special_functions/bernoulli.hpp>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <vector>

#include "NeutralityReference.h"
#include "Tolerance.h"
#include "core/physics/FermiDirac.h"

namespace olvasti {
namespace {

using test::Mp;
using test::Near;
using test::ReferenceFermiDiracHalf;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The quadrature itself, against closed forms where they converge.

class ReferenceBelowZeroTest : public ::testing::TestWithParam<double> {};

// F1/2(eta) = sum over k >= 1 of (-1)^(k+1) e^(k eta) / k^(3/2) for eta < 0.
TEST_P(ReferenceBelowZeroTest, QuadratureMatchesTheSeries) {
  const Mp eta = GetParam();
  const Mp z = exp(eta);
  Mp series = 0, power = 1;
  for (int k = 1; k < 400; ++k) {
    power *= z;
    const Mp term = power / (Mp(k) * sqrt(Mp(k)));
    series += (k % 2 == 1) ? term : Mp(-term);
    if (term < series * Mp("1e-48")) break;
  }
  const Mp quadrature = ReferenceFermiDiracHalf(eta);
  EXPECT_LT(abs(quadrature / series - 1), Mp("1e-40")) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FermiDirac, ReferenceBelowZeroTest,
                         ::testing::Values(-200.0, -40.0, -5.0, -1.0));

// Far above 0 the Sommerfeld series, cut near its smallest term, is exact to
// far beyond 40 digits: F = 4/(3 sqrt(pi)) eta^(3/2) (1 + sum a_k eta^(-2k)),
// a_k = 2 (1 - 2^(1-2k)) zeta(2k) (3/2)(1/2)(-1/2)...(5/2 - 2k).
TEST(ReferenceFermiDiracHalf, QuadratureMatchesTheSommerfeldSeriesAt200) {
  const Mp eta = 200;
  const Mp pi = test::MpPi();
  Mp sum = 1, falling = 1, zeta2kOverPi2k = 1;  // zeta(2k) / pi^(2k) from the Bernoulli numbers
  Mp etaPower = 1, piPower = 1;
  for (int k = 1; k <= 30; ++k) {
    falling *= (Mp(1.5) - (2 * k - 2)) * (Mp(1.5) - (2 * k - 1));
    etaPower *= eta * eta;
    piPower *= pi * pi;
    Mp factorial = 1;
    for (int m = 2; m <= 2 * k; ++m) factorial *= m;
    zeta2kOverPi2k = abs(boost::math::bernoulli_b2n<Mp>(k)) * pow(Mp(2), 2 * k - 1) / factorial;
    const Mp zeta = zeta2kOverPi2k * piPower;
    sum += 2 * (1 - pow(Mp(2), 1 - 2 * k)) * zeta * falling / etaPower;
  }
  const Mp asymptote = 4 / (3 * sqrt(pi)) * eta * sqrt(eta) * sum;
  EXPECT_LT(abs(ReferenceFermiDiracHalf(eta) / asymptote - 1), Mp("1e-40"));
}

// The double-precision F1/2 against the quadrature.

// Relative error promised by FermiDirac.h, with room for the rounding of the
// last few operations.
constexpr double kRelative = 1e-15;

class FermiDiracHalfTest : public ::testing::TestWithParam<double> {};

TEST_P(FermiDiracHalfTest, MatchesTheQuadrature) {
  const double eta = GetParam();
  const double expected = static_cast<double>(ReferenceFermiDiracHalf(Mp(eta)));
  EXPECT_TRUE(Near(FermiDiracHalf(eta), expected, kRelative)) << "eta = " << eta;
}

INSTANTIATE_TEST_SUITE_P(Dense, FermiDiracHalfTest, ::testing::Range(-10.0, 50.125, 0.25));

INSTANTIATE_TEST_SUITE_P(Wide, FermiDiracHalfTest,
                         ::testing::Values(-200.0, -150.0, -100.0, -70.0, -40.0, -38.5, -37.5,
                                           -33.0, -30.5, -25.0, -15.0, -0.001, -1e-300, 1e-300, 0.001, 57.0, 63.5,
                                           70.0, 100.0, 150.0, 199.99, 200.0));

// Both sides of every place where the evaluation changes its series.
std::vector<double> SeriesJoins() {
  std::vector<double> at;
  for (double edge : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0}) {
    at.push_back(std::nextafter(edge, 0.0));
    at.push_back(std::nextafter(edge, kInf));
  }
  return at;
}

INSTANTIATE_TEST_SUITE_P(Joins, FermiDiracHalfTest, ::testing::ValuesIn(SeriesJoins()));

// Limits and the ends of the double range.

TEST(FermiDiracHalf, TendsToTheBoltzmannTailBelowZero) {
  for (double eta : {-40.0, -100.0, -300.0, -700.0})
    EXPECT_TRUE(Near(FermiDiracHalf(eta), std::exp(eta), 1e-15)) << eta;
  // The first correction, -e^(2 eta) / 2^(3/2), is what separates the two.
  const double eta = -20;
  EXPECT_TRUE(Near(FermiDiracHalf(eta),
                   std::exp(eta) * (1 - std::exp(eta) / std::pow(2.0, 1.5)), 1e-15));
}

TEST(FermiDiracHalf, TendsToTheDegenerateAsymptoteAboveZero) {
  // 4/(3 sqrt(pi)) eta^(3/2) (1 + pi^2 / (8 eta^2)); the next term is 1.07/eta^4.
  constexpr double pi = std::numbers::pi;
  const double lead = 4 / (3 * std::sqrt(pi));
  for (double eta : {1e4, 1e8, 1e100, 1e205}) {
    const double expected = lead * eta * std::sqrt(eta) * (1 + pi * pi / (8 * eta * eta));
    EXPECT_TRUE(Near(FermiDiracHalf(eta), expected, 1e-15)) << eta;
  }
}

struct ExtremeCase {
  double eta;
  double expected;
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << "eta = " << c.eta; }

class FermiDiracHalfExtremeTest : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(FermiDiracHalfExtremeTest, GivesTheLimitWithoutNaN) {
  const ExtremeCase c = GetParam();
  EXPECT_EQ(FermiDiracHalf(c.eta), c.expected) << c.eta;
}

INSTANTIATE_TEST_SUITE_P(
    FermiDirac, FermiDiracHalfExtremeTest,
    ::testing::Values(ExtremeCase{-kInf, 0.0}, ExtremeCase{-1e308, 0.0},
                      ExtremeCase{-std::numeric_limits<double>::max(), 0.0},
                      ExtremeCase{-800.0, 0.0},
                      // Beyond about 2.6e205 the value itself exceeds the double range.
                      ExtremeCase{1e206, kInf}, ExtremeCase{1e308, kInf},
                      ExtremeCase{std::numeric_limits<double>::max(), kInf},
                      ExtremeCase{kInf, kInf}));

TEST(FermiDiracHalf, SubnormalTailStaysBetweenZeroAndExp) {
  for (double eta : {-709.0, -720.0, -740.0, -745.0}) {
    const double f = FermiDiracHalf(eta);
    EXPECT_GE(f, 0.0) << eta;
    EXPECT_LE(f, std::nextafter(std::exp(eta), kInf)) << eta;
  }
}

TEST(FermiDiracHalf, NotANumberStaysNotANumber) {
  EXPECT_TRUE(std::isnan(FermiDiracHalf(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace olvasti
