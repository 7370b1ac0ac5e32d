// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessible side of a paint box whose drawing shows parts of its own: the box, a group a
// line of TAccessibleParts::Groups, the parts in them. Texts are the drawing's, read when asked
// and after every drawing, when each change is told on its part; the part the keyboard is on
// is told as the focus.

#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/accessible_parts.h"

class QAccessibleInterface;
class QRect;
class QWidget;

namespace platform::detail {

class DrawnPartsAccessibility {
 public:
  // zoom gives the box's client pixels per design pixel at the time of asking.
  DrawnPartsAccessibility(QWidget& view, std::function<double()> zoom);
  ~DrawnPartsAccessibility();
  DrawnPartsAccessibility(const DrawnPartsAccessibility&) = delete;
  DrawnPartsAccessibility& operator=(const DrawnPartsAccessibility&) = delete;

  void SetParts(TAccessibleParts parts);
  // -1 for none.
  void SetFocusedPart(int part);
  int FocusedPart() const { return focusedPart_; }
  // Something was drawn: the texts are compared with those told once the drawing rests.
  void DrawingChanged();
  // The box took the keyboard's focus; Qt tells that of the box, and the part follows.
  void FocusArrived();

  QAccessibleInterface* NewBoxInterface();

  // For the interfaces.
  QWidget& View() const { return view_; }
  const TAccessibleParts& Parts() const { return parts_; }
  int PartCount() const;
  // The group's first part, or the part's group.
  int FirstOfGroup(int group) const;
  int GroupOf(int part) const;
  QAccessibleInterface* Group(int group) const;
  QAccessibleInterface* Part(int part) const;
  // Where the part or group lies on the screen, in Qt's logical pixels.
  QRect PartRect(int part) const;
  QRect GroupRect(int group) const;

 private:
  void MakeChildren();
  void DropChildren();
  void TellChanges();
  void TellFocus();

  QWidget& view_;
  std::function<double()> zoom_;
  QAccessibleInterface* box_ = nullptr;  // once Qt asked for it
  TAccessibleParts parts_;
  std::vector<QAccessibleInterface*> groups_, items_;  // registered with Qt's cache
  // Each part's name and description as last told.
  std::vector<std::pair<std::string, std::string>> told_;
  int focusedPart_ = -1;
  QTimer recheck_;
};

}  // namespace platform::detail
