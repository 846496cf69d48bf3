// The program's own version, read from its version block, and the
// temporary folder as the about window's update check uses it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "exam/sysinfo.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

const std::string kOutput = TEST_OUTPUT_DIR;

TEST(FileVersion, OwnVersionComesFromTheVersionBlockMajorFirst) {
  EXPECT_EQ(GetOwnFileVersion(), "3.14.159.2653");
}

TEST(FileVersion, FileWithoutVersionInformationGivesFourZeros) {
  const std::string path = kOutput + "\\bez_wersji.txt";
  ui::WriteFileWhole(path, "no version here");
  EXPECT_EQ(GetFileVersionOf(path), "0.0.0.0");
  EXPECT_EQ(GetFileVersionOf(kOutput + "\\nie_istnieje.exe"), "0.0.0.0");
}

// Sets TMP (which the system reads first) for one test and puts it back.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t old[1024] = L"";
    had_tmp_ = GetEnvironmentVariableW(L"TMP", old, 1024) > 0;
    old_tmp_ = old;
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"TMP", had_tmp_ ? old_tmp_.c_str() : nullptr);
  }
  void SetTmp(const std::string& folder) {
    SetEnvironmentVariableW(L"TMP", ui::Widen(folder).c_str());
  }

  bool had_tmp_ = false;
  std::wstring old_tmp_;
};

TEST_F(TempFolderTest, ExistingFolderEndsWithOneBackslash) {
  const std::string folder = kOutput + "\\tymczasowy ż";
  CreateDirectoryW(ui::Widen(folder).c_str(), nullptr);
  for (const std::string& reported : {folder, folder + "\\"}) {
    SetTmp(reported);
    const std::string temp = GetTempDirectory();
    EXPECT_EQ(temp.size(), folder.size() + 1) << temp;
    EXPECT_EQ(temp.back(), '\\');
    EXPECT_TRUE(ui::DirectoryExists(temp));
    EXPECT_EQ(temp.find("\\\\"), std::string::npos) << temp;
  }
}

}  // namespace
