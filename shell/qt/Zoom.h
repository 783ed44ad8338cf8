#pragma once
// The size at which the suite's windows are shown, as a browser's zoom: the
// steps the user goes through with Ctrl++ and Ctrl+-, the user's choice
// kept for the nine programs and the launcher alike, and the largest step
// that lets a window fit the screen. It scales nothing itself.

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
// What a window says, once, when that happens.
inline const QString kZoomNotKept =
    QStringLiteral("Novou velikost se nepodařilo uložit do nastavení, příště se okna otevřou v dřívější velikosti.");

// The largest step at or below `wanted` at which a window of `size` at
// 100 % fits `room`, the screen's free area in the same units (a screen
// scaled by the system is already smaller there); the smallest step when
// none fits.
int FittingZoom(int wanted, QSize size, QSize room);

// A length at a zoom, rounded to whole pixels; exact at 100 %.
int Zoomed(int length, int percent);

}  // namespace roulettes
