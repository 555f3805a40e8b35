#include "calc/evaluation/floor_check.h"

#include <algorithm>
#include <cmath>

#include "calc/strength/calc_support.h"
#include "model/grid.h"
#include "model/result_tables.h"

namespace {

constexpr double kNoShear = 1e-15;

// The tables of one direction: the lines on which the walls of that direction stand.
struct Direction {
  const double* position;  // grid positions of the lines
  ExtentEntry minEntry, maxEntry;
  LineStateValues &lineForce, &forwardAtLine, &forwardAtFar, &backwardAtNear, &backwardAtFar;
  LineValues &stripArea, &lowerCapacity, &upperCapacity;
  LineInts &flagForwardLine, &flagForwardFar, &flagBackwardNear, &flagBackwardFar;
  LineValues &ratioForwardLine, &ratioForwardFar, &ratioBackwardNear, &ratioBackwardFar;
  LineStateValues &momentFromMin, &midMomentFromMin, &momentFromMax, &midMomentFromMax;
  LineStateValues &depthFromMin, &midDepthFromMin, &depthFromMax, &midDepthFromMax;
};
// Y lines (walls along X) and X lines (walls along Y).
const Direction kDirections[2] = {
    {.position = gGridY, .minEntry = kExtentMinY, .maxEntry = kExtentMaxY,
     .lineForce = gFloorStrip31,
     .forwardAtLine = gFloorStrip01, .forwardAtFar = gFloorStrip02,
     .backwardAtNear = gFloorStrip03, .backwardAtFar = gFloorStrip04,
     .stripArea = gFloorStrip25, .lowerCapacity = gFloorStrip27, .upperCapacity = gFloorStrip28,
     .flagForwardLine = gFloorCheck01, .flagForwardFar = gFloorCheck02,
     .flagBackwardNear = gFloorCheck03, .flagBackwardFar = gFloorCheck04,
     .ratioForwardLine = gFloorCheck09, .ratioForwardFar = gFloorCheck10,
     .ratioBackwardNear = gFloorCheck11, .ratioBackwardFar = gFloorCheck12,
     .momentFromMin = gFloorStrip09, .midMomentFromMin = gFloorStrip10,
     .momentFromMax = gFloorStrip11, .midMomentFromMax = gFloorStrip12,
     .depthFromMin = gFloorStrip17, .midDepthFromMin = gFloorStrip18,
     .depthFromMax = gFloorStrip21, .midDepthFromMax = gFloorStrip22},
    {.position = gGridX, .minEntry = kExtentMinX, .maxEntry = kExtentMaxX,
     .lineForce = gFloorStrip32,
     .forwardAtLine = gFloorStrip05, .forwardAtFar = gFloorStrip06,
     .backwardAtNear = gFloorStrip07, .backwardAtFar = gFloorStrip08,
     .stripArea = gFloorStrip26, .lowerCapacity = gFloorStrip29, .upperCapacity = gFloorStrip30,
     .flagForwardLine = gFloorCheck05, .flagForwardFar = gFloorCheck06,
     .flagBackwardNear = gFloorCheck07, .flagBackwardFar = gFloorCheck08,
     .ratioForwardLine = gFloorCheck13, .ratioForwardFar = gFloorCheck14,
     .ratioBackwardNear = gFloorCheck15, .ratioBackwardFar = gFloorCheck16,
     .momentFromMin = gFloorStrip13, .midMomentFromMin = gFloorStrip14,
     .momentFromMax = gFloorStrip15, .midMomentFromMax = gFloorStrip16,
     .depthFromMin = gFloorStrip19, .midDepthFromMin = gFloorStrip20,
     .depthFromMax = gFloorStrip23, .midDepthFromMax = gFloorStrip24},
};

// The terms one line k adds to the moment sums of the points i: its walls' forces on the lever
// pos[k] − x[i] and, unless told otherwise, the load of its strip, subtracted.
enum class MomentTerms {
  AtLines,        // walls, then (m_k − x_i) × q × A_k
  AtMiddles,      // walls, then q × A_k × (m_k − x_i)
  LoadThenWalls,  // q × A_k × (m_k − x_i), then the walls
  WallsOnly,
};
struct LineLoad {
  double pos, mid, own, upper, q, area;
};

template <MomentTerms kTerms, bool kAbove>
void AddTerms(double* sum, const double* x, int from, int to, const LineLoad& k) {
  for (int i = from; i <= to; ++i) {
    double s = sum[i];
    if constexpr (kTerms == MomentTerms::LoadThenWalls) s -= k.q * k.area * (k.mid - x[i]);
    s += (k.pos - x[i]) * k.own;
    if constexpr (kAbove) s += (k.pos - x[i]) * k.upper;
    if constexpr (kTerms == MomentTerms::AtLines) s -= (k.mid - x[i]) * k.q * k.area;
    if constexpr (kTerms == MomentTerms::AtMiddles) s -= k.q * k.area * (k.mid - x[i]);
    sum[i] = s;
  }
}

template <MomentTerms kTerms>
void AddTerms(double* sum, const double* x, int from, int to, const LineLoad& k, bool above) {
  if (above)
    AddTerms<kTerms, true>(sum, x, from, to, k);
  else
    AddTerms<kTerms, false>(sum, x, from, to, k);
}

void AddMomentTerms(double* sum, const double* x, int from, int to, const LineLoad& k,
                    MomentTerms terms, bool above) {
  switch (terms) {
    case MomentTerms::AtLines:
      return AddTerms<MomentTerms::AtLines>(sum, x, from, to, k, above);
    case MomentTerms::AtMiddles:
      return AddTerms<MomentTerms::AtMiddles>(sum, x, from, to, k, above);
    case MomentTerms::LoadThenWalls:
      return AddTerms<MomentTerms::LoadThenWalls>(sum, x, from, to, k, above);
    case MomentTerms::WallsOnly:
      return AddTerms<MomentTerms::WallsOnly>(sum, x, from, to, k, above);
  }
}

// One storey and loading state of one direction.
class Beam {
 public:
  Beam(const Direction& d, int p, int f, int c, int top, double q, bool checked)
      : d_(d), p_(p), f_(f), c_(c), above_(f < top), checked_(checked), q_(q),
        min_(gPlanExtents[d.minEntry][p][f]), max_(gPlanExtents[d.maxEntry][p][f]) {}

