// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interfaces of the controls that Qt's generic one of a widget leaves mute: a picture that
// acts when clicked is a push button whose press does what the click does; a label offers its
// text to be read and told as it changes.

#include <functional>

class QAccessibleInterface;
class QLabel;
class QString;
class QWidget;

namespace platform::detail {

// A push button while clickable() holds, a graphic otherwise. The press runs click() from the
// message loop, as a click of the mouse does, not inside the screen reader's call.
QAccessibleInterface* NewPictureInterface(QWidget* picture, std::function<bool()> clickable,
                                          std::function<void()> click);
QAccessibleInterface* NewLabelInterface(QLabel* label);
// Tells screen readers that the label's text went from before to what it shows now.
void TellLabelText(QLabel* label, const QString& before);

}  // namespace platform::detail
