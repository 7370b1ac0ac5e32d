// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/internal/qt_keys.h"

#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <optional>

namespace platform {

namespace {

// Translates Qt key events into virtual-key codes, shift states and typed characters, and
// shortcuts back into Qt key sequences. Letters, digits and F1 to F12 are converted by arithmetic
// on their ranges; the other keys go through one table, read forwards for events and backwards for
// shortcuts. Nothing is kept between calls, and code, shift state and character are each worked
// out from the event on their own.
struct KeyName {
  int qt;
  TKeyCode key;
};

// Row order matters to KeySequenceOf, which takes the first row with a matching code: Tab must
// stay before Backtab, and Return before Enter.
constexpr KeyName NamedKeys[] = {
    {Qt::Key_Backspace, vkBack}, {Qt::Key_Tab, vkTab},      {Qt::Key_Backtab, vkTab},
    {Qt::Key_Return, vkReturn},  {Qt::Key_Enter, vkReturn}, {Qt::Key_Escape, vkEscape},
    {Qt::Key_Space, vkSpace},    {Qt::Key_PageUp, vkPrior}, {Qt::Key_PageDown, vkNext},
    {Qt::Key_End, vkEnd},        {Qt::Key_Home, vkHome},    {Qt::Key_Left, vkLeft},
    {Qt::Key_Up, vkUp},          {Qt::Key_Right, vkRight},  {Qt::Key_Down, vkDown},
    {Qt::Key_Delete, vkDelete},  {Qt::Key_Menu, vkApps},
};

constexpr char Backspace = '\b';
constexpr char ControlBackspace = 127;

}  // namespace

std::optional<TKeyCode> KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers these keys by the ASCII codes of capitals and digits, so a cast is enough.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<TKeyCode>(key);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
    return static_cast<TKeyCode>(vkF1 + key - Qt::Key_F1);
  for (const KeyName& named : NamedKeys)
    if (named.qt == key) return named.key;
  return std::nullopt;
}

// The first of Qt's keys for a virtual key that has two: Tab, not Shift+Tab's Backtab, and
// Return, not the keypad's Enter.
QKeySequence KeySequenceOf(const TShortCut& shortCut) {
  const TKeyCode key = shortCut.Key;
  int qt = 0;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    qt = key;
  } else if (key >= vkF1 && key <= vkF1 + (Qt::Key_F12 - Qt::Key_F1)) {
    qt = Qt::Key_F1 + (key - vkF1);
  } else {
    for (const KeyName& named : NamedKeys)
      if (named.key == key) {
        qt = named.qt;
        break;
      }
  }
  // A key without a Qt counterpart gives an empty sequence, not one of modifiers alone.
  if (qt == 0) return {};
  Qt::KeyboardModifiers modifiers;
  if (shortCut.Shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
  if (shortCut.Shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
  if (shortCut.Shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qt)));
}

TShiftState ShiftStateOf(const QKeyEvent& event) {
  TShiftState shift;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Qt names Shift+Tab apart and may leave the modifier out.
  if ((modifiers & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab) shift.Include(ssShift);
  if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
  if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
  return shift;
}

// As on Windows, Alt combinations type nothing and Ctrl+Backspace types DEL, although X11
// reports Backspace's 8 for both.
std::optional<char> TypedCharacter(const QKeyEvent& event) {
  // Delete is turned away before its text is read, since Qt may report 127 as that text, the same
  // character as Ctrl+Backspace.
  if (event.key() == Qt::Key_Delete || (event.modifiers() & Qt::AltModifier)) return std::nullopt;
  if (event.key() == Qt::Key_Backspace) {
    return (event.modifiers() & Qt::ControlModifier) ? ControlBackspace : Backspace;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  // The result is a single byte, so only one Latin-1 character passes. Where char is signed, codes
  // above 127 come out negative: 0xE9 becomes -23.
  if (text.size() != 1 || text.at(0).unicode() > 0xFF) return std::nullopt;
  return static_cast<char>(text.at(0).unicode());
}

}  // namespace platform
