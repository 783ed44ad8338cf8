#pragma once
// The size at which the suite's windows are shown, as a browser's zoom: the
// steps the user goes through with Ctrl++ and Ctrl+-, or the whole screen
// (F11); the user's choice kept for the nine programs and the launcher
// alike; the largest step that lets a window fit the screen, and the factor
// at which it fills it. It scales nothing itself.

#include <QSize>
#include <QString>
#include <vector>

namespace roulettes {

// Percent: 100, 125, 150, 175, 200, 250 and 300 are the user's steps; the
// steps below 100 only ever serve to fit a window onto a small screen.
int NextZoom(int percent);
int PreviousZoom(int percent);

// Every step at or below `percent`, the largest first: where a window may
// be shown instead, when `percent` does not fit the screen.
std::vector<int> StepsDownFrom(int percent);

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

// The largest step at or below `wanted` at which a window of `size` at
// 100 % fits `room`, the screen's free area in the same units (a screen
// scaled by the system is already smaller there); the smallest step when
// none fits.
int FittingZoom(int wanted, QSize size, QSize room);

// The zoom in percent, not a step, at which a window of `size` at 100 %
// fills `room` in its proportions: as wide as the room or as high.
double FillingZoom(QSize size, QSize room);

// A length at a zoom in percent, a step's or any other, rounded to whole
// pixels; exact at 100 %.
int Zoomed(int length, double percent);

}  // namespace roulettes
