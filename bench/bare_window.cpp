// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the game's size and place with nothing in it but grey: what the window system and
// Qt take to show any window that large, against which the game's own first paint is read.

#include "platform/application.h"
#include "platform/display.h"
#include "platform/form.h"

namespace {

class TBareForm final : public platform::TForm {
 public:
  TBareForm() {
    SetCaption("Bare window");
    SetClientSize(751, 779);
    SetPosition(280, 122);
    SetColor(platform::clGray);
  }
};

TBareForm* BareForm = nullptr;

}  // namespace

int main(int argc, char** argv) {
  platform::OpenDisplay(argc, argv, "bare-window");
  platform::Application->CreateForm(BareForm);
  platform::Application->Run();
  return 0;
}
