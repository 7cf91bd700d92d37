#include <benchmark/benchmark.h>

#include <string>

#include "bench_mesh_file.h"
#include "bench_program.h"

namespace tav {
namespace {

// The scene of the 1,000,000-triangle mesh, made by `tav import`.
class MeshScene : public bench::TemporaryFile {
public:
  MeshScene() : TemporaryFile("tav_bench_commands.tav") {
    bench::RunTav({"import", bench::TheMeshFile().Path().string(), "-o",
                   Path().string()});
  }
};

const bench::TemporaryFile &TheMeshScene() {
  static const MeshScene scene;
  return scene;
}

// Runs tav with the words and records its fastest run; a failure stops the
// benchmark.
bench::ProgramRun Run(benchmark::State &state,
                      const std::vector<std::string> &words,
                      bench::Fastest &fastest) {
  const bench::ProgramRun run = bench::RunTav(words);
  if (run.status != 0)
    state.SkipWithError(("tav " + words.front() + " failed").c_str());
  fastest.Add(run.seconds);
  return run;
}

// The snapshots of the mesh scene (four 600 x 450 views) beside `tav info`
// on it, in the same iterations: the wireframe snapshot against info, the
// hidden-surface snapshot against the wireframe one. The peak memory of
// info, which draws nothing, beside the scene file's size.
void BM_SnapshotsAgainstInfo(benchmark::State &state) {
  const std::string scene = TheMeshScene().Path().string();
  const bench::TemporaryFile picture("tav_bench_snapshot.png");
  const std::string png = picture.Path().string();
  bench::Fastest info, wireframe, hidden;
  double infoPeak = 0.0;
  for (auto _ : state) {
    infoPeak = Run(state, {"info", scene}, info).peakMegabytes;
    const bench::ProgramRun run =
        Run(state, {"snapshot", scene, "-o", png}, wireframe);
    state.SetIterationTime(run.seconds);
    Run(state, {"snapshot", scene, "-o", png, "--hidden-surface"}, hidden);
  }
  state.counters["info_s"] = info.Value();
  state.counters["snapshot_s"] = wireframe.Value();
  state.counters["hidden_surface_snapshot_s"] = hidden.Value();
  state.counters["snapshot_per_info"] = wireframe.Value() / info.Value();
  state.counters["hidden_per_wireframe"] = hidden.Value() / wireframe.Value();
  state.counters["info_peak_MB"] = infoPeak;
  state.counters["scene_MB"] =
      static_cast<double>(TheMeshScene().Size()) / 1048576.0;
}
BENCHMARK(BM_SnapshotsAgainstInfo)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace
} // namespace tav
