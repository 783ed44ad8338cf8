// desktop-files DIR --date YYYY-MM-DD [--homepage URL] [--pictures URL]:
// writes the launcher's desktop entry, with an action for each registered
// program, and the AppStream metainfo into DIR: the release of that date,
// the homepage where one is given, and a screenshot of the launcher and of
// each program where the folder of pictures is given. Run by the build, so
// that a program joins the menu by being registered.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "programs/Programs.h"

namespace {

using roulettes::ProgramEntry;
using roulettes::Programs;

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

void WriteDesktopEntry(std::ostream& out) {
  out << "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Roulettes\n"
         "GenericName=Roulette curves\n"
         "GenericName[cs]=Cykloidy, hypocykloidy a epicykloidy\n"
         "Comment=Teaching programs that trace cycloids, hypocycloids and epicycloids\n"
         "Comment[cs]=Výukové programy, které kreslí cykloidy, hypocykloidy a epicykloidy\n"
         "Icon=" << kId << "\n"
         "Exec=roulettes\n"
         "Terminal=false\n"
         "StartupWMClass=" ROULETTES_WINDOW_CLASS "\n"
         "Categories=Education;Math;Qt;\n"
         "Keywords=cycloid;hypocycloid;epicycloid;trochoid;roulette;curve;\n"
         "Keywords[cs]=cykloida;hypocykloida;epicykloida;trochoida;křivka;\n"
         "Actions=";
  for (const ProgramEntry& showcase : Programs()) out << ActionName(showcase) << ";";
  out << "\n";
  for (const ProgramEntry& showcase : Programs()) {
    out << "\n[Desktop Action " << ActionName(showcase) << "]\n"
        << "Name=" << showcase.caption_en << "\n"
        << "Name[cs]=" << showcase.caption << "\n"
        << "Exec=roulettes " << showcase.name << "\n";
  }
}

void WriteMetainfo(std::ostream& out, const Release& release) {
  out << R"(<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>)" << kId << R"(</id>
  <metadata_license>CC0-1.0</metadata_license>
  <project_license>MIT</project_license>
  <name>Roulettes</name>
  <summary>Teaching programs that trace cycloids, hypocycloids and epicycloids</summary>
  <summary xml:lang="cs">Výukové programy, které kreslí cykloidy, hypocykloidy a epicykloidy</summary>
  <description>
    <p>
      Small programs with a Czech interface that show how a point tied to a rolling circle traces a curve:
      along a straight line, inside a fixed circle or outside it. Type a ratio of whole numbers, press OK
      and watch the curve being drawn.
    </p>
    <p xml:lang="cs">
      Malé programy s českým rozhraním, které ukazují, jakou křivku opisuje bod spojený s odvalující se
      kružnicí: po přímce, uvnitř pevné kružnice nebo vně ní. Zadejte poměr celých čísel, stiskněte OK
      a sledujte, jak se křivka kreslí.
    </p>
    <ul>
)";
  for (const ProgramEntry& showcase : Programs()) {
    out << "      <li>" << showcase.caption_en << "</li>\n"
        << "      <li xml:lang=\"cs\">" << showcase.caption << "</li>\n";
  }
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
    out << R"(  <screenshots>
    <screenshot type="default">
      <caption>Pick a curve</caption>
      <image>)" << release.pictures << R"(/launcher.png</image>
    </screenshot>
)";
    for (const ProgramEntry& showcase : Programs()) {
      out << "    <screenshot>\n"
          << "      <caption>" << showcase.caption_en << "</caption>\n"
          << "      <image>" << release.pictures << "/" << showcase.name << ".png</image>\n"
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
