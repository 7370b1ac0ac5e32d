// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "command_line/quoted_argument.h"

namespace platform {
namespace {

using Sections = std::vector<TIniFile::Section>;

// A settings file holds a few lines; one much larger is something else under its name.
constexpr std::size_t LargestFile = 64 * 1024;
// Long enough for any path a message names.
constexpr int ShownNameLength = 4096;

std::string ErrorText(int error) {
  return std::generic_category().message(error);
}

// The outcome decides what callers may do: the constructor parses only Read, while UpdateFile
// refuses on Unreadable and starts from nothing on Missing or NotText.
struct FileText {
  enum Outcome {
    Missing,     // quietly empty
    Read,        // text holds it
    NotText,     // empty, and fit to be written over
    Unreadable,  // empty, and left alone
  } outcome;
  std::string text;
  // The reason in words for NotText and Unreadable; empty for Missing and Read.
  std::string fault;
};

// UTF-8 with no control characters but tabs and line ends.
bool IsText(const std::string& bytes) {
  // The bytes are taken as unsigned, since those of multi-byte characters, 0x80 and up, could be
  // negative as plain char and would then count as below 0x20.
  for (const unsigned char byte : bytes)
    if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f) return false;
  QStringDecoder decoder(QStringDecoder::Utf8);
  // The conversion is what decodes and so sets the decoder's error.
  const QString decoded = decoder(QByteArrayView(bytes.data(), bytes.size()));
  return !decoder.hasError();
}

// Opens first and then asks the open descriptor what it is, so that the kind checked is that of
// the very file read. Each failure replaces the whole result, which also drops any text gathered
// so far.
FileText ReadWhole(const std::string& name) {
  // Not blocking: a pipe in the file's place would otherwise hold the start until written to.
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0)
    return errno == ENOENT ? FileText{FileText::Missing, {}, {}}
                           : FileText{FileText::Unreadable, {}, ErrorText(errno)};
  FileText read{FileText::Read, {}, {}};
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) {
    read = {FileText::Unreadable, {}, ErrorText(errno)};
  } else if (S_ISDIR(status.st_mode)) {
    read = {FileText::Unreadable, {}, "it is a folder"};
  } else if (!S_ISREG(status.st_mode)) {
    read = {FileText::Unreadable, {}, "it is not a regular file"};
  } else {
    char buffer[4096];
    // Reads until the end of the file or until the outcome changes. A file of exactly 65536 bytes
    // is still accepted; one byte more makes it NotText and ends the loop, so a huge file is never
    // read whole.
    while (read.outcome == FileText::Read) {
      const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
      // A signal interrupted the call before it read anything; it is tried again.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) read = {FileText::Unreadable, {}, ErrorText(errno)};
      if (got <= 0) break;
      read.text.append(buffer, static_cast<std::size_t>(got));
      if (read.text.size() > LargestFile)
        read = {FileText::NotText, {}, "it is too large for a settings file"};
    }
  }
  ::close(descriptor);
  if (read.outcome == FileText::Read && !IsText(read.text))
    read = {FileText::NotText, {}, "it is not text"};
  return read;
}

// Strips spaces and tabs from both ends; text of nothing else gives an empty view. The result
// points into the caller's characters and lasts only as long as they do.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Finds the section or appends an empty one, so a name repeated in the file gathers its values in
// one place. The reference holds only until another section is added.
TIniFile::Section& SectionNamed(Sections& sections, std::string_view name) {
  for (TIniFile::Section& section : sections)
    if (section.name == name) return section;
  return sections.emplace_back(TIniFile::Section{std::string(name), {}});
}

// Replaces the value where the ident already stands, which keeps its place in the order, or
// appends the pair. The strings are copied, so the views may end afterwards.
void Set(Sections& sections, std::string_view section, std::string_view ident,
         std::string_view value) {
  auto& values = SectionNamed(sections, section).values;
  for (auto& [itsIdent, itsValue] : values)
    if (itsIdent == ident) {
      itsValue = value;
      return;
    }
  values.emplace_back(ident, value);
}

// Unlike SectionNamed this adds nothing. The pointer is null when there is no such value, and
// otherwise holds until the sections change.
const std::string* Find(const Sections& sections, const std::string& section,
                        const std::string& ident) {
  for (const TIniFile::Section& itsSection : sections)
    if (itsSection.name == section)
      for (const auto& [itsIdent, value] : itsSection.values)
        if (itsIdent == ident) return &value;
  return nullptr;
}

// Values before any [section] line belong to the section without a name. A later value for the
// same ident wins, as in Qt's settings.
Sections Parsed(std::string_view text, std::string& badLine) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would stick to the first line, and a "[setup]" there would not be seen
  // to start with a bracket.
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
    text.remove_prefix(ByteOrderMark.size());
  Sections sections;
  std::string section;
  for (int number = 1; !text.empty(); ++number) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end takes all that remains, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Must come before Trimmed, which strips only spaces and tabs and would stop at the carriage
    // return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    // Tested before the equals sign counts, so "[a=b]" is a section named "a=b". The two differing
    // brackets also ensure at least two characters for the substr below.
    if (line.front() == '[' && line.back() == ']') {
      section = Trimmed(line.substr(1, line.size() - 2));
      // Enters the section even if no value follows, so that an empty one is still there when the
      // file is written again.
      SectionNamed(sections, section);
    } else if (line.front() != '[' && equals != std::string_view::npos &&
               !Trimmed(line.substr(0, equals)).empty()) {
      // The first equals sign divides the line: "a=b=c" gives the ident "a" and the value "b=c",
      // and "a=" gives an empty value. A line such as "=5" has no ident and counts as bad.
      Set(sections, section, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    } else if (badLine.empty()) {
      badLine = "line " + std::to_string(number) + " is not a setting";
    }
  }
  return sections;
}

