// What the test editor says to the machine, named in one place: its
// registry keys and values, the shell's file types, its folders and files.
#pragma once

#include "exam/settings.h"

namespace editor::settings {

// The editor's own key, directly under the current user's root.
inline constexpr char kEditorKey[] = "Brenvik\\Edytor";
inline constexpr char kPathValue[] = "Path";
inline constexpr char kVersionValue[] = "Version";
inline constexpr char kVersion[] = "2.0";

// The examination program's key, where it records its "Path".
inline constexpr const char* kExamProgramKey = ::settings::kProductKey;
inline constexpr const char* kExamProgramPathValue = ::settings::kPathValue;

// The Windows folder: first source, second source, and the fallback.
inline constexpr const char* kSetupKey = ::settings::kSetupKey;
inline constexpr const char* kWinDirValue = ::settings::kWindowsDirectoryValue;
inline constexpr char kWindowsNtKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr char kPathNameValue[] = "PathName";
inline constexpr const char* kDefaultWindowsFolder = ::settings::kDefaultWindowsDirectory;

// The unfinished-test icon file in the Windows folder.
inline constexpr char kIconFileName[] = "\\Pelsa.dll";

// The shell's file types under the classes root.
inline constexpr const char* kTestExtension = ::settings::kTestFileExtension;
inline constexpr char kUnfinishedExtension[] = ".tsX";
inline constexpr const char* kTestType = ::settings::kTestFileClass;
inline constexpr char kUnfinishedType[] = "TSXFile";
// The same description as the examination program's registration gives.
inline constexpr const char* kTestTypeDescription = ::settings::kTestFileDescription;
inline constexpr char kUnfinishedTypeDescription[] =
    "Niedokończony plik testowy programu Brenvik TESTOMIR 2002";
inline constexpr char kTestEditVerbKey[] = "TS2File\\shell\\edit";
inline constexpr char kTestEditVerb[] = "E&dytuj";
inline constexpr char kTestEditCommandKey[] = "TS2File\\shell\\edit\\command";
inline constexpr char kUnfinishedIconKey[] = "TSXFile\\DefaultIcon";
inline constexpr char kUnfinishedIconSuffix[] = ",0";
inline constexpr char kUnfinishedOpenVerbKey[] = "TSXFile\\shell\\open";
inline constexpr char kUnfinishedOpenVerb[] = "&Dokończ";
inline constexpr char kUnfinishedOpenCommandKey[] = "TSXFile\\shell\\open\\command";
// What follows the editor's quoted path in a shell command.
inline constexpr char kCommandArgument[] = " \"%1\"";

// The folder of tests beside the program, where both dialogs start.
inline constexpr const char* kTestFolder = ::settings::kTestsFolder;

// The contact line of the start page.
inline constexpr char kContactAddress[] = "pennato@brenvik.pl";

}  // namespace editor::settings
