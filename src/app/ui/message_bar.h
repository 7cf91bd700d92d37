#pragma once

#include <QWidget>

#include <array>
#include <string>

#include "app/message_bar_layout.h"
#include "platform/qt/widget_window.h"

class QFrame;
class QLabel;

namespace tav {

class REAL_OBJECT;

// The strip along the bottom of the main window (window class "MessageBar"):
// the prompt or the name of the object under the cursor, the coordinates of
// the point being worked on, the working plane, the interaction mode and the
// snap, angle-snap and uniform-scale flags. It has no input of its own;
// other windows drive it with the "Mbar: " messages ("Mbar: Show
// ObjectName" carries a REAL_OBJECT pointer, "Mbar: Set Coord" a Vector3
// pointer).
class MessageBar : public QWidget {
  Q_OBJECT

public:
  explicit MessageBar(QWidget *parent = nullptr);
  ~MessageBar() override;

  platform::WindowHandle Handle() { return &window_; }

  // The text of a field by its child id (MessageBarField), whole.
  std::string FieldText(int id) const;
  // What the field shows: a prompt too long for its field is cut with an
  // ellipsis, and the whole text is its tooltip.
  std::string ShownText(int id) const;

  // The font's average character width and height the fields are laid out
  // with.
  int CharacterWidth() const { return cw_; }
  // The width in which every field and every prompt shows whole.
  int PreferredWidth() const;
  int CharacterHeight() const { return ch_; }

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  platform::LResult OnMessage(unsigned message, platform::WParam wParam,
                              platform::LParam lParam);
  QLabel *Field(int id) const;
  void SetField(int id, const std::string &text);
  // The prompt names the object. Once it has named one it follows the
  // selection (ofSelection, after every change: its one member's name, or
  // nothing for null) until a prompt replaces it.
  void ShowObjectName(REAL_OBJECT *object, bool ofSelection);
  // Places the fields for the bar's width and fits the prompt into its own.
  void LayOutFields();
  void ShowPrompt();

  platform::qt::WidgetWindow window_;
  int cw_ = 1;
  int ch_ = 1;
  // The width the longest prompt needs.
  int promptWidth_ = 0;
  QString prompt_;
  // The prompt field shows the selection's name rather than a prompt.
  bool promptFollowsSelection_ = false;
  std::array<QLabel *, MessageBarLayout::kFieldCount> fields_{};
  std::array<int, MessageBarLayout::kFieldCount> ids_{};
  std::array<QFrame *, MessageBarLayout::kFieldCount - 1> separators_{};
  std::array<QFrame *, 4> frame_{};
};

} // namespace tav
