// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fit/DopingFit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

// Eigen's Levenberg-Marquardt (MINPACK's lmder, Moré 1978): a well-tried
// solver in headers only, enough for a few parameters; Ceres would add a
// library for nothing this fit needs.
#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>

#include "core/physics/Solver.h"

namespace olvasti {

namespace {

constexpr std::string_view kNoFreeParameterMessage =
    OLVASTI_TR_NOOP("Olvasti", "フィットで動かすパラメータを一つ以上選んでください。");
// %1 the parameter's name.
constexpr std::string_view kNoSuchRowMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 に当たる行がリストにないので、フィットできません。");
constexpr std::string_view kTwiceFreeMessage = OLVASTI_TR_NOOP("Olvasti", "%1 が二度選ばれています。");
constexpr std::string_view kNoMobilityModelMessage = OLVASTI_TR_NOOP(
    "Olvasti", "試料に移動度のモデルがないので、抵抗率とホール係数の測定値には合わせられません（Si か Ge を選んでください）。");
// %1 the values, %2 the free parameters.
constexpr std::string_view kTooFewPointsMessage = OLVASTI_TR_NOOP(
    "Olvasti", "測定値が %1 個で、動かすパラメータの %2 個より多くないので、フィットできません。");
// %1 the quantity's column name, %2 T.
constexpr std::string_view kZeroValueMessage =
    OLVASTI_TR_NOOP("Olvasti", "T = %2 K の %1 が 0 なので、対数でフィットできません。");
constexpr std::string_view kNoGapMessage = OLVASTI_TR_NOOP(
    "Olvasti", "測定データの温度で禁制帯幅が 0 以下になるので、準位をフィットできません。");
constexpr std::string_view kNotConvergedMessage =
    OLVASTI_TR_NOOP("Olvasti", "フィットが収束しませんでした（%1 回の反復）。");
// %1 the names of the parameters.
constexpr std::string_view kUnconstrainedMessage =
    OLVASTI_TR_NOOP("Olvasti", "測定データでは %1 が決まらないので、固定するかデータを増やしてください。");
constexpr std::string_view kCancelledMessage = OLVASTI_TR_NOOP("Olvasti", "フィットを中止しました。");

constexpr std::string_view kDonorPrefix = "donor";
constexpr std::string_view kAcceptorPrefix = "acceptor";
constexpr std::string_view kDensitySuffix = ".density";
constexpr std::string_view kLevelSuffix = ".level";

// A few levels each free level starts from besides the given one, as
// fractions of the gap: shallow (hydrogenic donors and acceptors in Si and
// Ge lie at 1-5 % of it), a tenth, and deep. The freeze-out slope has a
// minimum on each side of a wrong level, so one start may miss the best.
constexpr double kStartLevelFractions[] = {0.02, 0.1, 0.35};

// Each free density also starts a decade below and above the given one:
// R_H that changes sign has a second minimum where the majority carrier's
// density is too high for the sign to change at all.
constexpr double kStartDensityFactors[] = {0.1, 10};
constexpr double kBetterStart = 1e-6;

// Central-difference steps of the Jacobian: large enough that the
// Boltzmann solver's bisection (EF to Eg/2^34, 1e-8 of kT at 40 K) stays
// far below the change they make, small enough that the curvature does not
// count.
constexpr double kLogDensityStep = 1e-3;
constexpr double kLevelStepMeV = 1e-2;

// A model value that is 0 (below the double range) or not finite is put
// this far below the data on the log scale, so the step that led there is
// refused by a large but finite residual.
constexpr double kFloorResidual = 1e3;

// A direction of J^T J (scaled to unit diagonal) whose eigenvalue is below
// this holds parameters the data cannot tell apart (for two of them, a
// correlation beyond 1 - 1e-6); a parameter counts in it where its share of
// the eigenvector exceeds kUnconstrainedShare.
constexpr double kSingularEigenvalue = 1e-6;
constexpr double kUnconstrainedShare = 0.1;
// A column of J this much smaller than the largest: the data do not see it.
constexpr double kNegligibleColumn = 1e-9;

bool IsLogQuantityValue(double v) { return v > 0; }

// One fitted value: a quantity at a measured point.
struct Observation {
  std::size_t Point;  // the measured point's index
  MeasuredQuantity Quantity;
  double T;
  double Data;    // ln|value| on the log scale, else the value
  double Weight;  // 1/uncertainty on that scale
  bool Log;
};

template <class List>
auto& Species(const FreeParameter& f, List& donors, List& acceptors) {
  return f.Donor ? donors[f.Row] : acceptors[f.Row];
}

class Problem {
 public:
  Problem(const FitRequest& request, const std::atomic<bool>* cancel)
      : request_(request), cancel_(cancel), donors_(request.Donors), acceptors_(request.Acceptors) {}

