// The launcher's pictures: each program's example drawn headless to its end
// and scaled, one at a time, and all of them at once as the launcher starts
// them. The launcher's window waits for the slowest.
#include <benchmark/benchmark.h>

#include "launcher/Tiles.h"

namespace {

using namespace roulettes;

constexpr QSize kBox(200, 160);

void OnePicture(benchmark::State& state, const ProgramEntry* showcase) {
  for (auto _ : state) {
    Tile tile{showcase->name, {}, std::make_shared<ExampleRun>(*showcase)};
    benchmark::DoNotOptimize(TilePicture(tile, kBox, 1));
  }
}

void AllPictures(benchmark::State& state) {
  for (auto _ : state) {
    for (auto& pending : StartTiles()) {
      Tile tile = pending.get();
      benchmark::DoNotOptimize(TilePicture(tile, kBox, 1));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const ProgramEntry& showcase : Programs()) {
    benchmark::RegisterBenchmark(showcase.name, OnePicture, &showcase)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("all, in parallel", AllPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
