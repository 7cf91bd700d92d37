#include "app/toolbox_page_table.h"

namespace tav {
namespace {

constexpr ToolboxPageKind kKinds[kPageKindCount] = {
    {PageKind::Solid, "Solid", "CreateSolid", "ModifySolid"},
    {PageKind::Surface, "Surface", "CreateSurface", "ModifySurface"},
    {PageKind::Wire, "Wire", "CreateWire", "ModifyWire"},
    {PageKind::Group, "Group", "CreateGroup", "ModifyGroup"},
    {PageKind::Camera, "Camera", "CreateCamera", "ModifyCamera"},
    {PageKind::Light, "Light", "CreateLight", "ModifyLight"},
};

// Kind k's radio button is kFirstKindRadio + k: row k is kind k.
constexpr bool KindsInOrder() {
  for (int k = 0; k < kPageKindCount; ++k)
    if (static_cast<int>(kKinds[k].kind) != k || kKinds[k].caption.empty())
      return false;
  return true;
}
static_assert(KindsInOrder(), "a toolbox kind is missing or out of order");

} // namespace

std::span<const ToolboxPageKind> ToolboxPageKinds() { return kKinds; }

std::string_view PageTemplateName(int index) {
  if (index < 0 || index >= kToolboxPageCount)
    return {};
  const ToolboxPageKind &kind = kKinds[index / 2];
  return IsCreatePage(index) ? kind.createTemplate : kind.modifyTemplate;
}

int ToolboxChoice::Press(int button) {
  if (button >= kFirstKindRadio && button < kFirstKindRadio + kPageKindCount)
    kind_ = static_cast<PageKind>(button - kFirstKindRadio);
  else if (button == kCreateRadio)
    value_ = kCreateValue;
  else if (button == kModifyRadio)
    value_ = kModifyValue;
  return Page();
}

} // namespace tav