  // Checks the request against the data and builds the observations; the
  // refusal's message, if any.
  std::optional<Message> Prepare(const MeasuredSet& data) {
    const FitRequest& r = request_;
    if (auto refusal = CheckFreeParameters(r.Free, r.Donors.size(), r.Acceptors.size())) return refusal;
    temperatures_ = data.T;
    for (const MeasuredSeries& series : data.Series) {
      const bool transport = series.Quantity == MeasuredQuantity::Resistivity ||
                             series.Quantity == MeasuredQuantity::HallCoefficient;
      bool any = false;
      for (double v : series.Values) any = any || !std::isnan(v);
      if (!any) continue;
      if (transport && !r.MobilityMaterial) return Message{kNoMobilityModelMessage, {}};
      needsTransport_ = needsTransport_ || transport;
      // R_H that changes sign is fitted as it is, scaled by its largest size.
      bool positive = false, negative = false;
      double largest = 0;
      for (double v : series.Values) {
        positive = positive || v > 0;
        negative = negative || v < 0;
        if (!std::isnan(v)) largest = std::max(largest, std::fabs(v));
      }
      const bool log = !(positive && negative);
      for (std::size_t k = 0; k < series.Values.size(); ++k) {
        const double v = series.Values[k];
        if (std::isnan(v)) continue;
        const bool hasError = !series.Errors.empty();
        if (log && !IsLogQuantityValue(std::fabs(v)))
          return Message{kZeroValueMessage,
                         {Verbatim(std::string(MeasuredColumnName(series.Quantity))), Verbatim(FormatT(data.T[k]))}};
        Observation o{k, series.Quantity, data.T[k], 0, 1, log};
        if (log) {
          o.Data = std::log(std::fabs(v));
          o.Weight = hasError ? std::fabs(v) / series.Errors[k] : 1;
        } else {
          o.Data = v;
          o.Weight = hasError ? 1 / series.Errors[k] : 1 / largest;
        }
        weighted_ = weighted_ && hasError;
        observations_.push_back(o);
      }
    }
    if (observations_.size() <= r.Free.size())
      return Message{kTooFewPointsMessage,
                     {Verbatim(std::to_string(observations_.size())), Verbatim(std::to_string(r.Free.size()))}};
    // The levels stay inside the gap at every measured temperature.
    gapMeV_ = std::numeric_limits<double>::infinity();
    for (const Observation& o : observations_)
      gapMeV_ = std::min(gapMeV_, static_cast<double>(BandGap(r.Sample, o.T)) * phys::JouleToEV / phys::MeVToEV);
    const bool freeLevel = std::any_of(r.Free.begin(), r.Free.end(),
                                       [](const FreeParameter& f) { return f.What == FreeParameter::Kind::Level; });
    if (freeLevel && !(gapMeV_ > 0)) return Message{kNoGapMessage, {}};
    points_.resize(temperatures_.size());
    transport_.resize(temperatures_.size());
    solved_.resize(temperatures_.size());
    return std::nullopt;
  }

