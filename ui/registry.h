// TRegistry: one open registry key at a time under a chosen root, with the
// typed reads and writes the windows use. Text crosses as CP1250; the key is
// released by CloseKey, by opening another key, and on destruction, so a
// failure that ends a handler never leaves a key open.
#pragma once

#include <windows.h>

#include <string>

#include "ui/sysutils.h"

namespace ui {

// Failures of reads and writes, with the message the user sees.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

enum class TRegDataType {
  rdUnknown,       // missing, or a type that none of the others names
  rdString,        // REG_SZ
  rdExpandString,  // REG_EXPAND_SZ
  rdInteger,       // REG_DWORD
  rdBinary,        // REG_BINARY
};

class TRegistry {
 public:
  TRegistry() = default;
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  HKEY RootKey() const { return root_; }
  // Closes the current key: paths are taken from the root.
  void SetRootKey(HKEY root);
  // The open key, or null.
  HKEY CurrentKey() const { return current_; }

  // Paths are always taken from the root key; a leading backslash is
  // ignored. Each open closes the current key first, so after a failure no
  // key is open: reads then find nothing and writes fail.
  // Opens with full access, creating the key (and its parents) when
  // can_create is set; false when the key cannot be opened or created.
  bool OpenKey(const std::string& path, bool can_create);
  // Opens an existing key for reading only; writes to it fail.
  bool OpenKeyReadOnly(const std::string& path);
  void CloseKey();
  // Creates the key when it is missing, without opening it; false on failure.
  bool CreateKey(const std::string& path);

  // The empty name stands for the key's default (unnamed) value.
  bool ValueExists(const std::string& name) const;
  TRegDataType GetDataType(const std::string& name) const;

  // A string or expandable string, as stored (nothing expanded), up to its
  // first zero character. A missing value reads as empty text; any other
  // type raises "Invalid data type for '%s'".
  std::string ReadString(const std::string& name) const;
  // A REG_DWORD; any other type raises "Invalid data type for '%s'", and a
  // missing value, having no number to give, "Failed to get data for '%s'".
  int ReadInteger(const std::string& name) const;
  // ReadInteger, non-zero being true.
  bool ReadBool(const std::string& name) const;

  // Each raises "Failed to set data for '%s'" when the value cannot be
  // written (no key open, a read-only key, a refusal of the system).
  void WriteString(const std::string& name, const std::string& value);
  void WriteInteger(const std::string& name, int value);
  // A REG_DWORD 1 or 0.
  void WriteBool(const std::string& name, bool value);

 private:
  bool Open(const std::string& path, bool can_create, REGSAM access);
  void SetData(const std::string& name, DWORD type, const void* data, DWORD size);

  HKEY root_ = HKEY_CURRENT_USER;
  HKEY current_ = nullptr;
};

}  // namespace ui
