// The one crossing point of text between the programs (CP1250 bytes) and
// Win32 (UTF-16), so Polish shows right whatever the system's ANSI code page.
#pragma once

#include <string>

namespace ui {

std::wstring Widen(const std::string& cp1250);
std::string Narrow(const std::wstring& utf16);

}  // namespace ui
