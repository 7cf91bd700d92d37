// libFuzzer target: the STL reader, text and binary, on arbitrary bytes
// (checks in mesh_file_checks.h).

#include <cstddef>
#include <cstdint>
#include <string>

#include "mesh_file_checks.h"
#include "scene/stl_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  tav::fuzz::CheckMeshFile(tav::ReadStlFile, bytes, "FUZZ.STL");
  return 0;
}
