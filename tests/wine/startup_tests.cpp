// The examination program's start and end as whole processes: what a first
// and a later start leave in the registry (read with reg.exe, as a user of
// the prefix would), the registration of the test-file type with its icon
// file, the lockdown stored as on and lifted at the end, also when the
// program fails, and a test handed over on the command line and by the
// shell's "open" verb.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/wine/ui_test_support.h"

namespace {

const wchar_t kProductKey[] = L"Software\\Brenvik\\Testomir";
const std::wstring kOutput = L"" TEST_OUTPUT_DIR;

using test_support::BinDir;
using test_support::FullPath;

// Runs a command line and returns what it wrote to its output.
std::string Output(std::wstring command) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  CreatePipe(&read, &write, &inherit, 0);
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write;
  startup.hStdError = write;
  PROCESS_INFORMATION process{};
  std::string out;
  if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                     nullptr, &startup, &process)) {
    CloseHandle(write);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    CloseHandle(write);
  }
  CloseHandle(read);
  return out;
}

// One value as "reg query" shows it: "REG_SZ 1", "REG_DWORD 0x1"; "-" when
// it is missing. An empty name is the key's default value.
std::string RegQuery(const std::wstring& key, const std::wstring& name) {
  const std::string out =
      Output(L"reg.exe query \"" + key + L"\" " + (name.empty() ? L"/ve" : L"/v \"" + name + L"\""));
  for (const char* type : {"REG_SZ", "REG_DWORD"}) {
    const std::size_t at = out.find(std::string("    ") + type + "    ");
    if (at == std::string::npos) continue;
    std::string data = out.substr(at + 8 + std::string(type).size());
    data = data.substr(0, data.find_first_of("\r\n"));
    return std::string(type) + " " + data;
  }
  return "-";
}

std::string Product(const wchar_t* name) {
  return RegQuery(std::wstring(L"HKCU\\") + kProductKey, name);
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += static_cast<char>(c);
  return out;
}

HWND WaitForWindow(DWORD process, const wchar_t* class_name, DWORD ms = 20000) {
  return test_support::WaitForProcessWindow(process, class_name, nullptr, ms);
}

// A running examination program, from its start to its shown window whose
// first showing has run to its end.
class Ludvar {
 public:
  explicit Ludvar(const std::wstring& arguments = L"", const std::wstring& program = L"") {
    const std::wstring file = program.empty() ? FullPath(BinDir() + L"Ludvar.exe") : program;
    std::wstring command = L"\"" + file + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info_)) {
      return;
    }
    Attach();
  }
  // The one that the shell started.
  explicit Ludvar(HWND window) : window_(window) {
    GetWindowThreadProcessId(window, &info_.dwProcessId);
    info_.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, info_.dwProcessId);
    Attach();
  }
  ~Ludvar() {
    if (info_.hProcess == nullptr) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hProcess);
    if (info_.hThread != nullptr) CloseHandle(info_.hThread);
  }

  HWND Window() const { return window_; }
  HANDLE Process() const { return info_.hProcess; }

  // As "&Zamknij" or the close box: the program ends.
  bool Close() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    return WaitForSingleObject(info_.hProcess, 15000) == WAIT_OBJECT_0;
  }

  // Types a name and presses Enter in the name field: Start, which with a
  // valid test loaded begins the exam and stores the name.
  void StartExam(const wchar_t* name) {
    HWND edit = FindEdit(window_);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
    PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
  }

  // Its thread takes messages: the window's first showing has begun.
  bool Responds() {
    DWORD_PTR result = 0;
    return window_ != nullptr &&
           SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result) != 0;
  }

 private:
  void Attach() {
    if (window_ == nullptr) window_ = WaitForWindow(info_.dwProcessId, L"TEgzamin");
    Responds();
  }
  // The name field: the edit of its size (the hidden buffers and the time
  // field are edits as well).
  static HWND FindEdit(HWND parent) {
    struct Found {
      static BOOL CALLBACK Visit(HWND child, LPARAM lparam) {
        wchar_t class_name[16] = L"";
        GetClassNameW(child, class_name, 16);
        RECT bounds;
        GetWindowRect(child, &bounds);
        if (_wcsicmp(class_name, L"Edit") == 0 && bounds.right - bounds.left == 169 &&
            bounds.bottom - bounds.top == 21) {
          *reinterpret_cast<HWND*>(lparam) = child;
          return FALSE;
        }
        return TRUE;
      }
    };
    HWND edit = nullptr;
    EnumChildWindows(parent, Found::Visit, reinterpret_cast<LPARAM>(&edit));
    return edit;
  }

  PROCESS_INFORMATION info_{};
  HWND window_ = nullptr;
};

