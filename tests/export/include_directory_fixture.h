#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "document/renderer_table.h"
#include "document/text_block_libraries.h"
#include "scoped_cache_home.h"
#include "support/temp_environment.h"

namespace tav::test {

// An include directory of a few small files, set as every renderer's include
// directory, and a private cache.
class IncludeDirectoryFixture : public testing::Test {
protected:
  IncludeDirectoryFixture() {
    Write("a.tex", "#declare A1 = texture { t1 }\n"
                   "#declare A2 = pigment { p2 }\n");
    Write("b.inc", "#declare B1 = finish { f1 }\n"
                   "#declare B2 = texture { t2 }\n");
    Write("C.TEX", "#declare C1 = normal { n1 }\n");
    Write("notes.txt", "#declare N = texture { n }\n");
    std::filesystem::create_directories(dir_ / "folder.tex");
    for (int i = 0; i < kRendererCount; ++i)
      renderers_.RendererInfoFor(static_cast<RendererIndex>(i))
          .SetIncludeDirectory(dir_.string() + "/");
  }
  ~IncludeDirectoryFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  void Write(const std::string &name, const std::string &text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  const RendererInfo &POV() const {
    return renderers_.RendererInfoFor(RendererIndex::POV);
  }
  bool CacheIsEmpty() const {
    std::error_code error;
    return !std::filesystem::exists(cache_.TavCache()) ||
           std::filesystem::is_empty(cache_.TavCache(), error);
  }

  ScopedCacheHome cache_;
  std::filesystem::path dir_ = MakeTempDirectory();
  RendererTable renderers_;
  TextBlockLibraries libraries_;
};

} // namespace tav::test
