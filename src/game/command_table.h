// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that have keys, one row each: the command, every key that does it with where that
// key is heard, and its item in the game menu. The window's key handling, the menu's shortcuts and
// the help's list of keys are all read from here, and a test holds the README's and the manual
// page's key tables to it, so a key is added or changed here and then only described there.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/cell_cursor.h"
#include "game/translation.h"
#include "platform/keys.h"

namespace game {

// In the order the help and the documents list them; MoveFocus stays last, as the table's check
// counts the rows up to it.
enum class KeyCommand : std::uint8_t {
  MoveInLayer,   // the cursor a cell further within its layer, each arrow its own way
  MoveToLayer,   // the cursor to the next smaller or larger layer
  MoveToCentre,  // the cursor to the centre cell
  PlaceMark,     // on the cursor's cell
  NewGame,
  TakeBack,
  Analyse,
  RepeatNews,    // for a screen reader: the last announcement again
  TellPosition,  // for a screen reader: each player's marks and whose turn it is
  TellStatus,    // for a screen reader: what the status line says
  Help,
  GameMenu,
  Dismiss,  // closes the help or the game menu: Qt's own, listed to be described
  Close,
  MoveFocus,  // round the board, the pictures and the logo: Qt's own, listed to be described
};

// Where a key is heard, and so which shift state it needs.
enum class KeyReach : std::uint8_t {
  Board,   // while the board has the focus, with Shift or without, never with Ctrl or Alt
  Window,  // anywhere in the window, in exactly its shift state
  Typed,   // anywhere, by the character it types: its shift state is the one it types it in
  Focus,   // by Qt, which moves the focus with it; the window never acts on it
  Popup,   // by Qt's open menu or dialog, which closes with it; the window never acts on it
};

struct CommandKey {
  platform::TShortCut shortCut;
  KeyReach reach = KeyReach::Window;
  CursorStep step = StepLeft;  // for the cursor's moves: the step this key makes
};

inline constexpr std::size_t MostKeysOfACommand = 4;

struct CommandRow {
  KeyCommand command;
  // The first ones; those after them have no key.
  CommandKey keys[MostKeysOfACommand];
  const char* menuCaption = nullptr;  // its item in the game menu, "&" before its letter

