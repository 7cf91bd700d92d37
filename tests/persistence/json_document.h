#pragma once

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tav::test {

// Just enough of JSON to check the documents the info command prints: a
// strict parser (it throws on anything malformed) into a small value tree.
struct Json {
  std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>,
               std::map<std::string, Json>>
      value;

  const Json &operator[](const std::string &key) const {
    const auto &object = std::get<std::map<std::string, Json>>(value);
    const auto it = object.find(key);
    if (it == object.end())
      throw std::runtime_error("no key " + key);
    return it->second;
  }
  const Json &operator[](std::size_t index) const {
    return std::get<std::vector<Json>>(value).at(index);
  }
  bool Has(const std::string &key) const {
    return std::get<std::map<std::string, Json>>(value).count(key) != 0;
  }
  std::size_t Size() const {
    if (const auto *array = std::get_if<std::vector<Json>>(&value))
      return array->size();
    return std::get<std::map<std::string, Json>>(value).size();
  }
  double Number() const { return std::get<double>(value); }
  const std::string &Text() const { return std::get<std::string>(value); }
  bool Bool() const { return std::get<bool>(value); }

  friend bool operator==(const Json &, const Json &) = default;
};

class JsonParser {
public:
  explicit JsonParser(const std::string &text) : text_(text) {}

  Json Document() {
    Json json = Value();
    Blanks();
    if (at_ != text_.size())
      throw std::runtime_error("text after the document");
    return json;
  }

private:
  void Blanks() {
    while (at_ < text_.size() &&
           std::isspace(static_cast<unsigned char>(text_[at_])))
      ++at_;
  }
  char Next() {
    Blanks();
    if (at_ >= text_.size())
      throw std::runtime_error("document ends early");
    return text_[at_];
  }
  void Expect(char c) {
    if (Next() != c)
      throw std::runtime_error(std::string("expected ") + c);
    ++at_;
  }
  bool Word(const char *word) {
    const std::string w(word);
    if (text_.compare(at_, w.size(), w) != 0)
      return false;
    at_ += w.size();
    return true;
  }
  std::string String() {
    Expect('"');
    std::string out;
    while (true) {
      if (at_ >= text_.size())
        throw std::runtime_error("text without its end");
      const char c = text_[at_++];
      if (c == '"')
        return out;
      if (static_cast<unsigned char>(c) < 0x20 ||
          static_cast<unsigned char>(c) >= 0x80)
        throw std::runtime_error("raw control or 8-bit character");
      if (c != '\\') {
        out += c;
        continue;
      }
      const char e = text_.at(at_++);
      switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'u': {
        const unsigned code = std::stoul(text_.substr(at_, 4), nullptr, 16);
        at_ += 4;
        if (code > 0xFF)
          throw std::runtime_error("unexpected code point");
        out += static_cast<char>(code);
        break;
      }
      default:
        throw std::runtime_error("bad escape");
      }
    }
  }
  Json Value() {
    const char c = Next();
    if (c == '{') {
      ++at_;
      std::map<std::string, Json> object;
      if (Next() == '}') {
        ++at_;
        return {object};
      }
      while (true) {
        std::string key = String();
        Expect(':');
        if (!object.emplace(key, Value()).second)
          throw std::runtime_error("key twice: " + key);
        if (Next() == ',') {
          ++at_;
          continue;
        }
        Expect('}');
        return {object};
      }
    }
    if (c == '[') {
      ++at_;
      std::vector<Json> array;
      if (Next() == ']') {
        ++at_;
        return {array};
      }
      while (true) {
        array.push_back(Value());
        if (Next() == ',') {
          ++at_;
          continue;
        }
        Expect(']');
        return {array};
      }
    }
    if (c == '"')
      return {String()};
    if (Word("true"))
      return {true};
    if (Word("false"))
      return {false};
    if (Word("null"))
      return {nullptr};
    std::size_t used = 0;
    const double number = std::stod(text_.substr(at_), &used);
    at_ += used;
    return {number};
  }

  const std::string &text_;
  std::size_t at_ = 0;
};

} // namespace tav::test
