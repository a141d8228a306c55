// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One tolerance helper for every numeric expectation.

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

namespace olvasti::test {

// True when `actual` agrees with `expected` to `digits` significant figures,
// i.e. rounding `actual` to that many figures gives `expected`'s text.
inline ::testing::AssertionResult SameToFigures(double actual, double expected, int digits) {
  char a[64], e[64];
  std::snprintf(a, sizeof a, "%.*e", digits - 1, actual);
  std::snprintf(e, sizeof e, "%.*e", digits - 1, expected);
  if (std::string(a) == e) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is " << a << " to " << digits
                                       << " figures, expected " << e;
}

// Relative closeness, for values that are not given to a fixed number of figures.
// `absolute` widens it for results whose rounding error is absolute rather
// than relative (e.g. 1 - y for small y).
inline ::testing::AssertionResult Near(double actual, double expected, double relative,
                                       double absolute = 0) {
  const double scale = std::fmax(std::fabs(expected), 1e-300);
  if (std::fabs(actual - expected) <= relative * scale + absolute)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than "
                                       << relative << " relative + " << absolute << " absolute";
}

// Absolute closeness, for quantities with a natural unit of their own, such as
// energies in eV, that may pass through zero.
inline ::testing::AssertionResult Within(double actual, double expected, double absolute) {
  if (std::fabs(actual - expected) <= absolute) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                       << std::fabs(actual - expected) << ", more than " << absolute;
}

}  // namespace olvasti::test
