#include "shell/core/Boxes.h"

#include "shell/core/SuiteTexts.h"
#include "shell/core/Translation.h"

namespace roulettes {

std::string IconName(BoxKind kind) {
  switch (kind) {
    case BoxKind::Message: return "";
    case BoxKind::Confirm: return Tr("Otázka");
    case BoxKind::Error: return Tr("Chyba");
    case BoxKind::Warning: return Tr("Upozornění");
  }
  return "";
}

Box MessageBox(const std::string& title, const std::string& text) {
  return {BoxKind::Message, title, text, {{"OK", Answer::Ok}}, 0, Answer::Ok};
}

Box ConfirmBox(const std::string& text) {
  return {BoxKind::Confirm, "Confirm", text, {{"Yes", Answer::Yes, 0}, {"No", Answer::No, 0}}, 0, Answer::No};
}

Box ErrorBox(const std::string& title, const std::string& text) {
  return {BoxKind::Error, title, text, {{"OK", Answer::Ok}}, 0, Answer::Ok};
}

Box LongAnimationBox(const std::string& caption) {
  return {BoxKind::Confirm,
          caption,
          Tr("Animace by trvala déle než 10 minut. Uložit jen jejích prvních 10 minut?"),
          {{Tr("Uložit"), Answer::Yes}, {Tr(texts::kCancel), Answer::No}},
          0,
          Answer::No};
}

Box WarningBox(const std::string& caption, const std::string& text) {
  return {BoxKind::Warning, caption, text, {{"OK", Answer::Ok}}, 0, Answer::Ok};
}

}  // namespace roulettes
