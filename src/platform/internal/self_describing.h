// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Widgets that tell screen readers more than Qt's generic interface of a widget can: the form as
// a window, a paint box's drawn parts, the pictures that are buttons, the status line's text. Qt
// asks the factory that the first of them installs, and the factory asks the widget.

class QAccessibleInterface;
class QPoint;
class QRect;
class QWidget;

namespace platform::detail {

class SelfDescribing {
 public:
  SelfDescribing();
  // A new interface, which Qt's cache of interfaces then owns.
  virtual QAccessibleInterface* NewAccessibleInterface() = 0;

 protected:
  ~SelfDescribing() = default;
};

// Screen readers and magnifiers measure in the screen's own pixels; Qt's interfaces give the
// logical pixels of its scaling, which differ from them on a scaled screen.
QPoint NativeOrigin(const QWidget& widget);
// The widget's whole area on the screen, in the screen's pixels.
QRect NativeRect(const QWidget& widget);

}  // namespace platform::detail
