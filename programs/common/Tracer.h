#pragma once
// The common shape of the programs that trace a curve one degree per tick of
// Timer2: the angle counter, its resets, and the tick that draws the chord
// from the point at TraceAngle to the point one degree on. A program says
// where its curve lies at an angle; it does not draw the chord itself.

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

class Tracer : public CurveProgram {
 public:
  void FormActivate() override { TraceAngle = 0; }
  void Button3Click() override {
    MaxAngle = 0;
    TraceAngle = 0;
  }
  void Timer2Timer(Canvas& canvas) override;
  DrawingProgress Progress() const override;
  // Each tick of Timer2 draws the chord to the point at the new angle.
  TracingTimer Tracing() const override { return {"Timer2", true}; }

  double TraceAngle = 0;

 protected:
  // Kept by "OK" from its figure's words: where the picture is whole.
  void KeepCompletion(const std::optional<CurveDescription>& words);
  // The curve's surface point at angle t in degrees.
  virtual Point PointAt(Extended t, const Canvas& surface) const = 0;
  // False where the stored state describes no curve (a rolling circle of
  // radius 0 left by a failed "OK"); the tick then draws nothing.
  virtual bool HasCurve() const { return true; }

 private:
  double complete_at_ = 0;  // 0: at the end angle
  bool closes_ = false;
};

// A tracer of a circle rolling on a fixed circle: the fixed radius, the
// ratio r : a of the two, and the rolling radius it gives, which a failed
// "OK" may leave at 0, where there is no curve to trace.
class CircleTracer : public Tracer {
 public:
  StateTable State() const override;

  double BaseRadius = 0;
  double Ratio = 0;
  double RollRadius = 0;

 protected:
  // The first steps of every such "OK": Ratio = r / a (a zero a fails
  // here), then the rolling radius, each stored as soon as it is computed.
  void RollCircle(Extended r, Extended a) {
    Ratio = Divide(r, a);
    RollRadius = Extended(Ratio) * BaseRadius;
  }
  bool HasCurve() const override { return RollRadius != 0; }
};

// A circle tracer whose pen is at d : r' of the rolling radius from the
// rolling circle's centre.
class PenTracer : public CircleTracer {
 public:
  StateTable State() const override;

  double PenRatio = 0;
  double PenDistance = 0;

 protected:
  // RollCircle's steps, then the pen's ratio (a zero r' fails here) and its
  // distance, each stored as soon as it is known: a zero divisor further on
  // leaves the earlier ones in place.
  void RollPen(Extended r, Extended a, Extended d, Extended pen_r) {
    RollCircle(r, a);
    PenRatio = Divide(d, pen_r);
    PenDistance = Extended(PenRatio) * RollRadius;
  }
};

}  // namespace roulettes
