/*
 * Converts between a question's fields and its block of lines in the question list, and turns the
 * list and the header page into the finished test text with its summary labels. The question list
 * holds only blocks of kBlock lines, block 1 first, and every function finds block k at line
 * kBlock*(k-1). StoreBlock and LoadBlock move one question between the page and the list, and
 * ComposeTest trims the list to the header's count and builds the text and its tallies. Nothing
 * here keeps state: the window passes the list in and keeps it.
 */
#include "editor/testrules.h"

#include <algorithm>

namespace editor {

namespace {

constexpr int kBlock = exam::kQuestionBlockLines;
// Indexed by answer number, so answer 0 is stored as "a" and answer 4 as "e"; LoadBlock and
// ComposeTest read letters back through the same table.
constexpr char kLetters[] = "abcde";

// The first line of block k in the question list, which holds the blocks
// without the header before them.
long long BlockStart(int k) { return static_cast<long long>(kBlock) * (k - 1); }

}  // namespace

bool IsComplete(const QuestionFields& fields) {
  if (fields.question.empty()) return false;
  for (const std::string& answer : fields.answers) {
    if (answer.empty()) return false;
  }
  // The letter is only checked for being set, not for its upper bound; BlockFromFields guards that
  // bound on its own.
  return fields.letter >= 0 && fields.own != QuestionFields::OwnAnswer::Unset;
}

int ClampPoints(int value) { return std::clamp(value, kMinPoints, kMaxPoints); }

// Line order must match exam's line offsets: question, the answers, letter, points, own-answer
// line.
Lines BlockFromFields(const QuestionFields& fields) {
  Lines block;
  block.reserve(kBlock);
  block.push_back(fields.question);
  block.insert(block.end(), fields.answers.begin(), fields.answers.end());
  // Only a complete question is stored, so a letter is selected.
  const bool chosen = fields.letter >= 0 && fields.letter < exam::kAnswerCount;
  // A letter outside 0 to kAnswerCount-1 writes an empty letter line instead of reading past the
  // table.
  block.push_back(chosen ? std::string(1, kLetters[fields.letter]) : std::string());
  block.push_back(ui::IntToStr(fields.points));
  // For example own Yes with extra 3 gives "TAK, +3"; own No or Unset both give "NIE".
  block.push_back(fields.own == QuestionFields::OwnAnswer::Yes
                      ? kOwnAnswerPrefix + ui::IntToStr(fields.extra)
                      : std::string(kNoOwnAnswer));
  return block;
}

void StoreBlock(Lines& list, int c, const QuestionFields& fields) {
  const long long start = BlockStart(c);
  // A list that holds all of block c has it removed first, so the insert below replaces it; a list
  // that ends at block c's start gets the block appended.
  if (static_cast<long long>(list.size()) >= start + kBlock) {
    list.erase(list.begin() + start, list.begin() + start + kBlock);
  }
  // Blocks 1 to c-1 are always stored before block c; the bound only keeps
  // a list that breaks that from being written past its end.
  const long long at = std::min<long long>(start, static_cast<long long>(list.size()));
  const Lines block = BlockFromFields(fields);
  list.insert(list.begin() + at, block.begin(), block.end());
}

void LoadBlock(const Lines& list, int k, QuestionFields& fields) {
  const long long start = BlockStart(k);
  fields.question = exam::LineAt(list, start + exam::kQuestionTextLine);
  for (int i = 0; i < exam::kAnswerCount; ++i) {
    fields.answers[i] = exam::LineAt(list, start + exam::kAnswerALine + i);
  }
  // The loop keeps the last match, but the letters are distinct, so at most one answer matches.
  const std::string& letter = exam::LineAt(list, start + exam::kRightAnswerLine);
  for (int i = 0; i < exam::kAnswerCount; ++i) {
    if (letter == std::string(1, kLetters[i])) fields.letter = i;
  }
  // Out-of-range numbers are pulled into 1 to 10, so "15" loads as 10 and "0" as 1.
  fields.points = ClampPoints(ui::StrToInt(exam::LineAt(list, start + exam::kPointsLine)));
  const std::string& own = exam::LineAt(list, start + exam::kOwnAnswerLine);
  // Any line other than "NIE", an empty one included, counts as Yes.
  if (own == kNoOwnAnswer) {
    fields.own = QuestionFields::OwnAnswer::No;
  } else {
    fields.own = QuestionFields::OwnAnswer::Yes;
    // The 6 skipped characters are the length of kOwnAnswerPrefix, so "TAK, +4" gives extra 4.
    fields.extra = ClampPoints(ui::StrToInt(own.size() > 6 ? own.substr(6) : std::string()));
  }
}

bool ReachesBlock(const Lines& list, int k) {
  return static_cast<long long>(list.size()) >= BlockStart(k) + kBlock - 1;
}

std::string LetterOfBlock(const Lines& list, int k) {
  return exam::LineAt(list, BlockStart(k) + exam::kRightAnswerLine);
}

std::string PreviousAnswerText(const std::string& letter) {
  return "W poprzednim pytaniu prawidłową odpowiedzią była odpowiedź: " + letter;
}

std::string QuestionNumberText(int c, int n) { return ui::IntToStr(c) + "/" + ui::IntToStr(n); }

bool HeaderIsValid(const HeaderFields& header) {
  return !header.name.empty() && !header.author.empty() && !header.description.empty() &&
         header.question_count != 0;
}

std::string ComposeTestText(const HeaderFields& header, int total_points,
                            int own_answer_count, const Lines& list) {
  Lines lines = {header.description,
                 "\"" + header.name + "\"",
                 header.author,
                 header.date,
                 ui::IntToStr(header.question_count),
                 ui::IntToStr(total_points),
                 ui::IntToStr(own_answer_count)};
  lines.insert(lines.end(), list.begin(), list.end());
  lines.push_back(std::string());
  return exam::JoinLines(lines);
}

Composition ComposeTest(Lines& list, const HeaderFields& header) {
  // A negative count is treated as 0 and empties the list.
  const long long kept = static_cast<long long>(kBlock) * std::max(header.question_count, 0);
  if (static_cast<long long>(list.size()) > kept) list.resize(static_cast<std::size_t>(kept));
  // Division rounds down, so a trailing partial block is kept in the text but left out of the
  // totals and letter counts.
  const int blocks = static_cast<int>(list.size()) / kBlock;

  Composition result;
  for (int k = 1; k <= blocks; ++k) {
    const long long start = BlockStart(k);
    result.total_points += ui::StrToInt(list[start + exam::kPointsLine]);
    if (list[start + exam::kOwnAnswerLine] != kNoOwnAnswer) ++result.own_answer_count;
    for (int i = 0; i < exam::kAnswerCount; ++i) {
      // A letter line that is none of "a" to "e" is counted under no answer.
      if (list[start + exam::kRightAnswerLine] == std::string(1, kLetters[i])) {
        ++result.letter_counts[i];
      }
    }
  }
  result.text = ComposeTestText(header, result.total_points, result.own_answer_count, list);
  // Every character except CR is counted, and each space or CR ends a word, so "Ala ma" followed
  // by CR LF gives 7 characters and 2 words.
  for (const char c : result.text) {
    if (c != '\r') ++result.characters;
    if (c == ' ' || c == '\r') ++result.words;
  }

  result.suma_pkt = "Suma punktów : " + ui::IntToStr(result.total_points);
  result.suma_sam = "Liczba odpowiedzi samodzielnych : " + ui::IntToStr(result.own_answer_count);
  // The CRs inside this label break it into lines, one per answer letter, shown as capitals 'A' to
  // 'E'.
  result.odpowiedzi = "Prawidłową odpowiedź wybierano : " + ui::IntToStr(blocks) + " razy, z tego";
  for (int i = 0; i < exam::kAnswerCount; ++i) {
    result.odpowiedzi += std::string("\rodpowiedź \"") + static_cast<char>('A' + i) +
                         "\" wybrano " + ui::IntToStr(result.letter_counts[i]) +
                         (i + 1 < exam::kAnswerCount ? " razy," : " razy.");
  }
  result.l_znakow = "Liczba znaków : " + ui::IntToStr(result.characters);
  result.l_slow = "Liczba słów : " + ui::IntToStr(result.words);
  return result;
}

std::string NameFromLine(const std::string& line) {
  if (!line.empty() && line.front() == '"' && line.back() == '"') {
    // A lone quote and two quotes both give an empty name; "Test" in quotes gives Test.
    return line.size() <= 2 ? std::string() : line.substr(1, line.size() - 2);
  }
  return line;
}

OpenedText SplitOpenedText(const std::string& text) {
  OpenedText opened;
  Lines lines = exam::SplitLines(text);
  // Both parts stay empty, so the caller sees no header and no questions.
  if (lines.size() < exam::kHeaderLines) return opened;
  opened.questions.assign(lines.begin() + exam::kHeaderLines, lines.end());
  // The question lines are copied out before the header is cut down to its lines.
  lines.resize(exam::kHeaderLines);
  opened.header = std::move(lines);
  return opened;
}

void RemoveEmptyLines(Lines& list) {
  // Erase-remove keeps the remaining lines in their order.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const std::string& line) { return line.empty() || line == "\r"; }),
             list.end());
}

}  // namespace editor