  constexpr std::span<const CommandKey> Keys() const {
    std::size_t count = 0;
    while (count < MostKeysOfACommand && keys[count].shortCut.Key != 0)
      ++count;
    return {keys, count};
  }
};

constexpr CommandKey KeyOnBoard(platform::TKeyCode key, CursorStep step = StepLeft) {
  return {{key, {}}, KeyReach::Board, step};
}
constexpr CommandKey KeyInWindow(platform::TKeyCode key, platform::TShiftState shift = {}) {
  return {{key, shift}, KeyReach::Window, StepLeft};
}
constexpr CommandKey KeyTyped(platform::TKeyCode key, platform::TShiftState shift = {}) {
  return {{key, shift}, KeyReach::Typed, StepLeft};
}
constexpr CommandKey KeyOfFocus(platform::TKeyCode key, platform::TShiftState shift = {}) {
  return {{key, shift}, KeyReach::Focus, StepLeft};
}
constexpr CommandKey KeyOfPopup(platform::TKeyCode key) {
  return {{key, {}}, KeyReach::Popup, StepLeft};
}

inline constexpr platform::TShiftState WithShift{platform::ssShift}, WithCtrl{platform::ssCtrl};

// In the order of the commands, which the help, the README and the manual page list them in. The
// commands' keys are those GNOME and KDE games give them.
inline constexpr CommandRow CommandTable[] = {
    {KeyCommand::MoveInLayer,
     {KeyOnBoard(platform::vkLeft, StepLeft), KeyOnBoard(platform::vkRight, StepRight),
      KeyOnBoard(platform::vkUp, StepUp), KeyOnBoard(platform::vkDown, StepDown)}},
    {KeyCommand::MoveToLayer,
     {KeyOnBoard(platform::vkPrior, StepToSmallerLayer),
      KeyOnBoard(platform::vkNext, StepToLargerLayer)}},
    {KeyCommand::MoveToCentre, {KeyOnBoard(platform::vkHome, StepToCentre)}},
    {KeyCommand::PlaceMark, {KeyOnBoard(platform::vkReturn), KeyOnBoard(platform::vkSpace)}},
    {KeyCommand::NewGame,
     {KeyInWindow(platform::KeyOfLetter('N'), WithCtrl)},
     Translatable("&Nieuw spel")},
    // Backspace by its character, which Shift leaves as it is and Ctrl makes DEL.
    {KeyCommand::TakeBack,
     {KeyInWindow(platform::KeyOfLetter('Z'), WithCtrl), KeyTyped(platform::vkBack),
      KeyTyped(platform::vkBack, WithShift)},
     Translatable("&Zet terug")},
    // Ctrl+H types Backspace's character: heard as a key first and swallowed, it analyses and
    // takes nothing back.
    {KeyCommand::Analyse,
     {KeyInWindow(platform::KeyOfLetter('H')), KeyInWindow(platform::KeyOfLetter('H'), WithCtrl)},
     Translatable("&Analyseren")},
    // A screen reader's own keys all hold its modifier (Insert or Caps Lock) or lie on the keypad;
    // these letters, free in the game, are the words' own: laatste, positie, status.
    {KeyCommand::RepeatNews, {KeyInWindow(platform::KeyOfLetter('L'))}},
    {KeyCommand::TellPosition, {KeyInWindow(platform::KeyOfLetter('P'))}},
    {KeyCommand::TellStatus, {KeyInWindow(platform::KeyOfLetter('S'))}},
    {KeyCommand::Help, {KeyInWindow(platform::vkF1)}, Translatable("&Help")},
    {KeyCommand::GameMenu,
     {KeyInWindow(platform::vkF10), KeyInWindow(platform::vkF10, WithShift),
      KeyInWindow(platform::vkApps)}},
    {KeyCommand::Dismiss, {KeyOfPopup(platform::vkEscape)}},
    {KeyCommand::Close,
     {KeyInWindow(platform::KeyOfLetter('Q'), WithCtrl)},
     Translatable("&Sluiten")},
    {KeyCommand::MoveFocus, {KeyOfFocus(platform::vkTab), KeyOfFocus(platform::vkTab, WithShift)}},
};

constexpr bool EachCommandHasItsRowInItsPlace() {
  std::size_t place = 0;
  for (const CommandRow& row : CommandTable)
    if (static_cast<std::size_t>(row.command) != place++) return false;
  return place == static_cast<std::size_t>(KeyCommand::MoveFocus) + 1;
}
static_assert(EachCommandHasItsRowInItsPlace(), "one row for each command, in their order");

constexpr const CommandRow& RowOf(KeyCommand command) {
  return CommandTable[static_cast<std::size_t>(command)];
}

// What a key press does: the command and, for the cursor's moves, the step.
struct KeyAction {
  KeyCommand command;
  CursorStep step;
};
// A key as the window hears it first, before the character it types; the board's keys only
// while the board has the focus.
std::optional<KeyAction> KeyDownAction(platform::TKeyCode key, platform::TShiftState shift,
                                       bool boardHasFocus);
// The character a key typed, when no key before it was swallowed.
std::optional<KeyAction> TypedAction(char typed);

// The key the command's menu item shows: its first one heard in the window, or none.
platform::TShortCut MenuShortCut(KeyCommand command);

// A key's name, "Ctrl+Shift+F10": the window's in its language, Dutch or the reader's ("spatie"),
// the README's and the manual page's in English ("Space") whatever the reader's.
enum class KeyLanguage { Dutch, English };
std::string KeyName(const platform::TShortCut& shortCut, KeyLanguage language);

}  // namespace game
