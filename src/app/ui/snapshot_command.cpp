#include "app/ui/snapshot_command.h"

#include <QApplication>
#include <QImage>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_stream_messages.h"
#include "document/program_directories.h"
#include "document/program_records.h"
#include "document/scene.h"
#include "document/settings.h"
#include "export/export_commands.h"
#include "persistence/scene_file.h"
#include "platform/command_arguments.h"
#include "platform/file_identity.h"
#include "platform/qt/qt_safe_write.h"
#include "views/ui/viewing_area_snapshot.h"
#include "views/viewport_table.h"

namespace tav {
namespace {

constexpr std::string_view kUsage =
    "usage: tav snapshot SCENE.tav -o OUT.png [--size WxH] "
    "[--hidden-surface] [--background white|black]\n";

struct SnapshotRequest {
  std::string scene;
  std::string output;
  int width = 1200;
  int height = 900;
  bool hiddenSurface = false;
  platform::StockBrush background = platform::StockBrush::White;
};

bool ParseSize(std::string_view text, int &width, int &height) {
  const auto x = text.find('x');
  if (x == std::string_view::npos)
    return false;
  auto number = [](std::string_view digits, int &value) {
    auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() &&
           value >= 100 && value <= 10000;
  };
  return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

bool ParseArguments(int argc, char **argv, SnapshotRequest &request) {
  const auto takeSize = [&request](const std::string &value, std::string &) {
    return ParseSize(value, request.width, request.height);
  };
  const auto takeBackground = [&request](const std::string &value,
                                         std::string &) {
    if (value == "white")
      request.background = platform::StockBrush::White;
    else if (value == "black")
      request.background = platform::StockBrush::Black;
    else
      return false;
    return true;
  };
  platform::CommandArguments parser("scene file", request.scene);
  parser.Value("-o", request.output)
      .Value("--size", takeSize)
      .Flag("--hidden-surface", request.hiddenSurface, true)
      .Value("--background", takeBackground);
  const std::vector<std::string> words(argv + 2, argv + argc);
  std::string error;
  return parser.Parse(words, error) && !request.output.empty();
}

// The picture as a PNG file through the safe write: a failed write leaves
// no empty or partial picture behind.
bool WritePng(const QImage &image, const std::string &path,
              std::string &reason) {
  if (image.isNull()) {
    reason = "the picture could not be drawn";
    return false;
  }
  const platform::SafeWriteResult written =
      platform::qt::SafeWriteImage(path, image, "PNG");
  reason = written.reason;
  return static_cast<bool>(written);
}

} // namespace

int RunSnapshotCommand(int argc, char **argv) {
  if (argc < 2 || std::string_view(argv[1]) != "snapshot")
    return -1;
  SnapshotRequest request;
  if (!ParseArguments(argc, argv, request)) {
    std::cerr << kUsage;
    return 2;
  }
  if (platform::IsSameFile(request.scene, request.output)) {
    std::cerr << "tav: the output " << request.output << " is the scene file "
              << request.scene << " itself; nothing was written\n";
    return 1;
  }
  // No display is needed: the picture is drawn offscreen.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);

  StartUpRecords(RunningExecutablePath());
  int status = 1;
  {
    // The reader's messages go to the error stream.
    ScopedErrorStreamMessages messages(std::cerr);
    std::string error;
    std::unique_ptr<Scene> scene = LoadSceneForCommand(request.scene, error);
    if (!scene) {
      std::cerr << "tav: cannot read " << request.scene << ": " << error
                << '\n';
    } else {
      ReplaceScene(std::move(scene));
      Viewports().CreateStartupViews();
      const QImage image =
          RenderViewingAreaSnapshot(request.width, request.height,
                                    request.hiddenSurface, request.background);
      std::string reason;
      if (!WritePng(image, request.output, reason)) {
        std::cerr << "tav: Could not write this file: " << request.output
                  << ": " << reason << '\n';
      } else {
        std::cout << request.output << '\n';
        status = 0;
      }
      Viewports().Clear();
    }
  }
  ShutDownRecords();
  if (!std::cout.flush() && status == 0) {
    std::cerr << "tav: the output could not be written\n";
    status = 1;
  }
  return status;
}

} // namespace tav
