// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transport quantity chosen on the transport tab, of any run: the
// kept runs' curves (RunCurveFamily) and the current run's (CurveSource,
// the store's current run), both made from a run's points when drawn
// (RunTransportAt), so nothing is kept per point.

#include "core/sweep/Run.h"
#include "core/sweep/TransportQuantity.h"
#include "widgets/ComputedCurves.h"
#include "widgets/RunCurves.h"

namespace olvasti {

class TransportCurves : public RunCurveFamily, public CurveSource {
 public:
  void SetQuantity(const TransportQuantity& quantity) { quantity_ = &quantity; }
  const TransportQuantity& Quantity() const { return *quantity_; }
  void SetHallFactor(double factor) { hallFactor_ = factor; }
  double HallFactor() const { return hallFactor_; }
  // The store whose current run is the CurveSource's; null: no points.
  void ReadFrom(const RunStore* runs) { runs_ = runs; }

  // RunCurveFamily
  int CurveCount(const Run& run) const override;
  QString CurveName(const Run& run, int curve) const override;
  QString Unit() const override;
  void Values(const Run& run, std::size_t point, std::span<double> values) const override;

  // CurveSource: the current run's points, x = 1000/T.
  int PointCount() const override;
  double Key(int point) const override;
  void Values(int point, std::span<double> values) const override;

 private:
  const TransportQuantity* quantity_ = &kTransportQuantityTable[0];
  double hallFactor_ = kDefaultHallFactor;
  const RunStore* runs_ = nullptr;
};

}  // namespace olvasti
