#include "shell/core/FigureLink.h"

#include <map>
#include <utility>

#include "shell/core/Language.h"

namespace roulettes {

namespace {

constexpr std::string_view kStart = "start";
constexpr std::string_view kTempo = "tempo";
constexpr std::string_view kLanguage = "lang";
constexpr std::string_view kSound = "sound";

// Each key, "r:a", with the index of its first field.
std::map<std::string, std::size_t, std::less<>> Keys(const FormLayout& layout) {
  std::map<std::string, std::size_t, std::less<>> keys;
  const auto fields = layout.Fields();
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    keys[std::string{fields[i]->letter, ':', fields[i + 1]->letter}] = i;
  }
  return keys;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%" and two hex digits stand for a byte; any other "%" for itself.
std::string Decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Letters, digits and "-._~" as they are, every other byte as "%XX", so
// that a value survives an address bar and a command line alike.
std::string Encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

// The link as it stands: its "&", "=" and ":" are the separators.
std::optional<LinkedFigure> ReadAsGiven(std::string_view link, const FormLayout& layout) {
  const auto keys = Keys(layout);
  LinkedFigure figure;
  figure.inputs.resize(layout.Fields().size());
  if (link.empty()) return std::nullopt;
  std::map<std::string_view, bool> seen;
  bool figure_named = false;
  for (std::size_t begin = 0; begin <= link.size();) {
    const std::size_t end = std::min(link.find('&', begin), link.size());
    const std::string_view part = link.substr(begin, end - begin);
    begin = end + 1;
    if (seen[part.substr(0, part.find('='))]) return std::nullopt;
    seen[part.substr(0, part.find('='))] = true;
    if (part == kStart && keys.empty()) {
      figure_named = true;
      continue;
    }
    const std::size_t equals = part.find('=');
    if (part.substr(0, equals) == kLanguage && equals != std::string_view::npos) continue;
    // A tempo the window does not have still leaves the figure; it is
    // opened at 1×, and the front end says why.
    if (part.substr(0, equals) == kTempo) {
      const std::string value = equals == std::string_view::npos ? "" : Decoded(part.substr(equals + 1));
      if (const auto tempo = Tempo::Read(value)) figure.tempo = *tempo;
      else figure.refused_tempo = value;
      continue;
    }
    if (part.substr(0, equals) == kSound) {
      if (part.substr(equals + 1) != "1") return std::nullopt;
      figure.sound = true;
      continue;
    }
    if (equals == std::string_view::npos) return std::nullopt;
    const auto key = keys.find(part.substr(0, equals));
    const std::string_view value = part.substr(equals + 1);
    const std::size_t colon = value.find(':');
    if (key == keys.end() || colon == std::string_view::npos || value.find(':', colon + 1) != std::string_view::npos) {
      return std::nullopt;
    }
    figure.inputs[key->second] = Decoded(value.substr(0, colon));
    figure.inputs[key->second + 1] = Decoded(value.substr(colon + 1));
    figure_named = true;
  }
  if (!figure_named) return std::nullopt;
  return figure;
}

}  // namespace

std::optional<LinkedFigure> ReadFigureLink(std::string_view link, const FormLayout& layout) {
  if (auto figure = ReadAsGiven(link, layout)) return figure;
  // A mail or chat program may have encoded the separators too
  // ("r%3Aa%3D2%3A7", "r:a=2%3A7"): such a link is read once decoded.
  const std::string decoded = Decoded(link);
  if (decoded == link) return std::nullopt;
  return ReadAsGiven(decoded, layout);
}

std::vector<std::pair<std::string, std::string>> FigureRatios(const FormLayout& layout,
                                                              const std::vector<std::string>& inputs) {
  const auto fields = layout.Fields();
  std::vector<std::pair<std::string, std::string>> ratios;
  for (std::size_t i = 0; i + 1 < fields.size() && i + 1 < inputs.size(); i += 2) {
    ratios.emplace_back(std::string{fields[i]->letter, ':', fields[i + 1]->letter}, inputs[i] + ':' + inputs[i + 1]);
  }
  return ratios;
}

std::string FigureLink(const FormLayout& layout, const std::vector<std::string>& inputs, Tempo tempo,
                       std::string_view language, bool sound) {
  const auto fields = layout.Fields();
  std::string link = fields.empty() ? std::string(kStart) : std::string();
  for (std::size_t i = 0; i + 1 < fields.size() && i + 1 < inputs.size(); i += 2) {
    if (!link.empty()) link += '&';
    link += std::string{fields[i]->letter, ':', fields[i + 1]->letter} + '=' + Encoded(inputs[i]) + ':' +
            Encoded(inputs[i + 1]);
  }
  if (tempo != Tempo() && !link.empty()) link += '&' + std::string(kTempo) + '=' + std::string(tempo.LinkText());
  if (sound && !link.empty()) link += '&' + std::string(kSound) + "=1";
  if (!language.empty()) link += '&' + LanguageLink(language);
  return link;
}

std::string LanguageLink(std::string_view language) { return std::string(kLanguage) + '=' + Encoded(language); }

namespace {

// Each "&"-joined part of a link in turn, and whether it is the language's.
template <typename Each>
void Parts(std::string_view link, Each each) {
  for (std::size_t begin = 0; begin <= link.size();) {
    const std::size_t end = std::min(link.find('&', begin), link.size());
    const std::string_view part = link.substr(begin, end - begin);
    each(part, part.find('=') != std::string_view::npos && part.substr(0, part.find('=')) == kLanguage);
    begin = end + 1;
  }
}

}  // namespace

std::string LinkLanguage(std::string_view link) {
  std::string language;
  Parts(link, [&language](std::string_view part, bool is_language) {
    if (is_language) language = Decoded(part.substr(part.find('=') + 1));
  });
  return language;
}

std::string WithLanguage(std::string_view link, std::string_view language) {
  const std::string rest = WithoutLanguage(link);
  if (language == SourceLanguage().code) return rest;
  return rest.empty() ? LanguageLink(language) : rest + '&' + LanguageLink(language);
}

std::string WithoutLanguage(std::string_view link) {
  std::string rest;
  Parts(link, [&rest](std::string_view part, bool is_language) {
    if (!is_language) rest += (rest.empty() ? "" : "&") + std::string(part);
  });
  return rest;
}

}  // namespace roulettes