  void ShearPasses() const {
    if (min_ < 0 || max_ < 0 || min_ >= kGridLines || max_ >= kGridLines) return;
    // From the min side.
    Forward(min_) = NetForce(min_);
    Check(Forward(min_), LowerCapacity(min_), d_.flagForwardLine, d_.ratioForwardLine, min_);
    for (int i = min_; i < max_; ++i) {
      ForwardFar(i) = Forward(i) - q_ * Area(i);
      Check(ForwardFar(i), UpperCapacity(i), d_.flagForwardFar, d_.ratioForwardFar, i);
      if (i == max_ - 1) break;
      Forward(i + 1) = ForwardFar(i) + NetForce(i + 1);
      Check(Forward(i + 1), LowerCapacity(i + 1), d_.flagForwardLine, d_.ratioForwardLine, i + 1);
    }
    // From the max side; nothing where the extent ends at line 0.
    if (max_ - 1 < 0) return;
    BackwardFar(max_ - 1) = NetForce(max_);
    Check(BackwardFar(max_ - 1), UpperCapacity(max_ - 1), d_.flagBackwardFar,
          d_.ratioBackwardFar, max_ - 1);
    for (int k = max_ - 1; k >= min_; --k) {
      Backward(k) = BackwardFar(k) - q_ * Area(k);
      Check(Backward(k), LowerCapacity(k), d_.flagBackwardNear, d_.ratioBackwardNear, k);
      if (k == min_) break;
      BackwardFar(k - 1) = Backward(k) + NetForce(k);
      Check(BackwardFar(k - 1), UpperCapacity(k - 1), d_.flagBackwardFar, d_.ratioBackwardFar,
            k - 1);
    }
  }

  // The bending moments of the floor beam. Each entry sums its terms in the order of its lines;
  // the entries are summed side by side, line after line, so that the sums run independently.
  void Moments() const {
    if (min_ < 0 || max_ >= kGridLines) return;
    double pos[kGridLines + 1], mid[kGridLines], sum[kGridLines];
    for (int i = min_; i <= max_ + 1; ++i) pos[i] = Pos(i);
    for (int i = min_; i <= max_; ++i) mid[i] = Mid(i);
    const auto line = [&](int k, const double* at, int from, int to, MomentTerms terms) {
      const double upper = UpperForce(k);
      const LineLoad load = {.pos = pos[k], .mid = mid[k], .own = Force(f_, k), .upper = upper,
                             .q = q_, .area = Area(k)};
      AddMomentTerms(sum, at, from, to, load, terms, above_);
    };
    const auto store = [this, &sum](LineStateValues& t, int from, int to) {
      for (int i = from; i <= to; ++i) At(t, i) = sum[i];
    };
    std::fill_n(sum + min_, max_ - min_ + 1, 0.0);
    for (int k = min_; k < max_; ++k) line(k, pos, k + 1, max_, MomentTerms::AtLines);
    store(d_.momentFromMin, min_, max_);
    std::fill_n(sum + min_, max_ - min_ + 1, 0.0);
    for (int k = min_; k < max_; ++k) line(k, mid, k, max_ - 1, MomentTerms::AtMiddles);
    store(d_.midMomentFromMin, min_, max_ - 1);
    // From the max side; the strip beyond the last line carries no floor.
    std::fill_n(sum + min_, max_ - min_ + 1, 0.0);
    for (int k = max_; k >= min_; --k)
      line(k, pos, min_, k, k < max_ ? MomentTerms::AtLines : MomentTerms::WallsOnly);
    store(d_.momentFromMax, min_, max_);
    std::fill_n(sum + min_, max_ - min_ + 1, 0.0);
    for (int k = max_; k > min_; --k)
      line(k, mid, min_, k - 1, k < max_ ? MomentTerms::LoadThenWalls : MomentTerms::WallsOnly);
    store(d_.midMomentFromMax, min_, max_ - 1);
  }

