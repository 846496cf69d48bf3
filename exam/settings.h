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

}  // namespace settings
