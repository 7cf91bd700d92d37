#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tav::platform {

// The help file shown by the Help buttons and menu.
inline constexpr std::string_view kHelpFile = "tav.hlp";

class HelpHandler {
public:
  virtual ~HelpHandler() = default;
  virtual void Show(std::string_view file, std::string_view keyword) = 0;
};

std::unique_ptr<HelpHandler> SetHelpHandler(std::unique_ptr<HelpHandler>);

// Opens the help file at the topic of the keyword; an empty keyword opens
// its contents. Without a handler nothing happens.
void ShowHelp(std::string_view file, std::string_view keyword = {});

class RecordingHelpHandler : public HelpHandler {
public:
  struct Record {
    std::string file;
    std::string keyword;
    friend bool operator==(const Record &, const Record &) = default;
  };
  void Show(std::string_view file, std::string_view keyword) override {
    records.push_back({std::string(file), std::string(keyword)});
  }
  std::vector<Record> records;
};

class ScopedHelpRecorder {
public:
  ScopedHelpRecorder();
  ~ScopedHelpRecorder();
  ScopedHelpRecorder(const ScopedHelpRecorder &) = delete;
  ScopedHelpRecorder &operator=(const ScopedHelpRecorder &) = delete;
  const std::vector<RecordingHelpHandler::Record> &Records() const {
    return handler_->records;
  }

private:
  RecordingHelpHandler *handler_;
  std::unique_ptr<HelpHandler> previous_;
};

} // namespace tav::platform
