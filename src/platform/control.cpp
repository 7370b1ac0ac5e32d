// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/control.h"

#include <QWidget>
#include <algorithm>
#include <cassert>

#include "platform/form.h"
#include "platform/qt_bridge.h"

namespace platform {

namespace {

TForm& CheckedOwner(TForm* owner) {
  assert(owner != nullptr && "a control needs its form");
  return *owner;
}

}  // namespace

TControl::TControl(TForm* owner) : owner_(CheckedOwner(owner)) {
  owner_.controls_.push_back(this);
}

TControl::~TControl() {
  DestroyWidget();
  auto& controls = owner_.controls_;
  controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
}

void TControl::Attach(QWidget* widget) {
  assert(widget_ == nullptr && widget->parentWidget() == OwnerWidget());
  widget_ = widget;
  widget_->setGeometry(left_, top_, width_, height_);
  ApplyCursor(*widget_, cursor_);
  ApplyHint();
  widget_->show();
}

void TControl::DestroyWidget() {
  delete widget_;
  widget_ = nullptr;
}

QWidget* TControl::OwnerWidget() const {
  return owner_.Widget();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
  if (resized) Resized();
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (widget_) ApplyCursor(*widget_, cursor_);
}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  ApplyHint();
}

void TControl::SetShowHint(bool showHint) {
  showHint_ = showHint;
  ApplyHint();
}

void TControl::ApplyHint() {
  if (widget_) widget_->setToolTip(showHint_ ? QString::fromStdString(hint_) : QString());
}

}  // namespace platform
