// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Heavy doping. Level lowering: the ionisation energy of a dopant falls as
// the dopants come closer together, and above a density their states merge
// with the band, so that their carriers are free at any temperature. Band-gap
// narrowing: the gap shrinks with the doping. Each species' level and
// AlwaysIonised share, and the narrowing, are set once for a run: they depend
// on the density, not on the temperature.

#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

// Altermatt, Schenk and Heiser, J. Appl. Phys. 100, 113714 (2006) (Si:P) and
// 113715 (2006) (Si:As, Si:B), the model for device simulators (part II,
// table III): E_dop(N) = E_dop,0 / (1 + (N/Nref)^c); of the dopants only the
// share b(N) = 1/(1 + (N/Nb)^d) has a localised state and can be neutral.
// Densities in cm^-3, levels in meV.
struct AltermattDopant {
  double Level0 = 0;  // E_dop,0 as they give it
  double Nref = 0;
  double C = 0;
  double Nb = 0;
  double D = 0;
};

// Their parameters for a dopant of silicon named "P", "As" (donors) or "B"
// (acceptor); none for other names or the other kind.
std::optional<AltermattDopant> AltermattSiliconDopant(std::string_view name, bool donor);

// The species as Altermatt et al. have it: `level` lowered by their factor
// (the typed level stands for E_dop,0) and AlwaysIonised = 1 - b(N). N is
// `kindTotal`, the density of all the species of its kind: the impurity band
// forms from the overlap of all the donors' (or acceptors') states, not of
// one species' alone.
Impurity AltermattLowered(const Impurity& species, const AltermattDopant& p, double kindTotal);

// The hydrogenic effective Bohr radius [cm] of a level [meV] bound with the
// band mass `massRatio`: a* = hbar / sqrt(2 m* E0), from E0 = hbar^2/(2 m* a*^2).
double EffectiveBohrRadius(double levelMeV, double massRatio);
// The Mott density [cm^-3]: N_Mott^(1/3) a* = 0.26 (Mott, Rev. Mod. Phys. 40,
// 677 (1968)); Si:P (45 meV, 0.33 m0 per valley): 4.3e18 against the
// measured 3.7e18.
double MottDensity(double levelMeV, double massRatio);

// Pearson and Bardeen, Phys. Rev. 75, 865 (1949): E(N) = E0 - alpha N^(1/3),
// not below 0. alpha = 3.1e-8 eV cm for silicon's 45 meV donor (band mass
// 0.33 m0); for other levels and masses scaled as the hydrogenic model has it
// (alpha ~ q^2/(4 pi eps0 eps) = 2 E0 a* ~ sqrt(E0/m*)), so that only the
// level and the mass are needed. Above the Mott density the whole species is
// ionised (AlwaysIonised = 1). N is `kindTotal`, as above.
Impurity PearsonBardeenLowered(const Impurity& species, double massRatio, double kindTotal);

// Both lists lowered: the Altermatt model for silicon's P, As and B (names
// given beside the lists, `silicon` true), Pearson-Bardeen with the Mott
// density for every other species (the electron mass for donors, the hole
// mass for acceptors). Names beyond a list's length are ignored, a species
// without a name is hydrogenic.
void LowerLevels(std::span<Impurity> donors, std::span<Impurity> acceptors,
                 std::span<const std::string_view> donorNames,
                 std::span<const std::string_view> acceptorNames, const SampleParams& sample,
                 bool silicon);

// The first species (donors, then acceptors) whose kind's density is above
// its Mott density (the electron mass for donors, the hole mass for
// acceptors): the density and the Mott density. None when every species is
// below, or none has a level.
struct MottExcess {
  double Density = 0;  // cm^-3, of the kind
  double Mott = 0;     // cm^-3
};
std::optional<MottExcess> FirstAboveMottDensity(std::span<const Impurity> donors,
                                                std::span<const Impurity> acceptors,
                                                const SampleParams& sample);
// "不純物の密度 2.0E+20 cm^-3 は Mott 密度 4.3E+18 cm^-3 を超えるので、…".
Message MottWarning(const MottExcess& excess);

// Band-gap narrowing [meV] of silicon with `density` dopants (cm^-3, donors
// and acceptors together): Slotboom and de Graaff, Solid-State Electron. 19,
// 857 (1976): dEg = E1 [ln(N/N0) + sqrt(ln(N/N0)^2 + C)], E1 = 9 meV,
// N0 = 1e17 cm^-3, C = 0.5; 83 meV at 1e19. 0 for no dopants.
double SlotboomGapNarrowing(double density);

// Jain and Roulston, Solid-State Electron. 34, 453 (1991): dEg = A x^(1/3) +
// B x^(1/4) + C x^(1/2) with x = N/1e18 cm^-3, N the majority dopants'
// density, A, B, C [meV] per material and type.
struct JainRoulstonCoefficients {
  double A = 0;
  double B = 0;
  double C = 0;
  friend bool operator==(const JainRoulstonCoefficients&, const JainRoulstonCoefficients&) = default;
};
double JainRoulstonGapNarrowing(const JainRoulstonCoefficients& c, double density);

// A material's narrowing law, as its library entry gives it.
struct GapNarrowingLaw {
  enum class Model { SlotboomDeGraaff, JainRoulston };
  Model Kind = Model::SlotboomDeGraaff;
  JainRoulstonCoefficients NType;  // JainRoulston: donors the majority
  JainRoulstonCoefficients PType;  // JainRoulston: acceptors the majority
  std::string Source;
  friend bool operator==(const GapNarrowingLaw&, const GapNarrowingLaw&) = default;
};
// The narrowing [meV] of a sample with these dopant densities [cm^-3] (each
// kind's total): Slotboom-de Graaff of their sum; Jain-Roulston of the
// majority kind's total with its coefficients (donors on a tie).
double GapNarrowing(const GapNarrowingLaw& law, double donorTotal, double acceptorTotal);

}  // namespace olvasti
