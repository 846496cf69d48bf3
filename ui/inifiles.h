// TIniFile: an INI file read by the platform's conventions (see IniText).
// The file is read whole when the object is made and no handle is kept, so
// the file can be deleted while the object still answers.
#pragma once

#include <string>

#include "ui/initext.h"

namespace ui {

class TIniFile {
 public:
  // file_name is CP1250. A file that does not exist or cannot be read
  // answers every read with its default, as the platform's INI reading does.
  explicit TIniFile(const std::string& file_name);

  const std::string& FileName() const { return file_name_; }

  // The value of key in section, or default_value when there is none; a
  // key present with an empty value gives an empty text.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& default_value) const;
  // True when the section holds at least one key.
  bool SectionExists(const std::string& section) const;
  // The whole text as read, for rules that take it as it stands.
  const IniText& Text() const { return text_; }

 private:
  std::string file_name_;
  IniText text_;
};

}  // namespace ui
