// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms' key preview, which the application gives them before Qt delivers a key press.

class QKeyEvent;
class QWidget;

namespace platform {

// Called by the application for every key press before it is delivered; true when the form's
// handler swallowed the key.
bool PreviewKeyPress(QWidget* receiver, QKeyEvent* event);
// Whether the running Qt application gives forms their key preview; when some other code made
// the Qt application, forms fall back to the characters that reach them.
bool ApplicationPreviewsKeys();

}  // namespace platform
