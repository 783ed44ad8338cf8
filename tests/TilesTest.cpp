// The launcher runs its tiles' examples on threads before the application
// object exists, so that Qt starts meanwhile: nothing on those threads may
// need it. This test never makes one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>

#include "launcher/Tiles.h"
#include "shell/core/Colors.h"

namespace roulettes::testing {
namespace {

TEST(Tiles, AreRunToTheirPicturesBeforeTheApplicationExists) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  auto tiles = StartTiles();
  ASSERT_EQ(tiles.size(), Programs().size());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const Tile tile = tiles[i].get();
    EXPECT_EQ(tile.program.toStdString(), Programs()[i].name);
    const Canvas* surface = tile.run->Form().Surface();
    ASSERT_NE(surface, nullptr) << Programs()[i].name;
    const auto pixels = std::size_t(surface->ClientWidth()) * surface->ClientHeight();
    EXPECT_TRUE(std::any_of(surface->Bits(), surface->Bits() + pixels,
                            [](std::uint32_t rgb) { return rgb != Rgb(clWhite); }))
        << Programs()[i].name << " has no picture";
  }
}

}  // namespace
}  // namespace roulettes::testing
