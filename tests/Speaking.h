#pragma once
// A test's texts in another language for a while: the language is put in
// use, and Czech again when the guard goes, so that the next test finds the
// program as it starts.
#include <string_view>

#include "shell/core/Translation.h"

namespace roulettes::testing {

class Speaking {
 public:
  explicit Speaking(std::string_view code) { ok_ = UseLanguage(code); }
  ~Speaking() { UseLanguage(SourceLanguage().code); }
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;
  // False for a language not spoken or not built in.
  explicit operator bool() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace roulettes::testing
