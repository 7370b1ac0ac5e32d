// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_table.h"

namespace game {
namespace {

using platform::TKeyCode;
using platform::TShiftState;

// A key press's shift state without the mouse's buttons, to compare with a key's.
TShiftState KeyboardShift(TShiftState shift) {
  TShiftState keyboard;
  // Copying these three flags leaves out the mouse's buttons, which would otherwise make the exact
  // comparison for KeyReach::Window fail while one is held.
  for (const platform::TShiftFlag flag : {platform::ssShift, platform::ssAlt, platform::ssCtrl})
    if (shift.Contains(flag)) keyboard.Include(flag);
  return keyboard;
}

bool HearsKeyDown(const CommandKey& commandKey, TKeyCode key, TShiftState shift,
                  bool boardHasFocus) {
  if (commandKey.shortCut.Key != key) return false;
  switch (commandKey.reach) {
    case KeyReach::Board:
      // Shift is not looked at, so Shift+Left moves the cursor just as Left does.
      return boardHasFocus && !shift.Contains(platform::ssCtrl) && !shift.Contains(platform::ssAlt);
    case KeyReach::Window:
      // Exact equality: Ctrl+N starts a new game, but Ctrl+Shift+N matches no row.
      return KeyboardShift(shift) == commandKey.shortCut.Shift;
    // Typed keys are left to HearsTyped, or one press of Backspace could act both as a key and as
    // a character. Focus and Popup keys match in neither function; their rows serve the
    // descriptions.
    case KeyReach::Typed:
    case KeyReach::Focus:
    case KeyReach::Popup:
      return false;
  }
  return false;
}

// The keys heard by their character are those whose virtual key is the character they type.
static_assert(platform::vkBack == '\b');
bool HearsTyped(const CommandKey& commandKey, char typed) {
  // Through unsigned char first, as a char above 127 may be negative and would convert to another
  // key code. The shift state is not compared, so Backspace's two typed entries both match, with
  // the same action.
  return commandKey.reach == KeyReach::Typed &&
         static_cast<TKeyCode>(static_cast<unsigned char>(typed)) == commandKey.shortCut.Key;
}

struct KeyWords {
  TKeyCode key;
  const char* dutch;
  const char* english;
};
// The Dutch names are only marked for translation here; KeyName passes them through Tr when asked,
// so they follow the language then in use. The English ones are returned as they stand.
constexpr KeyWords NamedKeys[] = {
    {platform::vkBack, Translatable("Backspace"), "Backspace"},
    {platform::vkTab, Translatable("Tab"), "Tab"},
    {platform::vkReturn, Translatable("Enter"), "Enter"},
    {platform::vkEscape, Translatable("Escape"), "Escape"},
    {platform::vkSpace, Translatable("spatie"), "Space"},
    {platform::vkPrior, Translatable("Page Up"), "Page Up"},
    {platform::vkNext, Translatable("Page Down"), "Page Down"},
    {platform::vkEnd, Translatable("End"), "End"},
    {platform::vkHome, Translatable("Home"), "Home"},
    {platform::vkLeft, Translatable("pijltje links"), "Left"},
    {platform::vkUp, Translatable("pijltje omhoog"), "Up"},
    {platform::vkRight, Translatable("pijltje rechts"), "Right"},
    {platform::vkDown, Translatable("pijltje omlaag"), "Down"},
    {platform::vkDelete, Translatable("Delete"), "Delete"},
    {platform::vkApps, Translatable("menutoets"), "Menu"},
};

constexpr int FunctionKeys = 12;

}  // namespace

// The first match in the table's order wins. The step means something only for the cursor's moves;
// other commands carry the default StepLeft.
std::optional<KeyAction> KeyDownAction(TKeyCode key, TShiftState shift, bool boardHasFocus) {
  for (const CommandRow& row : CommandTable)
    for (const CommandKey& commandKey : row.Keys())
      if (HearsKeyDown(commandKey, key, shift, boardHasFocus))
        return KeyAction{row.command, commandKey.step};
  return std::nullopt;
}

std::optional<KeyAction> TypedAction(char typed) {
  for (const CommandRow& row : CommandTable)
    for (const CommandKey& commandKey : row.Keys())
      if (HearsTyped(commandKey, typed)) return KeyAction{row.command, commandKey.step};
  return std::nullopt;
}

platform::TShortCut MenuShortCut(KeyCommand command) {
  // Keys of another reach are passed over: TakeBack shows Ctrl+Z and never Backspace, and
  // MoveInLayer, with board keys alone, gives the empty shortcut. Where a command has several
  // window keys, their order in the row decides, so Analyse shows H rather than Ctrl+H.
  for (const CommandKey& commandKey : RowOf(command).Keys())
    if (commandKey.reach == KeyReach::Window) return commandKey.shortCut;
  return {};
}

std::string KeyName(const platform::TShortCut& shortCut, KeyLanguage language) {
  std::string name;
  if (shortCut.Shift.Contains(platform::ssCtrl)) name += "Ctrl+";
  if (shortCut.Shift.Contains(platform::ssAlt)) name += "Alt+";
  if (shortCut.Shift.Contains(platform::ssShift)) name += "Shift+";
  const TKeyCode key = shortCut.Key;
  // A letter's or digit's key code is its own character, capital for letters, so it needs no entry
  // in NamedKeys.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    return name + static_cast<char>(key);
  // The function keys' codes are consecutive: vkF1 + 9 gives 9 + 1, "F10".
  if (key >= platform::vkF1 && key < platform::vkF1 + FunctionKeys)
    return name + "F" + std::to_string(key - platform::vkF1 + 1);
  for (const KeyWords& words : NamedKeys)
    if (words.key == key)
      return name + (language == KeyLanguage::Dutch ? Tr(words.dutch) : words.english);
  // A key without a name still yields a text, such as "Ctrl+?"; a new key in CommandTable outside
  // the ranges above needs its entry in NamedKeys.
  return name + "?";
}

}  // namespace game
