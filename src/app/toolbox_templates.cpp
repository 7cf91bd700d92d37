#include "app/toolbox_templates.h"

#include <array>
#include <string_view>

#include "app/toolbox_buttons.h"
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

constexpr int kGap = 2;

bool IsPlaceholder(std::string_view caption) {
  return !caption.empty() && (caption.front() == '[' || caption.front() == '(');
}

// The page's controls as its rows of the button table lay them out, from
// the top down.
platform::DialogTemplate Page(int index) {
  platform::DialogTemplate t;
  t.name = std::string(PageTemplateName(index));
  t.width = index == PageIndex(PageKind::Camera, kCreateValue) ? kPageWidth + 1
                                                               : kPageWidth;
  t.height = kPageHeight;
  t.child = true;
  const int x = kGap;
  const int width = t.width - 2 * kGap;
  const int halfWidth = (width - kGap) / 2;
  int y = kGap;
  bool afterButton = false;
  bool rightHalf = false;
  for (const ToolboxButton &row : ToolboxButtonsOf(index)) {
    const std::string caption(row.caption);
    if (row.control != ToolboxControl::Button && afterButton)
      y += kGap;
    afterButton = false;
    switch (row.control) {
    case ToolboxControl::Button:
      t.controls.push_back({ControlKind::OwnerDrawButton, row.id, caption, x, y,
                            width, kButtonHeight,
                            IsPlaceholder(row.caption) ? CsDisabled : 0u});
      y += kButtonHeight;
      afterButton = true;
      break;
    case ToolboxControl::PushButton:
      t.controls.push_back(
          {ControlKind::PushButton, row.id, caption, x, y, width, 12});
      y += 12 + kGap;
      break;
    case ToolboxControl::HalfButton:
      t.controls.push_back({ControlKind::PushButton, row.id, caption,
                            rightHalf ? x + halfWidth + kGap : x, y, halfWidth,
                            12});
      if (rightHalf)
        y += 12 + kGap;
      rightHalf = !rightHalf;
      break;
    case ToolboxControl::List:
      t.controls.push_back(
          {ControlKind::ListBox, row.id, caption, x, y, width, 40});
      y += 40 + kGap;
      break;
    case ToolboxControl::Slider:
      t.controls.push_back(
          {ControlKind::Static, -1, caption, x, y, width, 8, CsDisabled});
      t.controls.push_back(
          {ControlKind::ScrollBar, row.id, "", x, y + 9, width, 9, CsDisabled});
      y += 18 + kGap;
      break;
    }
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
