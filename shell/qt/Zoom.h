#pragma once
// The size at which the suite's windows are shown, as a browser's zoom: the
// steps the user goes through with Ctrl++ and Ctrl+-, or the whole screen
// (F11); the user's choice kept for the nine programs and the launcher
// alike; the factor at which a window fills a room. It scales nothing
// itself; which zoom a window shows, Zooming decides.

#include <QSize>
#include <QString>
#include <span>

namespace roulettes {

// Percent: 100, 125, 150, 175, 200, 250 and 300, the user's steps, the
// smallest first.
std::span<const int> UserSteps();
// The next step above or below `percent`; none beyond the largest or the
// smallest.
int NextZoom(int percent);
int PreviousZoom(int percent);

// The user's choice, 100 until one was made; shared by every program.
int StoredZoom();
// False where the settings could not be written: the choice holds only
// until the program ends.
bool StoreZoom(int percent);
// Whether the windows open full screen, filling it; the step above is the
// size they take when they leave it.
bool StoredFullScreen();
bool StoreFullScreen(bool full);
// What a window says, once, when that happens.
QString ZoomNotKept();

// The zoom in percent, not a step, at which a window of `size` at 100 %
// fills `room` in its proportions: as wide as the room or as high.
double FillingZoom(QSize size, QSize room);

// A length at a zoom in percent, a step's or any other, rounded to whole
// pixels; exact at 100 %.
int Zoomed(int length, double percent);

}  // namespace roulettes
