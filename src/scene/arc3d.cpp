#include "scene/arc3d.h"

namespace tav {

Arc3D::Arc3D() { UpdateSpeedBrep(); }

} // namespace tav
