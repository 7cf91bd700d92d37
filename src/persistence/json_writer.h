#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace tav {

// Writes one JSON document, indented by two blanks per level. Texts are
// taken as 8-bit characters: printable ASCII stays, everything else is
// written as a \u escape of its byte, so that any text of a scene file gives
// valid JSON. Numbers that JSON cannot hold (infinities, NaN) are null. The
// document ends with a line break once its outermost value is closed.
class JsonWriter {
public:
  explicit JsonWriter(std::ostream &out) : out_(out) {}
  JsonWriter(const JsonWriter &) = delete;
  JsonWriter &operator=(const JsonWriter &) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the current object.
  JsonWriter &Key(std::string_view name);

  void String(std::string_view text);
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Float(float value);
  void Double(double value);
  void Floats(std::span<const float> values);

private:
  // Separator and indentation before a value (not after a key).
  void BeforeValue();
  void Indent();
  void Close(char bracket);
  void WriteQuoted(std::string_view text);

  struct Level {
    bool empty = true;
  };

  std::ostream &out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

} // namespace tav
