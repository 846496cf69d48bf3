/*
 * Parses INI text into a flat list of section, key and value entries in file order; Find and
 * HasSection scan that list from the front, so of two equal keys the first one wins, and a section
 * is present only through entries that name it.
 */
#include "ui/initext.h"

#include <cstddef>

namespace ui {

namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string Unquoted(const std::string& value) {
  // The size check keeps a lone quote character as it is, and a value quoted at one end only, or
  // with two different quote marks, keeps its quotes.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The names of update descriptions are ASCII, so ASCII letters fold; other
// bytes must be equal.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    // Only A to Z fold, so bytes above 127 must match exactly.
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

IniText::IniText(const std::string& text) {
  bool in_section = false;
  std::string section;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trimmed(text.substr(start, end - start));
    // Steps past one line end: CR LF, a lone LF or a lone CR each count once, so CR LF does not
    // produce an extra empty line.
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;

    if (line.empty() || line[0] == ';') continue;
    // The last ']' closes the header, so "[a]b]" names section "a]b"; a line starting with '['
    // that has no ']' is not a header and is read as a key.
    const std::size_t close = line.rfind(']');
    if (line[0] == '[' && close != std::string::npos) {
      section = Trimmed(line.substr(1, close - 1));
      in_section = true;
      continue;
    }
    // Keys before the first header are dropped.
    if (!in_section) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      entries_.push_back({section, line, std::string()});
    } else {
      entries_.push_back({section, Trimmed(line.substr(0, equals)),
                          Unquoted(Trimmed(line.substr(equals + 1)))});
    }
  }
}

bool IniText::Find(const std::string& section, const std::string& key, std::string& value) const {
  for (const Entry& entry : entries_) {
    if (SameName(entry.section, section) && SameName(entry.key, key)) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

bool IniText::HasSection(const std::string& section) const {
  for (const Entry& entry : entries_) {
    if (SameName(entry.section, section)) return true;
  }
  return false;
}

}  // namespace ui
