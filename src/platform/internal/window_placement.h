// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a form's window stands and how far it is zoomed. The window opens where the form says,
// counted from the primary monitor's corner; shrinks to fit the part of its screen that panels
// leave free, first with an assumed frame and again whenever the window manager frames it anew;
// and takes its size afresh on a screen of another scale, where the window manager dropped it.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>

class QScreen;
class QWidget;
class QWindow;

namespace platform {

class TForm;

namespace detail {

// Whether the window, not framed yet, shows at its full size when it shows, as its placement then
// judges it with the frame assumed, or is shrunk to fit its screen.
bool ShowsAtFullSize(const QWidget& view);

// Lives as long as the form's widget, which is view.
class WindowPlacement final : public QObject, public QAbstractNativeEventFilter {
 public:
  WindowPlacement(TForm& form, QWidget& view);

  // Set off by the form's SetPosition: the frame's corner, from the primary monitor's corner.
  void PositionSet(int left, int top);
  // Set off by a show of the hidden window, before Qt shows it; one the window manager has not
  // framed yet fits its screen with an assumed frame.
  void ShowRequested();
  // Set off by Qt's show of the window, whose native window exists from here on and whose first
  // expose is still to come; the form watches window for its own ends before this.
  void Shown(QWindow* window);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Set off by Qt's move of the window to another screen.
  void ScreenChanged();
  // Set off by an expose, a move or a resize of the window, or a change of its properties.
  void FrameMayHaveChanged();
  // The zoom and the frame's corner at which frame, now of margins around the client area, fits
  // the screen's free area; the form takes the zoom at once. Nothing when the window fits as it is.
  std::optional<QPoint> ZoomToFit(const QScreen& screen, const QRect& frame,
                                  const QMargins& margins);
  void ZoomAndMoveToFit(const QScreen& screen, const QRect& frame, const QMargins& margins);

  TForm& form_;
  QWidget& view_;
  QPointer<QWindow> window_;
  std::optional<QMargins> framedBy_;
  // Where the window manager last put the client area, in the screen's device pixels; Qt's own
  // idea of it, in its pixels, lags behind a move to a screen of another scale.
  std::optional<QPoint> placedAt_;
};

}  // namespace detail

}  // namespace platform
