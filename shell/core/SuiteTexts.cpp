/*
 * Keeps every site text in one constant table of key and Czech text pairs and hands it out
 * untranslated. Texts shared with the launcher come from the texts namespace; the rest are written
 * here through Marked. The array's declared size of 27 must match its entries, because with fewer
 * entries the rest would be empty pairs.
 */
#include "shell/core/SuiteTexts.h"

#include <array>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

// "{what}" stands for what was copied, by the name its button gives it.
constexpr std::array<SiteText, 27> kSiteTexts = {{
    {"suiteName", texts::kSuiteName},
    {"suiteDescription", Marked("Cykloidy, hypocykloidy a epicykloidy: devět výukových programů")},
    {"chooseProgram", texts::kChooseProgram},
    {"programsNeedScript", Marked("Programy potřebují JavaScript.")},
    {"programNeedsScript", Marked("Program potřebuje JavaScript.")},
    {"pictureAndLink", Marked("Obrázek a odkaz")},
    {"savePicture", Marked("Uložit obrázek")},
    {"copyLink", Marked("Kopírovat odkaz")},
    {"link", Marked("Odkaz")},
    {"embed", Marked("Vložit do stránky")},
    {"embedTitle", Marked("Kód <iframe> pro vložení do jiné stránky")},
    {"embedCode", Marked("Kód pro vložení do stránky")},
    {"fullScreen", texts::kFullScreen},
    {"pace", Marked("Rychlost")},
    {"picture", Marked("Obrázek")},
    {"copied", Marked("{what}: zkopírováno do schránky.")},
    {"copyRefused", Marked("Prohlížeč nedovolil zkopírovat obrázek do schránky.")},
    {"copyByHand", Marked("Zkopírujte text (Ctrl+C):")},
    {"close", Marked("Zavřít")},
    {"saveAs", texts::kSaveAs},
    {"fileName", Marked("Název souboru")},
    {"saveFormats", Marked("Obrázek PNG (*.png) nebo vektorový obrázek SVG (*.svg)")},
    {"cancel", texts::kCancel},
    {"language", Marked("Jazyk")},
    {"languageLabel", Marked("Jazyk:")},
    {"notLoaded",
     Marked("Program se nepodařilo načíst. Zkuste stránku načíst znovu (F5) a zkontrolovat připojení; je-li vložená "
            "do jiné stránky, otevřete ji v novém okně; jinak zkuste jiný prohlížeč.")},
    {"notInFrame", Marked("Tady to prohlížeč nedovolí: stránka je v omezeném rámečku. Otevřete ji v novém okně.")},
}};

}  // namespace

// Returns the whole table in its written order. Because kSiteTexts has static storage, the span
// stays valid for the program's life, and each caller puts a text through Tr where it is shown.
std::span<const SiteText> SiteTexts() { return kSiteTexts; }

}  // namespace roulettes
