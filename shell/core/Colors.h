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