  std::size_t Parameters() const { return request_.Free.size(); }
  std::size_t Observations() const { return observations_.size(); }
  bool Weighted() const { return weighted_; }
  double GapMeV() const { return gapMeV_; }
  const std::vector<Observation>& ObservationList() const { return observations_; }
  bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }

  // The physical parameters (ln density in cm^-3, level in meV) of the
  // request's values.
  Eigen::VectorXd Given() const {
    Eigen::VectorXd p(static_cast<Eigen::Index>(Parameters()));
    for (std::size_t i = 0; i < Parameters(); ++i) {
      const Impurity& s = Species(request_.Free[i], request_.Donors, request_.Acceptors);
      p[static_cast<Eigen::Index>(i)] =
          request_.Free[i].What == FreeParameter::Kind::Density ? std::log(std::max(s.Density, 1.0)) : s.Level;
    }
    return p;
  }
  bool IsLevel(std::size_t i) const { return request_.Free[i].What == FreeParameter::Kind::Level; }

  // The residuals at physical parameters `p`; false when cancelled.
  bool Residuals(const Eigen::VectorXd& p, Eigen::VectorXd& r) {
    if (Cancelled()) return false;
    Apply(p);
    for (std::size_t k = 0; k < temperatures_.size(); ++k) solved_[k] = false;
    r.resize(static_cast<Eigen::Index>(observations_.size()));
    for (std::size_t i = 0; i < observations_.size(); ++i) {
      const Observation& o = observations_[i];
      const double model = ModelValue(o);
      double residual;
      if (o.Log) {
        const double m = std::fabs(model);
        residual = m > 0 && std::isfinite(m) ? (std::log(m) - o.Data) * o.Weight : -kFloorResidual;
      } else {
        residual = std::isfinite(model) ? (model - o.Data) * o.Weight : kFloorResidual;
      }
      r[static_cast<Eigen::Index>(i)] = residual;
    }
    return true;
  }

  // Central differences in the physical parameters; false when cancelled.
  bool Jacobian(const Eigen::VectorXd& p, Eigen::MatrixXd& J) {
    const auto m = static_cast<Eigen::Index>(observations_.size());
    J.resize(m, p.size());
    Eigen::VectorXd up, down;
    for (Eigen::Index j = 0; j < p.size(); ++j) {
      double h = kLogDensityStep;
      if (IsLevel(static_cast<std::size_t>(j)))
        h = std::min(kLevelStepMeV, 0.5 * std::min(p[j], gapMeV_ - p[j]));
      Eigen::VectorXd q = p;
      q[j] = p[j] + h;
      if (!Residuals(q, up)) return false;
      q[j] = p[j] - h;
      if (!Residuals(q, down)) return false;
      J.col(j) = (up - down) / (2 * h);
    }
    return true;
  }

  // The request's lists with the physical parameters `p` in place.
  void Apply(const Eigen::VectorXd& p) {
    for (std::size_t i = 0; i < Parameters(); ++i) {
      const FreeParameter& f = request_.Free[i];
      Impurity& s = Species(f, donors_, acceptors_);
      const double v = p[static_cast<Eigen::Index>(i)];
      if (f.What == FreeParameter::Kind::Density)
        s.Density = std::exp(v);
      else
        s.Level = v;
    }
  }
  const std::vector<Impurity>& Donors() const { return donors_; }
  const std::vector<Impurity>& Acceptors() const { return acceptors_; }

