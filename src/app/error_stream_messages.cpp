#include "app/error_stream_messages.h"

#include <ostream>
#include <string>
#include <string_view>

namespace tav {

class ScopedErrorStreamMessages::Handler : public platform::MessageBoxHandler {
public:
  explicit Handler(std::ostream &err) : err_(err) {}
  int Show(platform::WindowHandle, std::string_view text,
           std::string_view caption, unsigned style) override {
    // The lines of two-line texts (line feed and carriage return between
    // them) are joined by a blank.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.substr(i, 2) == "\n\r") {
        line += ' ';
        ++i;
      } else {
        line += text[i];
      }
    }
    err_ << "tav: " << caption << ": " << line << '\n';
    ++count;
    return platform::FirstButtonOf(style);
  }

  int count = 0;

private:
  std::ostream &err_;
};

ScopedErrorStreamMessages::ScopedErrorStreamMessages(std::ostream &err) {
  auto handler = std::make_unique<Handler>(err);
  handler_ = handler.get();
  previous_ = platform::SetMessageBoxHandler(std::move(handler));
}

ScopedErrorStreamMessages::~ScopedErrorStreamMessages() {
  platform::SetMessageBoxHandler(std::move(previous_));
}

int ScopedErrorStreamMessages::Count() const { return handler_->count; }

} // namespace tav
