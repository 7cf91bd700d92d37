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
      {std::string(platform::kAppTitle), StockBrush::LightGray, arrow},
      {"Viewport", StockBrush::White, arrow},
      {"Toolbox", StockBrush::LightGray, arrow},
      {"Viewing Area", StockBrush::White, arrow},
      {"MessageBar", StockBrush::White, arrow},
      {"PositionControlWindow", StockBrush::Hollow,
       std::string(cursors::kPosition)},
      {"VertexPositionControlWindow", StockBrush::Hollow,
       std::string(cursors::kVertexPosition)},
      {"RotationControlWindow", StockBrush::Hollow,
       std::string(cursors::kRotate)},
      {"ScaleControlWindow", StockBrush::Hollow, std::string(cursors::kScale)},
  };
  for (const platform::WindowClass &windowClass : classes)
    platform::RegisterWindowClass(windowClass);
}

} // namespace tav
