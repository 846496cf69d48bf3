// The editor's rules on the question list and the composed test text:
// a question's fields stored as a block and loaded back, the list
// arithmetic of the next and previous steps, and the composition of the
// finished test with its summary texts. Portable: the window reads its
// controls into these plain values and writes them back.
#pragma once

#include <array>
#include <string>

#include "exam/testfile.h"

namespace editor {

using exam::Lines;

// What the question page shows, as values.
struct QuestionFields {
  enum class OwnAnswer { Unset, No, Yes };  // neither "Nie" nor "Tak", "Nie", "Tak"

  std::string question;              // Pytanie
  std::array<std::string, exam::kAnswerCount> answers;  // A to E
  int letter = -1;                   // 0 to 4 for OdpA to OdpE; -1: none selected
  int points = 1;                    // Lpkt, 1 to 10
  OwnAnswer own = OwnAnswer::Unset;  // SamNo, SamYes
  int extra = 1;                     // SamAdd, 1 to 10
};

// The question texts and answers are all non-empty, a letter is selected,
// and "Nie" or "Tak" is.
bool IsComplete(const QuestionFields& fields);

// The spins' range.
inline constexpr int kMinPoints = 1;
inline constexpr int kMaxPoints = 10;
int ClampPoints(int value);

// The own-answer line as the editor stores it.
inline constexpr char kNoOwnAnswer[] = "NIE";
inline constexpr char kOwnAnswerPrefix[] = "TAK, +";

// The nine lines of a block for the fields.
Lines BlockFromFields(const QuestionFields& fields);

// Stores the fields as block c (from 1): an earlier block c is replaced.
void StoreBlock(Lines& list, int c, const QuestionFields& fields);

// Loads block k (from 1) into the fields, line by line. A points line or an
// own-answer number that is not a whole number raises EConvertError at that
// line; the fields then keep what was loaded before it. A letter line that
// is none of "a" to "e" leaves the letter as it was.
void LoadBlock(const Lines& list, int k, QuestionFields& fields);

// Whether the list reaches block k, as the next step asks: 9(k-1)+8 lines.
bool ReachesBlock(const Lines& list, int k);

// The letter line of block k.
std::string LetterOfBlock(const Lines& list, int k);

// The label under the question number after a step.
std::string PreviousAnswerText(const std::string& letter);
// "c/N".
std::string QuestionNumberText(int c, int n);

// The header page's values, as ComposeTest reads them.
struct HeaderFields {
  std::string description;  // OpisT
  std::string name;         // NazwaT, without quotes
  std::string author;       // AutorT
  std::string date;         // DataT in the short date format
  int question_count = 0;   // IlePyt
};

// The header rule: name, author and description non-empty, a count not 0.
bool HeaderIsValid(const HeaderFields& header);

// The text of a test: the seven header lines with the given totals, the
// list's lines, and one empty line, CR LF after every line.
std::string ComposeTestText(const HeaderFields& header, int total_points,
                            int own_answer_count, const Lines& list);

// What the finish computes and shows.
struct Composition {
  int total_points = 0;
  int own_answer_count = 0;
  std::string text;  // for glowne
  std::array<int, exam::kAnswerCount> letter_counts{};  // "a" to "e"
  long long characters = 0;
  long long words = 0;
  // The summary labels.
  std::string suma_pkt;
  std::string suma_sam;
  std::string odpowiedzi;
  std::string l_znakow;
  std::string l_slow;
};

// Trims the list to the header's count of blocks and composes the test.
Composition ComposeTest(Lines& list, const HeaderFields& header);

// The test name from the name line of an opened file: the characters
// between enclosing double quotes, or the whole line when it has none.
std::string NameFromLine(const std::string& line);

// An opened text split into its header lines and the lines after them:
// with fewer than seven lines nothing is taken (the header stays empty).
struct OpenedText {
  Lines header;
  Lines questions;
};
OpenedText SplitOpenedText(const std::string& text);

// Drops the lines that are empty or hold a single CR.
void RemoveEmptyLines(Lines& list);

}  // namespace editor
