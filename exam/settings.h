// Built-in values of the examination program, named in one place: what it
// says to the machine (registry keys and value names, files and folders)
// and the texts it shows in more than one place. Portable.
#pragma once

namespace settings {

// The key string of the test-file transform, shared by the examination
// program and the editor: every test file ever written depends on it.
inline constexpr char kTestFileKey[] = "ZebraKiteQ";

// The program's own key under the current user, and its values.
inline constexpr char kProductKey[] = "Software\\Brenvik\\Testomir";
inline constexpr char kUserNameValue[] = "UserName";

// The local machine's setup key, and its value naming the system folder.
inline constexpr char kSetupKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Setup";
inline constexpr char kSystemDirectoryValue[] = "SysDir";

// The statistics file, in the system folder.
inline constexpr char kStatisticsFileName[] = "MSStr32.dll";

// The folder of tests beside the program, where the open dialog starts.
inline constexpr char kTestsFolder[] = "Testy";

// The exam window's caption, which the caption scroller also scrolls.
inline constexpr char kWindowCaption[] = "Brenvik Testomir 2002";
// The application's title, on the taskbar button and in message boxes.
inline constexpr char kApplicationTitle[] = "Testomir 2002";

// Start-up's values under the product key: the run counter (decimal text),
// and where the program lies, its version and its name, which the editor
// reads to start it.
inline constexpr char kRunValue[] = "Run";
inline constexpr char kPathValue[] = "Path";
inline constexpr char kVersionValue[] = "Version";
inline constexpr char kNameValue[] = "Name";
// What the registration of the test-file type records as "Version".
inline constexpr char kRegisteredVersion[] = "2.0";

// The six options under the product key, REG_DWORD 0 or 1, in the order
// start-up loads them. The two lockdown names say the opposite of their
// meaning: 1 hides and disables.
inline constexpr char kScrollValue[] = "Scroll";
inline constexpr char kTaskbarTitleValue[] = "PZadan";
inline constexpr char kStatisticsLockValue[] = "Statystyki";
inline constexpr char kTestFormOnlyValue[] = "Odp";
inline constexpr char kDesktopLockValue[] = "DesktopEnabled";
inline constexpr char kTaskbarLockValue[] = "TaskBarEnabled";

// The setup key's value naming the Windows folder, and the folder taken
// when it is missing.
inline constexpr char kWindowsDirectoryValue[] = "WinDir";
inline constexpr char kDefaultWindowsDirectory[] = "C:\\Windows";

// The test-file type in the classes root, and its icon file in the
// Windows folder (a standard icon file despite its extension).
inline constexpr char kTestFileExtension[] = ".ts2";
inline constexpr char kTestFileClass[] = "TS2File";
inline constexpr char kTestFileDescription[] = "Plik testowy programu Brenvik TESTOMIR 2002";
inline constexpr char kTestFileOpenCaption[] = "&Egzaminuj";
inline constexpr char kTestFileIconName[] = "Kivra.dll";

// The shell's windows that the desktop lockdown hides and disables, by
// class name (matched without regard to case, so both spellings of the
// desktop window name the same one).
inline constexpr wchar_t kDesktopClassIcons[] = L"ProgMan";
inline constexpr wchar_t kDesktopClass[] = L"Progman";
inline constexpr wchar_t kDesktopViewClass[] = L"ShellDll_DefView";
inline constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
inline constexpr wchar_t kStartButtonClass[] = L"Button";
// The hot key that holds Alt+Tab back on Windows NT.
inline constexpr int kTaskSwitchHotKey = 202;

// The lock that writers of the statistics file take, across programs.
inline constexpr char kStatisticsLockName[] = "Brenvik.Testomir.Statistics";

// The about window. The update description is fetched from the maker's web
// folder into the temporary folder, read and deleted.
inline constexpr char kUpdateBaseUrl[] = "https://www.example.com/testomir/";
inline constexpr char kUpdateFileName[] = "version.ini";
inline constexpr char kUpdateLocalFileName[] = "dane.ini";
// The product's section in the update description.
inline constexpr char kUpdateSection[] = "Testomir2002";
// The help page, in the folder of the program.
inline constexpr char kHelpPage[] = "help\\Wekton.html";
// The maker's addresses and texts that the about window shows and opens.
inline constexpr char kDefaultHomePage[] = "https://www.example.com/";
inline constexpr char kMakerMailAddress[] = "autor@example.com";
inline constexpr char kTelephonyAccount[] = "brenvik.testomir";
inline constexpr char kMessengerNumber[] = "1234567";
inline constexpr char kProfilePageUrl[] = "https://www.example.org/profil/brenvik";
inline constexpr char kDonationPageUrl[] = "https://www.example.com/wesprzyj/";
inline constexpr char kNoticePrefix[] = "Copyright © 2002-";
inline constexpr char kAuthorLine[] = "Autor programu: zespół Brenvik";
inline constexpr char kProfileHint[] = "Zobacz mój profil zawodowy w serwisie dla profesjonalistów";

}  // namespace settings
