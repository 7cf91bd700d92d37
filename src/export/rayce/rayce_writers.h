#pragma once

namespace tav {

class ObjectWriters;

// Rayce's object text, one row per scene class.
const ObjectWriters &RayceWriters();

} // namespace tav
