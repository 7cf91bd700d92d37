#include "persistence/scene_file.h"

#include <cstdint>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <utility>

#include "document/scene.h"
#include "persistence/scene_writer.h"
#include "platform/message_box.h"
#include "platform/remaining_bytes.h"
#include "platform/safe_write.h"
#include "platform/window.h"

namespace tav {

namespace {

constexpr std::string_view kErrorCaption = "Error";

void ShowError(std::string_view text) {
  platform::MessageBox(platform::MainWindow(), text, kErrorCaption,
                       platform::MbOk | platform::MbIconExclamation);
}

using ReadBuffer = platform::ReadBytes;

// Reads to the end through read(data, n), which gives the number of bytes
// it read, fewer than n only at the end (or on an error), after the bytes
// already in the buffer. A file of known size (expected, 0 when unknown) is
// read with one allocation and one read, a byte more than its size so that
// the same read sees its end; only a file that grew meanwhile, or one of
// unknown size, is read on in blocks.
template <class Read>
void ReadToEnd(Read read, std::uintmax_t expected, ReadBuffer &bytes) {
  constexpr std::size_t kBlock = 1 << 20;
  std::size_t want = expected > 0 && expected < SIZE_MAX / 2
                         ? static_cast<std::size_t>(expected) + 1
                         : kBlock;
  std::size_t size = bytes.size();
  for (;;) {
    bytes.resize(size + want);
    const std::size_t got = read(bytes.data() + size, want);
    size += got;
    if (got < want)
      break;
    want = kBlock;
  }
  bytes.resize(size);
}

} // namespace

bool HasSceneSignature(std::span<const std::uint8_t> bytes) {
  SceneReader in(bytes);
  return in.MatchSignature(kSceneSignature);
}

void ReportSceneReadProblem(SceneReadProblem problem,
                            std::string_view fileName) {
  switch (problem) {
  case SceneReadProblem::kNone:
    return;
  case SceneReadProblem::kUnknownObject:
    ShowError("Unknown object");
    return;
  case SceneReadProblem::kAbstractObject:
    ShowError("Abstract Base Class in file ??");
    return;
  case SceneReadProblem::kDamaged:
    ShowError("The scene file " + std::string(fileName) +
              " is damaged; only the objects before the damage were read.");
    return;
  }
}

SceneLoadResult LoadScene(std::span<const std::uint8_t> bytes,
                          std::string_view fileName) {
  SceneLoadResult result;
  result.signatureValid = HasSceneSignature(bytes);
  SceneReader in(bytes);
  result.scene = std::make_unique<Scene>(in);
  result.problem = in.Problem();
  ReportSceneReadProblem(result.problem, fileName);
  return result;
}

SceneLoadResult LoadScene(std::istream &in, std::string_view fileName) {
  // A stream that breaks off reads as a file that ends there.
  const auto read = [&in](std::uint8_t *data, std::size_t n) {
    if (!in)
      return std::size_t{0};
    in.read(reinterpret_cast<char *>(data), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount());
  };
  // The signature first: the rest of a file of another kind is not read.
  ReadBuffer bytes(kSceneFileReadRules.signature.size());
  bytes.resize(read(bytes.data(), bytes.size()));
  if (HasSceneSignature(bytes))
    ReadToEnd(read, platform::RemainingBytes(in), bytes);
  return LoadScene(std::span<const std::uint8_t>(bytes), fileName);
}

std::optional<SceneLoadResult> LoadSceneFile(const std::filesystem::path &path,
                                             platform::SafeReadResult *failed) {
  platform::SafeReadResult read = platform::SafeRead(path, kSceneFileReadRules);
  // A file of another kind gives a new scene from the bytes before the
  // signature check.
  if (!read && read.failure != platform::SafeReadFailure::kWrongSignature) {
    if (failed != nullptr)
      *failed = std::move(read);
    return std::nullopt;
  }
  return LoadScene(read.Bytes(), path.filename().string());
}

namespace {

std::optional<std::vector<std::uint8_t>>
BytesOf(const Scene &scene, SceneBytesKind kind, std::string &refusal) {
  // The first pass counts the bytes and finds any refusal; the second
  // writes them into a buffer made once at that size.
  SceneWriter measure = SceneWriter::Measuring(kind);
  scene.Write(measure);
  if (measure.Refused()) {
    refusal = measure.Refusal();
    return std::nullopt;
  }
  // What saves, loads: the reader takes no larger file.
  if (kind == SceneBytesKind::kFile && measure.Size() > kMaxSceneFileBytes) {
    refusal = "The scene is larger than " +
              platform::ByteCountText(kMaxSceneFileBytes) +
              ", the most a scene file may hold.";
    return std::nullopt;
  }
  SceneWriter out(kind);
  out.Reserve(measure.Size());
  scene.Write(out);
  if (out.Refused()) {
    refusal = out.Refusal();
    return std::nullopt;
  }
  return out.TakeBytes();
}

} // namespace

std::optional<std::vector<std::uint8_t>> SceneFileBytes(const Scene &scene,
                                                        std::string &refusal) {
  return BytesOf(scene, SceneBytesKind::kFile, refusal);
}

std::optional<std::vector<std::uint8_t>> SceneStateBytes(const Scene &scene,
                                                         std::string &refusal) {
  return BytesOf(scene, SceneBytesKind::kState, refusal);
}

bool SaveScene(const Scene &scene, std::ostream &out, std::string &error) {
  std::optional<std::vector<std::uint8_t>> bytes = SceneFileBytes(scene, error);
  if (!bytes)
    return false;
  out.write(reinterpret_cast<const char *>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  out.flush();
  if (!out) {
    error = "The scene file could not be written.";
    return false;
  }
  return true;
}

bool SaveSceneFile(const Scene &scene, const std::filesystem::path &path) {
  std::string refusal;
  std::optional<std::vector<std::uint8_t>> bytes =
      SceneFileBytes(scene, refusal);
  if (!bytes) {
    ShowError(refusal + "\n\rThe scene was not saved.");
    return false;
  }
  if (const platform::SafeWriteResult written =
          platform::SafeWrite(path, *bytes);
      !written) {
    ShowError(written.Message());
    return false;
  }
  return true;
}

} // namespace tav
