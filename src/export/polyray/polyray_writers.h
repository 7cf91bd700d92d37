#pragma once

namespace tav {

class ObjectWriters;

// Polyray's object text, one row per scene class.
const ObjectWriters &PolyrayWriters();

} // namespace tav
