#include "exam/statisticsfile.h"

#include "exam/settings.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"

namespace exam {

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

}  // namespace exam
