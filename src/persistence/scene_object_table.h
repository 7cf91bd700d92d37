#pragma once

#include <cstdint>
#include <memory>

namespace tav {

class GROUP;
class REAL_OBJECT;
class SceneReader;

// The object of a type number read with its class's reading constructor,
// parent as its parent. Type 0 (the abstract classes) and every number the
// reader does not know (500, the line, among them) stop the reader with
// their problem; null then.
std::unique_ptr<REAL_OBJECT> ReadSceneObject(SceneReader &in,
                                             std::uint16_t type, GROUP *parent);

// Whether the reader makes objects of this type number.
bool IsReadableType(std::uint16_t type);

} // namespace tav
