// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the transport chart draws, one row a choice: its title, axis title,
// unit, curves and the values they take from a point's transport (the
// one home of these). The window's transport tab and the kept runs'
// curves on it read this table.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/physics/Transport.h"
#include "core/sweep/Run.h"
#include "core/text/Message.h"

namespace olvasti {

enum class TransportQuantityId { Resistivity, Conductivity, Mobility, HallCoefficient };

struct TransportQuantity {
  TransportQuantityId Id;
  std::string_view Choice;     // the tab's choice, marked for translation
  std::string_view Title;      // the chart's title, marked for translation
  std::string_view AxisTitle;  // the y axis: "ρ  [Ω cm]"
  std::string_view Unit;       // after a value in the hover text
  int Curves;                  // 1 or 2
  std::array<std::string_view, 2> CurveNames;
  // Each curve's value (Curves of them) of a point's transport; NaN where
  // a curve has none (a logarithmic axis shows no value at or below 0).
  void (*Values)(const TransportPoint& point, std::span<double> values);
};

namespace transport_values {
void Resistivity(const TransportPoint& t, std::span<double> v);
void Conductivity(const TransportPoint& t, std::span<double> v);
void Mobility(const TransportPoint& t, std::span<double> v);
// |R_H| on the curve of its sign: where it changes sign, one curve ends
// and the other begins, so the chart marks the change by its colour.
void HallCoefficient(const TransportPoint& t, std::span<double> v);
}  // namespace transport_values

inline constexpr std::array<TransportQuantity, 4> kTransportQuantityTable{{
    {TransportQuantityId::Resistivity, OLVASTI_TR_NOOP("Olvasti", "抵抗率 ρ"),
     OLVASTI_TR_NOOP("Olvasti", "抵抗率の温度依存性"), "ρ  [Ω cm]", "Ω cm", 1, {"ρ", ""},
     &transport_values::Resistivity},
    {TransportQuantityId::Conductivity, OLVASTI_TR_NOOP("Olvasti", "導電率 σ"),
     OLVASTI_TR_NOOP("Olvasti", "導電率の温度依存性"), "σ  [S/cm]", "S/cm", 1, {"σ", ""},
     &transport_values::Conductivity},
    {TransportQuantityId::Mobility, OLVASTI_TR_NOOP("Olvasti", "移動度 μn, μp"),
     OLVASTI_TR_NOOP("Olvasti", "移動度の温度依存性"), "μ  [cm^2/(V s)]", "cm^2/(V s)", 2, {"μn", "μp"},
     &transport_values::Mobility},
    {TransportQuantityId::HallCoefficient, OLVASTI_TR_NOOP("Olvasti", "ホール係数 |R_H|"),
     OLVASTI_TR_NOOP("Olvasti", "ホール係数の温度依存性"), "|R_H|  [cm^3/C]", "cm^3/C", 2,
     {"|R_H| (R_H > 0)", "|R_H| (R_H < 0)"}, &transport_values::HallCoefficient},
}};

// The transport of point `point` of `run` with the Hall factor
// `hallFactor`, from the sample in force at that point (MobilityMaterialAt,
// as the CSV's columns); nullopt where that sample has no mobility model
// (typed constants).
std::optional<TransportPoint> RunTransportAt(const Run& run, std::size_t point, double hallFactor);

// Whether the sample in force at `point` of `run` has a mobility model.
bool HasMobilityAt(const Run& run, std::size_t point);

}  // namespace olvasti
