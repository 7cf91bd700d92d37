#include "views/view_inputs.h"

#include "document/program_records.h"
#include "document/settings.h"
#include "document/state.h"

namespace tav {

WorkingPlaneInputs CurrentWorkingPlane() {
  const State &state = TheState();
  WorkingPlaneInputs inputs;
  inputs.axis = state.WorkingPlaneAxis;
  inputs.plane = state.WorkingPlane;
  inputs.snapOn = state.SnapOn;
  if (const Settings *settings = TheSettings())
    inputs.snapSpacing = settings->SnapSpacing;
  return inputs;
}

GridInputs CurrentGrid() {
  GridInputs inputs;
  if (const Settings *settings = TheSettings()) {
    inputs.spacing = settings->GridSpacing;
    inputs.extent = settings->GridExtent;
    inputs.colour = settings->GridColour();
  }
  return inputs;
}

int CurrentHotspotSize() {
  const Settings *settings = TheSettings();
  return settings ? settings->HotspotSize : 5;
}

} // namespace tav
