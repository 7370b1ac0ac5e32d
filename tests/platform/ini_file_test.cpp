// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on a folder of the test's own: what it reads of a file's text, what it makes
// of files that are no settings, and how its update keeps what it cannot read and what others
// wrote.

#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace {

using platform::TIniFile;
namespace fs = std::filesystem;

// Each test works in a fresh temporary folder, with `name` pointing at a settings file there that
// does not exist until the test makes it. The table tests put one case on disk, open a TIniFile on
// it and compare what it reads and what fault it tells; the update tests set values, call
// UpdateFile and compare the bytes left on disk. Faults come back as text instead of exceptions,
// so most checks compare strings. Where cases share `name`, it is written over or removed before
// the next one. Tests that take permissions away take another path, or skip, when run as root.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the six X's in place, so the pattern has to be a string of our own and
    // names the real folder only after the call.
    std::string pattern = (fs::temp_directory_path() / "ini_file_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    name = (folder / "terlino.ini").string();
  }
  // chmod follows symbolic links, so links are passed over: a link to itself has no target to
  // change, and another could lead out of the folder.
  void TearDown() override {
    // A test that took permissions away gives them back, so that everything can go.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
      if (!entry.is_symlink()) ::chmod(entry.path().c_str(), 0700);
    fs::remove_all(folder);
  }

  void Write(const std::string& text, const fs::path& to) {
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before a TIniFile opens it. Binary mode keeps \r\n as it stands.
    std::ofstream(to, std::ios::binary) << text;
  }
  void Write(const std::string& text) { Write(text, name); }
  // Gives the bytes unchanged. A file that cannot be opened gives an empty string, just as an
  // empty file does.
  std::string Contents(const fs::path& of) {
    std::ifstream file(of, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  std::string Contents() { return Contents(name); }

  fs::path folder;
  std::string name;
};

TEST_F(IniFileTest, ReadsSectionsValuesAndCommentsAsDesktopsWriteThem) {
  const struct {
    const char* text;
    const char* section;
    const char* ident;
    const char* value;  // nullptr: no such value
    const char* badLine;
  } cases[] = {
      {"[setup]\nlevel=2\n", "setup", "level", "2", ""},
      {"[setup]\r\nlevel=2\r\n", "setup", "level", "2", ""},
      {"\xEF\xBB\xBF[setup]\nlevel=2", "setup", "level", "2", ""},
      {"  [ setup ]  \n\t level \t=  2 \n", "setup", "level", "2", ""},
      {"; a comment\n# another\n\n[setup]\nlevel=2\n", "setup", "level", "2", ""},
      {"[setup]\nlevel=1\nlevel=4\n", "setup", "level", "4", ""},
      {"[setup]\nmode=a=b\n", "setup", "mode", "a=b", ""},
      {"[setup]\nmode=\n", "setup", "mode", "", ""},
      {"level=2\n[setup]\n", "", "level", "2", ""},
      {"[other]\nlevel=2\n", "setup", "level", nullptr, ""},
      {"[setup]\nlevel=2\n[other]\nlevel=3\n[setup]\ncoach=true\n", "setup", "level", "2", ""},
      {"[setup]\nLevel=2\n", "setup", "level", nullptr, ""},
      {"[setup]\nlevel 2\nlevel=3\n", "setup", "level", "3", "line 2 is not a setting"},
      {"[setup\nlevel=3\n", "", "level", "3", "line 1 is not a setting"},
      {"[setup]\n=3\nno\n", "setup", "level", nullptr, "line 2 is not a setting"},
  };
  for (const auto& c : cases) {
    Write(c.text);
    const TIniFile file(name);
    // PrintToString escapes line ends and the byte order mark, so a failing case can be told from
    // its neighbours.
    const std::string shown = ::testing::PrintToString(c.text);
    EXPECT_EQ(file.ReadFault(), "") << shown;
    EXPECT_EQ(file.BadLine(), c.badLine) << shown;
    // Existence is asked apart from the value, because "mode=" is there with an empty value while
    // a missing ident gives the default.
    EXPECT_EQ(file.ValueExists(c.section, c.ident), c.value != nullptr) << shown;
    EXPECT_EQ(file.ReadString(c.section, c.ident, "none"), c.value ? c.value : "none") << shown;
  }
}

TEST_F(IniFileTest, ReadsNumbersAndTruthOnlyAsItWritesThem) {
  // The whole value has to match: "2x" gives no 2, and 99999999999, beyond a 32-bit int, gives
  // nothing instead of a clamped number. "1" is a number but no truth, so no value here is both.
  const struct {
    const char* value;
    std::optional<int> number;
    std::optional<bool> truth;
  } cases[] = {
      {"2", 2, std::nullopt},
      {"-7", -7, std::nullopt},
      {"0", 0, std::nullopt},
      {"2x", std::nullopt, std::nullopt},
      {"+2", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"true", std::nullopt, true},
      {"false", std::nullopt, false},
      {"True", std::nullopt, std::nullopt},
      {"yes", std::nullopt, std::nullopt},
      {"1", 1, std::nullopt},
  };
  for (const auto& c : cases) {
    Write(std::string("[s]\nv=") + c.value + "\n");
    const TIniFile file(name);
    EXPECT_EQ(file.ReadInteger("s", "v"), c.number) << c.value;
    EXPECT_EQ(file.ReadBool("s", "v"), c.truth) << c.value;
  }
  // The file of the last case, "v=1", is still there, so the section exists and only the ident is
  // missing.
  const TIniFile file(name);
  EXPECT_EQ(file.ReadInteger("s", "missing"), std::nullopt);
  EXPECT_EQ(file.ReadBool("s", "missing"), std::nullopt);
}

TEST_F(IniFileTest, AMissingFileIsEmptyAndNoFault) {
  // The second path lacks its folders too, which the system reports in the same way as a missing
  // file.
  for (const fs::path& missing : {fs::path(name), folder / "no" / "such" / "terlino.ini"}) {
    const TIniFile file(missing.string());
    EXPECT_EQ(file.ReadFault(), "") << missing;
    EXPECT_EQ(file.BadLine(), "") << missing;
    EXPECT_FALSE(file.ValueExists("", "level")) << missing;
  }
}

// Whatever stands under the file's name, the file reads as empty and says why in a few words.
TEST_F(IniFileTest, WhatIsNoSettingsFileReadsAsEmptyWithItsReason) {
  // Used below as if it were a folder, which the system refuses with "Not a directory".
  const fs::path regular = folder / "regular";
  Write("level=2\n", regular);
  const struct {
    const char* what;
    // Run just before the read, since the cases share one name and each needs it free.
    std::function<std::string()> make;  // returns the name to read
    const char* fault;
  } cases[] = {
      {"garbage bytes",
       [&] {
         // The length is given because the text holds a zero byte, at which a plain literal would
         // end after 8 of its 20 bytes.
         Write(std::string("level=2\n\0\x01\xff\xfe garbage", 20));
         return name;
       },
       "it is not text"},
      {"bytes that are no UTF-8",
       [&] {
         // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot continue one.
         Write("level=2\n\xc3\x28\n");
         return name;
       },
       "it is not text"},
      {"a control character",
       [&] {
         Write("level=2\x1b[2J\n");
         return name;
       },
       "it is not text"},
      {"too large",
       [&] {
         // All '#', so it would pass as one long comment line; only its size, 102400 bytes, can be
         // the reason.
         Write(std::string(100 * 1024, '#'));
         return name;
       },
       "it is too large for a settings file"},
      {"a folder",
       [&] {
         fs::create_directory(name);
         return name;
       },
       "it is a folder"},
      {"a pipe, never waited on",
       [&] {
         // Opening a pipe to read normally blocks until a writer comes, and none does here: a
         // plain open would hang the test.
         EXPECT_EQ(::mkfifo(name.c_str(), 0600), 0);
         return name;
       },
       "it is not a regular file"},
      {"a path through a regular file", [&] { return (regular / "terlino.ini").string(); },
       "Not a directory"},
      {"a symbolic link to itself",
       [&] {
         fs::create_symlink(name, name);
         return name;
       },
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    const std::string read = c.make();
    const TIniFile file(read);
    EXPECT_EQ(file.ReadFault(), c.fault) << c.what;
    // The first three cases begin with a good "level=2" outside any section, so this shows that
    // nothing is kept from the part before the fault.
    EXPECT_FALSE(file.ValueExists("", "level")) << c.what;
    // Removes the link, pipe or folder itself and does nothing where the case made nothing under
    // this name.
    fs::remove_all(name);
  }
}

// Root reads whatever its permissions say; the path through a regular file above fails for it.
TEST_F(IniFileTest, AFileWithoutReadPermissionSaysSo) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  Write("[setup]\nlevel=2\n");
  ::chmod(name.c_str(), 0);
  EXPECT_EQ(TIniFile(name).ReadFault(), "Permission denied");
}

TEST_F(IniFileTest, AnUpdateWritesWhatTheNextReadFinds) {
  // Neither folder exists yet; UpdateFile has to make both, and the loop at the end wants them
  // open to their owner alone.
  const std::string deep = (folder / "config" / "terlino" / "terlino.ini").string();
  TIniFile file(deep);
  file.WriteString("setup", "mode", "you-play-x");
  file.WriteInteger("setup", "level", 2);
  file.WriteBool("setup", "coach", true);
  file.WriteInteger("", "first", -1);
  EXPECT_EQ(file.ReadInteger("setup", "level"), 2) << "in memory before the update";
  ASSERT_TRUE(file.UpdateFile()) << file.UpdateFault();
  // Idents keep the order in which they were written, but the nameless section comes first
  // although it was set last: after a heading its line would belong to that section.
  EXPECT_EQ(Contents(deep), "first=-1\n\n[setup]\nmode=you-play-x\nlevel=2\ncoach=true\n");
  const TIniFile again(deep);
  EXPECT_EQ(again.ReadString("setup", "mode", ""), "you-play-x");
  EXPECT_EQ(again.ReadInteger("setup", "level"), 2);
  EXPECT_EQ(again.ReadBool("setup", "coach"), true);
  for (const fs::path& made : {folder / "config", folder / "config" / "terlino"})
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
}

// Two windows open at once each bring their own choices, not their whole view of the file.
TEST_F(IniFileTest, AnUpdateKeepsWhatOthersWroteAndWhatItDoesNotKnow) {
  Write("; kept by hand\n[setup]\nlevel=2\ncoach=false\n[later]\nwhat=ever\n");
  // Both read level=2 and coach=false before either writes. Had `mine` written back all it read,
  // level would return to 2; it brings only coach to the file as it now stands, where level is 4.
  TIniFile mine(name);
  TIniFile theirs(name);
  theirs.WriteInteger("setup", "level", 4);
  ASSERT_TRUE(theirs.UpdateFile()) << theirs.UpdateFault();
  mine.WriteBool("setup", "coach", true);
  ASSERT_TRUE(mine.UpdateFile()) << mine.UpdateFault();
  // Sections and values nobody here set survive; the comment line does not, and a blank line now
  // parts the sections.
  EXPECT_EQ(Contents(), "[setup]\nlevel=4\ncoach=true\n\n[later]\nwhat=ever\n");
  EXPECT_EQ(mine.ReadInteger("setup", "level"), 4) << "what the update found";
}

TEST_F(IniFileTest, AnUpdateReplacesWhatIsNoTextButNotWhatItCannotRead) {
  const fs::path regular = folder / "regular";
  Write("", regular);
  const struct {
    const char* what;
    std::function<std::string()> make;
    // Doubles as the expected result: an empty fault means UpdateFile returns true and the
    // contents are checked.
    const char* fault;  // "" when the update writes the file
  } cases[] = {
      {"garbage bytes",
       [&] {
         Write(std::string("\0\xff\x01", 3));
         return name;
       },
       ""},
      {"a bad line, which goes",
       [&] {
         // The section heading is good and stays; only the line under it is dropped.
         Write("[setup]\nnonsense\n");
         return name;
       },
       ""},
      {"a folder",
       [&] {
         fs::create_directory(name);
         return name;
       },
       "it is a folder"},
      {"a path through a regular file", [&] { return (regular / "terlino.ini").string(); },
       "Not a directory"},
      {"a folder to make through a regular file",
       [&] { return (regular / "terlino" / "terlino.ini").string(); }, "Not a directory"},
  };
  for (const auto& c : cases) {
    const std::string written = c.make();
    TIniFile file(written);
    file.WriteInteger("setup", "level", 1);
    EXPECT_EQ(file.UpdateFile(), *c.fault == '\0') << c.what;
    EXPECT_EQ(file.UpdateFault(), c.fault) << c.what;
    if (*c.fault == '\0') {
      EXPECT_EQ(Contents(written), "[setup]\nlevel=1\n") << c.what;
    }
    fs::remove_all(name);
  }
  EXPECT_EQ(Contents(regular), "") << "nothing went into the regular file";
}

TEST_F(IniFileTest, AFileWithoutReadPermissionIsNotWrittenOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  Write("[setup]\nlevel=2\n");
  ::chmod(name.c_str(), 0);
  TIniFile file(name);
  // The old values could not be read, so writing now would lose level=2 without anyone knowing.
  file.WriteInteger("setup", "level", 1);
  EXPECT_FALSE(file.UpdateFile());
  EXPECT_EQ(file.UpdateFault(), "Permission denied");
  ::chmod(name.c_str(), 0600);
  EXPECT_EQ(Contents(), "[setup]\nlevel=2\n");
}

// Where the folder takes no new file the old one stays whole, and the values wait for a try
// that can succeed. Root writes into any folder of a local disk; /proc takes no file from it.
TEST_F(IniFileTest, AFolderThatTakesNoFileLeavesTheOldOneAndTheValuesWait) {
  const bool root = ::geteuid() == 0;
  // Permissions do not stop root, so it gets a path where even root can make no folder.
  const std::string where = root ? "/proc/self/terlino/terlino.ini" : name;
  if (!root) {
    // The file itself stays writable and only its folder is closed to new entries. The update
    // still fails, so it does not write over the old file in place.
    Write("[setup]\nlevel=2\n");
    ::chmod(folder.c_str(), 0500);
  }
  TIniFile file(where);
  file.WriteInteger("setup", "level", 1);
  EXPECT_FALSE(file.UpdateFile());
  EXPECT_NE(file.UpdateFault(), "");
  // A failed update keeps the value set in memory.
  EXPECT_EQ(file.ReadInteger("setup", "level"), 1);
  // The exact reason /proc gives is not checked, and there is no old file to compare.
  if (root) return;
  EXPECT_EQ(file.UpdateFault(), "Permission denied");
  EXPECT_EQ(Contents(), "[setup]\nlevel=2\n");
  ::chmod(folder.c_str(), 0700);
  // No value is set again: the one from before the failed try is what gets written.
  ASSERT_TRUE(file.UpdateFile()) << file.UpdateFault();
  EXPECT_EQ(Contents(), "[setup]\nlevel=1\n");
}

TEST_F(IniFileTest, TheUsersFileIsInTheDesktopsSettingsFolder) {
  const char* const home = std::getenv("HOME");
  const char* const configHome = std::getenv("XDG_CONFIG_HOME");
  // Copied before anything changes, because setenv and unsetenv may invalidate the text getenv
  // pointed to. From here on the two pointers only tell whether a variable was set.
  const std::string saved[] = {home ? home : "", configHome ? configHome : ""};
  ::setenv("HOME", "/home/someone", 1);
  // An empty or relative XDG_CONFIG_HOME counts as unset and falls back to .config under HOME.
  const struct {
    const char* configHome;  // nullptr: unset
    const char* file;
  } cases[] = {
      {"/elsewhere/config", "/elsewhere/config/terlino/terlino.ini"},
      {nullptr, "/home/someone/.config/terlino/terlino.ini"},
      {"", "/home/someone/.config/terlino/terlino.ini"},
      {"relative/config", "/home/someone/.config/terlino/terlino.ini"},
  };
  for (const auto& c : cases) {
    if (c.configHome)
      ::setenv("XDG_CONFIG_HOME", c.configHome, 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::UserSettingsFile("terlino", "terlino.ini"), c.file)
        << (c.configHome ? c.configHome : "unset");
  }
  // A variable that was unset is unset again, not left empty, so later tests find the environment
  // as it was.
  home ? ::setenv("HOME", saved[0].c_str(), 1) : ::unsetenv("HOME");
  configHome ? ::setenv("XDG_CONFIG_HOME", saved[1].c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(IniFileTest, AMessageShowsTheNameOnOneLine) {
  // The line end in the name becomes a backslash and an n; an ordinary name is shown unchanged.
  EXPECT_EQ(TIniFile("/tmp/a\nb/terlino.ini").ShownFileName(), "/tmp/a\\nb/terlino.ini");
  EXPECT_EQ(TIniFile(name).ShownFileName(), name);
}

}  // namespace