 private:
  static std::string FormatT(double T) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, T).ptr;
    return std::string(text, end);
  }

  double ModelValue(const Observation& o) {
    if (!solved_[o.Point]) {
      points_[o.Point] = SolveFermiLevel(temperatures_[o.Point], request_.Sample, donors_, acceptors_,
                                         request_.CarrierStatistics);
      if (needsTransport_)
        transport_[o.Point] = TransportAt(request_.MobilityMaterial, points_[o.Point], donors_, acceptors_,
                                          request_.HallFactor)
                                  .value_or(TransportPoint{});
      solved_[o.Point] = true;
    }
    const CarrierPoint& c = points_[o.Point];
    switch (o.Quantity) {
      case MeasuredQuantity::ElectronDensity: return c.n * phys::PerM3ToPerCm3;
      case MeasuredQuantity::HoleDensity: return c.p * phys::PerM3ToPerCm3;
      case MeasuredQuantity::Resistivity: return transport_[o.Point].Rho;
      case MeasuredQuantity::HallCoefficient: return transport_[o.Point].Hall;
    }
    return 0;
  }

  const FitRequest& request_;
  const std::atomic<bool>* cancel_;
  std::vector<Impurity> donors_, acceptors_;
  std::vector<double> temperatures_;
  std::vector<Observation> observations_;
  bool needsTransport_ = false;
  bool weighted_ = true;
  double gapMeV_ = 0;
  // Per measured point, for the evaluation in progress: each temperature is
  // solved once, whatever quantities it has.
  std::vector<CarrierPoint> points_;
  std::vector<TransportPoint> transport_;
  std::vector<char> solved_;
};

// Levenberg-Marquardt's view: levels as u with level = gap * logistic(u),
// densities as the logarithm of their ratio to the given density. A smooth
// map rather than clamping, so that every step stays inside the gap and the
// solver never meets a bound where the gradient would vanish; the standard
// errors are taken in the physical parameters, so the map does not enter
// them. The coordinates start near 0 and are of one size (e-folds, logits),
// so one trust region fits them all.
class LevenbergFunctor {
 public:
  explicit LevenbergFunctor(Problem& problem) : problem_(problem), origin_(problem.Given()) {
    for (Eigen::Index i = 0; i < origin_.size(); ++i)
      if (problem_.IsLevel(static_cast<std::size_t>(i))) origin_[i] = 0;
  }

  Eigen::Index inputs() const { return static_cast<Eigen::Index>(problem_.Parameters()); }
  Eigen::Index values() const { return static_cast<Eigen::Index>(problem_.Observations()); }

  Eigen::VectorXd Physical(const Eigen::VectorXd& x) const {
    Eigen::VectorXd p = x + origin_;
    for (Eigen::Index i = 0; i < x.size(); ++i)
      if (problem_.IsLevel(static_cast<std::size_t>(i))) p[i] = problem_.GapMeV() * Logistic(x[i]);
    return p;
  }
  Eigen::VectorXd Internal(const Eigen::VectorXd& p) const {
    Eigen::VectorXd x = p - origin_;
    for (Eigen::Index i = 0; i < p.size(); ++i)
      if (problem_.IsLevel(static_cast<std::size_t>(i))) {
        const double share = std::clamp(p[i] / problem_.GapMeV(), 1e-3, 1 - 1e-3);
        x[i] = std::log(share / (1 - share));
      }
    return x;
  }

  int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& r) { return problem_.Residuals(Physical(x), r) ? 0 : -1; }
  int df(const Eigen::VectorXd& x, Eigen::MatrixXd& J) {
    if (!problem_.Jacobian(Physical(x), J)) return -1;
    for (Eigen::Index i = 0; i < x.size(); ++i)
      if (problem_.IsLevel(static_cast<std::size_t>(i))) {
        const double s = Logistic(x[i]);
        J.col(i) *= problem_.GapMeV() * s * (1 - s);
      }
    return 0;
  }

 private:
  static double Logistic(double u) { return 1 / (1 + std::exp(-u)); }
  Problem& problem_;
  Eigen::VectorXd origin_;  // ln of the given densities, 0 for levels
};

