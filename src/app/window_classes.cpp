#include "app/window_classes.h"

#include <string>

#include "platform/cursor.h"
#include "platform/window.h"
#include "platform/window_class.h"

namespace tav {

void RegisterProgramWindowClasses() {
  using platform::StockBrush;
  namespace cursors = platform::cursor_names;
  const std::string arrow(cursors::kArrow);
  const platform::WindowClass classes[] = {
      {std::string(platform::kAppTitle), StockBrush::LightGray, arrow, false},
      {"Viewport", StockBrush::White, arrow, false},
      {"Toolbox", StockBrush::LightGray, arrow, false},
      {"Viewing Area", StockBrush::White, arrow, false},
      {"MessageBar", StockBrush::White, arrow, false},
      {"PositionControlWindow", StockBrush::Hollow,
       std::string(cursors::kPosition), true},
      {"VertexPositionControlWindow", StockBrush::Hollow,
       std::string(cursors::kVertexPosition), true},
      {"RotationControlWindow", StockBrush::Hollow,
       std::string(cursors::kRotate), true},
      {"ScaleControlWindow", StockBrush::Hollow, std::string(cursors::kScale),
       true},
      {"RadiusControlWindow", StockBrush::Hollow,
       std::string(cursors::kSizeNeSw), true},
      {"ShearControlWindow", StockBrush::Hollow, std::string(cursors::kUpArrow),
       true},
  };
  for (const platform::WindowClass &windowClass : classes)
    platform::RegisterWindowClass(windowClass);
}

} // namespace tav
