// Pennato.exe as the user and the shell start it: the first start registers
// the file types and records the editor, a later one writes only the icon
// file, a moved program registers again, and the shell's "E&dytuj" verb
// opens a test file whose path holds blanks.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/settings.h"
#include "exam/testfile.h"
#include "tests/wine/ui_test_support.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

namespace s = editor::settings;

std::wstring PennatoPath() {
  return test_support::FullPath(test_support::BinDir() + L"Pennato.exe");
}

// A string value, or "<none>" when it cannot be read.
std::string Value(HKEY root, const std::string& key, const std::string& name = "") {
  wchar_t data[1024] = L"";
  DWORD size = sizeof data;
  if (RegGetValueW(root, ui::Widen(key).c_str(), name.empty() ? nullptr : ui::Widen(name).c_str(),
                   RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS) {
    return "<none>";
  }
  return ui::Narrow(data);
}

void SetValue(HKEY root, const std::string& key, const std::string& name, const std::string& data) {
  const std::wstring wide = ui::Widen(data);
  RegSetKeyValueW(root, ui::Widen(key).c_str(), name.empty() ? nullptr : ui::Widen(name).c_str(),
                  REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

HWND WaitForEditorWindow(DWORD process) {
  return test_support::WaitForProcessWindow(process, L"Brenvik PENNATO", 15000);
}

// Another process's edit gives its text only when asked by message.
BOOL CALLBACK CollectEditText(HWND child, LPARAM lparam) {
  wchar_t class_name[16] = L"";
  GetClassNameW(child, class_name, 16);
  if (_wcsicmp(class_name, L"Edit") == 0) {
    wchar_t text[256] = L"";
    DWORD_PTR length = 0;
    SendMessageTimeoutW(child, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, &length);
    reinterpret_cast<std::vector<std::string>*>(lparam)->push_back(ui::Narrow(text));
  }
  return TRUE;
}

// The texts of the window's edit fields.
std::vector<std::string> EditTexts(HWND window) {
  std::vector<std::string> texts;
  EnumChildWindows(window, CollectEditText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// Closes the editor's window and waits for its process to end.
void CloseEditor(HWND window, HANDLE process) {
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(process, 15000), WAIT_OBJECT_0) << "the program ends";
  CloseHandle(process);
}

// Starts the editor with no argument, waits for its window and closes it.
void StartAndClose() {
  std::wstring command = L"\"" + PennatoPath() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  CloseHandle(process.hThread);
  HWND window = WaitForEditorWindow(process.dwProcessId);
  ASSERT_NE(window, nullptr);
  CloseEditor(window, process.hProcess);
}

// The images of an icon file: width, height and bits a pixel.
struct IconImage {
  int width, height, bits;
  bool operator==(const IconImage& o) const {
    return width == o.width && height == o.height && bits == o.bits;
  }
};
std::vector<IconImage> IconImages(const std::string& path) {
  const std::string bytes = ui::ReadFileBytes(path);
  auto word = [&](std::size_t at) {
    return static_cast<int>(static_cast<std::uint8_t>(bytes[at]) |
                            static_cast<std::uint8_t>(bytes[at + 1]) << 8);
  };
  std::vector<IconImage> images;
  if (bytes.size() < 6 || word(0) != 0 || word(2) != 1) return images;
  for (int i = 0; i < word(4); ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    images.push_back({static_cast<std::uint8_t>(bytes[entry]),
                      static_cast<std::uint8_t>(bytes[entry + 1]), word(entry + 6)});
  }
  return images;
}

class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, ui::Widen(s::kEditorKey).c_str());
    for (const char* key : {s::kUnfinishedExtension, s::kUnfinishedType, s::kTestEditVerbKey}) {
      RegDeleteTreeW(HKEY_CLASSES_ROOT, ui::Widen(key).c_str());
    }
  }
  // The Windows folder as the registration recorded it in the icon entry.
  std::string IconFile() {
    const std::string icon = Value(HKEY_CLASSES_ROOT, s::kUnfinishedIconKey);
    return icon.substr(0, icon.rfind(','));
  }
};

TEST_F(RegistrationTest, TheFirstStartRegistersAndALaterOneWritesOnlyTheIconFile) {
  StartAndClose();
  const std::string path = ui::Narrow(PennatoPath());
  const std::string command = "\"" + path + "\" \"%1\"";
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, ".ts2"), "TS2File");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, ".tsX"), "TSXFile");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TS2File"), "Plik testowy programu Brenvik TESTOMIR 2002");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TSXFile"),
            "Niedokończony plik testowy programu Brenvik TESTOMIR 2002");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TS2File\\shell\\edit"), "E&dytuj");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TS2File\\shell\\edit\\command"), command);
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TSXFile\\shell\\open"), "&Dokończ");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TSXFile\\shell\\open\\command"), command);
  EXPECT_EQ(Value(HKEY_CURRENT_USER, "Brenvik\\Edytor", "Version"), "2.0");
  EXPECT_EQ(Value(HKEY_CURRENT_USER, "Brenvik\\Edytor", "Path"), path);

  const std::string icon = IconFile();
  ASSERT_GT(icon.size(), std::string("\\Pelsa.dll").size());
  EXPECT_EQ(icon.substr(icon.size() - 10), "\\Pelsa.dll");
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TSXFile\\DefaultIcon"), icon + ",0");
  EXPECT_TRUE(ui::DirectoryExists(icon.substr(0, icon.size() - 10)));
  EXPECT_EQ(IconImages(icon), (std::vector<IconImage>{{40, 40, 24}, {20, 20, 24}, {32, 32, 24}}));

  // Recorded: the next start writes the icon file again and nothing else.
  DeleteFileW(ui::Widen(icon).c_str());
  SetValue(HKEY_CLASSES_ROOT, "TSXFile", "", "zmieniony");
  StartAndClose();
  EXPECT_TRUE(ui::FileExists(icon));
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TSXFile"), "zmieniony");

  // Moved: a recorded path that names no file registers again.
  SetValue(HKEY_CURRENT_USER, "Brenvik\\Edytor", "Path", "C:\\nie\\ma\\Pennato.exe");
  StartAndClose();
  EXPECT_EQ(Value(HKEY_CURRENT_USER, "Brenvik\\Edytor", "Path"), path);
  EXPECT_EQ(Value(HKEY_CLASSES_ROOT, "TSXFile"),
            "Niedokończony plik testowy programu Brenvik TESTOMIR 2002");
}