// The given values, then the free levels together from a few fractions of
// the gap, then the free densities together a decade lower and higher.
std::vector<Eigen::VectorXd> Starts(const Problem& problem, const LevenbergFunctor& functor) {
  std::vector<Eigen::VectorXd> starts{functor.Internal(problem.Given())};
  bool freeLevel = false, freeDensity = false;
  for (std::size_t i = 0; i < problem.Parameters(); ++i) {
    freeLevel = freeLevel || problem.IsLevel(i);
    freeDensity = freeDensity || !problem.IsLevel(i);
  }
  const auto start = [&](bool levels, double value) {
    Eigen::VectorXd p = problem.Given();
    for (std::size_t i = 0; i < problem.Parameters(); ++i) {
      const auto k = static_cast<Eigen::Index>(i);
      if (levels && problem.IsLevel(i)) p[k] = value * problem.GapMeV();
      if (!levels && !problem.IsLevel(i)) p[k] += std::log(value);
    }
    starts.push_back(functor.Internal(p));
  };
  if (freeLevel)
    for (double fraction : kStartLevelFractions) start(true, fraction);
  if (freeDensity)
    for (double factor : kStartDensityFactors) start(false, factor);
  return starts;
}

bool Converged(Eigen::LevenbergMarquardtSpace::Status status) {
  using namespace Eigen::LevenbergMarquardtSpace;
  switch (status) {
    case RelativeReductionTooSmall:
    case RelativeErrorTooSmall:
    case RelativeErrorAndReductionTooSmall:
    case CosinusTooSmall:
    // The tolerances cannot be met in double precision: no step improves
    // the sum any more, which is the minimum as far as it can be found.
    case FtolTooSmall:
    case XtolTooSmall:
    case GtolTooSmall:
      return true;
    default:
      return false;
  }
}

// Standard errors and correlations from J at the solution: the covariance
// (J^T J)^-1, scaled by chi^2/dof when the data carry no uncertainties
// (Press et al., Numerical Recipes, 3rd ed. 2007, sec. 15.4 and 15.6).
// Parameters J does not see, or sees only together with others (a direction
// of J^T J with an eigenvalue near 0), get an infinite error and are listed.
void Uncertainties(const Eigen::MatrixXd& J, double scale, FitResult& result) {
  const auto n = J.cols();
  std::vector<bool> unconstrained(static_cast<std::size_t>(n), false);
  const Eigen::VectorXd norms = J.colwise().norm().transpose();
  const double largest = norms.maxCoeff();
  for (Eigen::Index i = 0; i < n; ++i)
    unconstrained[static_cast<std::size_t>(i)] = !(norms[i] > kNegligibleColumn * largest);
  // The rest, on J^T J scaled to a unit diagonal.
  const auto kept = [&] {
    std::vector<Eigen::Index> k;
    for (Eigen::Index i = 0; i < n; ++i)
      if (!unconstrained[static_cast<std::size_t>(i)]) k.push_back(i);
    return k;
  };
  std::vector<Eigen::Index> rest = kept();
  Eigen::MatrixXd scaled(static_cast<Eigen::Index>(rest.size()), static_cast<Eigen::Index>(rest.size()));
  const auto fill = [&] {
    scaled.resize(static_cast<Eigen::Index>(rest.size()), static_cast<Eigen::Index>(rest.size()));
    for (std::size_t a = 0; a < rest.size(); ++a)
      for (std::size_t b = 0; b < rest.size(); ++b)
        scaled(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(b)) =
            J.col(rest[a]).dot(J.col(rest[b])) / (norms[rest[a]] * norms[rest[b]]);
  };
  fill();
  if (!rest.empty()) {
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eigen(scaled);
    for (Eigen::Index k = 0; k < eigen.eigenvalues().size(); ++k) {
      if (eigen.eigenvalues()[k] >= kSingularEigenvalue) continue;
      for (std::size_t a = 0; a < rest.size(); ++a)
        if (std::fabs(eigen.eigenvectors()(static_cast<Eigen::Index>(a), k)) > kUnconstrainedShare)
          unconstrained[static_cast<std::size_t>(rest[a])] = true;
    }
    rest = kept();
    fill();
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Eigen::MatrixXd covariance = Eigen::MatrixXd::Constant(n, n, nan);
  if (!rest.empty()) {
    const Eigen::MatrixXd inverse = scaled.inverse();
    for (std::size_t a = 0; a < rest.size(); ++a)
      for (std::size_t b = 0; b < rest.size(); ++b)
        covariance(rest[a], rest[b]) = scale * inverse(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(b)) /
                                       (norms[rest[a]] * norms[rest[b]]);
  }
  result.StdErrors.assign(static_cast<std::size_t>(n), std::numeric_limits<double>::infinity());
  result.Correlation.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n), nan));
  for (Eigen::Index i : rest) {
    for (Eigen::Index j : rest)
      result.Correlation[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
          covariance(i, j) / std::sqrt(covariance(i, i) * covariance(j, j));
    result.StdErrors[static_cast<std::size_t>(i)] = std::sqrt(covariance(i, i));
  }
  for (Eigen::Index i = 0; i < n; ++i)
    if (unconstrained[static_cast<std::size_t>(i)]) result.UnconstrainedParameters.push_back(static_cast<std::size_t>(i));
}

}  // namespace

