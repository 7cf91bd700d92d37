#include "persistence/json_writer.h"

#include <charconv>
#include <cmath>

namespace tav {

void JsonWriter::Indent() {
  out_ << '\n';
  for (std::size_t i = 0; i < levels_.size(); ++i)
    out_ << "  ";
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty())
    return;
  if (!levels_.back().empty)
    out_ << ',';
  levels_.back().empty = false;
  Indent();
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ << '{';
  levels_.push_back({});
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ << '[';
  levels_.push_back({});
}

void JsonWriter::Close(char bracket) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty)
    Indent();
  out_ << bracket;
  if (levels_.empty())
    out_ << '\n';
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::EndArray() { Close(']'); }

JsonWriter &JsonWriter::Key(std::string_view name) {
  BeforeValue();
  WriteQuoted(name);
  out_ << ": ";
  afterKey_ = true;
  return *this;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  WriteQuoted(text);
}

void JsonWriter::WriteQuoted(std::string_view text) {
  out_ << '"';
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
    case '"':
      out_ << "\\\"";
      break;
    case '\\':
      out_ << "\\\\";
      break;
    case '\n':
      out_ << "\\n";
      break;
    case '\r':
      out_ << "\\r";
      break;
    case '\t':
      out_ << "\\t";
      break;
    default:
      if (byte < 0x20 || byte >= 0x7F)
        out_ << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xF];
      else
        out_ << c;
    }
  }
  out_ << '"';
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ << (value ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t value) {
  BeforeValue();
  out_ << value;
}

void JsonWriter::Float(float value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    out_ << "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.write(buffer, result.ptr - buffer);
}

void JsonWriter::Double(double value) {
  BeforeValue();
  if (!std::isfinite(value)) {
    out_ << "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out_.write(buffer, result.ptr - buffer);
}

void JsonWriter::Floats(std::span<const float> values) {
  BeginArray();
  for (const float value : values)
    Float(value);
  EndArray();
}

} // namespace tav
