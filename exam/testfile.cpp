/*
 * Applies the test-file transform: every byte is combined by XOR with one key byte folded from the
 * shared key string, and the same Scramble both encodes and decodes. Encoding first turns any
 * key-valued character into kLowQuotationMark, so no byte encodes to zero. Decoding stops at the
 * first zero byte. The file also checks the line layout of a test and recognises the test-file
 * extension.
 */
#include "exam/testfile.h"

#include <cstdint>
#include <cstring>

#include "exam/settings.h"

namespace exam {

// Every character of the key string is folded together by XOR; a key of "AB" would give 0x41 ^
// 0x42 = 0x03.
unsigned char TestFileKeyByte() {
  unsigned char key = 0;
  for (const char* c = settings::kTestFileKey; *c != '\0'; ++c) {
    key ^= static_cast<unsigned char>(*c);
  }
  return key;
}

namespace {

// Each byte combined with the key, a machine word at a time.
void CombineWithKey(const char* input, std::size_t size, unsigned char key, char* output) {
  // The multiplication repeats the key in all eight bytes; key 0x03 gives 0x0303030303030303.
  // Combining word by word therefore equals combining byte by byte on either byte order.
  const std::uint64_t word_key = 0x0101010101010101ull * key;
  std::size_t i = 0;
  for (; i + sizeof word_key <= size; i += sizeof word_key) {
    std::uint64_t word;
    std::memcpy(&word, input + i, sizeof word);
    word ^= word_key;
    std::memcpy(output + i, &word, sizeof word);
  }
  for (; i < size; ++i) output[i] = static_cast<char>(static_cast<unsigned char>(input[i]) ^ key);
}

std::string Scramble(const char* input, std::size_t size) {
  if (size == 0) return std::string();
  const unsigned char key = TestFileKeyByte();
  // A byte equal to the key combines to zero and ends the text; without
  // one, the closing zero byte combines to the key byte itself.
  const auto* stop = static_cast<const char*>(std::memchr(input, key, size));
  const std::size_t kept = stop != nullptr ? static_cast<std::size_t>(stop - input) : size;
  // The fill byte is the key, so with no stop the extra last byte reads as an encoded zero.
  // Example: "ab" encodes to three bytes ending with the key. Decoding those three bytes finds the
  // key at index 2 and returns just "ab".
  std::string output(stop != nullptr ? kept : kept + 1, static_cast<char>(key));
  CombineWithKey(input, kept, key, &output[0]);
  return output;
}

}  // namespace

std::string ScrambleTestText(const std::string& input) {
  return Scramble(input.data(), input.size());
}

std::string TextBeforeZeroByte(const std::string& bytes) {
  // Stops at the first zero byte, or takes the whole string when there is none.
  return bytes.substr(0, std::strlen(bytes.c_str()));
}

std::string DecodeTestFile(const std::string& bytes) {
  return Scramble(bytes.data(), std::strlen(bytes.c_str()));
}

std::string EncodeTestFile(const std::string& text) {
  const char key = static_cast<char>(TestFileKeyByte());
  std::string stored = text;
  for (char& c : stored) {
    if (c == key) c = kLowQuotationMark;
  }
  return ScrambleTestText(stored);
}

bool ValidateTestLines(const Lines& lines, const ui::DateFormat& short_date) {
  const std::string& name = LineAt(lines, kNameLine);
  if (name.empty() || name.front() != '"' || name.back() != '"') return false;

  ui::Date date;
  if (!short_date.TryParse(LineAt(lines, kDateLine), date)) return false;

  int numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (!ui::TryStrToInt(LineAt(lines, kQuestionCountLine + i), numbers[i])) return false;
  }

  // Every announced block must be there: the lines reach to where one
  // more block would begin.
  return static_cast<long long>(lines.size()) >= QuestionLine(numbers[0] + 1LL);
}

OwnAnswerField ParseOwnAnswerField(const std::string& field) {
  OwnAnswerField result;
  // A field beginning "TAK" allows an own answer. The bonus starts at index 6, so "TAK - 5" gives
  // the bonus "5". Shorter or other fields give the defaults.
  const std::string start = field.substr(0, 3);
  if (start == "TAK") {
    result.allowed = true;
    if (field.size() >= 7) result.bonus = field.substr(6);
  }
  return result;
}

std::string FileExtension(const std::string& path) {
  const std::size_t name_start = path.find_last_of("\\:");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::string();
  // A dot counts only after the last backslash or colon: "C:\a.b\test" has no extension, and
  // "x.ts2" gives ".ts2".
  if (name_start != std::string::npos && dot < name_start) return std::string();
  return path.substr(dot);
}

bool HasTestFileExtension(const std::string& path) {
  const std::string extension = FileExtension(path);
  // Only the all-lowercase and the all-uppercase spellings match; ".Ts2" does not.
  return extension == ".ts2" || extension == ".TS2";
}

}  // namespace exam