std::optional<FreeParameter> ParseFreeParameter(std::string_view name) {
  FreeParameter f;
  if (name.starts_with(kDonorPrefix)) {
    name.remove_prefix(kDonorPrefix.size());
  } else if (name.starts_with(kAcceptorPrefix)) {
    f.Donor = false;
    name.remove_prefix(kAcceptorPrefix.size());
  } else {
    return std::nullopt;
  }
  if (name.ends_with(kDensitySuffix)) {
    name.remove_suffix(kDensitySuffix.size());
  } else if (name.ends_with(kLevelSuffix)) {
    f.What = FreeParameter::Kind::Level;
    name.remove_suffix(kLevelSuffix.size());
  } else {
    return std::nullopt;
  }
  std::size_t row = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), row);
  if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.front())) || error != std::errc{} ||
      end != name.data() + name.size() || row == 0)
    return std::nullopt;
  f.Row = row - 1;
  return f;
}

std::string FreeParameterName(const FreeParameter& f) {
  return std::string(f.Donor ? kDonorPrefix : kAcceptorPrefix) + std::to_string(f.Row + 1) +
         std::string(f.What == FreeParameter::Kind::Density ? kDensitySuffix : kLevelSuffix);
}

std::optional<Message> CheckFreeParameters(const std::vector<FreeParameter>& free, std::size_t donors,
                                           std::size_t acceptors) {
  if (free.empty()) return Message{kNoFreeParameterMessage, {}};
  for (auto f = free.begin(); f != free.end(); ++f) {
    if (f->Row >= (f->Donor ? donors : acceptors)) return Message{kNoSuchRowMessage, {Verbatim(FreeParameterName(*f))}};
    if (std::find(free.begin(), f, *f) != f) return Message{kTwiceFreeMessage, {Verbatim(FreeParameterName(*f))}};
  }
  return std::nullopt;
}

