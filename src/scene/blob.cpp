#include "scene/blob.h"

namespace tav {

Blob::Blob(const Blob &other)
    : HAS_TEXTURE(other), SOLID_GROUP(other), BlobBlock(other.BlobBlock),
      Threshold(other.Threshold) {}

} // namespace tav
