#pragma once
// How fast a window's timers run against their own intervals: ¼, ½, 1, 2, 5
// or 10 times, a step at a time up or down, and how a link writes it
// ("0.25", "0.5", "1", "2", "5", "10": decimal numbers, which survive an
// address bar, a command line and a reader alike; no other spelling is
// one). Only the pace changes with it, never what a tick draws. Which ticks
// fall due when is PacedClock's.

#include <optional>
#include <string>
#include <string_view>

namespace roulettes {

class Tempo {
 public:
  // 1×: a window always opens at it.
  constexpr Tempo() = default;

  // Form time per real time.
  double Factor() const;
  // The next step up or down; the fastest and the slowest stay where they are.
  Tempo Faster() const;
  Tempo Slower() const;
  bool Fastest() const;
  bool Slowest() const;

  // "0.25" ... "10", as a link carries it.
  std::string_view LinkText() const;
  // "¼×", "½×", "1×", "2×", "5×", "10×", as the window shows it.
  std::string_view Shown() const;
  // The tempo a link's text names, or nothing for any other text.
  static std::optional<Tempo> Read(std::string_view text);

  friend bool operator==(Tempo, Tempo) = default;

 private:
  constexpr explicit Tempo(int step) : step_(step) {}
  int step_ = 2;  // into the table of steps, slowest first
};

// The pace in words for the picture menu and the page's toolbar:
// "Rychlost 2×", or "Pozastaveno, rychlost 2×".
std::string PaceText(Tempo tempo, bool paused);

// A window's title with its pace after the caption, so that a class sees it
// from afar: "Hypocykloida — pozastaveno", "Hypocykloida — 10×",
// "Hypocykloida — pozastaveno, 10×"; the caption alone at 1× running.
std::string TitleWithPace(std::string_view caption, Tempo tempo, bool paused);

// What a window says of a link's tempo that is not one of the steps ("3"),
// as it opens the link's figure at 1× instead.
std::string TempoRefusedNote(std::string_view tempo);

// What is said of a change of pace once it is made, in a few words: as a
// pause begins and ends "Pozastaveno" and "Pokračuje", at a step "Krok
// vpřed", at a change of speed the pace as PaceText words it ("Rychlost
// 2×", "Pozastaveno, rychlost 2×").
enum class PaceChange { Pause, Step, Speed };
std::string PaceAnnouncement(PaceChange change, Tempo tempo, bool paused);

}  // namespace roulettes
