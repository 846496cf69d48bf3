// TRegistry against the real registry of the private Wine prefix. Every test
// works below one scratch key of the current user, removed before and after.
#include "ui/registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "tests/wine/ui_test_support.h"

namespace ui {
namespace {

using test_support::ErrorOf;

// The same scratch path in both spellings: the narrow one for TRegistry, the wide one for the
// direct platform calls in the fixture and the raw writes.
const char kScratch[] = "Software\\BrenvikRegistryTests";
const wchar_t kScratchWide[] = L"Software\\BrenvikRegistryTests";

// SetUp and TearDown delete the whole scratch tree, so each test starts without the key and leaves
// none behind. A delete that finds no key is ignored.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kScratchWide); }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kScratchWide); }

  // Stores a value of any type straight through the platform.
  static void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    // ASSERT_* in a void helper returns only from the helper, so a failed create or set stops this
    // write, not the test that called it.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kScratchWide, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  static void SetRawText(const wchar_t* name, DWORD type, const std::wstring& text) {
    // The size counts the closing null: L"a" takes (1 + 1) * 2 = 4 bytes.
    SetRaw(name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  static void SetRawDword(const wchar_t* name, DWORD value) {
    SetRaw(name, REG_DWORD, &value, sizeof value);
  }
};

// A query through a closed handle fails, so success means the handle is still open. This is how
// the tests see that TRegistry releases its keys.
bool IsOpenHandle(HKEY key) {
  return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

TEST_F(RegistryTest, OpenKeyCreatesOnlyWhenAskedTo) {
  const std::string nested = std::string(kScratch) + "\\Brenvik\\Edytor";
  TRegistry reg;
  EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
  // Without create, a missing two-level path fails and leaves no current key, and a read-only open
  // fails as well.
  EXPECT_FALSE(reg.OpenKey(nested, false));
  EXPECT_EQ(reg.CurrentKey(), nullptr);
  EXPECT_FALSE(reg.OpenKeyReadOnly(nested));

  // With create, both missing levels are made. The leading backslash names the same key, as the
  // later open without it shows.
  ASSERT_TRUE(reg.OpenKey("\\" + nested, true));
  reg.WriteString("Path", "C:\\Pennato.exe");
  reg.CloseKey();
  EXPECT_EQ(reg.CurrentKey(), nullptr);
  ASSERT_TRUE(reg.OpenKey(nested, false));
  EXPECT_EQ(reg.ReadString("Path"), "C:\\Pennato.exe");

  // The same path under another root is another key.
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  // Changing the root drops the key that was open.
  EXPECT_EQ(reg.CurrentKey(), nullptr);
  // The same path under HKEY_LOCAL_MACHINE was never created, so opening it fails.
  EXPECT_FALSE(reg.OpenKey(nested, false));
}

TEST_F(RegistryTest, CreateKeyMakesTheKeyWithoutOpeningIt) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kScratch, true));
  const HKEY open = reg.CurrentKey();
  ASSERT_TRUE(reg.CreateKey(std::string(kScratch) + "\\.ts2"));
  // CreateKey leaves the open key and its handle as they were.
  EXPECT_EQ(reg.CurrentKey(), open);
  EXPECT_TRUE(reg.OpenKey(std::string(kScratch) + "\\.ts2", false));
}

TEST_F(RegistryTest, KeysAreReleasedByReopenFailedOpenAndDestruction) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kScratch, true));
  const HKEY first = reg.CurrentKey();
  ASSERT_TRUE(reg.OpenKey(kScratch, false));
  const HKEY second = reg.CurrentKey();
  // Two open handles never share a value, so an equal one was freed first.
  EXPECT_TRUE(second == first || !IsOpenHandle(first));
  EXPECT_TRUE(IsOpenHandle(second));
  // A failed open still releases the key that was open before, as the next check shows.
  EXPECT_FALSE(reg.OpenKey(std::string(kScratch) + "\\Missing", false));
  EXPECT_FALSE(IsOpenHandle(second));

  HKEY last = nullptr;
  {
    // Destroying the object closes its key.
    TRegistry scoped;
    ASSERT_TRUE(scoped.OpenKey(kScratch, false));
    last = scoped.CurrentKey();
  }
  EXPECT_FALSE(IsOpenHandle(last));
}

TEST_F(RegistryTest, StringsAndIntegersRoundTrip) {
  struct TextCase {
    const char* name;
    std::string value;
  } texts[] = {{"UserName", "żółć"}, {"", "TS2File"}, {"Empty", ""},
               {"Long", std::string(5000, 'x')}};
  // Both ends of int are included; -1 and INT_MIN must come back as negative numbers after passing
  // through the stored value.
  const int numbers[] = {0, 1, -1, 41, INT_MAX, INT_MIN};
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kScratch, true));
  for (const TextCase& c : texts) {
    EXPECT_FALSE(reg.ValueExists(c.name)) << c.name;
    reg.WriteString(c.name, c.value);
    EXPECT_TRUE(reg.ValueExists(c.name)) << c.name;
    EXPECT_EQ(reg.GetDataType(c.name), TRegDataType::rdString) << c.name;
    EXPECT_EQ(reg.ReadString(c.name), c.value) << c.name;
  }
  for (int n : numbers) {
    reg.WriteInteger("Run", n);
    EXPECT_EQ(reg.GetDataType("Run"), TRegDataType::rdInteger);
    EXPECT_EQ(reg.ReadInteger("Run"), n);
  }
  reg.WriteBool("Scroll", true);
  // WriteBool stores the integers 1 and 0, and ReadBool reads any nonzero integer, such as 7, as
  // true.
  EXPECT_EQ(reg.ReadInteger("Scroll"), 1);
  reg.WriteBool("Scroll", false);
  EXPECT_EQ(reg.ReadInteger("Scroll"), 0);
  EXPECT_FALSE(reg.ReadBool("Scroll"));
  reg.WriteInteger("Scroll", 7);
  EXPECT_TRUE(reg.ReadBool("Scroll"));
  reg.CloseKey();

  // The registry holds the Polish letters themselves, not their CP1250 bytes.
  wchar_t stored[16] = L"";
  DWORD size = sizeof stored;
  // RRF_RT_REG_SZ accepts only a plain string value. The four letters plus the null take 10 of the
  // buffer's 32 bytes.
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kScratchWide, L"UserName", RRF_RT_REG_SZ, nullptr,
                         stored, &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(stored, L"\u017C\u00F3\u0142\u0107");
}

