#pragma once
// The common shape of the programs that trace a curve one degree per tick of
// Timer2: the angle counter, its resets, and the tick that draws the chord
// from the point at TraceAngle to the point one degree on. A program says
// where its curve lies at an angle; it does not draw the chord itself.

#include "CurveProgram.h"
#include "Numeric.h"

namespace roulettes {

class Tracer : public CurveProgram {
 public:
  void FormActivate() override { TraceAngle = 0; }
  void Button3Click() override {
    MaxAngle = 0;
    TraceAngle = 0;
  }
  void Timer2Timer(Canvas& canvas) override;

  double TraceAngle = 0;

 protected:
  // The curve's surface point at angle t in degrees.
  virtual Point PointAt(Extended t, const Canvas& surface) const = 0;
  // False where the stored state describes no curve (a rolling circle of
  // radius 0 left by a failed "OK"); the tick then draws nothing.
  virtual bool HasCurve() const { return true; }
};

}  // namespace roulettes
