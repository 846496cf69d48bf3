// Two arbitrary texts as the expected and the typed own answer: the
// comparison agrees with its six comparisons as the rule states them (a low
// quotation mark read as a comma), is symmetric, takes every text as its
// own answer in either case, and ignores blanks wherever they stand.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "exam/examrules.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string CommasRead(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) == 0x82) c = ',';
  }
  return text;
}

std::string WithoutBlanks(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c != ' ') result += c;
  }
  return result;
}

// A blank before and after every character.
std::string Spread(const std::string& text) {
  std::string result = " ";
  for (char c : text) {
    result += c;
    result += ' ';
  }
  return result;
}

bool SixComparisons(const std::string& expected_text, const std::string& typed_text) {
  using exam::LowerCaseCp1250;
  using exam::UpperCaseCp1250;
  const std::string e = CommasRead(expected_text), t = CommasRead(typed_text);
  const std::string e2 = WithoutBlanks(e), t2 = WithoutBlanks(t);
  return e == t || LowerCaseCp1250(e) == LowerCaseCp1250(t) ||
         UpperCaseCp1250(e) == UpperCaseCp1250(t) || e2 == t2 ||
         LowerCaseCp1250(e2) == LowerCaseCp1250(t2) || UpperCaseCp1250(e2) == UpperCaseCp1250(t2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string expected = in.ConsumeRandomLengthString(256);
  const std::string typed = in.ConsumeRemainingBytesAsString();
  const bool match = exam::OwnAnswerMatches(expected, typed);
  FUZZ_CHECK(match == SixComparisons(expected, typed));
  FUZZ_CHECK(match == exam::OwnAnswerMatches(typed, expected));
  FUZZ_CHECK(match == exam::OwnAnswerMatches(expected, Spread(typed)));
  FUZZ_CHECK(match == exam::OwnAnswerMatches(expected, WithoutBlanks(typed)));
  FUZZ_CHECK(exam::OwnAnswerMatches(expected, expected));
  FUZZ_CHECK(exam::OwnAnswerMatches(expected, exam::UpperCaseCp1250(expected)));
  FUZZ_CHECK(exam::OwnAnswerMatches(expected, exam::LowerCaseCp1250(expected)));
  return 0;
}
