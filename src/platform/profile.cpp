#include "platform/profile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/user_directories.h"

namespace tav::platform {
namespace {

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> ReadLines(const std::filesystem::path &path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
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

// Where a section's lines are: [begin, end) after its header line.
struct SectionRange {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionRange> FindSection(const std::vector<std::string> &lines,
                                        std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionName(lines[i]);
    if (!name || !SameName(*name, section))
      continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end]))
      ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string> &lines,
                                   SectionRange range, std::string_view key) {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    auto parsed = ParseKeyLine(lines[i]);
    if (parsed && SameName(parsed->key, key))
      return i;
  }
  return std::nullopt;
}

std::optional<std::string> LookUp(std::string_view section,
                                  std::string_view key,
                                  std::string_view fileName) {
  auto lines = ReadLines(ProfilePath(fileName));
  auto range = FindSection(lines, section);
  if (!range)
    return std::nullopt;
  auto index = FindKey(lines, *range, key);
  if (!index)
    return std::nullopt;
  std::string_view value = ParseKeyLine(lines[*index])->value;
  // A value may be quoted to keep blanks at its ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return std::string(value);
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
  std::filesystem::path path = ProfilePath(fileName);
  auto lines = ReadLines(path);
  std::string entry = std::string(key) + "=" + std::string(value);

  if (auto range = FindSection(lines, section)) {
    if (auto index = FindKey(lines, *range, key)) {
      lines[*index] = entry;
    } else {
      // New keys go after the section's last non-blank line.
      std::size_t at = range->end;
      while (at > range->header + 1 && Trim(lines[at - 1]).empty())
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
  // Write beside the file and rename, so that a failed write never leaves a
  // half-written profile behind.
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
      return false;
    for (const auto &line : lines)
      out << line << '\n';
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

} // namespace tav::platform
