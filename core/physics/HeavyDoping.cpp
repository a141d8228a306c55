// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/physics/HeavyDoping.h"

#include <cmath>
#include <utility>

#include "core/physics/ConductionType.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

namespace {

// Altermatt, Schenk and Heiser, J. Appl. Phys. 100, 113715 (2006), table III:
// the parameters of the simplified model (no Gaussian impurity band) that
// reproduce their full model of part I (113714) and part II.
constexpr AltermattDopant kSiliconP{45.5, 2.2e18, 2.0, 6e18, 2.3};
constexpr AltermattDopant kSiliconAs{53.7, 3e18, 1.5, 9e18, 1.8};
constexpr AltermattDopant kSiliconB{44.39, 1.3e18, 1.4, 4.5e18, 2.4};

// Mott, Rev. Mod. Phys. 40, 677 (1968): N_c^(1/3) a* = 0.26 at the
// metal-insulator transition.
constexpr double kMottCriterion = 0.26;
// Pearson and Bardeen (1949): alpha = 3.1e-8 eV cm for the 45 meV donor of
// silicon, whose band mass is 0.33 m0 (one valley, as MaterialTables has it).
constexpr double kSiliconAlpha = 3.1e-8;  // eV cm
constexpr double kSiliconLevel = 45;      // meV
constexpr double kSiliconMass = 0.33;

}  // namespace

std::optional<AltermattDopant> AltermattSiliconDopant(std::string_view name, bool donor) {
  if (donor && name == "P") return kSiliconP;
  if (donor && name == "As") return kSiliconAs;
  if (!donor && name == "B") return kSiliconB;
  return std::nullopt;
}

Impurity AltermattLowered(const Impurity& species, const AltermattDopant& p, double kindTotal) {
  Impurity lowered = species;
  const double N = kindTotal > 0 ? kindTotal : 0;
  lowered.Level = species.Level / (1 + std::pow(N / p.Nref, p.C));
  lowered.AlwaysIonised = 1 - 1 / (1 + std::pow(N / p.Nb, p.D));
  return lowered;
}

double EffectiveBohrRadius(double levelMeV, double massRatio) {
  const double hbar = phys::h / phys::TwoPi;
  const double E0 = levelMeV * phys::MeVToEV * phys::q;
  return hbar / std::sqrt(2 * massRatio * phys::m0 * E0) * 100;  // m -> cm
}

double MottDensity(double levelMeV, double massRatio) {
  const double reach = kMottCriterion / EffectiveBohrRadius(levelMeV, massRatio);
  return reach * reach * reach;
}

Impurity PearsonBardeenLowered(const Impurity& species, double massRatio, double kindTotal) {
  Impurity lowered = species;
  // A level of 0 or a massless band binds nothing: the species stays as typed.
  if (!(species.Level > 0) || !(massRatio > 0) || !(kindTotal > 0)) return lowered;
  if (kindTotal > MottDensity(species.Level, massRatio)) {
    lowered.AlwaysIonised = 1;
    return lowered;
  }
  const double E0 = species.Level * phys::MeVToEV;  // eV
  // alpha is the Coulomb energy at the mean spacing, q^2/(4 pi eps0 eps) =
  // 2 E0 a* in the hydrogenic model, so it scales as E0 a*, i.e. as
  // sqrt(E0/m*), from silicon's value.
  const double alpha =
      kSiliconAlpha * std::sqrt((species.Level / kSiliconLevel) / (massRatio / kSiliconMass));
  const double E = E0 - alpha * std::cbrt(kindTotal);
  lowered.Level = (E > 0 ? E : 0) / phys::MeVToEV;
  return lowered;
}

void LowerLevels(std::span<Impurity> donors, std::span<Impurity> acceptors,
                 std::span<const std::string_view> donorNames,
                 std::span<const std::string_view> acceptorNames, const SampleParams& sample,
                 bool silicon) {
  const auto lower = [&](std::span<Impurity> list, std::span<const std::string_view> names, bool donor) {
    const double total = DensityTotal(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string_view name = i < names.size() ? names[i] : std::string_view();
      const std::optional<AltermattDopant> p =
          silicon ? AltermattSiliconDopant(name, donor) : std::nullopt;
      list[i] = p ? AltermattLowered(list[i], *p, total)
                  : PearsonBardeenLowered(list[i], donor ? sample.MeRatio : sample.MhRatio, total);
    }
  };
  lower(donors, donorNames, true);
  lower(acceptors, acceptorNames, false);
}

std::optional<MottExcess> FirstAboveMottDensity(std::span<const Impurity> donors,
                                                std::span<const Impurity> acceptors,
                                                const SampleParams& sample) {
  for (const auto& [list, mass] : {std::pair{donors, sample.MeRatio}, std::pair{acceptors, sample.MhRatio}}) {
    const double total = DensityTotal(list);
    for (const Impurity& i : list) {
      if (!(i.Level > 0) || !(mass > 0) || !(i.Density > 0)) continue;
      if (const double mott = MottDensity(i.Level, mass); total > mott) return MottExcess{total, mott};
    }
  }
  return std::nullopt;
}

Message MottWarning(const MottExcess& excess) {
  return {kMottWarning, {Verbatim(FormatExponent2(excess.Density)), Verbatim(FormatExponent2(excess.Mott))}};
}

namespace {
// Slotboom and de Graaff (1976), their fit to the electrical gap narrowing
// of n-p-n transistors' bases.
constexpr double kSlotboomE1 = 9;     // meV
constexpr double kSlotboomN0 = 1e17;  // cm^-3
constexpr double kSlotboomC = 0.5;
constexpr double kJainRoulstonN = 1e18;  // cm^-3
}  // namespace

double SlotboomGapNarrowing(double density) {
  if (!(density > 0)) return 0;
  const double l = std::log(density / kSlotboomN0);
  return kSlotboomE1 * (l + std::sqrt(l * l + kSlotboomC));
}

double JainRoulstonGapNarrowing(const JainRoulstonCoefficients& c, double density) {
  if (!(density > 0)) return 0;
  const double x = density / kJainRoulstonN;
  return c.A * std::cbrt(x) + c.B * std::sqrt(std::sqrt(x)) + c.C * std::sqrt(x);
}

double GapNarrowing(const GapNarrowingLaw& law, double donorTotal, double acceptorTotal) {
  if (law.Kind == GapNarrowingLaw::Model::SlotboomDeGraaff)
    return SlotboomGapNarrowing(donorTotal + acceptorTotal);
  return donorTotal >= acceptorTotal ? JainRoulstonGapNarrowing(law.NType, donorTotal)
                                     : JainRoulstonGapNarrowing(law.PType, acceptorTotal);
}

}  // namespace olvasti
