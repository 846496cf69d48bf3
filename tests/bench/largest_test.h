// The largest test the editor makes: 100 questions with every field at the
// editor's limit, as the bytes of its file.
#pragma once

#include <string>

#include "exam/testfile.h"

inline std::string LargestTestFile() {
  exam::Lines lines = {std::string(140, 'o'), "\"" + std::string(47, 'n') + "\"",
                       std::string(31, 'a'), "14.05.2002", "100", "1000", "100"};
  for (int q = 0; q < 100; ++q) {
    lines.push_back(std::string(210, 'p'));
    for (int a = 0; a < 5; ++a) lines.push_back(std::string(68, static_cast<char>('A' + a)));
    lines.insert(lines.end(), {"e", "10", "TAK; +10"});
  }
  lines.push_back("");
  return exam::ScrambleTestText(exam::JoinLines(lines));
}
