#include "app/about_dialog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tav {
namespace {

using platform::ControlKind;

platform::DialogTemplate BuildTemplate() {
  platform::DialogTemplate t;
  t.name = "About";
  t.caption = "About TAV";
  t.width = 180;
  t.height = 128;
  t.controls = {
      {ControlKind::OwnerDrawButton, AboutDialog::kPicture, "", 8, 8, 64, 64,
       platform::CsDisabled},
      {ControlKind::Static, -1, "TAV: The Demo", 80, 10, 94, 10,
       platform::CsNoWrap},
      {ControlKind::Static, -1,
       "An interactive scene modeller for ray tracers: build a scene in four "
       "views and export it for POV-Ray, Polyray, Vivid or Rayce.",
       80, 24, 94, 48},
      {ControlKind::Static, -1, "Version 0.1", 8, 82, 164, 10},
      {ControlKind::PushButton, platform::kIdOk, "OK", 65, 106, 50, 14,
       platform::CsDefault},
  };
  return t;
}

void Line(platform::DeviceContext &dc, double x0, double y0, double x1,
          double y1) {
  dc.MoveTo(static_cast<int>(std::lround(x0)),
            static_cast<int>(std::lround(y0)));
  dc.LineTo(static_cast<int>(std::lround(x1)),
            static_cast<int>(std::lround(y1)));
}

} // namespace

const platform::DialogTemplate &AboutDialogTemplate() {
  static const platform::DialogTemplate t = BuildTemplate();
  return t;
}

void AboutDialog::OnCommand(platform::Dialog &dialog, int id,
                            platform::Notification) {
  if (id == platform::kIdOk || id == platform::kIdCancel)
    dialog.EndDialog(id);
}

void AboutDialog::OnDrawItem(platform::Dialog &, int id,
                             const platform::DrawItemState &state,
                             platform::DeviceContext &dc) {
  if (id == kPicture)
    DrawProgramPicture(dc, state.rect);
}

void DrawProgramPicture(platform::DeviceContext &dc,
                        const platform::Rect &rect) {
  dc.SelectPen({platform::PenStyle::Null, 1, platform::Rgb(0, 0, 0)});
  dc.SelectBrush(platform::StockBrush::Black);
  dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);

  const double cx = (rect.left + rect.right) / 2.0;
  const double cy = (rect.top + rect.bottom) / 2.0;
  const double r = std::min(rect.Width(), rect.Height()) * 0.34;

  // The grid of the working plane, seen slightly from above.
  dc.SelectPen({platform::PenStyle::Solid, 1, platform::Rgb(75, 75, 75)});
  for (int i = -4; i <= 4; ++i) {
    const double t = i / 4.0;
    Line(dc, cx - 1.3 * r, cy + r * (0.9 + 0.25 * t), cx + 1.3 * r,
         cy + r * (0.9 + 0.25 * t));
    Line(dc, cx + 1.3 * r * t - 0.3 * r * t, cy + 0.65 * r,
         cx + 1.3 * r * t + 0.3 * r * t, cy + 1.15 * r);
  }

  // A sphere as meridians and parallels.
  constexpr int kSegments = 36;
  constexpr double kTilt = 0.35;
  dc.SelectPen({platform::PenStyle::Solid, 1, platform::Rgb(0, 255, 0)});
  for (int m = 0; m < 6; ++m) {
    const double phi = m * std::numbers::pi / 6.0;
    for (int s = 0; s < kSegments; ++s) {
      auto at = [&](int k) {
        const double t = 2.0 * std::numbers::pi * k / kSegments;
        return std::pair{cx + r * std::sin(t) * std::cos(phi),
                         cy - r * std::cos(t)};
      };
      auto [x0, y0] = at(s);
      auto [x1, y1] = at(s + 1);
      Line(dc, x0, y0, x1, y1);
    }
  }
  for (int p = 1; p < 6; ++p) {
    const double theta = p * std::numbers::pi / 6.0;
    const double ring = r * std::sin(theta);
    const double y = cy - r * std::cos(theta);
    for (int s = 0; s < kSegments; ++s) {
      const double t0 = 2.0 * std::numbers::pi * s / kSegments;
      const double t1 = 2.0 * std::numbers::pi * (s + 1) / kSegments;
      Line(dc, cx + ring * std::cos(t0), y + kTilt * ring * std::sin(t0),
           cx + ring * std::cos(t1), y + kTilt * ring * std::sin(t1));
    }
  }
}

void RunAboutDialog(platform::WindowHandle owner) {
  AboutDialog procedure;
  platform::DialogBox(owner, AboutDialogTemplate(), procedure);
}

} // namespace tav
