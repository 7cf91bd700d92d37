#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

#include "platform/message_box.h"
#include "platform/safe_read.h"
#include "platform/safe_write.h"
#include "platform/user_directories.h"

namespace tav::platform {
namespace {

// An INI file holds a few settings for each renderer and window; a
// thousand times more is still no INI file.
constexpr SafeReadRules kProfileReadRules{
    std::uint64_t{4} << 20, "an INI file", {}};

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// The name of a "[section]" line, or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[')
    return std::nullopt;
  auto close = line.find(']');
  if (close == std::string_view::npos)
    return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';')
    return std::nullopt;
  auto equals = trimmed.find('=');
  if (equals == std::string_view::npos)
    return std::nullopt;
  return KeyLine{Trim(trimmed.substr(0, equals)),
                 Trim(trimmed.substr(equals + 1))};
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char &c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A profile file's lines and where its sections and keys are. As the system
// call does, only the first section of a name counts, and in it the first
// line of a key.
struct ParsedProfile {
  struct Section {
    std::size_t header;
    std::size_t end; // one past its last line
    std::unordered_map<std::string, std::size_t> keys;
  };
  std::vector<std::string> lines;
  std::unordered_map<std::string, Section> sections;

  void Index() {
    sections.clear();
    Section *current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (auto name = SectionName(lines[i])) {
        if (current)
          current->end = i;
        auto [at, added] =
            sections.try_emplace(Lower(*name), Section{i, i + 1, {}});
        current = added ? &at->second : nullptr;
      } else if (current) {
        if (auto parsed = ParseKeyLine(lines[i]))
          current->keys.try_emplace(Lower(parsed->key), i);
      }
    }
    if (current)
      current->end = lines.size();
  }

  const Section *FindSection(std::string_view section) const {
    auto found = sections.find(Lower(section));
    return found == sections.end() ? nullptr : &found->second;
  }
};

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// What identifies one state of a file: a change of its contents changes
// its size or its times.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified = 0; // nanoseconds
  std::int64_t changed = 0;
  friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

std::int64_t Nanoseconds(const timespec &time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStamp StampOf(const std::filesystem::path &path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return {};
  return {true,
          st.st_dev,
          st.st_ino,
          st.st_size,
          Nanoseconds(st.st_mtim),
          Nanoseconds(st.st_ctim)};
}

// A file modified less than this long before it was read may be modified
// again without a new time stamp (file systems keep coarse times), so its
// parse is not trusted; an older time stamp changes with any modification.
constexpr std::int64_t kCoarseTime = 2'000'000'000;

// Parsed files by path, kept while the file's stamp stays the same, so that
// the many reads of a command open the file once.
struct CachedProfile {
  ParsedProfile parsed;
  FileStamp stamp;
  bool trusted = false;
  // Why the file, which exists, could not be read: it reads as empty, and
  // no write replaces it with what little a write would know of it.
  std::optional<SafeReadResult> refused;
};

std::map<std::string, CachedProfile> &Cache() {
  static std::map<std::string, CachedProfile> cache;
  return cache;
}

std::size_t &FileReads() {
  static std::size_t reads = 0;
  return reads;
}

const ParsedProfile &Parsed(const std::filesystem::path &path) {
  CachedProfile &entry = Cache()[path.string()];
  const FileStamp stamp = StampOf(path);
  if (entry.trusted && entry.stamp == stamp)
    return entry.parsed;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  entry.parsed.lines.clear();
  const bool refusedBefore = entry.refused.has_value();
  entry.refused.reset();
  if (stamp.exists) {
    ++FileReads();
    SafeReadResult read = SafeRead(path, kProfileReadRules);
    if (read) {
      entry.parsed.lines = SplitLines(read.Text());
    } else if (read.failure != SafeReadFailure::kOpen ||
               std::filesystem::exists(path)) {
      // Said once for each state of the file, not at every key.
      if (!refusedBefore || entry.stamp != stamp)
        MessageBox(nullptr, read.Message(), "Error", MbOk | MbIconExclamation);
      entry.refused = std::move(read);
    }
  }
  entry.parsed.Index();
  entry.stamp = stamp;
  entry.trusted =
      !stamp.exists || stamp.modified + kCoarseTime < Nanoseconds(now);
  return entry.parsed;
}

std::optional<std::string> LookUp(std::string_view section,
                                  std::string_view key,
                                  std::string_view fileName) {
  const ParsedProfile &profile = Parsed(ProfilePath(fileName));
  const ParsedProfile::Section *found = profile.FindSection(section);
  if (!found)
    return std::nullopt;
  auto index = found->keys.find(Lower(key));
  if (index == found->keys.end())
    return std::nullopt;
  std::string_view value = ParseKeyLine(profile.lines[index->second])->value;
  // A value may be quoted to keep blanks at its ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
}

// How the last write of a profile file ended.
SafeWriteResult &LastWrite() {
  static SafeWriteResult result;
  return result;
}

} // namespace

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultValue,
                              std::string_view fileName,
                              std::size_t bufferSize) {
  std::string value =
      LookUp(section, key, fileName).value_or(std::string(defaultValue));
  std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
  if (value.size() > room)
    value.resize(room);
  return value;
}

int ReadProfileInt(std::string_view section, std::string_view key,
                   int defaultValue, std::string_view fileName) {
  auto value = LookUp(section, key, fileName);
  if (!value)
    return defaultValue;
  std::string_view text = Trim(*value);
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  int result = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), result);
  (void)end;
  return error == std::errc() ? result : 0;
}

bool WriteProfileString(std::string_view section, std::string_view key,
                        std::string_view value, std::string_view fileName) {
  const std::filesystem::path path = ProfilePath(fileName);
  const ParsedProfile &profile = Parsed(path);
  if (const std::optional<SafeReadResult> &refused =
          Cache()[path.string()].refused) {
    LastWrite() = {false, path.string(),
                   "It could not be read, so it is left as it is: " +
                       refused->reason};
    return false;
  }
  std::vector<std::string> lines = profile.lines;
  std::string entry = std::string(key) + "=" + std::string(value);
  const ParsedProfile::Section *found = profile.FindSection(section);
  if (found) {
    auto index = found->keys.find(Lower(key));
    if (index != found->keys.end()) {
      lines[index->second] = entry;
    } else {
      // New keys go after the section's last non-blank line.
      std::size_t at = found->end;
      while (at > found->header + 1 && Trim(lines[at - 1]).empty())
        --at;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), entry);
    }
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty())
      lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
  }

  std::error_code error;
  if (path.has_parent_path())
    std::filesystem::create_directories(path.parent_path(), error);
  std::string text;
  for (const std::string &line : lines)
    text += line + '\n';
  LastWrite() = SafeWrite(path, text);
  if (!LastWrite())
    return false;
  // What was written is what the next read finds.
  CachedProfile &cached = Cache()[path.string()];
  cached.parsed.lines = std::move(lines);
  cached.parsed.Index();
  cached.stamp = StampOf(path);
  cached.trusted = true;
  return true;
}

std::size_t ProfileFileReads() { return FileReads(); }

const SafeWriteResult &LastProfileWrite() { return LastWrite(); }

} // namespace tav::platform
