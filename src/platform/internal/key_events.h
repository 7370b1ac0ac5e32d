// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a key press reaches a form's OnKeyDown and OnKeyPress: the Qt application shows it to the
// form of its receiver first, for the form's key preview, and the form's window gets what reaches
// the form itself.

#include <memory>

class QApplication;
class QKeyEvent;

namespace platform {

class TForm;

// The Qt application with the forms' key preview, for TApplication to make; argc and argv must
// outlive it.
std::unique_ptr<QApplication> NewKeyPreviewingApplication(int& argc, char** argv);
// Whether the running Qt application gives forms their key preview; when some other code made
// the Qt application, forms fall back to the characters that reach them.
bool ApplicationPreviewsKeys();
// Shows the press to OnKeyDown and then, unless swallowed, the character it types to
// OnKeyPress; true when either handler swallowed it by setting it to 0.
bool DeliverKey(TForm& form, QKeyEvent& event);

}  // namespace platform
