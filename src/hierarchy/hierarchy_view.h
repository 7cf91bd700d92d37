#pragma once

#include "hierarchy/hierarchy_marks.h"
#include "platform/dialog.h"

namespace tav {

class State;
class World;

// The "Hierarchy View" dialog (template "HierarchyView"): list box 100 shows
// every object of the tree, one line each (HierarchyLine), with the object
// as the line's data; each click marks or unmarks one line. It opens with
// the selection's members marked. "Select &None" (103) unmarks all; a
// double click opens the object's properties (only its general fields) and
// rebuilds the list when they changed. OK with a changed marking leaves the
// marked objects in the State's MarkedObjects, the first-marked first, and
// sets HierarchyChanged; Cancel clears HierarchyChanged. Help opens
// "Hierarchy". The list refreshes itself with the registered message
// "Refresh Tree": wParam 1 marks the lines marked before, 0 the selection's.
const platform::DialogTemplate &HierarchyViewTemplate();

class HierarchyView : public platform::DialogProcedure {
public:
  static constexpr int kTree = 100;
  static constexpr int kShowTypes = 102;
  static constexpr int kSelectNone = 103;
  static constexpr int kLegendBox = 104;
  static constexpr int kButtonsBox = 105;
  static constexpr int kTabStopCount = 15;

  HierarchyView(World &world, State &state) : world_(world), state_(state) {}

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  platform::LResult OnMessage(platform::Dialog &dialog, unsigned message,
                              platform::WParam wParam,
                              platform::LParam lParam) override;
  void OnDestroy(platform::Dialog &dialog) override;

  const HierarchyMarks &Marks() const { return marks_; }

private:
  void RefreshTree(platform::Dialog &dialog, bool restoreMarks);
  void OpenProperties(platform::Dialog &dialog);
  void Confirm(platform::Dialog &dialog);

  World &world_;
  State &state_;
  HierarchyMarks marks_;
};

// Command "Show Hierarchy...": the dialog owned by the window; when it
// ends with a changed marking, the selection is rebuilt from the marked
// objects (RebuildSelectionFromMarks) and the main window told.
void ShowHierarchy(platform::WindowHandle owner, World &world, State &state);

} // namespace tav
