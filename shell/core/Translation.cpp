#include "shell/core/Translation.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace roulettes {

namespace {

// A language in use: its catalog, null where it has none.
struct InUse {
  const Language* language;
  const Catalog* catalog;
};

// The catalogs read, each kept for the program's life, so that a text
// being translated on another thread (the launcher's pictures) never
// loses its catalog; and the one in use.
struct Loaded {
  std::mutex guard;
  std::map<std::string_view, std::unique_ptr<Catalog>> catalogs;
  std::map<std::string_view, InUse> languages;
  std::atomic<const InUse*> current{nullptr};
};

Loaded& TheLoaded() {
  static Loaded loaded;
  return loaded;
}

// Puts `language` in use with `catalog`; a language read before keeps the
// catalog it was first read with.
bool Use(const Language& language, std::unique_ptr<Catalog> catalog) {
  Loaded& loaded = TheLoaded();
  const std::lock_guard<std::mutex> lock(loaded.guard);
  const auto kept = loaded.catalogs.try_emplace(language.code, std::move(catalog)).first;
  const auto in_use = loaded.languages.try_emplace(language.code, InUse{&language, kept->second.get()}).first;
  loaded.current.store(&in_use->second, std::memory_order_release);
  return true;
}

const InUse& Current() {
  const InUse* in_use = TheLoaded().current.load(std::memory_order_acquire);
  if (!in_use) {
    UseLanguage(SourceLanguage().code);
    in_use = TheLoaded().current.load(std::memory_order_acquire);
  }
  return *in_use;
}

// Four bytes of an MO file in its byte order.
std::uint32_t Word(std::string_view bytes, std::size_t at, bool big) {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + std::size_t(big ? i : 3 - i)]);
    word = (word << 8) | byte;
  }
  return word;
}

}  // namespace

std::optional<Catalog> Catalog::Read(std::string_view mo) {
  if (mo.size() < 28) return std::nullopt;
  const std::uint32_t magic = Word(mo, 0, false);
  const bool big = magic == 0xde120495;
  if (!big && magic != 0x950412de) return std::nullopt;
  const std::uint64_t count = Word(mo, 8, big), originals = Word(mo, 12, big), translations = Word(mo, 16, big);
  if (originals + 8 * count > mo.size() || translations + 8 * count > mo.size()) return std::nullopt;
  // A string of the table at `table`: its length and where it starts, and
  // the NUL after it, all within the file.
  const auto text = [&](std::uint64_t table, std::uint64_t i) -> std::optional<std::string_view> {
    const std::uint64_t length = Word(mo, table + 8 * i, big), offset = Word(mo, table + 8 * i + 4, big);
    if (offset + length >= mo.size() || mo[offset + length] != '\0') return std::nullopt;
    return mo.substr(offset, length);
  };
  Catalog catalog;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto original = text(originals, i), translation = text(translations, i);
    if (!original || !translation) return std::nullopt;
    // A plural text is found by its first form; the header (the empty
    // text) is the build's business.
    const std::string_view key = original->substr(0, original->find('\0'));
    if (!key.empty()) catalog.texts_.emplace(key, *translation);
  }
  return catalog;
}

const std::string* Catalog::Find(std::string_view czech) const {
  const auto found = texts_.find(czech);
  return found == texts_.end() ? nullptr : &found->second;
}

bool UseLanguage(std::string_view code) {
  const Language* language = FindLanguage(code);
  if (!language || (language->catalog.empty() && language != &SourceLanguage())) return false;
  auto catalog = Catalog::Read(language->catalog);
  return Use(*language, catalog ? std::make_unique<Catalog>(std::move(*catalog)) : nullptr);
}

bool UseLanguage(std::string_view code, std::string_view bytes) {
  const Language* language = FindLanguage(code);
  auto catalog = Catalog::Read(bytes);
  if (!language || !catalog) return false;
  return Use(*language, std::make_unique<Catalog>(std::move(*catalog)));
}

const Language& LanguageInUse() { return *Current().language; }

std::string Fill(std::string_view text, Places places) {
  std::string filled;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('{', at), close = text.find('}', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
      filled += text.substr(at);
      break;
    }
    filled += text.substr(at, open - at);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto place = std::find_if(places.begin(), places.end(), [name](const auto& p) { return p.first == name; });
    if (place == places.end()) {
      filled += '{';
      at = open + 1;
    } else {
      filled += place->second;
      at = close + 1;
    }
  }
  return filled;
}

std::string Tr(std::string_view czech) {
  const Catalog* catalog = Current().catalog;
  const std::string* found = catalog ? catalog->Find(czech) : nullptr;
  return found ? *found : std::string(czech);
}

std::string Tr(std::string_view czech, Places places) { return Fill(Tr(czech), places); }

std::string TrPlural(std::string_view one, std::string_view other, std::int64_t n, Places places) {
  const InUse& in_use = Current();
  const std::string* found = in_use.catalog ? in_use.catalog->Find(one) : nullptr;
  if (!found) return Fill(n == 1 ? one : other, places);
  const unsigned long long magnitude = n < 0 ? 0 - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const int form = in_use.language->plural(magnitude);
  std::string_view forms = *found;
  for (int i = 0; i < form && forms.find('\0') != std::string_view::npos; ++i) forms.remove_prefix(forms.find('\0') + 1);
  return Fill(forms.substr(0, forms.find('\0')), places);
}

}  // namespace roulettes
