#include "shell/core/SuiteTexts.h"

#include <array>

namespace roulettes {

namespace {

// "{what}" stands for what was copied, by the name its button gives it.
constexpr std::array<SiteText, 25> kSiteTexts = {{
    {"suiteName", texts::kSuiteName},
    {"suiteDescription", "Cykloidy, hypocykloidy a epicykloidy: devět výukových programů"},
    {"chooseProgram", texts::kChooseProgram},
    {"programsNeedScript", "Programy potřebují JavaScript."},
    {"programNeedsScript", "Program potřebuje JavaScript."},
    {"pictureAndLink", "Obrázek a odkaz"},
    {"savePicture", "Uložit obrázek"},
    {"copyLink", "Kopírovat odkaz"},
    {"link", "Odkaz"},
    {"embed", "Vložit do stránky"},
    {"embedTitle", "Kód <iframe> pro vložení do jiné stránky"},
    {"embedCode", "Kód pro vložení do stránky"},
    {"fullScreen", texts::kFullScreen},
    {"pace", "Rychlost"},
    {"picture", "Obrázek"},
    {"copied", "{what}: zkopírováno do schránky."},
    {"copyRefused", "Prohlížeč nedovolil zkopírovat obrázek do schránky."},
    {"copyByHand", "Zkopírujte text (Ctrl+C):"},
    {"close", "Zavřít"},
    {"saveAs", texts::kSaveAs},
    {"fileName", "Název souboru"},
    {"saveFormats", "Obrázek PNG (*.png) nebo vektorový obrázek SVG (*.svg)"},
    {"cancel", "Zrušit"},
    {"notLoaded",
     "Program se nepodařilo načíst. Zkuste stránku načíst znovu (F5) a zkontrolovat připojení; je-li vložená do "
     "jiné stránky, otevřete ji v novém okně; jinak zkuste jiný prohlížeč."},
    {"notInFrame", "Tady to prohlížeč nedovolí: stránka je v omezeném rámečku. Otevřete ji v novém okně."},
}};

}  // namespace

std::span<const SiteText> SiteTexts() { return kSiteTexts; }

}  // namespace roulettes
