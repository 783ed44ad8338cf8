#include "shell/core/CurveDescription.h"

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

// A minus that a screen reader reads as "minus", not as a dash.
std::string Signed(std::int64_t n) { return n < 0 ? "\u2212" + std::to_string(n).substr(1) : std::to_string(n); }

std::string KindName(CurveKind kind) {
  switch (kind) {
    case CurveKind::kNone: return "";
    case CurveKind::kProlateCycloid: return Tr("Prodloužená cykloida");
    case CurveKind::kCycloid: return Tr("Prostá cykloida");
    case CurveKind::kCurtateCycloid: return Tr("Zkrácená cykloida");
    case CurveKind::kLine: return Tr("Přímka");
    case CurveKind::kHypocycloid: return Tr("Hypocykloida");
    case CurveKind::kEpicycloid: return Tr("Epicykloida");
    case CurveKind::kHypotrochoid: return Tr("Hypotrochoida");
    case CurveKind::kEpitrochoid: return Tr("Epitrochoida");
  }
  return "";
}

// The ratios as a formula: "r : a = 1 : 3, d : r = 2 : 1", the same in every language.
std::string Ratios(const std::vector<NamedRatio>& ratios) {
  std::string text;
  for (const NamedRatio& ratio : ratios) {
    text += (text.empty() ? "" : ", ") + ratio.names + " = " + Signed(ratio.left) + " : " + Signed(ratio.right);
  }
  return text;
}

}  // namespace

std::string ShapeWord(ShapeName name) {
  switch (name) {
    case ShapeName::kNone: return "";
    case ShapeName::kDeltoid: return Tr("deltoida");
    case ShapeName::kAstroid: return Tr("asteroida");
    case ShapeName::kCardioid: return Tr("kardioida");
    case ShapeName::kNephroid: return Tr("nefroida");
    case ShapeName::kDiameter: return Tr("průměr pevné kružnice");
    case ShapeName::kEllipse: return Tr("elipsa");
    case ShapeName::kCircle: return Tr("kružnice");
    case ShapeName::kPoint: return Tr("bod");
  }
  return "";
}

namespace {

bool IsCycloid(CurveKind kind) {
  return kind == CurveKind::kProlateCycloid || kind == CurveKind::kCycloid || kind == CurveKind::kCurtateCycloid;
}

std::string RemarkText(Remark remark) {
  switch (remark) {
    case Remark::kRollsOutside: return Tr("se záporným poměrem se kružnice odvaluje vně");
    case Remark::kRollsInside: return Tr("se záporným poměrem se kružnice odvaluje uvnitř");
    case Remark::kOnTheFixedCircle: return Tr("odvalující se kružnice splývá s pevnou");
    case Remark::kPenAtCentre: return Tr("pero je ve středu odvalující se kružnice");
    case Remark::kCentrePath:
      return Tr("bod je ve středu kružnice a kreslí dráhu středu, rovnoběžku se základní přímkou");
  }
  return "";
}

// A cycloid's features come one a turn of its circle, on its own side of
// the base line.
std::string AlongTheLine(Features features) {
  switch (features) {
    case Features::kLoops: return Tr("smyčka pod základní přímkou při každé otočce kružnice");
    case Features::kCusps: return Tr("hrot na základní přímce při každé otočce kružnice");
    case Features::kBulges: return Tr("vlna nad základní přímkou při každé otočce kružnice, přímky se nedotkne");
    case Features::kNone: return "";
  }
  return "";
}

std::string RoundTheCurve(Features features, std::int64_t n) {
  const Places count{{"count", std::to_string(n)}};
  switch (features) {
    case Features::kCusps: return TrPlural("{count} hrot", "{count} hrotů", n, count);
    case Features::kLoops: return TrPlural("{count} smyčka", "{count} smyček", n, count);
    case Features::kBulges: return TrPlural("{count} oblý výběžek", "{count} oblých výběžků", n, count);
    case Features::kNone: return "";
  }
  return "";
}

std::string Closing(const CurveDescription& d) {
  const Places count{{"count", std::to_string(d.closes_after)}};
  if (d.closes_in_picture) {
    return TrPlural("uzavře se po {count} oběhu odvalující se kružnice",
                    "uzavře se po {count} obězích odvalující se kružnice", d.closes_after, count);
  }
  return TrPlural("uzavřela by se po {count} oběhu odvalující se kružnice, obrázek však skončí dřív",
                  "uzavřela by se po {count} obězích odvalující se kružnice, obrázek však skončí dřív",
                  d.closes_after, count);
}

}  // namespace

std::string DescriptionText(const CurveDescription& description) {
  const CurveDescription& d = description;
  const std::string ratios = Ratios(d.ratios);
  if (d.kind == CurveKind::kNone) {
    if (d.shown == FixedFigure::kCircle) {
      return Tr("{ratios}: křivka se nekreslí, na obrázku je jen pevná kružnice.", {{"ratios", ratios}});
    }
    return Tr("{ratios}: křivka se nekreslí, na obrázku je jen pevná kružnice a osy.", {{"ratios", ratios}});
  }
  std::string curve = KindName(d.kind);
  if (!ratios.empty()) curve = Tr("{curve} {ratios}", {{"curve", curve}, {"ratios", ratios}});
  if (d.name != ShapeName::kNone) curve = Tr("{curve} je {shape}", {{"curve", curve}, {"shape", ShapeWord(d.name)}});

  std::vector<std::string> facts;
  for (const Remark remark : d.remarks) facts.push_back(RemarkText(remark));
  if (IsCycloid(d.kind)) {
    facts.push_back(AlongTheLine(d.features));
    facts.push_back(Tr("neuzavře se"));
  } else {
    if (d.features != Features::kNone) facts.push_back(RoundTheCurve(d.features, d.count));
    if (d.closes_after > 0) facts.push_back(Closing(d));
  }
  std::string listed;
  for (const std::string& fact : facts) listed += (listed.empty() ? "" : ", ") + fact;
  return Tr("{curve}: {facts}.", {{"curve", curve}, {"facts", listed}});
}

}  // namespace roulettes