  // Closes the moments so that both ends carry none, and gives the moments per strip depth.
  // The moments per depth start from 0 on every line (ClearMomentsPerDepth).
  void CloseMoments() const {
    if (min_ < 0 || max_ >= kGridLines) return;
    const double span = Pos(max_) - Pos(min_);
    if (!(span > 0)) return;
    const double fromMin = At(d_.momentFromMin, max_);
    for (int i = min_; i <= max_; ++i) {
      Close(d_.momentFromMin, d_.depthFromMin, i, Pos(i) - Pos(min_), fromMin, span);
      if (i == max_) break;
      Close(d_.midMomentFromMin, d_.midDepthFromMin, i, Mid(i) - Pos(min_), fromMin, span);
    }
    const double fromMax = At(d_.momentFromMax, min_);
    for (int i = max_; i >= min_; --i) {
      Close(d_.momentFromMax, d_.depthFromMax, i, Pos(max_) - Pos(i), fromMax, span);
      if (i == max_) continue;
      Close(d_.midMomentFromMax, d_.midDepthFromMax, i, Pos(max_) - Mid(i), fromMax, span);
    }
  }

 private:
  double& At(LineStateValues& t, int i) const { return t[p_][f_][i][c_]; }
  double& Forward(int i) const { return At(d_.forwardAtLine, i); }
  double& ForwardFar(int i) const { return At(d_.forwardAtFar, i); }
  double& Backward(int i) const { return At(d_.backwardAtNear, i); }
  double& BackwardFar(int i) const { return At(d_.backwardAtFar, i); }
  double Force(int f, int i) const { return d_.lineForce[p_][f][i][c_]; }
  double UpperForce(int i) const { return above_ ? Force(f_ + 1, i) : 0.0; }
  // The wall force of a line less what the storey above passes down on it.
  double NetForce(int i) const { return Force(f_, i) - UpperForce(i); }
  double Area(int i) const { return d_.stripArea[p_][f_][i]; }
  double LowerCapacity(int i) const {
    return kStrengthPerMultiplier * d_.lowerCapacity[p_][f_][i + 1];
  }
  double UpperCapacity(int i) const {
    return kStrengthPerMultiplier * d_.upperCapacity[p_][f_][i + 1];
  }
  // Grid positions; beyond the last line the strip has no depth.
  double Pos(int i) const { return d_.position[i < kGridLines ? i : kLastGridLine]; }
  double Mid(int i) const { return (Pos(i) + Pos(i + 1)) / 2; }
  double Depth(int i) const { return Pos(i + 1) - Pos(i); }

  // Takes the share of the end moment off one moment, then gives its value per strip depth.
  void Close(LineStateValues& moment, LineStateValues& perDepth, int i, double lever,
             double endMoment, double span) const {
    At(moment, i) -= lever * endMoment / span;
    if (Area(i) != 0) At(perDepth, i) = Depth(i) * At(moment, i) / Area(i);
  }

  void Check(double shear, double capacity, LineInts& flag, LineValues& ratio, int i) const {
    if (!checked_ || std::fabs(shear) < kNoShear) return;
    const double r = capacity / shear;
    ratio[p_][f_][i] = r;
    if (r > -1 && r < 1) flag[p_][f_][i] = 0;
  }

