// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A settings file in the INI format that desktops and Qt's settings share: [section] lines,
// key=value lines, blank lines and comments starting with ; or #. It is read whole when made and
// held in memory; UpdateFile writes it whole.
//
//   TIniFile file(UserSettingsFile("terlino", "terlino.ini"));
//   file.WriteInteger("setup", "level", 2);
//   if (!file.UpdateFile()) ... file.UpdateFault() ...

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The file of that name in the program's folder of the desktop's settings folder:
// $XDG_CONFIG_HOME, or ~/.config where that is unset or not an absolute path.
std::string UserSettingsFile(const std::string& folder, const std::string& name);

class TIniFile {
 public:
  // Reads the file now. A file that does not exist reads as empty and is no fault.
  explicit TIniFile(std::string fileName);

  const std::string& FileName() const { return fileName_; }
  // The name as a message shows it: on one line and harmless to a terminal.
  std::string ShownFileName() const;
  // Why nothing of the file could be read, in a few words ("Permission denied", "it is a
  // folder", "it is not text"); it then reads as empty. Empty when it was read or is missing.
  const std::string& ReadFault() const { return readFault_; }
  // The first line that is none of a section, a value, a comment or a blank line, in a few words
  // ("line 3 is not a setting"); it is passed over. Empty when there is none.
  const std::string& BadLine() const { return badLine_; }

  bool ValueExists(const std::string& section, const std::string& ident) const;
  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& defaultValue) const;
  // The value as WriteInteger and WriteBool write it; nothing when it is missing or is not a
  // whole number, or not true or false.
  std::optional<int> ReadInteger(const std::string& section, const std::string& ident) const;
  std::optional<bool> ReadBool(const std::string& section, const std::string& ident) const;

  // Section, ident and value are each one line; an ident holds no "=" and starts with none of
  // "[", ";" and "#", and a section holds no "]".
  void WriteString(const std::string& section, const std::string& ident, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& ident, int value);
  void WriteBool(const std::string& section, const std::string& ident, bool value);

  // Brings the values written since the last update to the file as it now stands, which another
  // run may have changed meanwhile: the file is read again, those values are laid over it, and
  // the whole goes to a new file that then takes the old one's place, so that a failure leaves
  // the old file whole. The folders missing on the way are made, for the user alone. A file that
  // cannot be read, or is no regular file, is not written over, as what it holds would be lost
  // unseen; one that is not text, or too large, is. Returns false then, or when the writing
  // fails, with the reason in UpdateFault(); the values stay written in memory for the next try.
  bool UpdateFile();
  const std::string& UpdateFault() const { return updateFault_; }

  // What a file holds, section by section in the order they came.
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;  // ident and value
  };

 private:
  std::string fileName_;
  std::vector<Section> sections_;
  std::vector<Section> written_;  // since the last update, in the same shape
  std::string readFault_, badLine_, updateFault_;
};

}  // namespace platform
