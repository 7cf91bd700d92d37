#pragma once

namespace tav {

class ObjectWriters;

// Vivid's object text, one row per scene class.
const ObjectWriters &VividWriters();

} // namespace tav
