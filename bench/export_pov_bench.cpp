#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>

#include "export/crlf_stream.h"
#include "export/object_writers.h"
#include "scene/polyhedral.h"

namespace tav {
namespace {

// A rippled grid of 1000 x 500 cells, two triangles each: 1,000,000
// triangles, with coordinates of several digits as a scanned or modelled
// mesh has them.
constexpr int kCellsX = 1000;
constexpr int kCellsZ = 500;

std::string Corner(int i, int j) {
  const double x = -136.55 + 0.0731 * i;
  const double z = -134.275 + 0.1371 * j;
  const double y = 30.0 * std::sin(0.05 * i) * std::cos(0.07 * j);
  std::ostringstream text;
  text.precision(6);
  text << x << ' ' << y << ' ' << z;
  return text.str();
}

const Polyhedral &Mesh() {
  static const std::unique_ptr<Polyhedral> mesh = [] {
    std::string file;
    for (int i = 0; i < kCellsX; ++i) {
      for (int j = 0; j < kCellsZ; ++j) {
        const std::string a = Corner(i, j), b = Corner(i + 1, j),
                          c = Corner(i + 1, j + 1), d = Corner(i, j + 1);
        file += a + ' ' + b + ' ' + c + '\n';
        file += a + ' ' + c + ' ' + d + '\n';
      }
    }
    std::istringstream in(file);
    return std::make_unique<Polyhedral>(in, "grid.tri", "Grid");
  }();
  return *mesh;
}

// Counts what it is given and keeps nothing, as a fast disk would.
class CountingBuffer : public std::streambuf {
public:
  std::size_t count = 0;

protected:
  std::streamsize xsputn(const char *, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    ++count;
    return c;
  }
};

// The whole object as the POV-Ray export writes it, with CRLF line ends.
void BM_PovExportOfAMillionTriangles(benchmark::State &state) {
  Polyhedral &mesh = const_cast<Polyhedral &>(Mesh());
  std::size_t bytes = 0;
  for (auto _ : state) {
    CountingBuffer sink;
    {
      CrlfOstream out(&sink);
      WriteObjectText(out, mesh, "shiny_red", RendererIndex::POV);
    }
    bytes = sink.count;
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) *
                          state.iterations());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_PovExportOfAMillionTriangles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tav
