// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/Mobility.h"

#include <cmath>

namespace olvasti {

namespace {

constexpr double kReferenceT = 300;  // K, the temperature the models are scaled from

// Arora, Hauser and Roulston (1982), Table 1 and eqs. (8) and (13): one
// carrier's parameters at 300 K and their powers of T/300 (mu_0 is given as
// a power of T itself in the paper: 7.4e8 T^-2.33 for electrons, 1.36e8
// T^-2.23 for holes).
struct AroraCarrier {
  double MuMin;     // cm^2/(V s) at 300 K
  double MuMinExp;  // of T/300
  double Mu0Coeff;  // cm^2/(V s) times K^-Mu0Exp
  double Mu0Exp;    // of T
  double NRef;      // cm^-3 at 300 K
  double NRefExp;   // of T/300
  double Alpha;     // at 300 K
  double AlphaExp;  // of T/300
};

constexpr AroraCarrier kAroraElectrons{88, -0.57, 7.4e8, -2.33, 1.26e17, 2.4, 0.88, -0.146};
constexpr AroraCarrier kAroraHoles{54.3, -0.57, 1.36e8, -2.23, 2.35e17, 2.4, 0.88, -0.146};

double Arora(const AroraCarrier& c, double T, double N) {
  const double Tn = T / kReferenceT;
  const double muMin = c.MuMin * std::pow(Tn, c.MuMinExp);
  const double mu0 = c.Mu0Coeff * std::pow(T, c.Mu0Exp);
  const double nRef = c.NRef * std::pow(Tn, c.NRefExp);
  const double alpha = c.Alpha * std::pow(Tn, c.AlphaExp);
  return muMin + mu0 / (1 + std::pow(N / nRef, alpha));
}

// Germanium's lattice mobility at 300 K (Prince 1953) and its power of T/300
// (Jacoboni et al. 1981 for electrons, Ottaviani et al. 1973 for holes), and
// Hilsum's reference density (Electron. Lett. 10, 259, 1974).
struct HilsumCarrier {
  double MuLattice;     // cm^2/(V s) at 300 K
  double MuLatticeExp;  // of T/300
};
constexpr HilsumCarrier kGeElectrons{3900, -1.66};
constexpr HilsumCarrier kGeHoles{1900, -2.33};
constexpr double kHilsumNRef = 1e17;  // cm^-3

double Hilsum(const HilsumCarrier& c, double T, double N) {
  const double muL = c.MuLattice * std::pow(T / kReferenceT, c.MuLatticeExp);
  return muL / (1 + std::sqrt(N / kHilsumNRef));
}

}  // namespace

CarrierMobility MobilityOf(Material m, double T, double ionisedDensityCm3) {
  if (!(T > 0)) return {};
  const double N = std::fmax(ionisedDensityCm3, 0.0);
  switch (m) {
    case Material::Si: return {Arora(kAroraElectrons, T, N), Arora(kAroraHoles, T, N)};
    case Material::Ge: return {Hilsum(kGeElectrons, T, N), Hilsum(kGeHoles, T, N)};
  }
  return {};
}

}  // namespace olvasti
