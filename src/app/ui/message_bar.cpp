#include "app/ui/message_bar.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include "app/message_bar_texts.h"
#include "app/program_records.h"
#include "app/prompt_strings.h"
#include "app/state.h"
#include "platform/qt/qt_text.h"
#include "scene/real_object.h"

namespace tav {
namespace {

QFrame *ShadeLine(QWidget *parent, bool vertical) {
  auto *line = new QFrame(parent);
  line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setLineWidth(1);
  return line;
}

QRect ToQRect(const platform::Rect &r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace

MessageBar::MessageBar(QWidget *parent)
    : QWidget(parent), window_(this, "MessageBar") {
  window_.SetMessageHandler([this](unsigned message, platform::WParam wParam,
                                   platform::LParam lParam) {
    return OnMessage(message, wParam, lParam);
  });
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(14);
  setFont(font);
  QFontMetrics metrics(font);
  cw_ = std::max(1, metrics.averageCharWidth());
  ch_ = std::max(1, metrics.height() + metrics.leading());

  const MessageBarLayout layout = LayMessageBarOut(cw_, ch_);
  ids_ = layout.ids;
  for (std::size_t i = 0; i < MessageBarLayout::kFieldCount; ++i) {
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    const int id = layout.ids[i];
    const bool centred =
        id == kCoordinateField || id == kWorkingPlaneField || id == kModeField;
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setGeometry(ToQRect(layout.fields[i]));
    fields_[i] = label;
    if (i > 0)
      ShadeLine(this, true)->setGeometry(ToQRect(layout.separators[i - 1]));
  }
  SetField(kPromptField, std::string(kReadyText));
  SetField(kCoordinateField, std::string(kOriginText));
  frame_ = {ShadeLine(this, false), ShadeLine(this, true),
            ShadeLine(this, false), ShadeLine(this, true)};
  for (QFrame *line : frame_)
    line->setGeometry(0, 0, 0, 0);
}

MessageBar::~MessageBar() = default;

QLabel *MessageBar::Field(int id) const {
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id)
      return fields_[i];
  return nullptr;
}

std::string MessageBar::FieldText(int id) const {
  QLabel *label = Field(id);
  return label ? platform::qt::FromQString(label->text()) : std::string();
}

void MessageBar::SetField(int id, const std::string &text) {
  if (QLabel *label = Field(id))
    label->setText(platform::qt::ToQString(text));
}

void MessageBar::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const std::array<platform::Rect, 4> lines =
      MessageBarFrame(width(), height());
  for (std::size_t i = 0; i < frame_.size(); ++i)
    frame_[i]->setGeometry(ToQRect(lines[i]));
}

platform::LResult MessageBar::OnMessage(unsigned message,
                                        platform::WParam wParam,
                                        platform::LParam lParam) {
  const auto &messages = platform::AppMessages();
  const State &state = TheState();
  if (message == messages.mbarSetString) {
    std::string text(PromptString(static_cast<unsigned>(wParam)));
    if (text.size() > kMaxPromptLength)
      text.resize(kMaxPromptLength);
    SetField(kPromptField, text);
  } else if (message == messages.mbarSetCoord) {
    if (const auto *point = platform::FromLParam<const Vector3>(lParam))
      SetField(kCoordinateField, CoordinateText(*point));
  } else if (message == messages.mbarShowObjectName) {
    if (auto *object = platform::FromLParam<REAL_OBJECT>(lParam))
      SetField(kPromptField,
               ObjectNameText(object->GetName(), object->ClassName()));
  } else if (message == messages.mbarUpdateWorkingPlane) {
    SetField(kWorkingPlaneField,
             std::string(WorkingPlaneName(state.WorkingPlaneAxis)));
  } else if (message == messages.mbarUpdateMode) {
    SetField(kModeField,
             std::string(InteractionModeName(state.InteractionMode)));
  } else if (message == messages.mbarUpdateFlags) {
    SetField(kSnapFlagField, FlagText(state.SnapOn, 'S'));
    SetField(kAngleSnapFlagField, FlagText(state.AngleSnapOn, 'A'));
    SetField(kUniformScaleFlagField, FlagText(state.UniformScaleOn, 'U'));
  } else {
    return 0;
  }
  return 1;
}

} // namespace tav
