#include "app/ui/message_bar.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>

#include "app/message_bar_texts.h"
#include "app/prompt_strings.h"
#include "document/program_records.h"
#include "document/state.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/shade_line.h"
#include "scene/real_object.h"

namespace tav {
namespace {

using platform::qt::ShadeLine;
using platform::qt::ToQRect;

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

  // Room for every prompt of the string table; object names that do not
  // fit are cut.
  for (std::string_view text : AllPromptStrings())
    promptWidth_ = std::max(
        promptWidth_,
        metrics.horizontalAdvance(platform::qt::ToQString(std::string(text))) +
            cw_);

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
    fields_[i] = label;
    if (i > 0)
      separators_[i - 1] = ShadeLine(this, true);
  }
  LayOutFields();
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
  if (id == kPromptField)
    return platform::qt::FromQString(prompt_);
  return ShownText(id);
}

std::string MessageBar::ShownText(int id) const {
  QLabel *label = Field(id);
  return label ? platform::qt::FromQString(label->text()) : std::string();
}

void MessageBar::SetField(int id, const std::string &text) {
  if (id == kPromptField) {
    prompt_ = platform::qt::ToQString(text);
    ShowPrompt();
  } else if (QLabel *label = Field(id)) {
    label->setText(platform::qt::ToQString(text));
  }
}

void MessageBar::ShowPrompt() {
  QLabel *label = Field(kPromptField);
  if (!label)
    return;
  const QString shown =
      label->fontMetrics().elidedText(prompt_, Qt::ElideRight, label->width());
  label->setText(shown);
  label->setToolTip(shown == prompt_ ? QString() : prompt_);
}

int MessageBar::PreferredWidth() const {
  const MessageBarLayout layout =
      LayMessageBarOut(cw_, ch_, MessageBarLayout::kBarHeight, promptWidth_, 0);
  // The last field, a gap and the frame line.
  return layout.fields.back().right + 4 + 2;
}

void MessageBar::LayOutFields() {
  // Before the bar has a size it lays out for any width.
  const int barWidth = width() > 1 ? width() : 0;
  const MessageBarLayout layout = LayMessageBarOut(
      cw_, ch_, MessageBarLayout::kBarHeight, promptWidth_, barWidth);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->setGeometry(ToQRect(layout.fields[i]));
    if (i > 0)
      separators_[i - 1]->setGeometry(ToQRect(layout.separators[i - 1]));
  }
  ShowPrompt();
}

void MessageBar::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const std::array<platform::Rect, 4> lines =
      MessageBarFrame(width(), height());
  for (std::size_t i = 0; i < frame_.size(); ++i)
    frame_[i]->setGeometry(ToQRect(lines[i]));
  LayOutFields();
}

void MessageBar::ShowObjectName(REAL_OBJECT *object, bool ofSelection) {
  // A prompt stays until it is replaced.
  if (ofSelection && !promptFollowsSelection_)
    return;
  if (object != nullptr)
    SetField(kPromptField,
             ObjectNameText(object->GetName(), object->ClassName()));
  else if (ofSelection)
    SetField(kPromptField, "");
  promptFollowsSelection_ = object != nullptr || ofSelection;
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
    promptFollowsSelection_ = false;
  } else if (message == messages.mbarSetCoord) {
    if (const auto *point = platform::FromLParam<const Vector3>(lParam))
      SetField(kCoordinateField, CoordinateText(*point));
  } else if (message == messages.mbarShowObjectName) {
    ShowObjectName(platform::FromLParam<REAL_OBJECT>(lParam),
                   wParam == platform::kMbarNameOfSelection);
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
