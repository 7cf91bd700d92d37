#include "manipulation/manipulator_inputs.h"

#include "document/program_records.h"
#include "document/settings.h"
#include "document/state.h"

namespace tav {

ManipulatorInputs CurrentManipulatorInputs() {
  ManipulatorInputs inputs;
  inputs.uniformScale = TheState().UniformScaleOn;
  if (const Settings *settings = TheSettings()) {
    inputs.handleSize = settings->HandleSize;
    inputs.hotspotSize = settings->HotspotSize;
    inputs.multipleViewportDrag = settings->MultipleViewportDrag;
    inputs.dragDetail = settings->DragDetail;
    inputs.otherViewportsDetail = settings->OtherViewportsDetail;
    inputs.viewChangeDetail = settings->ViewChangeDetail;
  }
  return inputs;
}

} // namespace tav
