#pragma once
// The circle of radius BaseRadius rolling along a straight line, and the
// point at PenDistance from its centre. The curve's origin is the surface
// point (50, CentreY): x runs right along the base line and y points up, so
// a curve point (x, y) lands at (50 + Trunc(x), CentreY - Trunc(y)). At
// angle 0 the tracing point is straight below the centre, and the circle
// turns clockwise on the screen as T grows. Angles are degrees and may be
// negative; the surface's size is read at each call.

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

// How far the circle has rolled at angle T, in pixels. The degrees are
// multiplied through before the division by 180, not converted to radians
// first: the other order moves the last bit of nearly half the distances.
Extended RollDistance(Extended T, double BaseRadius);

// The tracing point at angle T.
Point CycloidPoint(Extended T, double BaseRadius, double PenDistance, const Canvas& surface);

// The rolling circle's centre at angle T, BaseRadius above the base line.
Point WheelCentre(Extended T, double BaseRadius, const Canvas& surface);

// The circle of radius r about the rolling circle's centre at angle T, with
// the canvas's current pen and brush. Each bound truncates its whole sum or
// difference, so a box can come out a pixel narrower than 2r.
void WheelCircle(Extended T, Extended r, double BaseRadius, Canvas& canvas);

// The line the circle rolls on, with the current pen, at the origin's height
// from x = 50 to 50 short of the right edge.
void DrawBaseLine(Canvas& canvas);

// The curve as black dots 3 px across, one every `step` degrees from
// PlotAngle on while PlotAngle <= MaxAngle (at least one), the pen set anew
// for each dot; PlotAngle is left one step past the last dot.
void PlotCurveDots(double& PlotAngle, double step, double MaxAngle, double BaseRadius, double PenDistance,
                   Canvas& canvas);

// The spoke at angle T, from the rolling circle's centre to the tracing
// point, with the current pen.
void DrawSpoke(Extended T, double BaseRadius, double PenDistance, Canvas& canvas);

// The wheel at angle T: the rolling circle, the circle the tracing point
// runs on and a ring of radius 2 at the centre, all with the current pen and
// brush, or in their colours (green, red, red) where `coloured`.
void DrawWheel(Extended T, double BaseRadius, double PenDistance, Canvas& canvas, bool coloured);

}  // namespace roulettes
