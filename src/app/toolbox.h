#pragma once

#include <array>
#include <memory>

#include "app/mode_palette.h"
#include "app/toolbox_page.h"
#include "app/toolbox_page_table.h"
#include "platform/device_context.h"
#include "platform/dialog.h"

namespace tav {

// The selector "ToolboxTop": it makes the twelve pages once, below its
// separator line, and shows one at a time: the page of the chosen kind and
// Create or Modify. The page shown is the tool windows' page entry; it hears
// of every "Selection Changed", and a page hears of it before it is shown.
class ToolboxSelector : public platform::DialogProcedure {
public:
  explicit ToolboxSelector(ToolboxState &state);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;
  platform::LResult OnMessage(platform::Dialog &dialog, unsigned message,
                              platform::WParam wParam,
                              platform::LParam lParam) override;
  void OnDestroy(platform::Dialog &dialog) override;
  // On the page brush, as the pages.
  std::optional<platform::StockBrush>
  OnControlBrush(platform::Dialog &dialog,
                 std::optional<platform::ControlKind> kind) override;

  platform::Dialog *Page(int index) const;
  platform::Dialog *CurrentPage() const { return Page(current_); }
  int CurrentIndex() const { return current_; }
  const ToolboxChoice &Choice() const { return choice_; }

private:
  void Show(int index);

  ToolboxState &state_;
  std::array<std::unique_ptr<ToolboxPage>, kToolboxPageCount> procedures_;
  std::array<std::unique_ptr<platform::Dialog>, kToolboxPageCount> pages_;
  ToolboxChoice choice_;
  int current_ = 0;
};

// The toolbox along the right edge of the main window: the selector with
// its pages and, below it, the mode palette, both modeless child dialogs of
// the toolbox window, made once and kept until the toolbox goes. The
// toolbox passes "Selection Changed" to the palette and then to the
// selector.
class Toolbox {
public:
  // The tool window slots of the shown page, the selector and the palette.
  static constexpr int kPageSlot = 0;
  static constexpr int kSelectorSlot = 1;
  static constexpr int kPaletteSlot = 2;

  explicit Toolbox(platform::WindowHandle window);
  ~Toolbox();
  Toolbox(const Toolbox &) = delete;
  Toolbox &operator=(const Toolbox &) = delete;

  void OnSelectionChanged();
  // Presses a palette button as the user would (the view-mode and
  // working-plane commands of the menu and keys).
  void PressPaletteButton(int button);
  // For the toolbox's client size: the palette goes below the selector.
  void LayOut();

  platform::Dialog *Selector() const { return selector_.get(); }
  platform::Dialog *Palette() const { return palette_.get(); }
  const ToolboxSelector &SelectorProcedure() const {
    return selectorProcedure_;
  }
  ToolboxState &Shared() { return state_; }

private:
  ToolboxState state_;
  ModePalette paletteProcedure_;
  ToolboxSelector selectorProcedure_;
  std::unique_ptr<platform::Dialog> palette_;
  std::unique_ptr<platform::Dialog> selector_;
};

// The toolbox's four edge lines for its client size: top, left, bottom and
// right, two pixels thick.
std::array<platform::Rect, 4> ToolboxEdgeLines(int width, int height);

// Where the selector sits in the toolbox, inside the edge lines.
inline constexpr platform::Point kSelectorOrigin{2, 2};

} // namespace tav
