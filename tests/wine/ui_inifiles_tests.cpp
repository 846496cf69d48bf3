// TIniFile on real files: a CP1250 update description under a Polish file
// name, read after the file is gone, and a file that does not exist.
#include "ui/inifiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ui/text.h"

namespace ui {
namespace {

// The content mixes header case ("DANE") with lookups in other cases, holds a key with an empty
// value (CV_File) and ends with a header that has no keys, so each entry in the cases table below
// exercises one of these.
const char kUpdateDescription[] =
    "[DANE]\r\n"
    "OSHomePage=http://strona.example/\r\n"
    "CV_File=\r\n"
    "[testomir2002]\r\n"
    "Version=1.5.1.0\r\n"
    "new=Nowa wersja: zażółć gęślą jaźń\r\n"
    "[Pusta]\r\n";

// Writes the bytes exactly as given into the output folder and returns the full path.
// CREATE_ALWAYS replaces any file already there. A failed create or short write is only reported,
// so the test goes on.
std::string WriteTestFile(const std::string& name, const std::string& bytes) {
  const std::string path = std::string(TEST_OUTPUT_DIR) + "\\" + name;
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  EXPECT_EQ(written, bytes.size());
  return path;
}

TEST(TIniFile, ReadsAnUpdateDescriptionByThePlatformsConventions) {
  const std::string path = WriteTestFile("dane żółć.ini", kUpdateDescription);
  const TIniFile ini(path);
  // Deleting the file before any read shows that the reads below are answered from what the
  // constructor took in. A handle still held open without delete sharing would make DeleteFileW
  // fail.
  ASSERT_TRUE(DeleteFileW(Widen(path).c_str())) << "the file is not held open";
  EXPECT_EQ(ini.FileName(), path);

  // Names match whatever their case. An empty value comes back as the empty string, not the
  // default. A missing key, a key under a header with no keys, and a missing section all give the
  // default.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"dane", "OSHomePage", "http://strona.example/"},
      {"Dane", "oshomepage", "http://strona.example/"},
      {"dane", "CV_File", ""},
      {"Testomir2002", "version", "1.5.1.0"},
      {"Testomir2002", "new", "Nowa wersja: zażółć gęślą jaźń"},
      {"Testomir2002", "url", "default"},
      {"Pusta", "x", "default"},
      {"brak", "version", "default"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "default"), c.value) << c.section << "/" << c.key;
  }
  EXPECT_TRUE(ini.SectionExists("DANE"));
  EXPECT_TRUE(ini.SectionExists("Testomir2002"));
  // SectionExists reports only a section holding at least one key.
  EXPECT_FALSE(ini.SectionExists("Pusta")) << "a header without keys";
  EXPECT_FALSE(ini.SectionExists("brak"));
}

// A file that was never there gives defaults and raises nothing.
TEST(TIniFile, MissingFileAnswersWithDefaults) {
  const TIniFile ini(std::string(TEST_OUTPUT_DIR) + "\\nie ma.ini");
  EXPECT_EQ(ini.ReadString("dane", "OSHomePage", "http://domyslna/"), "http://domyslna/");
  EXPECT_FALSE(ini.SectionExists("dane"));
}

}  // namespace
}  // namespace ui