// Windows of the shell's taskbar classes, which the lockdown finds first. A
// thread of their own serves them, so that the program's calls on them
// never wait for this test's thread.
class FakeTaskbar {
 public:
  FakeTaskbar() {
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this, ready] {
      WNDCLASSW window_class{};
      window_class.lpfnWndProc = DefWindowProcW;
      window_class.hInstance = GetModuleHandleW(nullptr);
      window_class.lpszClassName = L"Shell_TrayWnd";
      RegisterClassW(&window_class);
      taskbar = CreateWindowExW(WS_EX_NOACTIVATE, L"Shell_TrayWnd", L"", WS_POPUP | WS_VISIBLE,
                                0, 740, 300, 28, nullptr, nullptr, GetModuleHandleW(nullptr),
                                nullptr);
      start_button = CreateWindowExW(0, L"BUTTON", L"Start", WS_CHILD | WS_VISIBLE, 0, 0, 40,
                                     20, taskbar, nullptr, GetModuleHandleW(nullptr), nullptr);
      thread_id_ = GetCurrentThreadId();
      SetEvent(ready);
      MSG message;
      while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
      DestroyWindow(taskbar);
    });
    WaitForSingleObject(ready, 10000);
    CloseHandle(ready);
  }
  ~FakeTaskbar() {
    PostThreadMessageW(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
  }
  bool Free() const {
    return (GetWindowLongPtrW(taskbar, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(taskbar) &&
           IsWindowEnabled(start_button);
  }
  bool Locked() const {
    return !(GetWindowLongPtrW(taskbar, GWL_STYLE) & WS_VISIBLE) && !IsWindowEnabled(taskbar) &&
           !IsWindowEnabled(start_button);
  }
  HWND taskbar = nullptr, start_button = nullptr;

 private:
  std::thread thread_;
  DWORD thread_id_ = 0;
};

bool AltTabTaken() { return test_support::HotKeyTaken(MOD_ALT, VK_TAB); }

// Whether a condition of the other process comes true within ms: what it
// does after its window shows runs at its own pace.
template <typename Condition>
bool Eventually(Condition condition, int ms = 10000) {
  for (int waited = 0; !condition(); waited += 20) {
    if (waited >= ms) return false;
    Sleep(20);
  }
  return true;
}

std::wstring WindowsFolder() {
  wchar_t folder[MAX_PATH];
  GetWindowsDirectoryW(folder, MAX_PATH);
  return folder;
}

// A copy of the sample test at a path with blanks.
std::wstring SampleWithBlanks() {
  const std::wstring folder = FullPath(kOutput + L"\\moje testy");
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring path = folder + L"\\Test z wiedzy.ts2";
  CopyFileW(FullPath(BinDir() + L"Testy\\Przyklad.ts2").c_str(), path.c_str(), FALSE);
  return path;
}

class StartupProcessTest : public ::testing::Test {
 protected:
  // A prefix on which the program never ran.
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L".ts2");
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"TS2File");
    DeleteFileW((WindowsFolder() + L"\\Kivra.dll").c_str());
  }
  static void StoreDword(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kProductKey, name, REG_DWORD, &value, sizeof value);
  }
  static void StoreString(const wchar_t* name, const std::wstring& value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, kProductKey, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
};

