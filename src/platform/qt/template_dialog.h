#pragma once

#include <QFont>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/dialog_widgets.h"
#include "platform/qt/widget_window.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPlainTextEdit;
class QScrollBar;

namespace tav::platform::qt {

// A dialog built from a template with Qt widgets: edits are QLineEdit or
// QPlainTextEdit, static texts QLabel, buttons QPushButton, QCheckBox and
// QRadioButton (grouped by the dialog, not by Qt), group boxes QGroupBox,
// list boxes QListWidget, simple combo boxes an edit over a list, scroll bars
// QScrollBar. Controls sit where the template puts them, in pixels converted
// from dialog units with the template's font.
class TemplateDialog : public Dialog, public WidgetProvider {
public:
  TemplateDialog(WindowHandle owner, const DialogTemplate &dialogTemplate,
                 DialogProcedure &procedure, bool modal);
  ~TemplateDialog() override;

  // Runs the procedure's initialisation and gives the first control the
  // focus unless it declines.
  void Initialise();
  // The modal loop; returns the result at once when the dialog has ended.
  int Exec();
  int Result() const { return result_; }

  // The dialog's mnemonics act only while the focus is inside it (a tool
  // window's): the window-wide shortcuts of its buttons go.
  void KeepMnemonicsInside();
  // Presses the enabled, shown button whose mnemonic is the letter (or
  // moves the focus to the control a label names); false when none has it.
  bool PressMnemonic(QChar letter);
  bool HasMnemonic(QChar letter) const;

  QDialog *Widget() const { return widget_; }
  QWidget *ProvidedWidget() const override { return widget_; }
  QWidget *Item(int id) const;

  std::string ClassName() const override { return name_; }
  std::string Title() const override;
  LResult HandleMessage(unsigned message, WParam wParam,
                        LParam lParam) override;

  void EndDialog(int result) override;
  bool Ended() const override { return ended_; }
  bool HasItem(int id) const override { return Find(id) != nullptr; }
  std::string GetItemText(int id) const override;
  void SetItemText(int id, std::string_view text) override;
  void LimitText(int id, int maximum) override;
  void CheckButton(int id, bool checked) override;
  bool IsButtonChecked(int id) const override;
  void EnableItem(int id, bool enabled) override;
  bool IsItemEnabled(int id) const override;
  void ShowItem(int id, bool shown) override;
  bool IsItemShown(int id) const override;
  void SetFocus(int id) override;
  int FocusedItem() const override;
  void RedrawItem(int id) override;
  Rect ItemRect(int id) const override;
  void MoveItem(int id, const Rect &rect) override;
  Rect ClientRect() const override;
  void SetClientSize(int width, int height) override;
  void MoveDialog(int x, int y) override;
  void ShowDialog(bool shown) override;
  bool IsDialogShown() const override;
  int BaseUnitX() const override { return baseX_; }
  int BaseUnitY() const override { return baseY_; }
  int AddString(int id, std::string_view text) override;
  void ResetContent(int id) override;
  int ItemCount(int id) const override;
  std::string ItemString(int id, int index) const override;
  void SetItemData(int id, int index, std::intptr_t data) override;
  std::intptr_t ItemData(int id, int index) const override;
  int CurrentSelection(int id) const override;
  void SetCurrentSelection(int id, int index) override;
  void SetSelected(int id, int index, bool selected) override;
  bool IsSelected(int id, int index) const override;
  std::vector<int> SelectedItems(int id) const override;
  int CaretIndex(int id) const override;
  void SetTabStops(int id, std::span<const int> stops) override;
  int AddFileNames(int id, std::string_view pattern) override;
  void SetScrollRange(int id, int minimum, int maximum) override;
  void SetScrollPosition(int id, int position) override;
  int ScrollPosition(int id) const override;
  void UserClick(int id) override;
  void UserType(int id, std::string_view text) override;
  void UserClickLine(int id, int index) override;
  void UserDoubleClickLine(int id, int index) override;
  void UserScroll(int id, ScrollCode code, int position) override;
  void UserPressReturn() override;
  void UserPressEscape() override;

private:
  struct Control {
    ControlKind kind;
    int id;
    unsigned style;
    int group; // radio buttons of one group share it
    QWidget *widget;
    std::string text; // as given, for static texts and owner-drawn buttons
    int limit = -1;
  };
  // Signals caused by the program itself are not reported as notifications.
  class Quiet;

  void Build(const DialogTemplate &dialogTemplate);
  void ApplyBrushes();
  QWidget *MakeWidget(const ControlTemplate &control, int group);
  void Connect(Control &control);
  void Notify(int id, Notification code);
  void OnRadioClicked(const Control &control);
  void OnScrollAction(Control &control, int action);
  void PaintOwnerDrawn(const Control &control, QPainter &painter);
  void SetLabelText(QLabel *label, const std::string &text, bool hasBuddy);
  const Control *MnemonicControl(QChar letter) const;
  QListWidget *ListOf(int id) const;
  Control *Find(int id);
  const Control *Find(int id) const;
  int AddLine(QListWidget *list, bool sorted, const QString &text);

  DialogProcedure &procedure_;
  std::string name_;
  QPointer<DialogWidget> widget_;
  std::vector<Control> controls_;
  QFont font_;
  int baseX_ = 1;
  int baseY_ = 1;
  bool modal_;
  bool ended_ = false;
  bool destroyed_ = false;
  bool inLoop_ = false;
  int result_ = -1;
  int quiet_ = 0;
  bool mnemonicsInside_ = false;
};

// Makes TemplateDialogs for DialogBox and CreateDialog; modal dialogs run a
// script instead of their loop while tests provide scripts.
class QtDialogFactory : public DialogFactory {
public:
  int RunModal(WindowHandle owner, const DialogTemplate &dialogTemplate,
               DialogProcedure &procedure) override;
  std::unique_ptr<Dialog> Create(WindowHandle parent,
                                 const DialogTemplate &dialogTemplate,
                                 DialogProcedure &procedure) override;
};

} // namespace tav::platform::qt