TEST_F(RegistryTest, DataTypeFollowsTheStoredType) {
  const BYTE bytes[] = {1, 2, 3};
  SetRawText(L"Sz", REG_SZ, L"a");
  SetRawText(L"Expand", REG_EXPAND_SZ, L"%SystemRoot%");
  SetRawDword(L"Dword", 5);
  SetRaw(L"Binary", REG_BINARY, bytes, sizeof bytes);
  // Two strings, each ending in a null, then the empty string that ends the list: five wide
  // characters.
  SetRaw(L"Multi", REG_MULTI_SZ, L"a\0b\0", 5 * sizeof(wchar_t));
  struct Case {
    const char* name;
    bool exists;
    TRegDataType type;
  } cases[] = {{"Sz", true, TRegDataType::rdString},
               {"sz", true, TRegDataType::rdString},
               {"Expand", true, TRegDataType::rdExpandString},
               {"Dword", true, TRegDataType::rdInteger},
               {"Binary", true, TRegDataType::rdBinary},
               {"Multi", true, TRegDataType::rdUnknown},
               {"Missing", false, TRegDataType::rdUnknown}};
  TRegistry reg;
  // Reading names and types needs only a read-only key.
  ASSERT_TRUE(reg.OpenKeyReadOnly(kScratch));
  for (const Case& c : cases) {
    EXPECT_EQ(reg.ValueExists(c.name), c.exists) << c.name;
    EXPECT_EQ(reg.GetDataType(c.name), c.type) << c.name;
  }
}

TEST_F(RegistryTest, ReadsOfAnotherTypeOrOfAMissingIntegerRaise) {
  const BYTE bytes[] = {'4', 0, '1', 0, 0, 0};
  SetRawText(L"Run", REG_SZ, L"41");
  SetRawDword(L"Scroll", 1);
  // Binary data is refused as text or as an integer, whatever its bytes hold.
  SetRaw(L"Binary", REG_BINARY, bytes, sizeof bytes);
  SetRawText(L"WinDir", REG_EXPAND_SZ, L"%SystemRoot%");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kScratch, false));
  struct Case {
    const char* what;
    std::function<void()> read;
    const char* message;
  } cases[] = {
      {"string as integer", [&] { reg.ReadInteger("Run"); }, "Invalid data type for 'Run'"},
      {"string as Boolean", [&] { reg.ReadBool("Run"); }, "Invalid data type for 'Run'"},
      {"integer as string", [&] { reg.ReadString("Scroll"); }, "Invalid data type for 'Scroll'"},
      {"binary as string", [&] { reg.ReadString("Binary"); }, "Invalid data type for 'Binary'"},
      {"binary as integer", [&] { reg.ReadInteger("Binary"); }, "Invalid data type for 'Binary'"},
      {"missing integer", [&] { reg.ReadInteger("PZadan"); }, "Failed to get data for 'PZadan'"},
  };
  // ErrorOf gives empty text when no ERegistryException is thrown, so a read that succeeds fails
  // this comparison. A missing integer raises an error, while a missing string, checked below,
  // reads as empty.
  for (const Case& c : cases) EXPECT_EQ(ErrorOf<ERegistryException>(c.read), c.message) << c.what;

  // An expandable string reads as text, unexpanded; a missing one as empty text.
  EXPECT_EQ(reg.ReadString("WinDir"), "%SystemRoot%");
  EXPECT_EQ(reg.ReadString("SysDir"), "");
}

TEST_F(RegistryTest, FailedWritesRaiseFailedToSetData) {
  SetRawText(L"Path", REG_SZ, L"kept");
  TRegistry read_only;
  ASSERT_TRUE(read_only.OpenKeyReadOnly(kScratch));
  TRegistry none;
  // The failed open leaves this object with no key.
  EXPECT_FALSE(none.OpenKey(std::string(kScratch) + "\\Missing", false));
  struct Case {
    const char* what;
    std::function<void()> write;
    const char* message;
  } cases[] = {
      {"string, read-only key", [&] { read_only.WriteString("Path", "x"); },
       "Failed to set data for 'Path'"},
      {"integer, read-only key", [&] { read_only.WriteInteger("Scroll", 1); },
       "Failed to set data for 'Scroll'"},
      {"string, no key open", [&] { none.WriteString("UserName", "Jan"); },
       "Failed to set data for 'UserName'"},
      {"Boolean, no key open", [&] { none.WriteBool("Odp", true); },
       "Failed to set data for 'Odp'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf<ERegistryException>(c.write), c.message) << c.what;
  // The refused writes changed nothing: the old text remains and no new value appeared.
  EXPECT_EQ(read_only.ReadString("Path"), "kept");
  EXPECT_FALSE(read_only.ValueExists("Scroll"));
  // With no key open every read finds nothing.
  EXPECT_FALSE(none.ValueExists("Path"));
  EXPECT_EQ(none.GetDataType("Path"), TRegDataType::rdUnknown);
  EXPECT_EQ(none.ReadString("Path"), "");
}

}  // namespace
}  // namespace ui
