#pragma once

#include <span>
#include <string_view>

namespace tav {

// The kinds of objects the toolbox has pages for, in the order of the
// selector's radio buttons.
enum class PageKind : int { Solid, Surface, Wire, Group, Camera, Light };

inline constexpr int kPageKindCount = 6;
// A create and a modify page for every kind.
inline constexpr int kToolboxPageCount = 2 * kPageKindCount;

// The selector's Create/Modify value.
inline constexpr int kCreateValue = 0;
inline constexpr int kModifyValue = 1;

// The selector's controls: the kind radio buttons are kFirstKindRadio +
// kind; the pages sit below the separator line.
inline constexpr int kFirstKindRadio = 100;
inline constexpr int kCreateRadio = 106;
inline constexpr int kModifyRadio = 107;
inline constexpr int kSeparatorLine = 200;
// A kind added to PageKind gets its radio button only when the ids of the
// kinds, Create, Modify and the line stay apart.
static_assert(static_cast<int>(PageKind::Light) + 1 == kPageKindCount,
              "kPageKindCount counts the PageKind values");
static_assert(kFirstKindRadio + kPageKindCount <= kCreateRadio,
              "the last kind's radio button takes the id of Create");
static_assert(kCreateRadio < kModifyRadio && kModifyRadio < kSeparatorLine,
              "the selector's ids collide");

// One kind: its radio caption and the template names of its two pages.
struct ToolboxPageKind {
  PageKind kind;
  std::string_view caption;
  std::string_view createTemplate;
  std::string_view modifyTemplate;
};

std::span<const ToolboxPageKind> ToolboxPageKinds();

// A page's place in the page table: the kind's create page, then its modify
// page.
constexpr int PageIndex(PageKind kind, int value) {
  return static_cast<int>(kind) * 2 + value;
}
constexpr PageKind KindOfPage(int index) {
  return static_cast<PageKind>(index / 2);
}
constexpr bool IsCreatePage(int index) { return index % 2 == kCreateValue; }

// The template name of the page at the index.
std::string_view PageTemplateName(int index);

// The selector's choice. A kind button changes the kind and keeps
// Create/Modify; Create and Modify keep the kind; other buttons change
// nothing. Both start at 0: the solid create page.
class ToolboxChoice {
public:
  // Applies the button and returns the index of the page now chosen.
  int Press(int button);

  PageKind Kind() const { return kind_; }
  int Value() const { return value_; }
  int Page() const { return PageIndex(kind_, value_); }

private:
  PageKind kind_ = PageKind::Solid;
  int value_ = kCreateValue;
};

} // namespace tav