TEST_F(StartupProcessTest, FirstStartRecordsTheProgramAndRegistersTheTestFileType) {
  const std::string program = Narrow(FullPath(BinDir() + L"Ludvar.exe"));
  {
    Ludvar ludvar;
    ASSERT_NE(ludvar.Window(), nullptr);
    ASSERT_TRUE(ludvar.Close());
  }
  EXPECT_EQ(Product(L"UserName"), "-");
  EXPECT_EQ(Product(L"Run"), "REG_SZ 1");
  EXPECT_EQ(Product(L"Path"), "REG_SZ " + program);
  // The registration, which ran after the window was made, writes its own.
  EXPECT_EQ(Product(L"Version"), "REG_SZ 2.0");
  EXPECT_EQ(Product(L"Name"), "REG_SZ Testomir 2002");
  EXPECT_EQ(Product(L"Scroll"), "REG_DWORD 0x1");
  for (const wchar_t* option : {L"PZadan", L"Statystyki", L"Odp", L"DesktopEnabled",
                                L"TaskBarEnabled"}) {
    EXPECT_EQ(Product(option), "-") << Narrow(option);
  }

  // No "WinDir" in the setup key here: the Windows folder is taken as
  // "C:\\Windows".
  const std::string windows = "C:\\Windows";
  const struct {
    const wchar_t* key;
    std::string value;
  } entries[] = {
      {L"HKCR\\.ts2", "TS2File"},
      {L"HKCR\\TS2File", "Plik testowy programu Brenvik TESTOMIR 2002"},
      {L"HKCR\\TS2File\\DefaultIcon", windows + "\\Kivra.dll,0"},
      {L"HKCR\\TS2File\\shell\\open", "&Egzaminuj"},
      {L"HKCR\\TS2File\\shell\\open\\command", "\"" + program + "\" \"%1\""},
  };
  for (const auto& entry : entries) {
    EXPECT_EQ(RegQuery(entry.key, L""), "REG_SZ " + entry.value) << Narrow(entry.key);
  }

  // The icon file: a standard icon file holding one 32 x 32 image.
  const std::wstring icon_file = WindowsFolder() + L"\\Kivra.dll";
  HANDLE file = CreateFileW(icon_file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  unsigned char head[22] = {};
  DWORD got = 0;
  ReadFile(file, head, sizeof head, &got, nullptr);
  CloseHandle(file);
  ASSERT_EQ(got, sizeof head);
  EXPECT_EQ(head[0] | head[1] << 8, 0);  // reserved
  EXPECT_EQ(head[2] | head[3] << 8, 1);  // an icon
  EXPECT_EQ(head[4] | head[5] << 8, 1);  // one image
  EXPECT_EQ(head[6], 32);
  EXPECT_EQ(head[7], 32);
  HICON icon = static_cast<HICON>(
      LoadImageW(nullptr, icon_file.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  EXPECT_NE(icon, nullptr);
  if (icon != nullptr) DestroyIcon(icon);
}

TEST_F(StartupProcessTest, EveryStartCountsOneMore) {
  for (const char* expected : {"REG_SZ 1", "REG_SZ 2"}) {
    Ludvar ludvar;
    ASSERT_TRUE(ludvar.Close());
    EXPECT_EQ(Product(L"Run"), expected);
  }
  StoreString(L"Run", L"41");
  Ludvar ludvar;
  ASSERT_TRUE(ludvar.Close());
  EXPECT_EQ(Product(L"Run"), "REG_SZ 42");
}

TEST_F(StartupProcessTest, StoredTaskbarLockIsAppliedAtStartAndLiftedAtClose) {
  FakeTaskbar shell;
  ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), shell.taskbar);
  StoreDword(L"TaskBarEnabled", 1);
  Ludvar ludvar;
  ASSERT_NE(ludvar.Window(), nullptr);
  EXPECT_TRUE(Eventually([&] { return shell.Locked(); }));
  EXPECT_TRUE(AltTabTaken());
  ASSERT_TRUE(ludvar.Close());
  EXPECT_TRUE(shell.Free());
  EXPECT_FALSE(AltTabTaken());
  EXPECT_EQ(Product(L"TaskBarEnabled"), "REG_DWORD 0x1") << "closing keeps the stored option";
}

TEST_F(StartupProcessTest, LockdownIsLiftedWhenTheProgramCrashes) {
  // The crash ends the process without Wine's crash dialog.
  const DWORD no_dialog = 0;
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", L"ShowCrashDialog", REG_DWORD,
                  &no_dialog, sizeof no_dialog);
  FakeTaskbar shell;
  ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), shell.taskbar);
  StoreDword(L"TaskBarEnabled", 1);
  Ludvar ludvar;
  ASSERT_NE(ludvar.Window(), nullptr);
  ASSERT_TRUE(Eventually([&] { return shell.Locked(); }));
  // A thread of the program that jumps to address 0: an access violation
  // that nothing in the program handles.
  HANDLE thread = CreateRemoteThread(ludvar.Process(), nullptr, 0, nullptr, nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  CloseHandle(thread);
  ASSERT_EQ(WaitForSingleObject(ludvar.Process(), 20000), WAIT_OBJECT_0);
  DWORD exit_code = 0;
  GetExitCodeProcess(ludvar.Process(), &exit_code);
  EXPECT_NE(exit_code, 0u);
  EXPECT_TRUE(shell.Free());
}

