// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program that does what the game's first paint and first mark do: a grey
// window of the game's size at the game's place, and a red square where a press lands. What it
// takes is the window system's and Qt's share, which grows with the pixels whatever a program
// draws; the game's times are read against it.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int ClientWidth = 751, ClientHeight = 779;
constexpr int Left = 280, Top = 122;
constexpr int MarkSize = 20;

class LeastWindow final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (marked_) painter.fillRect(mark_, Qt::red);
  }

  void mousePressEvent(QMouseEvent* event) override {
    marked_ = true;
    mark_ = QRect(event->position().toPoint() - QPoint(MarkSize / 2, MarkSize / 2),
                  QSize(MarkSize, MarkSize));
    update(mark_);
  }

 private:
  bool marked_ = false;
  QRect mark_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  LeastWindow window;
  window.setFixedSize(ClientWidth, ClientHeight);
  window.move(Left, Top);
  window.show();
  return QApplication::exec();
}