FitResult FitDoping(const FitRequest& request, const MeasuredSet& data, const std::atomic<bool>* cancel) {
  FitResult result;
  result.Donors = request.Donors;
  result.Acceptors = request.Acceptors;
  Problem problem(request, cancel);
  if (auto refusal = problem.Prepare(data)) {
    result.Outcome = FitResult::Status::Refused;
    result.Reason = std::move(*refusal);
    return result;
  }
  const auto cancelled = [&] {
    result.Outcome = FitResult::Status::Cancelled;
    result.Reason = Message{kCancelledMessage, {}};
    return result;
  };
  LevenbergFunctor functor(problem);
  const std::vector<Eigen::VectorXd> starts = Starts(problem, functor);
  Eigen::VectorXd best;
  double bestSum = std::numeric_limits<double>::infinity();
  bool bestConverged = false;
  for (const Eigen::VectorXd& start : starts) {
    Eigen::VectorXd x = start;
    Eigen::LevenbergMarquardt<LevenbergFunctor> solver(functor);
    // The trust region in the solver's own units (e-folds of a density,
    // logits of a level) rather than scaled by J's columns: a parameter
    // the data barely see would otherwise get an unbounded step.
    solver.useExternalScaling = true;
    solver.diag = Eigen::VectorXd::Ones(x.size());
    // The first step at most about an e-fold or a logit, not MINPACK's 100
    // times the start's size: a step across the whole gap would leave the
    // logistic where it is flat.
    solver.parameters.factor = 1;
    const auto status = solver.minimize(x);
    if (status == Eigen::LevenbergMarquardtSpace::UserAsked) return cancelled();
    ++result.Starts;
    Eigen::VectorXd r;
    if (!problem.Residuals(functor.Physical(x), r)) return cancelled();
    const double sum = r.squaredNorm();
    // A later start must do clearly better (by kBetterStart of the sum and
    // of the values, so that sums at rounding level do not count): along a
    // valley the data cannot resolve, the end nearest the user's values is
    // the one to show.
    if (best.size() == 0 || sum < bestSum - kBetterStart * (bestSum + static_cast<double>(problem.Observations()))) {
      best = x;
      bestSum = sum;
      bestConverged = Converged(status);
      result.Iterations = static_cast<std::size_t>(solver.iter);
    }
  }
  const Eigen::VectorXd p = functor.Physical(best);
  Eigen::VectorXd r;
  Eigen::MatrixXd J;
  if (!problem.Residuals(p, r) || !problem.Jacobian(p, J)) return cancelled();
  problem.Apply(p);
  result.Donors = problem.Donors();
  result.Acceptors = problem.Acceptors();
  result.Points = problem.Observations();
  const double dof = static_cast<double>(problem.Observations() - problem.Parameters());
  result.ChiSquarePerDof = r.squaredNorm() / dof;
  Uncertainties(J, problem.Weighted() ? 1.0 : result.ChiSquarePerDof, result);
  // Back from log space: a density's error is its value times that of its logarithm.
  for (std::size_t i = 0; i < problem.Parameters(); ++i) {
    const double v = p[static_cast<Eigen::Index>(i)];
    double& error = result.StdErrors[i];
    const bool level = problem.IsLevel(i);
    // An error beyond the value itself leaves it undetermined: a density
    // could be e times smaller or larger, a level anywhere down to its band.
    const bool vague = level ? error > v : error > 1;
    if (vague && std::find(result.UnconstrainedParameters.begin(), result.UnconstrainedParameters.end(), i) ==
                     result.UnconstrainedParameters.end())
      result.UnconstrainedParameters.push_back(i);
    result.Values.push_back(level ? v : std::exp(v));
    if (!level) error *= std::exp(v);
  }
  std::sort(result.UnconstrainedParameters.begin(), result.UnconstrainedParameters.end());
  const auto& observations = problem.ObservationList();
  for (std::size_t i = 0; i < observations.size(); ++i)
    result.Residuals.push_back({observations[i].Quantity, observations[i].T, r[static_cast<Eigen::Index>(i)]});
  if (!result.UnconstrainedParameters.empty()) {
    std::string names;
    for (std::size_t i : result.UnconstrainedParameters)
      names += (names.empty() ? "" : ", ") + FreeParameterName(request.Free[i]);
    result.Outcome = FitResult::Status::Unconstrained;
    result.Reason = Message{kUnconstrainedMessage, {Verbatim(std::move(names))}};
  } else if (!bestConverged) {
    result.Outcome = FitResult::Status::NotConverged;
    result.Reason = Message{kNotConvergedMessage, {Verbatim(std::to_string(result.Iterations))}};
  } else {
    result.Outcome = FitResult::Status::Converged;
  }
  return result;
}

}  // namespace olvasti
