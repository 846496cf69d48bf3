// The class library's tests run inside one application object, as the
// programs do: it is initialised once with this process's instance.
#include <windows.h>

#include <gtest/gtest.h>

#include "ui/application.h"

int main(int argc, char** argv) {
  ui::TApplication::Get().Initialize(GetModuleHandleW(nullptr));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
