#include "exam/statisticsfile.h"

#include <windows.h>

#include "exam/settings.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace exam {

namespace {

// How long a writer waits for another to finish with the file.
constexpr DWORD kLockWaitMs = 10000;

// Held while the file is read and written, across the programs of this
// session; a writer that ended without letting go leaves it free.
class StatisticsLock {
 public:
  explicit StatisticsLock(const std::string& path) {
    mutex_ = CreateMutexW(nullptr, FALSE, ui::Widen(settings::kStatisticsLockName).c_str());
    const DWORD waited =
        mutex_ != nullptr ? WaitForSingleObject(mutex_, kLockWaitMs) : WAIT_FAILED;
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
      if (mutex_ != nullptr) CloseHandle(mutex_);
      throw ui::Exception(ui::FormatWith("Cannot create file %s", path));
    }
  }
  ~StatisticsLock() {
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
  StatisticsLock(const StatisticsLock&) = delete;
  StatisticsLock& operator=(const StatisticsLock&) = delete;

 private:
  HANDLE mutex_ = nullptr;
};

}  // namespace

std::string SystemDirectory;

std::string ReadSystemDirectory() {
  {
    ui::TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (registry.OpenKeyReadOnly(settings::kSetupKey) &&
        registry.ValueExists(settings::kSystemDirectoryValue)) {
      SystemDirectory = registry.ReadString(settings::kSystemDirectoryValue);
    }
  }
  // Systems without the value keep the file in the folder the platform
  // reports as its system folder.
  if (SystemDirectory.empty()) SystemDirectory = ui::SystemFolder();
  return SystemDirectory;
}

Lines LoadStatistics(const std::string& path) {
  std::string bytes;
  if (!ui::ReadFileIfExists(path, bytes)) return Lines();
  return ReadStatisticsLines(bytes);
}

void SaveStatistics(const std::string& path, const Lines& lines) {
  const StatisticsLock lock(path);
  ui::WriteFileWhole(path, JoinLines(lines));
}

void AppendStatistics(const std::string& path, const ExamRecord& record) {
  const StatisticsLock lock(path);
  std::string bytes;
  ui::ReadFileIfExists(path, bytes);
  ui::WriteFileWhole(path, AppendStatisticsLine(bytes, record));
}

}  // namespace exam
