#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/renderer_table.h"
#include "export/pov_support.h"
#include "platform/profile.h"
#include "platform/user_directories.h"

namespace {

namespace fs = std::filesystem;

// A TAV.INI of about 16 MB (the renderer keys and a long comment) in a
// private configuration directory, last written an hour ago.
class LargeProfile {
public:
  LargeProfile() {
    std::string pattern = (fs::temp_directory_path() / "tav-bench-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr)
      return;
    dir_ = pattern;
    setenv("TAV_CONFIG_DIR", dir_.c_str(), 1);
    path_ = tav::platform::ProfilePath("TAV.INI");
    std::ofstream out(path_, std::ios::binary);
    out << "[POV]\nPOV_Executable_Name=povray\nPOV_Language_Version=3.7\n";
    const std::string comment = "; " + std::string(254, 'x') + "\n";
    for (int i = 0; i < 65536; ++i)
      out << comment;
    out << "[Render_Defaults]\nImage_Horizontal_Resolution=640\n";
    out.close();
    Age();
  }
  ~LargeProfile() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  bool Made() const { return !dir_.empty(); }
  // A change from outside: the next command reads the file again.
  void Age() {
    fs::last_write_time(path_, fs::file_time_type::clock::now() -
                                   std::chrono::hours(1));
  }

private:
  fs::path dir_;
  fs::path path_;
};

// The settings an export reads: every renderer's directories and names and
// the POV-Ray language.
void ReadExportSettings() {
  tav::RendererTable renderers;
  renderers.LoadAllRendererSettings();
  benchmark::DoNotOptimize(tav::ReadPovLanguage());
}

// Exports one after another on an unchanged file.
void BM_ExportSettingsFromAnUnchangedFile(benchmark::State &state) {
  LargeProfile profile;
  if (!profile.Made()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::size_t before = tav::platform::ProfileFileReads();
  for (auto _ : state)
    ReadExportSettings();
  state.counters["file reads"] =
      static_cast<double>(tav::platform::ProfileFileReads() - before);
}
BENCHMARK(BM_ExportSettingsFromAnUnchangedFile)->Unit(benchmark::kMicrosecond);

// Each export after the file changed: one reading and parse per export.
void BM_ExportSettingsAfterAChange(benchmark::State &state) {
  LargeProfile profile;
  if (!profile.Made()) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const std::size_t before = tav::platform::ProfileFileReads();
  for (auto _ : state) {
    state.PauseTiming();
    profile.Age();
    state.ResumeTiming();
    ReadExportSettings();
  }
  state.counters["file reads per export"] = benchmark::Counter(
      static_cast<double>(tav::platform::ProfileFileReads() - before),
      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExportSettingsAfterAChange)->Unit(benchmark::kMillisecond);

} // namespace
