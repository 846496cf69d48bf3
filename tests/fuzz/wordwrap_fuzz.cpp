// An arbitrary text wrapped at an arbitrary width, in a font whose
// character widths come from the input too: every character of every text
// line is kept, in order, and every display line fits the width but for
// the blanks at its end, unless it is a single character wider than the
// box.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "ui/wordwrap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int width = in.ConsumeIntegralInRange(-2, 600);
  // Every character of a real font is at least a pixel wide.
  const unsigned step = in.ConsumeIntegralInRange(1, 255);
  std::array<int, 256> widths{};
  for (unsigned b = 0; b < 256; ++b) widths[b] = 1 + static_cast<int>((b * step) % 16);
  const std::string text = in.ConsumeRemainingBytesAsString();
  const ui::TextMeasure measure = [&widths](const std::string& piece) {
    int total = 0;
    for (char c : piece) total += widths[static_cast<unsigned char>(c)];
    return total;
  };

  const ui::TStringList lines = ui::WrapText(text, width, measure);
  std::string shown, lines_of_text;
  for (const std::string& line : lines) {
    shown += line;
    std::string trimmed = line;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    FUZZ_CHECK(measure(trimmed) <= width || trimmed.size() <= 1);
  }
  for (const std::string& line : ui::SplitLines(text)) lines_of_text += line;
  FUZZ_CHECK(shown == lines_of_text);
  return 0;
}
