// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it owns the Qt application and the forms, runs the message loop and
// dispatches pending messages on request.
//
//   Application->Initialize(argc, argv);
//   Application->CreateForm(Form1);   // Form1 is set before Form1's OnCreate runs
//   Application->Run();               // until the main form closes; then everything is freed

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"

namespace platform {

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates the Qt application unless one exists already; argc and argv must outlive it.
  // Qt's scaling for high-resolution screens decides the device-pixel ratio; the forms keep
  // their sizes in design pixels.
  void Initialize(int& argc, char** argv);

  // Constructs the form (its constructor builds the controls), sets reference, then runs the
  // form's OnCreate. The first form created is the main form. The application owns the form
  // and clears reference when it destroys it.
  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    Form* created = form.get();
    reference = created;
    Form** slot = &reference;
    Adopt(std::move(form), [slot] { *slot = nullptr; });
    static_cast<TForm*>(created)->Created();
  }

  // Shows the main form and dispatches messages until it is closed or Terminate is called,
  // then destroys the forms and the Qt application (Shutdown). Returns at once, after the
  // shutdown, when Terminate was called before.
  void Run();
  // Dispatches every message that is waiting, paint requests and posted events included, and
  // returns; handlers can run nested inside it.
  void ProcessMessages();
  // Ends the message loop as soon as control returns to it.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Destroys the forms, newest first, then the Qt application if this object made it.
  // Initialize may be called again afterwards.
  void Shutdown();

  TForm* MainForm() const { return mainForm_; }
  // The program's name, for Qt's settings paths and messages; defaults to argv[0]'s file name.
  void SetApplicationName(const std::string& name);
  // The installed desktop entry's name without ".desktop", so the window system matches the
  // windows to that entry and its icon. Set it before the first window is shown: on Wayland it
  // becomes the windows' app id when they are made.
  void SetDesktopFileName(const std::string& name);

 private:
  struct OwnedForm {
    std::unique_ptr<TForm> form;
    std::function<void()> forget;
  };

  void Adopt(std::unique_ptr<TForm> form, std::function<void()> forget);

  struct QtState;
  std::unique_ptr<QtState> qt_;
  std::vector<OwnedForm> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* const Application;

}  // namespace platform
