// The exam window's part in the program's start and end: the start page
// filled from the product key, the stored options handed to the options
// window, the registration of the test-file type, the test named on the
// command line, and the lockdown lifted at the end.
#include <cstdint>
#include <string>

#include "exam/egzamin.h"
#include "exam/lockdown.h"
#include "exam/opcje.h"
#include "exam/settings.h"
#include "exam/sysinfo.h"
#include "ui/application.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"

namespace {

// "Path" is missing, or names no file that exists.
bool PathIsStale(const ui::TRegistry& product) {
  return !product.ValueExists(settings::kPathValue) ||
         !ui::FileExists(product.ReadString(settings::kPathValue));
}

// The value exists: the control is set from it, which runs its handler
// when its state changes.
void LoadOption(const ui::TRegistry& product, const char* name, ui::TButtonControl& control,
                bool missing) {
  control.SetChecked(product.ValueExists(name) ? product.ReadBool(name) : missing);
}

}  // namespace

void TEgzamin::FormCreate() {
  for (ui::TLabel* label :
       {&Directory, &Linia1, &Linia2, &TSAutor, &TSData, &TSPyt, &TSPkt, &TSSam, &TSName}) {
    label->SetCaption("");
  }
  Panel6.SetAlign(ui::TAlign::alClient);
  Panel6.BringToFront();

  // A key that cannot be opened or created reads as empty; its first
  // write then fails.
  ui::TRegistry product;
  product.OpenKey(settings::kProductKey, true);
  NameEdit.SetText(product.ValueExists(settings::kUserNameValue)
                       ? product.ReadString(settings::kUserNameValue)
                       : std::string());
  if (product.ValueExists(settings::kRunValue)) {
    const long long runs = ui::StrToInt(product.ReadString(settings::kRunValue));
    Odometer1.SetValue(static_cast<std::uint32_t>(runs + 1));
  }
  product.WriteString(settings::kRunValue, std::to_string(Odometer1.Value()));
  if (PathIsStale(product)) {
    // A first start, or a program that was moved: the shell is told of the
    // test-file type again when the window is shown.
    registration_due_ = true;
    product.WriteString(settings::kVersionValue, GetOwnFileVersion());
    product.WriteString(settings::kPathValue, ui::ExecutablePath());
    product.WriteString(settings::kNameValue, ui::TApplication::Get().Title());
  }
}

void TEgzamin::FormShow() {
  Splash.reset();
  if (Options != nullptr) {
    ui::TRegistry product;
    product.OpenKey(settings::kProductKey, true);
    LoadOption(product, settings::kScrollValue, Options->CheckBox108, true);
    if (product.ValueExists(settings::kTaskbarTitleValue)) {
      Options->RadioButton35.SetChecked(product.ReadBool(settings::kTaskbarTitleValue));
    } else {
      Options->RadioButton34.SetChecked(true);
    }
    LoadOption(product, settings::kStatisticsLockValue, Options->CheckBox1, false);
    LoadOption(product, settings::kTestFormOnlyValue, Options->CheckBox2, false);
    LoadOption(product, settings::kDesktopLockValue, Options->CheckBox3, false);
    LoadOption(product, settings::kTaskbarLockValue, Options->CheckBox4, false);
  }
  RegisterFileAssociation();
  const std::string test = ui::ParamStr(1);
  if (!test.empty()) LoadTestFile(test);
}

void TEgzamin::FormClose() { LiftLockdown(); }

void TEgzamin::RegisterFileAssociation() {
  std::string windows = settings::kDefaultWindowsDirectory;
  {
    ui::TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    if (machine.OpenKey(settings::kSetupKey, false) &&
        machine.ValueExists(settings::kWindowsDirectoryValue)) {
      windows = machine.ReadString(settings::kWindowsDirectoryValue);
    }
  }
  {
    ui::TRegistry product;
    product.OpenKey(settings::kProductKey, true);
    if (!registration_due_ && !PathIsStale(product)) return;
  }
  const std::string program = ui::ExecutablePath();
  const std::string test_class = settings::kTestFileClass;
  // The program's path in quotes: unquoted, a path with blanks would let
  // the shell start a program named by its first words.
  const struct {
    std::string key, value;
  } entries[] = {
      {settings::kTestFileExtension, test_class},
      {test_class, settings::kTestFileDescription},
      {test_class + "\\DefaultIcon", windows + "\\" + settings::kTestFileIconName + ",0"},
      {test_class + "\\shell\\open", settings::kTestFileOpenCaption},
      {test_class + "\\shell\\open\\command", "\"" + program + "\" \"%1\""},
  };
  try {
    ui::TRegistry classes;
    classes.SetRootKey(HKEY_CLASSES_ROOT);
    for (const auto& entry : entries) {
      if (!classes.OpenKey(entry.key, true)) {
        throw ui::ERegistryException("Failed to create key " + entry.key);
      }
      classes.WriteString("", entry.value);
      classes.CloseKey();
    }
    const ui::TIcon* icon = TS2Icon.Picture().Icon();
    if (icon == nullptr) throw ui::EInvalidGraphic("No icon to save");
    icon->SaveToFile(windows + "\\" + settings::kTestFileIconName);
    ui::TRegistry product;
    product.OpenKey(settings::kProductKey, true);
    product.WriteString(settings::kVersionValue, settings::kRegisteredVersion);
    product.WriteString(settings::kPathValue, program);
  } catch (const std::exception&) {
    throw ui::Exception("Błąd! Wystąpił błąd wzwiązany z rejestrem!");
  }
  registration_due_ = false;
}