TEST_F(StartupProcessTest, QuotedPathWithBlanksOnTheCommandLineIsLoaded) {
  Ludvar ludvar(L"\"" + SampleWithBlanks() + L"\"");
  ASSERT_NE(ludvar.Window(), nullptr);
  // Only a valid test that is loaded lets Enter in the name field start an
  // exam, which stores the name.
  ludvar.StartExam(L"Ala");
  EXPECT_TRUE(Eventually([] { return Product(L"UserName") == "REG_SZ Ala"; }));
  ASSERT_TRUE(ludvar.Close());
}

TEST_F(StartupProcessTest, MissingCommandLineFileIsReported) {
  Ludvar ludvar(L"\"C:\\nie ma\\takiego.ts2\"");
  HWND box = WaitForWindow(0, L"#32770", 10000);
  ASSERT_NE(box, nullptr);
  struct Text {
    static BOOL CALLBACK Visit(HWND child, LPARAM lparam) {
      wchar_t text[512] = L"";
      GetWindowTextW(child, text, 512);
      reinterpret_cast<std::wstring*>(lparam)->append(text);
      return TRUE;
    }
  };
  std::wstring text;
  EnumChildWindows(box, Text::Visit, reinterpret_cast<LPARAM>(&text));
  EXPECT_NE(text.find(L"Cannot open file C:\\nie ma\\takiego.ts2"), std::wstring::npos)
      << Narrow(text);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(ludvar.Close());
}

TEST_F(StartupProcessTest, ShellOpenVerbStartsTheProgramFromAPathWithBlanks) {
  // The program moved to a folder with blanks registers itself there.
  const std::wstring folder = FullPath(kOutput + L"\\Program Files");
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring moved = folder + L"\\Ludvar.exe";
  ASSERT_TRUE(CopyFileW(FullPath(BinDir() + L"Ludvar.exe").c_str(), moved.c_str(), FALSE));
  {
    Ludvar ludvar(L"", moved);
    ASSERT_TRUE(ludvar.Close());
  }
  ASSERT_EQ(RegQuery(L"HKCR\\TS2File\\shell\\open\\command", L""),
            "REG_SZ \"" + Narrow(moved) + "\" \"%1\"");

  Output(L"start.exe \"" + SampleWithBlanks() + L"\"");
  HWND window = WaitForWindow(0, L"TEgzamin");
  ASSERT_NE(window, nullptr) << "the shell started no examination program";
  Ludvar started(window);
  wchar_t image[MAX_PATH] = L"";
  DWORD size = MAX_PATH;
  QueryFullProcessImageNameW(started.Process(), 0, image, &size);
  EXPECT_EQ(_wcsicmp(image, moved.c_str()), 0) << Narrow(image);
  started.StartExam(L"Ola");
  EXPECT_TRUE(Eventually([] { return Product(L"UserName") == "REG_SZ Ola"; }));
  ASSERT_TRUE(started.Close());
}

}  // namespace