TEST_F(RegistrationTest, TheEdytujVerbOpensATestFileWhosePathHoldsBlanks) {
  StartAndClose();  // registers
  std::string folder = TEST_OUTPUT_DIR "/pennato shell";
  for (char& c : folder) {
    if (c == '/') c = '\\';
  }
  CreateDirectoryW(ui::Widen(folder).c_str(), nullptr);
  const std::string path = folder + "\\Test z odstępami.ts2";
  ui::WriteFileWhole(path, exam::EncodeTestFile(exam::JoinLines(
                               {"Opis", "\"Z powłoki\"", "Autor", ui::CurrentShortDate(), "1", "1",
                                "0", "Q", "a", "b", "c", "d", "e", "a", "1", "NIE", ""})));

  const std::wstring file = ui::Widen(path);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS;
  info.lpVerb = L"edit";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOW;
  ASSERT_TRUE(ShellExecuteExW(&info));
  ASSERT_NE(info.hProcess, nullptr);
  HWND window = WaitForEditorWindow(GetProcessId(info.hProcess));
  ASSERT_NE(window, nullptr);
  std::vector<std::string> texts;
  for (int i = 0; i < 100; ++i) {
    texts = EditTexts(window);
    if (std::find(texts.begin(), texts.end(), "Z powłoki") != texts.end()) break;
    Sleep(50);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Z powłoki"), texts.end())
      << "the test's name is in the header page";
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Autor"), texts.end());
  CloseEditor(window, info.hProcess);
}

}  // namespace