  const Direction& d_;
  int p_, f_, c_;
  bool above_, checked_;
  double q_;
  int min_, max_;
};

// The storey's own seismic shear per floor area.
double StoreyShear(int p, int f, int top) {
  double q = gStoreyLoad31[p][f];
  if (f < top) q -= gStoreyLoad31[p][f + 1];
  if (gStoreyLoad80[p][f] != 0) q /= gStoreyLoad80[p][f];
  return q;
}

void ClearChecks(int p, int f) {
  for (const Direction& d : kDirections) {
    for (LineInts* flag : {&d.flagForwardLine, &d.flagForwardFar, &d.flagBackwardNear,
                           &d.flagBackwardFar})
      for (int& v : (*flag)[p][f]) v = -1;
    for (LineValues* ratio : {&d.ratioForwardLine, &d.ratioForwardFar, &d.ratioBackwardNear,
                              &d.ratioBackwardFar})
      for (double& v : (*ratio)[p][f]) v = 0;
  }
}

// The moments per depth of every line and loading state of a storey, before they are closed.
void ClearMomentsPerDepth(int p, int f) {
  for (const Direction& d : kDirections)
    for (LineStateValues* t : {&d.depthFromMin, &d.midDepthFromMin, &d.depthFromMax,
                               &d.midDepthFromMax})
      std::fill_n(&(*t)[p][f][0][0], kResultLines * kLoadingStates, 0.0);
}

// The worst failing ratio of a direction in thousandths, or −1 when none fails.
int WorstFailure(const Direction& d, int p, int f) {
  bool fails = false;
  int worst = 1000;
  const LineInts* flags[4] = {&d.flagForwardLine, &d.flagForwardFar, &d.flagBackwardNear,
                              &d.flagBackwardFar};
  const LineValues* ratios[4] = {&d.ratioForwardLine, &d.ratioForwardFar, &d.ratioBackwardNear,
                                 &d.ratioBackwardFar};
  for (int i = 0; i < kResultLines; ++i) {
    for (int t = 0; t < 4; ++t) {
      if ((*flags[t])[p][f][i] != 0) continue;
      fails = true;
      const int thousandths = std::abs(static_cast<int>((*ratios[t])[p][f][i] * 1000));
      if (thousandths < worst) worst = thousandths;
    }
  }
  return fails ? worst : -1;
}

}  // namespace

void MarkWallsOverWeakerLines() {
  const int p = CurrentPlan();
  if (p == 0) return;
  for (int f = TopFloorOf(p); f >= 0; --f) {
    const int walls = CountOf(gWallCount[p][f], kMaxWalls);
    for (int w = 0; w < walls; ++w) {
      int& caution = gWallResults[p][f][w].RetrofitCautionFlags;
      caution = 0;
      if (f == 0) continue;
      const WallRecord& r = gWalls[p][f][w];
      const int x1 = ClampGridIndex(r.x1), y1 = ClampGridIndex(r.y1);
      const int x2 = ClampGridIndex(r.x2), y2 = ClampGridIndex(r.y2);
      const auto weaker = [p, f](LineStateValues& t, int a, int b) {
        return t[p][f - 1][a][0] < t[p][f][a][0] || t[p][f - 1][b][0] < t[p][f][b][0];
      };
      if ((x1 != x2 && weaker(gFloorStrip31, y1, y2)) ||
          (y1 != y2 && weaker(gFloorStrip32, x1, x2)))
        caution |= kCautionWeakerLineBelow;
    }
  }
}

void CheckFloorDiaphragms() {
  const int p = CurrentPlan(), top = TopFloorOf(p);
  constexpr int kLastState = kLoadingStates - 1;
  for (int f = top; f >= 0; --f) ClearMomentsPerDepth(p, f);
  for (int c = 0; c < kLoadingStates; ++c) {
    for (int f = top; f >= 0; --f) {
      // The flags and ratios are those of the last loading state: each state clears what the
      // one before it checked, so only the last one's checks are made.
      if (c == kLastState) ClearChecks(p, f);
      const double q = StoreyShear(p, f, top);
      gStoreyLoad01[p][f] = q;
      for (const Direction& d : kDirections) {
        const Beam beam(d, p, f, c, top, q, c == kLastState);
        beam.ShearPasses();
        beam.Moments();
        beam.CloseMoments();
      }
    }
  }
}

FloorCheckSummary SummariseFloorChecks() {
  const int p = CurrentPlan();
  FloorCheckSummary s{};
  for (int f = TopFloorOf(p); f >= 0; --f) {
    const int x = WorstFailure(kDirections[0], p, f), y = WorstFailure(kDirections[1], p, f);
    s.failX[f] = x >= 0, s.failY[f] = y >= 0;
    s.worstX[f] = x >= 0 ? x : 1000, s.worstY[f] = y >= 0 ? y : 1000;
    if (s.failX[f] || s.failY[f]) s.planFails = true;
  }
  return s;
}
