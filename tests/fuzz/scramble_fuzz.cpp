// Arbitrary bytes as a plain text. Scrambling a text that holds neither a
// zero byte nor the key byte twice gives it back; its scrambled form is one
// byte longer, ends with the key byte and holds no zero byte. A text comes
// back cut before its first zero byte; cut before its first key byte, it
// comes back with the key byte after it (the key byte scrambles to zero and
// ends the scrambled form there, before its closing key byte). Reading
// scrambled bytes as a file gives what unscrambling them gives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exam/testfile.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const char key = static_cast<char>(exam::TestFileKeyByte());
  const std::string stoppers{'\0', key};
  const std::size_t cut = text.find_first_of(stoppers);
  const std::string kept = text.substr(0, cut);

  const std::string once = exam::ScrambleTestText(text);
  const std::string twice = exam::ScrambleTestText(once);
  FUZZ_CHECK(once.find('\0') == std::string::npos);
  FUZZ_CHECK(exam::DecodeTestFile(once) == twice);
  if (cut == std::string::npos) {
    FUZZ_CHECK(twice == text);
    if (!text.empty()) {
      FUZZ_CHECK(once.size() == text.size() + 1);
      FUZZ_CHECK(once.back() == key);
    }
  } else if (text[cut] == '\0') {
    FUZZ_CHECK(twice == kept);
  } else {
    // Unless nothing came before it: the empty text scrambles to itself.
    FUZZ_CHECK(twice == (kept.empty() ? kept : kept + key));
  }
  // A file holds the scrambled bytes of its text: the lines come back.
  const exam::Lines lines = exam::SplitLines(kept);
  FUZZ_CHECK(exam::SplitLines(exam::DecodeTestFile(exam::ScrambleTestText(kept))) == lines);
  return 0;
}
