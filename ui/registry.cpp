/*
 * Wraps one open registry key under a chosen root: each open first closes the key held before,
 * reads and writes go to the key held, and the destructor closes it. Reads raise
 * ERegistryException on a wrong type or a failure, except that a missing or unopened text value
 * reads as empty text; writes raise when no key is open or the system refuses.
 */
#include "ui/registry.h"

#include "ui/text.h"

namespace ui {

namespace {

std::wstring KeyPath(const std::string& path) {
  // A leading backslash is dropped because paths are taken relative to the root: "\Software\X"
  // opens "Software\X".
  return Widen(!path.empty() && path[0] == '\\' ? path.substr(1) : path);
}

std::string Quoted(const char* prefix, const std::string& name) {
  return std::string(prefix) + " '" + name + "'";
}

}  // namespace

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  root_ = root;
}

bool TRegistry::OpenKey(const std::string& path, bool can_create) {
  return Open(path, can_create, KEY_ALL_ACCESS);
}

bool TRegistry::OpenKeyReadOnly(const std::string& path) { return Open(path, false, KEY_READ); }

bool TRegistry::Open(const std::string& path, bool can_create, REGSAM access) {
  // The key held before is closed even when the new one fails to open, so a false return leaves no
  // key open.
  CloseKey();
  HKEY key = nullptr;
  const LSTATUS status =
      can_create ? RegCreateKeyExW(root_, KeyPath(path).c_str(), 0, nullptr,
                                   REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr)
                 : RegOpenKeyExW(root_, KeyPath(path).c_str(), 0, access, &key);
  if (status != ERROR_SUCCESS) return false;
  current_ = key;
  return true;
}

void TRegistry::CloseKey() {
  if (current_ != nullptr) {
    RegCloseKey(current_);
    current_ = nullptr;
  }
}

// Creates the key, or opens it if it exists, and closes it at once; the key currently held is left
// as it was.
bool TRegistry::CreateKey(const std::string& path) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root_, KeyPath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

bool TRegistry::ValueExists(const std::string& name) const {
  return current_ != nullptr &&
         RegQueryValueExW(current_, Widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
             ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  DWORD type = REG_NONE;
  if (current_ == nullptr ||
      RegQueryValueExW(current_, Widen(name).c_str(), nullptr, &type, nullptr, nullptr) !=
          ERROR_SUCCESS) {
    return TRegDataType::rdUnknown;
  }
  switch (type) {
    case REG_SZ: return TRegDataType::rdString;
    case REG_EXPAND_SZ: return TRegDataType::rdExpandString;
    case REG_DWORD: return TRegDataType::rdInteger;
    case REG_BINARY: return TRegDataType::rdBinary;
    default: return TRegDataType::rdUnknown;
  }
}

std::string TRegistry::ReadString(const std::string& name) const {
  if (current_ == nullptr) return std::string();
  const std::wstring wide_name = Widen(name);
  const auto is_text = [](DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; };
  for (;;) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    // This first query reads only the type and the size in bytes.
    LSTATUS status = RegQueryValueExW(current_, wide_name.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return std::string();
    if (status != ERROR_SUCCESS) break;
    if (!is_text(type)) throw ERegistryException(Quoted("Invalid data type for", name));
    // One character beyond the reported size, zero-filled, so a value stored without a closing
    // zero still ends in one.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    DWORD filled = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    status = RegQueryValueExW(current_, wide_name.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(&text[0]), &filled);
    // The value changed between the two queries: look at it again.
    if (status == ERROR_MORE_DATA || (status == ERROR_SUCCESS && !is_text(type))) continue;
    if (status != ERROR_SUCCESS) break;
    // Example: a 12-byte value "abcde" with its zero gives 6 characters, then the cut at the zero
    // leaves 5.
    text.resize(filled / sizeof(wchar_t));
    // Text stops at the first zero; anything stored after it is dropped.
    const std::size_t zero = text.find(L'\0');
    if (zero != std::wstring::npos) text.resize(zero);
    return Narrow(text);
  }
  throw ERegistryException(Quoted("Failed to get data for", name));
}

int TRegistry::ReadInteger(const std::string& name) const {
  DWORD type = REG_NONE;
  DWORD value = 0;
  DWORD size = sizeof value;
  const LSTATUS status =
      current_ == nullptr
          ? ERROR_FILE_NOT_FOUND
          : RegQueryValueExW(current_, Widen(name).c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(&value), &size);
  // ERROR_MORE_DATA means a value larger than a DWORD; its type is checked first, so a wrong type
  // is reported as such rather than as a read failure.
  if ((status == ERROR_SUCCESS || status == ERROR_MORE_DATA) && type != REG_DWORD) {
    throw ERegistryException(Quoted("Invalid data type for", name));
  }
  // A REG_DWORD stored with fewer than four bytes is also a failure.
  if (status != ERROR_SUCCESS || size != sizeof value) {
    throw ERegistryException(Quoted("Failed to get data for", name));
  }
  // Values above 0x7FFFFFFF come back negative: 0xFFFFFFFF reads as -1.
  return static_cast<int>(value);
}

// Any nonzero value reads as true.
bool TRegistry::ReadBool(const std::string& name) const { return ReadInteger(name) != 0; }

void TRegistry::SetData(const std::string& name, DWORD type, const void* data, DWORD size) {
  if (current_ == nullptr ||
      RegSetValueExW(current_, Widen(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                     size) != ERROR_SUCCESS) {
    throw ERegistryException(Quoted("Failed to set data for", name));
  }
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  const std::wstring wide = Widen(value);
  // The size counts the closing zero: "ab" is stored as 6 bytes.
  SetData(name, REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteInteger(const std::string& name, int value) {
  // Negative values are stored as their 32-bit pattern: -1 becomes 0xFFFFFFFF, which ReadInteger
  // turns back into -1.
  const DWORD data = static_cast<DWORD>(value);
  SetData(name, REG_DWORD, &data, sizeof data);
}

void TRegistry::WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }

}  // namespace ui
