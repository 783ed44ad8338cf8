#pragma once
// A figure named in words that fit a link or a command line: the ratios as
// the window labels them, "r:a=2:7", "r:a=1:4&d:r=2:1", "d:a=3:2", and
// "start" for a window without fields, and, when it is not 1×, the pace it
// runs at: "r:a=99:100&tempo=10" (Tempo's link texts), "sound=1" where
// the figure is heard (CurveSound), and the language it is shown in where
// that is not Czech: "r:a=1:3&lang=uk". A key is the letters of two fields
// side by side (Edit1 and Edit2, Edit3 and Edit4), so every program's keys
// come from its own layout. Values are the texts typed, percent-encoded
// where a link needs it; whether they are whole numbers is left to the
// window, which answers them as it answers typing.
//
// It only reads and writes the words; TForm1::OpenFigureLink types and
// presses.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/Layout.h"
#include "shell/core/Tempo.h"

namespace roulettes {

struct LinkedFigure {
  std::vector<std::string> inputs;  // Edit1, Edit2, ...; a field left out stays empty
  Tempo tempo;                      // 1× when the link names none
  bool sound = false;
  std::optional<std::string> refused_tempo;  // a tempo asked for that Tempo has not ("3")
};

// What a link names, or nothing for a link that is not one of this window's:
// empty, an unknown or repeated key, a part without "=", a value without
// exactly one ":", a sound other than "1", or a tempo or a sound alone,
// naming no figure. Parts are joined by "&", in any order; "lang=" is the
// front end's (LinkLanguage), whatever language it names. A tempo that is
// not one of Tempo's is left out: the figure opens at 1×. A link that reads
// as none of these is read once more percent-decoded whole, as a mail or
// chat program may pass it on ("r%3Aa%3D2%3A7").
std::optional<LinkedFigure> ReadFigureLink(std::string_view link, const FormLayout& layout);

// The ratios of a figure drawn from these field texts, as a link names
// them, each key with its value as typed: {"r:a", "2:7"}; {} for "start".
std::vector<std::pair<std::string, std::string>> FigureRatios(const FormLayout& layout,
                                                              const std::vector<std::string>& inputs);

// The link of a figure drawn from these field texts, at this tempo, in this
// language, heard or not; at 1× it names no tempo, and no language for an
// empty one.
std::string FigureLink(const FormLayout& layout, const std::vector<std::string>& inputs, Tempo tempo = {},
                       std::string_view language = {}, bool sound = false);

// A link that names a language and no figure: "lang=uk".
std::string LanguageLink(std::string_view language);

// The language a link asks for ("uk" of "r:a=1:3&lang=uk"), as written;
// empty where it asks for none.
std::string LinkLanguage(std::string_view link);
// The link without its "lang=" part: what it names of the window.
std::string WithoutLanguage(std::string_view link);
// The link in another language: its "lang=" part that language's, none for
// Czech.
std::string WithLanguage(std::string_view link, std::string_view language);

}  // namespace roulettes
