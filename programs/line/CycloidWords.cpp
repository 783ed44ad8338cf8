#include "programs/line/CycloidWords.h"

#include <cstdlib>

#include "programs/common/RouletteShape.h"

namespace roulettes {

std::optional<CurveDescription> CycloidWords(std::int32_t d, std::int32_t a) {
  if (a == 0) return std::nullopt;
  CurveDescription words;
  words.ratios.push_back(LowestTerms("d : a", d, a));
  const std::int64_t distance = std::llabs(d), radius = std::llabs(a);
  if (distance == 0) {
    words.kind = CurveKind::kLine;
    words.remarks.push_back(Remark::kCentrePath);
  } else if (distance > radius) {
    words.kind = CurveKind::kProlateCycloid;
    words.features = Features::kLoops;
  } else if (distance == radius) {
    words.kind = CurveKind::kCycloid;
    words.features = Features::kCusps;
  } else {
    words.kind = CurveKind::kCurtateCycloid;
    words.features = Features::kBulges;
  }
  return words;
}

CurveDescription CommonCycloidWords() {
  CurveDescription words;
  words.kind = CurveKind::kCycloid;
  words.features = Features::kCusps;
  return words;
}

}  // namespace roulettes
