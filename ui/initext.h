// The text of an INI file, read by the platform's conventions: "[name]"
// lines open sections, "key=value" lines inside a section give values,
// section and key names match without regard to letter case, and a section
// counts as present only when it holds at least one key. Portable: the
// bytes are CP1250 text and are kept as they stand.
#pragma once

#include <string>
#include <vector>

namespace ui {

class IniText {
 public:
  // Lines end with CR LF, LF or CR. Blanks and tabs around names and values
  // are dropped; a value enclosed in one pair of matching single or double
  // quotes loses them. A line whose first character is ';' is a comment, a
  // line without "=" inside a section is a key with an empty value, and
  // lines before the first section header belong to no section. A section
  // that appears more than once holds the keys of all its parts; of two
  // equal keys the first one counts.
  explicit IniText(const std::string& text);

  // Finds the value of key in section; false when there is none.
  bool Find(const std::string& section, const std::string& key, std::string& value) const;
  bool HasSection(const std::string& section) const;

 private:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;
  };
  std::vector<Entry> entries_;
};

}  // namespace ui
