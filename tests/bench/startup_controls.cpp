// The measured side of the start-up benchmark: the class library's main
// window with 100 controls of the kinds the exam window uses.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"

namespace {

class TBenchForm : public ui::TForm {
 public:
  TBenchForm() : ui::TForm(L"TBenchForm") {
    SetCaption("Start-up benchmark");
    SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    SetClientSize(602, 307);
    SetShowHint(true);
    panel_ = std::make_unique<ui::TPanel>(this);
    panel_->SetAlign(ui::TAlign::alClient);
    // 100 controls in all: the panel and 99 on it, in rows of the usual kinds.
    for (int i = 0; i < 99; ++i) {
      const int x = (i % 9) * 66, y = (i / 9) * 27;
      std::unique_ptr<ui::TControl> control;
      switch (i % 6) {
        case 0: control = std::make_unique<ui::TLabel>(panel_.get()); break;
        case 1: control = std::make_unique<ui::TEdit>(panel_.get()); break;
        case 2: control = std::make_unique<ui::TSpeedButton>(panel_.get()); break;
        case 3: control = std::make_unique<ui::TRadioButton>(panel_.get()); break;
        case 4: control = std::make_unique<ui::TGauge>(panel_.get()); break;
        default: control = std::make_unique<ui::TButton>(panel_.get()); break;
      }
      control->SetBounds(x + 4, y + 4, 62, 23);
      control->SetCaption("Pole " + std::to_string(i));
      control->SetHint("Podpowiedź " + std::to_string(i));
      controls_.push_back(std::move(control));
    }
  }

 private:
  std::unique_ptr<ui::TPanel> panel_;
  std::vector<std::unique_ptr<ui::TControl>> controls_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ui::TApplication& application = ui::TApplication::Get();
  application.Initialize(instance);
  application.SetTitle("Start-up benchmark");
  application.CreateForm<TBenchForm>();
  return application.Run();
}
