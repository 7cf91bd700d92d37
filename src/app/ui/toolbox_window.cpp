#include "app/ui/toolbox_window.h"

#include <QFrame>

#include "platform/qt/qt_text.h"
#include "platform/qt/shade_line.h"
#include "platform/qt/template_dialog.h"
#include "platform/registered_messages.h"
#include "platform/window_class.h"

namespace tav {
namespace {

constexpr std::string_view kToolboxClass = "Toolbox";

using platform::qt::ShadeLine;

void KeepMnemonicsInside(platform::Dialog *dialog) {
  if (auto *templateDialog =
          dynamic_cast<platform::qt::TemplateDialog *>(dialog))
    templateDialog->KeepMnemonicsInside();
}

} // namespace

ToolboxWindow::ToolboxWindow(QWidget *parent)
    : QWidget(parent), window_(this, std::string(kToolboxClass)) {
  if (std::optional<platform::ColorRef> colour =
          platform::StockBrushColor(platform::ClassBackground(kToolboxClass))) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::qt::ToQColor(*colour));
    setPalette(palette);
    setAutoFillBackground(true);
  }
  window_.SetMessageHandler(
      [this](unsigned message, platform::WParam, platform::LParam) {
        if (message != platform::AppMessages().selectionChanged)
          return platform::LResult{0};
        toolbox_->OnSelectionChanged();
        return platform::LResult{1};
      });
  toolbox_ = std::make_unique<Toolbox>(&window_);
  // Horizontal lines along the top and bottom, vertical ones along the
  // sides.
  edges_ = {ShadeLine(this, false), ShadeLine(this, true),
            ShadeLine(this, false), ShadeLine(this, true)};
  KeepMnemonicsInside(toolbox_->Palette());
  KeepMnemonicsInside(toolbox_->Selector());
  for (int index = 0; index < kToolboxPageCount; ++index)
    KeepMnemonicsInside(toolbox_->SelectorProcedure().Page(index));
}

ToolboxWindow::~ToolboxWindow() {
  // The dialogs go while the window that holds them is still whole.
  toolbox_.reset();
}

QWidget *ToolboxWindow::ItemWidget(platform::Dialog *dialog, int id) {
  auto *templateDialog = dynamic_cast<platform::qt::TemplateDialog *>(dialog);
  return templateDialog ? templateDialog->Item(id) : nullptr;
}

void ToolboxWindow::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const std::array<platform::Rect, 4> lines =
      ToolboxEdgeLines(width(), height());
  for (std::size_t i = 0; i < edges_.size(); ++i)
    edges_[i]->setGeometry(lines[i].left, lines[i].top, lines[i].Width(),
                           lines[i].Height());
  toolbox_->LayOut();
}

} // namespace tav
