// The record of a custom object: the textured part and the name of its
// definition.
// WriteInfoFields gives the same fields by name for the scene info.

#include "persistence/json_writer.h"
#include "persistence/scene_reader.h"
#include "persistence/scene_writer.h"
#include "scene/custom.h"

namespace tav {

Custom::Custom(SceneReader &in, GROUP *parent) {
  ReadTextured(in);
  SetDefinitionName(in.String(kMaxDefinitionName));
  if (!in.Failed())
    FinishConstruction();
  SetParent(parent);
}

void Custom::Write(SceneWriter &out) const {
  HAS_TEXTURE::Write(out);
  out.String(definitionName, kMaxDefinitionName);
}

void Custom::WriteInfoFields(JsonWriter &json) const {
  json.Key("definitionName").String(DefinitionName());
}

} // namespace tav
