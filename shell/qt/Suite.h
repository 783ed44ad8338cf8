#pragma once
// What every window of the suite shares, set up by each program and by the
// launcher once their QApplication exists and before any window:
// - The language, in use before any text is made: the one a command line's
//   link asks for ("lang=uk"), else the one the user chose in the
//   launcher's "Jazyk", kept in the settings for all nine programs, else
//   the first of the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that
//   Roulettes speaks, else Czech.
// - Qt's own texts in that language (the file dialog, a field's context
//   menu), from Debian's Qt translations. The texts the programs define,
//   their boxes' titles and buttons among them, are the core's; number
//   and date formats stay the desktop's.
// - The window class that the desktop entry names (on X11 it is the
//   application's name), the desktop entry itself (Wayland's app id), and
//   the suite's icon, so that a taskbar ties every window to the menu entry.
// - To a screen reader each window is a frame, named by its title.

#include <QApplication>
#include <QSettings>
#include <QString>
#include <string>
#include <string_view>

#include "shell/core/Translation.h"

namespace roulettes {

// `link_language` is what a command line's link asks for, if anything.
void JoinSuite(QApplication& app, const std::string& link_language = {});

// The language chosen, as above, before anything is in use.
std::string ChosenLanguage(const std::string& link_language = {});
// Puts `code` in use, Qt's texts with it; false for a language not spoken.
bool SpeakLanguage(std::string_view code);
// The launcher's "Jazyk": the language kept for every program, or empty;
// false where the settings could not be written.
std::string StoredLanguage();
bool StoreLanguage(std::string_view code);

// A text of the suite in the language in use (Tr), for Qt.
QString QTr(std::string_view czech, Places places = {});

// The user's settings, shared by the nine programs and the launcher.
QSettings SuiteSettings();

// The running program's own name, from its file; the application's name is
// the suite's window class.
QString ProgramName();

}  // namespace roulettes
