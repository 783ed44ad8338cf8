// desktop-files DIR --date YYYY-MM-DD [--homepage URL] [--pictures URL]:
// writes the launcher's desktop entry, with an action for each registered
// program, and the AppStream metainfo into DIR, each text in every
// language of the catalogs (English the entries' own, untagged): the release of that date,
// the homepage where one is given, and a screenshot of the launcher and of
// each program where the folder of pictures is given. Run by the build, so
// that a program joins the menu by being registered.
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "shell/core/Translation.h"

namespace {

using roulettes::Language;
using roulettes::Languages;
using roulettes::Marked;
using roulettes::ProgramEntry;
using roulettes::Programs;
using roulettes::SourceLanguage;
using roulettes::Tr;
using roulettes::UseLanguage;

const std::string kId = ROULETTES_APP_ID;

struct Release {
  std::string date, homepage, pictures;
};

// Action names may hold letters, digits and "-" only.
std::string ActionName(const ProgramEntry& showcase) {
  std::string name = showcase.name;
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

// The menu's texts, Czech in the code, marked for the catalogs.
constexpr const char* kGenericName = Marked("Cykloidy, hypocykloidy a epicykloidy");
constexpr const char* kComment = Marked("Výukové programy, které kreslí cykloidy, hypocykloidy a epicykloidy");
constexpr const char* kKeywords = Marked("cykloida;hypocykloida;epicykloida;trochoida;křivka;");
constexpr const char* kDescription =
    Marked("Malé výukové programy, které ukazují, jakou křivku opisuje bod spojený s odvalující se kružnicí: "
           "po přímce, uvnitř pevné kružnice nebo vně ní. Zadejte poměr celých čísel, stiskněte OK a sledujte, "
           "jak se křivka kreslí.");
constexpr const char* kPickACurve = Marked("Vyberte křivku");

// A text in a language: English is the entries' own, without a language;
// each other language's comes after it, tagged.
struct Spoken {
  const Language* language;
  std::string text;
};

std::vector<Spoken> InEveryLanguage(const char* czech) {
  std::vector<Spoken> texts;
  UseLanguage("en");
  texts.push_back({nullptr, Tr(czech)});
  for (const Language& language : Languages()) {
    if (language.code == "en") continue;
    UseLanguage(language.code);
    texts.push_back({&language, Tr(czech)});
  }
  UseLanguage(SourceLanguage().code);
  return texts;
}

// "Name=…", "Name[cs]=…", each on its line.
void Keys(std::ostream& out, const char* key, const char* czech) {
  for (const Spoken& text : InEveryLanguage(czech)) {
    out << key;
    if (text.language) out << "[" << text.language->code << "]";
    out << "=" << text.text << "\n";
  }
}

// "<li>…</li>", "<li xml:lang="cs">…</li>", each on its line.
void Elements(std::ostream& out, const char* indent, const char* element, const char* czech) {
  for (const Spoken& text : InEveryLanguage(czech)) {
    out << indent << "<" << element;
    if (text.language) out << " xml:lang=\"" << text.language->code << "\"";
    out << ">" << text.text << "</" << element << ">\n";
  }
}

void WriteDesktopEntry(std::ostream& out) {
  out << "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Roulettes\n";
  Keys(out, "GenericName", kGenericName);
  Keys(out, "Comment", kComment);
  out << "Icon=" << kId << "\n"
         "Exec=roulettes\n"
         "Terminal=false\n"
         "StartupWMClass=" ROULETTES_WINDOW_CLASS "\n"
         "Categories=Education;Math;Qt;\n";
  Keys(out, "Keywords", kKeywords);
  out << "Actions=";
  for (const ProgramEntry& showcase : Programs()) out << ActionName(showcase) << ";";
  out << "\n";
  for (const ProgramEntry& showcase : Programs()) {
    out << "\n[Desktop Action " << ActionName(showcase) << "]\n";
    Keys(out, "Name", showcase.caption);
    out << "Exec=roulettes " << showcase.name << "\n";
  }
}

void WriteMetainfo(std::ostream& out, const Release& release) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>)" << kId << R"(</id>
  <metadata_license>CC0-1.0</metadata_license>
  <project_license>MIT</project_license>
  <name>Roulettes</name>
)";
  Elements(out, "  ", "summary", kComment);
  out << "  <description>\n";
  Elements(out, "    ", "p", kDescription);
  out << "    <ul>\n";
  for (const ProgramEntry& showcase : Programs()) Elements(out, "      ", "li", showcase.caption);
  out << R"(    </ul>
  </description>
  <launchable type="desktop-id">)" << kId << R"(.desktop</launchable>
  <provides>
    <binary>roulettes</binary>
  </provides>
)";
  if (!release.homepage.empty()) out << "  <url type=\"homepage\">" << release.homepage << "</url>\n";
  out << R"(  <developer_name>Roulettes</developer_name>
  <content_rating type="oars-1.1"/>
)";
  if (!release.pictures.empty()) {
    out << "  <screenshots>\n    <screenshot type=\"default\">\n";
    Elements(out, "      ", "caption", kPickACurve);
    out << "      <image>" << release.pictures << "/launcher.png</image>\n    </screenshot>\n";
    for (const ProgramEntry& showcase : Programs()) {
      out << "    <screenshot>\n";
      Elements(out, "      ", "caption", showcase.caption);
      out << "      <image>" << release.pictures << "/" << showcase.name << ".png</image>\n"
          << "    </screenshot>\n";
    }
    out << "  </screenshots>\n";
  }
  out << R"(  <releases>
    <release version=")" << ROULETTES_VERSION << R"(" date=")" << release.date << R"("/>
  </releases>
</component>
)";
}

}  // namespace

int main(int argc, char** argv) {
  Release release;
  const std::map<std::string, std::string*> options{
      {"--date", &release.date}, {"--homepage", &release.homepage}, {"--pictures", &release.pictures}};
  bool understood = argc >= 2 && argc % 2 == 0;
  for (int i = 2; understood && i < argc; i += 2) {
    const auto option = options.find(argv[i]);
    understood = option != options.end();
    if (understood) *option->second = argv[i + 1];
  }
  if (!understood || release.date.empty()) {
    std::cerr << "usage: desktop-files DIR --date YYYY-MM-DD [--homepage URL] [--pictures URL]\n";
    return 2;
  }
  const std::string dir = argv[1];
  std::ofstream entry(dir + "/" + kId + ".desktop"), metainfo(dir + "/" + kId + ".metainfo.xml");
  WriteDesktopEntry(entry);
  WriteMetainfo(metainfo, release);
  return entry && metainfo ? 0 : 1;
}
