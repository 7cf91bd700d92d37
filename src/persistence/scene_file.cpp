#include "persistence/scene_file.h"

#include <cstdio>
#include <istream>
#include <iterator>
#include <ostream>

#include "app/scene.h"
#include "persistence/scene_writer.h"
#include "platform/message_box.h"
#include "platform/safe_write.h"
#include "platform/window.h"

namespace tav {

namespace {

constexpr std::string_view kErrorCaption = "Error";

void ShowError(std::string_view text) {
  platform::MessageBox(platform::MainWindow(), text, kErrorCaption,
                       platform::MbOk | platform::MbIconExclamation);
}

// Reads what remains of a stream in large blocks.
bool ReadAll(std::istream &in, std::vector<std::uint8_t> &bytes) {
  constexpr std::size_t kBlock = 1 << 20;
  std::size_t size = 0;
  while (in) {
    bytes.resize(size + kBlock);
    in.read(reinterpret_cast<char *>(bytes.data() + size), kBlock);
    size += static_cast<std::size_t>(in.gcount());
  }
  bytes.resize(size);
  return !in.bad();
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
  std::vector<std::uint8_t> bytes;
  // A stream that breaks off reads as a file that ends there.
  ReadAll(in, bytes);
  return LoadScene(std::span<const std::uint8_t>(bytes), fileName);
}

std::optional<SceneLoadResult>
LoadSceneFile(const std::filesystem::path &path) {
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
    return std::nullopt;
  std::vector<std::uint8_t> bytes;
  constexpr std::size_t kBlock = 1 << 20;
  std::size_t size = 0;
  for (;;) {
    bytes.resize(size + kBlock);
    const std::size_t got = std::fread(bytes.data() + size, 1, kBlock, file);
    size += got;
    if (got < kBlock)
      break;
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed)
    return std::nullopt;
  bytes.resize(size);
  return LoadScene(std::span<const std::uint8_t>(bytes),
                   path.filename().string());
}

namespace {

std::optional<std::vector<std::uint8_t>>
BytesOf(const Scene &scene, SceneBytesKind kind, std::string &refusal) {
  SceneWriter out(kind);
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
