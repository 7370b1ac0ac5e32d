// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_form.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/form.h"
#include "platform/internal/widgets.h"
#include "platform/shell.h"

namespace platform {

namespace {

// Lines of about this many average characters read best; the dialog keeps to this share of the
// screen's free area, scrolling the rest.
constexpr int ReadableLine = 66;
constexpr double ScreenShare = 0.9;

QString Html(const std::vector<TTextBlock>& text) {
  QString html;
  for (const TTextBlock& block : text) {
    QString escaped = QString::fromStdString(block.Text).toHtmlEscaped();
    if (!block.Link.empty()) {
      const QString link = QString::fromStdString(block.Link).toHtmlEscaped();
      escaped += "<a href=\"" + link + "\">" + link + "</a>";
    }
    if (block.Kind == TTextBlock::Heading)
      html += "<h3>" + escaped + "</h3>";
    else
      html += "<p>" + QString(escaped).replace('\n', "<br>") + "</p>";
  }
  return html;
}

}  // namespace

void TDialogForm::ShowModal() {
  QWidget* parent = WidgetOf(owner_);
  QDialog dialog(parent);
  dialog.setWindowTitle(QString::fromStdString(Caption));
  auto* layout = new QVBoxLayout(&dialog);
  auto* browser = new QTextBrowser(&dialog);
  browser->setHtml(Html(Text));
  // A caret that the arrow keys move, so that a screen reader reads the text line by line.
  browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  browser->setFrameShape(QFrame::NoFrame);
  // Through ShellOpen, as the window's own links go, rather than in the browser widget.
  browser->setOpenLinks(false);
  QObject::connect(browser, &QTextBrowser::anchorClicked,
                   [](const QUrl& url) { ShellOpen(url.toString().toStdString()); });
  layout->addWidget(browser);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* close =
      buttons->addButton(QString::fromStdString(CloseCaption), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  // As wide as a readable line, as high as the text, within the screen's free area.
  const QFontMetrics metrics(browser->font());
  const QRect free = parent->screen()->availableGeometry();
  const int width = std::min(metrics.averageCharWidth() * ReadableLine + 4 * metrics.height(),
                             static_cast<int>(free.width() * ScreenShare));
  // Measured on a copy: the browser lays its own document out at its viewport's width.
  const std::unique_ptr<QTextDocument> measured(browser->document()->clone());
  measured->setTextWidth(width - 2 * metrics.height());
  const int textHeight = static_cast<int>(measured->size().height());
  const int height = std::min(textHeight + buttons->sizeHint().height() + 4 * metrics.height(),
                              static_cast<int>(free.height() * ScreenShare));
  dialog.resize(width, height);
  browser->setFocus();
  dialog.exec();
}

}  // namespace platform
