// Writes the gallery scene and, next to it, the image its height field
// names: make_gallery [OUT.tav] (default gallery.tav).

#include <filesystem>
#include <iostream>
#include <string>

#include "document/scene.h"
#include "gallery_scene.h"
#include "persistence/scene_file.h"
#include "platform/safe_write.h"

int main(int argc, char **argv) {
  const std::filesystem::path path = argc > 1 ? argv[1] : "gallery.tav";
  std::string error;
  const std::unique_ptr<tav::Scene> scene = tav::MakeGalleryScene(error);
  if (!scene) {
    std::cerr << "make_gallery: " << error << '\n';
    return 1;
  }
  const std::filesystem::path image =
      path.parent_path() / tav::kGalleryHeightImageName;
  if (const tav::platform::SafeWriteResult written =
          tav::platform::SafeWrite(image, tav::GalleryHeightImage());
      !written) {
    std::cerr << "make_gallery: cannot write " << image.string() << ": "
              << written.reason << '\n';
    return 1;
  }
  if (!tav::SaveSceneFile(*scene, path)) {
    std::cerr << "make_gallery: cannot write " << path.string() << '\n';
    return 1;
  }
  std::cout << path.string() << '\n' << image.string() << '\n';
  return 0;
}
