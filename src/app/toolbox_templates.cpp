#include "app/toolbox_templates.h"

#include <array>
#include <string_view>

#include "app/toolbox_page_table.h"

namespace tav {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::CsDisabled;
using platform::CsGroup;

constexpr int kPageWidth = 60;
constexpr int kPageHeight = 120;
constexpr int kButtonHeight = 10;

// A column of owner-drawn buttons from the top of the page; captions in
// brackets or parentheses are disabled.
struct Button {
  int id;
  std::string_view caption;
};

bool IsPlaceholder(std::string_view caption) {
  return !caption.empty() && (caption.front() == '[' || caption.front() == '(');
}

void AddColumn(platform::DialogTemplate &t, int top,
               std::initializer_list<Button> buttons) {
  int y = top;
  for (const Button &b : buttons) {
    t.controls.push_back({ControlKind::OwnerDrawButton, b.id,
                          std::string(b.caption), 2, y, t.width - 4,
                          kButtonHeight,
                          IsPlaceholder(b.caption) ? CsDisabled : 0u});
    y += kButtonHeight;
  }
}

// A disabled label with its disabled scroll bar below it.
void AddSlider(platform::DialogTemplate &t, int id, std::string_view label,
               int y) {
  t.controls.push_back({ControlKind::Static, -1, std::string(label), 2, y,
                        t.width - 4, 8, CsDisabled});
  t.controls.push_back(
      {ControlKind::ScrollBar, id, "", 2, y + 9, t.width - 4, 9, CsDisabled});
}

platform::DialogTemplate Page(int index) {
  platform::DialogTemplate t;
  t.name = std::string(PageTemplateName(index));
  t.width = index == PageIndex(PageKind::Camera, kCreateValue) ? kPageWidth + 1
                                                               : kPageWidth;
  t.height = kPageHeight;
  t.child = true;
  switch (index) {
  case PageIndex(PageKind::Solid, kCreateValue):
    AddColumn(t, 2,
              {{105, "Sphere"},
               {102, "Cone"},
               {103, "Cylinder"},
               {104, "Torus"},
               {113, "Paraboloid"},
               {106, "Disc"},
               {107, "Box"},
               {109, "polynomial..."},
               {108, "[Polygon]"},
               {110, "[Sweep]"},
               {111, "[Lathed]"}});
    break;
  case PageIndex(PageKind::Solid, kModifyValue):
    AddColumn(t, 2,
              {{310, "Add"},
               {311, "Subtract"},
               {312, "Intersect"},
               {313, "[Meld to blob]"}});
    break;
  case PageIndex(PageKind::Surface, kCreateValue):
    AddColumn(t, 2,
              {{150, "BiCubic Bezier"},
               {151, "Heightfield..."},
               {152, "[Sm. triangle]"},
               {153, "[Sweep...]"},
               {154, "[I.Heightfield...]"},
               {155, "[BiCubic NURBS]"},
               {156, "(procedural..)"}});
    break;
  case PageIndex(PageKind::Surface, kModifyValue):
    AddColumn(t, 2,
              {{340, "Subtract solid"},
               {341, "Intersect w. solid"},
               {342, "[Connect...]"},
               {343, "[Insert edge...]"},
               {344, "[Smooth...]"},
               {345, "[Straighten..]"}});
    break;
  case PageIndex(PageKind::Wire, kCreateValue):
    AddColumn(t, 2,
              {{104, "Cubic Bezier"},
               {180, "[Line]"},
               {105, "[Arc]"},
               {106, "(p. curve...)"},
               {107, "[Quadratic nurbs]"},
               {108, "[Cubic nurbs]"}});
    break;
  case PageIndex(PageKind::Wire, kModifyValue):
    AddColumn(t, 2,
              {{101, "[Join...]"}, {102, "[Split...]"}, {103, "[Reverse]"}});
    break;
  case PageIndex(PageKind::Group, kCreateValue):
    AddColumn(t, 2, {{104, "Custom..."}});
    t.controls.push_back(
        {ControlKind::PushButton, 105, "lib...", 2, 14, 27, 12});
    t.controls.push_back({ControlKind::PushButton, 108, "put", 31, 14, 27, 12});
    t.controls.push_back({ControlKind::ListBox, 106, "", 2, 28, 56, 40});
    AddColumn(t, 70,
              {{109, "Join selected"},
               {110, "[Array...]"},
               {111, "[Copy on path...]"},
               {112, "[Gridded...]"},
               {113, "[Text...]"}});
    break;
  case PageIndex(PageKind::Group, kModifyValue):
    AddColumn(t, 2,
              {{101, "Remove child"}, {102, "Add child"}, {103, "[explode]"}});
    break;
  case PageIndex(PageKind::Camera, kCreateValue):
    AddColumn(t, 2, {{101, "Tele"}, {102, "Standard"}, {103, "Wide"}});
    break;
  case PageIndex(PageKind::Camera, kModifyValue):
    AddSlider(t, 101, "dolly", 2);
    AddSlider(t, 102, "roll", 22);
    AddSlider(t, 103, "zoom", 42);
    break;
  case PageIndex(PageKind::Light, kCreateValue):
    // The spot light is made here too, so its button is no placeholder.
    AddColumn(t, 2,
              {{101, "Omni"}, {102, "Spot"}, {103, "[Area]"}, {104, "[Tube]"}});
    break;
  case PageIndex(PageKind::Light, kModifyValue):
    t.controls.push_back(
        {ControlKind::PushButton, 110, "set color...", 2, 2, 56, 12});
    AddSlider(t, 111, "angle", 16);
    AddSlider(t, 112, "int.", 36);
    break;
  default:
    break;
  }
  return t;
}

// One column of radio buttons, so that the captions fit the toolbox's
// width with any dialog font.
platform::DialogTemplate Selector() {
  constexpr int kRow = 9;
  platform::DialogTemplate t;
  t.name = "ToolboxTop";
  t.width = kPageWidth;
  t.controls = {
      {ControlKind::RadioButton, kCreateRadio, "Create", 2, 2, 56, kRow,
       CsGroup},
      {ControlKind::RadioButton, kModifyRadio, "Modify", 2, 2 + kRow, 56, kRow},
  };
  const int kindsTop = 4 + 2 * kRow;
  for (const ToolboxPageKind &kind : ToolboxPageKinds()) {
    const int k = static_cast<int>(kind.kind);
    t.controls.push_back({ControlKind::RadioButton, kFirstKindRadio + k,
                          std::string(kind.caption), 2, kindsTop + kRow * k, 56,
                          kRow, k == 0 ? CsGroup : 0u});
  }
  const int separator = kindsTop + kRow * kPageKindCount + 1;
  t.controls.push_back(
      {ControlKind::GroupBox, kSeparatorLine, "", 0, separator, t.width, 2});
  t.height = separator + 2 + kPageHeight;
  t.child = true;
  return t;
}

} // namespace

const platform::DialogTemplate &ToolboxSelectorTemplate() {
  static const platform::DialogTemplate t = Selector();
  return t;
}

const platform::DialogTemplate &ToolboxPageTemplate(int index) {
  static const std::array<platform::DialogTemplate, kToolboxPageCount> pages =
      [] {
        std::array<platform::DialogTemplate, kToolboxPageCount> all;
        for (int i = 0; i < kToolboxPageCount; ++i)
          all[static_cast<std::size_t>(i)] = Page(i);
        return all;
      }();
  static const platform::DialogTemplate none;
  return index >= 0 && index < kToolboxPageCount
             ? pages[static_cast<std::size_t>(index)]
             : none;
}

} // namespace tav
