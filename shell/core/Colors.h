#pragma once
// The named colours the programs paint with, each one exact RGB.

#include <cstdint>

namespace roulettes {

enum TColor { clBlack, clRed, clGreen, clBlue, clYellow, clWhite };

// 0xffRRGGBB, the layout of a 32-bit RGB raster.
constexpr std::uint32_t Rgb(TColor c) {
  switch (c) {
    case clBlack: return 0xff000000u;
    case clRed: return 0xffff0000u;
    case clGreen: return 0xff008000u;
    case clBlue: return 0xff0000ffu;
    case clYellow: return 0xffffff00u;
    case clWhite: return 0xffffffffu;
  }
  return 0xff000000u;
}

// Where a picture goes: the screen and its files, or paper. A
// black-and-white printer keeps clYellow on white as nearly nothing (1.07 :
// 1), so on paper it is a mid grey (3.9 : 1); every other colour, and every
// colour on the screen and in the saved pictures, is as above. The one rule
// of the paper's colours, for the desktop's printed page and its PDF as for
// the web page's.
enum class Palette { Screen, Paper };

inline constexpr std::uint32_t kPaperYellow = 0xff808080u;

constexpr std::uint32_t Rgb(TColor c, Palette palette) {
  return palette == Palette::Paper && c == clYellow ? kPaperYellow : Rgb(c);
}

// A raster's pixel (0xffRRGGBB) in the palette.
constexpr std::uint32_t PixelIn(Palette palette, std::uint32_t pixel) {
  return palette == Palette::Paper && (pixel & 0xffffffu) == (Rgb(clYellow) & 0xffffffu) ? kPaperYellow : pixel;
}

constexpr const char* ColorName(TColor c) {
  switch (c) {
    case clBlack: return "clBlack";
    case clRed: return "clRed";
    case clGreen: return "clGreen";
    case clBlue: return "clBlue";
    case clYellow: return "clYellow";
    case clWhite: return "clWhite";
  }
  return "";
}

}  // namespace roulettes