std::string Formatted(const Sections& sections) {
  std::string text;
  // Two passes, the section without a name first: written after a [section] line, its values would
  // be read back as that section's. Comments and bad lines are not in Sections, so they are not
  // written.
  for (const bool named : {false, true})
    for (const TIniFile::Section& section : sections) {
      if (section.name.empty() == named) continue;
      if (!text.empty()) text += "\n";
      if (named) text += "[" + section.name + "]\n";
      for (const auto& [ident, value] : section.values)
        text += ident + "=" + value + "\n";
    }
  return text;
}

// The desktop's settings folders are the user's alone.
std::string MakeFolders(const std::string& fileName) {
  // The search starts at 1 to pass over the root's slash, and the part after the last slash, the
  // file itself, is never made. For "/a/b/c.ini" the folders tried are "/a" and then "/a/b".
  for (std::size_t slash = fileName.find('/', 1); slash != std::string::npos;
       slash = fileName.find('/', slash + 1)) {
    const std::string folder = fileName.substr(0, slash);
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0) continue;
    if (errno != ENOENT) return ErrorText(errno);
    // EEXIST is no failure: another process may have made the folder since the stat.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return ErrorText(errno);
  }
  return "";
}

// Used only in assertions, which vanish under NDEBUG, hence maybe_unused.
[[maybe_unused]] bool OneLine(const std::string& text) {
  return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

std::string UserSettingsFile(const std::string& folder, const std::string& name) {
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  // An empty variable fails the test for a leading slash and so counts as unset.
  const std::string base = configHome != nullptr && configHome[0] == '/'
                               ? std::string(configHome)
                               : QFile::encodeName(QDir::homePath()).toStdString() + "/.config";
  return base + "/" + folder + "/" + name;
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {
  const FileText read = ReadWhole(fileName_);
  readFault_ = read.fault;
  if (read.outcome == FileText::Read) sections_ = Parsed(read.text, badLine_);
}

std::string TIniFile::ShownFileName() const {
  return command_line::EscapedText(fileName_, ShownNameLength);
}

bool TIniFile::ValueExists(const std::string& section, const std::string& ident) const {
  return Find(sections_, section, ident) != nullptr;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const {
  const std::string* value = Find(sections_, section, ident);
  // A value that is present but empty is returned as it is, not replaced by the default.
  return value != nullptr ? *value : defaultValue;
}

std::optional<int> TIniFile::ReadInteger(const std::string& section,
                                         const std::string& ident) const {
  const std::string* value = Find(sections_, section, ident);
  if (value == nullptr) return std::nullopt;
  int number = 0;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, number);
  // The number must fill the whole value and fit an int: "12x" stops at the x, an empty value has
  // no digits, and "99999999999" is out of range, so all three give nothing. A leading plus sign
  // is not accepted either.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<bool> TIniFile::ReadBool(const std::string& section, const std::string& ident) const {
  const std::string* value = Find(sections_, section, ident);
  if (value == nullptr) return std::nullopt;
  if (*value == "true") return true;
  if (*value == "false") return false;
  return std::nullopt;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident,
                           const std::string& value) {
  assert(OneLine(section) && section.find(']') == std::string::npos);
  // The test for an empty ident comes before front(), which needs at least one character.
  assert(OneLine(ident) && !Trimmed(ident).empty() && ident.find('=') == std::string::npos &&
         std::string_view("[;#").find(ident.front()) == std::string_view::npos);
  assert(OneLine(value));
  // Kept twice: in sections_ so that reads see the value at once, and in written_ so that
  // UpdateFile knows which values are this object's own changes.
  Set(sections_, section, ident, value);
  Set(written_, section, ident, value);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value) {
  WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& ident, bool value) {
  WriteString(section, ident, value ? "true" : "false");
}

bool TIniFile::UpdateFile() {
  updateFault_.clear();
  const FileText onDisk = ReadWhole(fileName_);
  if (onDisk.outcome == FileText::Unreadable) {
    updateFault_ = onDisk.fault;
    return false;
  }
  std::string badLine;
  // The bad line found here is dropped; BadLine() goes on telling what the constructor met.
  Sections merged = onDisk.outcome == FileText::Read ? Parsed(onDisk.text, badLine) : Sections{};
  // Only values written here override the file. If this run wrote level=2 while another changed
  // sound to false, the result has both, even though sections_ still holds the old sound.
  for (const Section& section : written_)
    for (const auto& [ident, value] : section.values)
      Set(merged, section.name, ident, value);
  // Before the save file is opened, as it is created in the folder of the file it will replace.
  updateFault_ = MakeFolders(fileName_);
  if (!updateFault_.empty()) return false;
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(fileName_)));
  const QByteArray text = QByteArray::fromStdString(Formatted(merged));
  // The old file is replaced only by commit(); on a failure before that, the new file is discarded
  // when the QSaveFile goes.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    updateFault_ = file.errorString().toStdString();
    return false;
  }
  // Only after a successful commit does memory take on the merged values, other runs' changes
  // included, and forget what was pending. Every earlier return leaves written_ as it was, for
  // another try.
  sections_ = std::move(merged);
  written_.clear();
  return true;
}

}  // namespace platform
