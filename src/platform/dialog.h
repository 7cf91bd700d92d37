#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_context.h"
#include "platform/window.h"

namespace tav::platform {

enum class ControlKind {
  Edit,
  Static,
  PushButton,
  OwnerDrawButton,
  CheckBox,
  RadioButton,
  GroupBox,
  ListBox,
  ComboBox,  // a simple combo box: an edit above a list that is always shown
  ScrollBar, // horizontal
};

// Style bits of a control; each kind reads the ones that concern it.
enum ControlStyle : unsigned {
  CsDisabled = 0x0001,
  CsHidden = 0x0002,
  CsGroup = 0x0004, // starts a new group of radio buttons
  // Edits.
  CsMultiLine = 0x0010,
  CsWantReturn = 0x0020, // Return starts a new line instead of pressing OK
  CsReadOnly = 0x0040,
  // Static texts: left aligned with word wrap unless these say otherwise.
  CsCentre = 0x0100,
  CsRight = 0x0200,
  CsNoWrap = 0x0400,
  // Push buttons: the button Return presses.
  CsDefault = 0x1000,
  // List and combo boxes.
  CsMultipleSelection = 0x010000, // each click toggles one line
  CsTabStops = 0x020000,          // tabs in lines move to the tab stops
  CsSorted = 0x040000,
};

// One control of a template; position and size in dialog units.
struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = -1;
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  unsigned style = 0;
};

// A dialog's layout. Dialog units are a quarter of the dialog font's average
// character width and an eighth of its height. A child dialog has no frame
// and sits inside its parent window (toolbox pages, property pages).
struct DialogTemplate {
  std::string name;
  std::string caption;
  int width = 0;
  int height = 0;
  std::string fontFace = "MS Sans Serif";
  int fontPointSize = 8;
  bool child = false;
  std::vector<ControlTemplate> controls;
};

// Buttons every dialog knows.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 998;

// What a control reports to its dialog's procedure, with its id.
enum class Notification {
  Clicked,          // buttons, check boxes, radio buttons
  DoubleClicked,    // list lines
  Changed,          // edit text (also when set by the program, except for
                    // multi-line edits); a combo box's edit typed into
  SelectionChanged, // list and combo boxes, by the user only
};

enum class ScrollCode {
  LineUp,
  LineDown,
  PageUp,
  PageDown,
  ThumbPosition,
  ThumbTrack,
  Top,
  Bottom,
};

struct DrawItemState {
  Rect rect; // the button's client area
  bool pressed = false;
  bool focused = false;
  bool disabled = false;
};

class Dialog;

// The behaviour of one dialog. Every handler has a default that does
// nothing; Escape and the close box arrive as the command kIdCancel, Return
// as the default button's command (kIdOk when there is none).
class DialogProcedure {
public:
  virtual ~DialogProcedure() = default;
  // After the controls exist, before the dialog shows. Return false when the
  // procedure has put the focus somewhere itself.
  virtual bool OnInitDialog(Dialog &dialog) {
    (void)dialog;
    return true;
  }
  virtual void OnCommand(Dialog &dialog, int id, Notification code) {
    (void)dialog;
    (void)id;
    (void)code;
  }
  // The scroll bar does not move by itself: the procedure sets its position.
  // `position` is the thumb's for ThumbPosition and ThumbTrack.
  virtual void OnScroll(Dialog &dialog, int id, ScrollCode code, int position) {
    (void)dialog;
    (void)id;
    (void)code;
    (void)position;
  }
  // Paints an owner-drawn button; the context's origin is its top left.
  virtual void OnDrawItem(Dialog &dialog, int id, const DrawItemState &state,
                          DeviceContext &dc) {
    (void)dialog;
    (void)id;
    (void)state;
    (void)dc;
  }
  // The brush that the dialog's own background (no kind) or its controls of
  // the kind are painted on; nothing keeps the default colours. Asked once
  // for the dialog and each control, when the dialog is built.
  virtual std::optional<StockBrush>
  OnControlBrush(Dialog &dialog, std::optional<ControlKind> kind) {
    (void)dialog;
    (void)kind;
    return std::nullopt;
  }
  // Registered messages sent or posted to the dialog.
  virtual LResult OnMessage(Dialog &dialog, unsigned message, WParam wParam,
                            LParam lParam) {
    (void)dialog;
    (void)message;
    (void)wParam;
    (void)lParam;
    return 0;
  }
  // The dialog is going away.
  virtual void OnDestroy(Dialog &dialog) { (void)dialog; }
};

// A dialog built from a template, its controls addressed by id. Calls on an
// id the dialog does not have do nothing and answer empty, 0, false or -1.
// Text arrives with "\n\r" or "\r\n" between lines and is shown as lines;
// multi-line edits give their lines back joined by "\r\n".
class Dialog : public Window {
public:
  // Ends a modal dialog's loop with the result, or closes a modeless one.
  virtual void EndDialog(int result) = 0;
  virtual bool Ended() const = 0;
  virtual bool HasItem(int id) const = 0;

  virtual std::string GetItemText(int id) const = 0;
  virtual void SetItemText(int id, std::string_view text) = 0;
  // An unsigned decimal number (leading and trailing blanks allowed), or
  // nothing when the text is not one or does not fit 16 bits.
  std::optional<unsigned> GetItemUnsigned(int id) const;
  void SetItemUnsigned(int id, unsigned value);
  // At most this many characters can be typed into an edit.
  virtual void LimitText(int id, int maximum) = 0;

  virtual void CheckButton(int id, bool checked) = 0;
  virtual bool IsButtonChecked(int id) const = 0;
  // Checks `id` and unchecks the other buttons with ids first..last.
  void CheckRadioButton(int first, int last, int id);

  virtual void EnableItem(int id, bool enabled) = 0;
  virtual bool IsItemEnabled(int id) const = 0;
  virtual void ShowItem(int id, bool shown) = 0;
  virtual bool IsItemShown(int id) const = 0;
  virtual void SetFocus(int id) = 0;
  virtual int FocusedItem() const = 0; // 0 when no control has the focus
  virtual void RedrawItem(int id) = 0;

  // Geometry in pixels of the dialog's client area.
  virtual Rect ItemRect(int id) const = 0;
  virtual void MoveItem(int id, const Rect &rect) = 0;
  virtual Rect ClientRect() const = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual void MoveDialog(int x, int y) = 0; // child dialogs, in the parent
  // Shows or hides a modeless dialog (pages that take turns in one place).
  virtual void ShowDialog(bool shown) = 0;
  virtual bool IsDialogShown() const = 0;
  // The dialog font's average character width and height in pixels: four
  // horizontal and eight vertical dialog units.
  virtual int BaseUnitX() const = 0;
  virtual int BaseUnitY() const = 0;
  Rect DialogUnitsToPixels(const Rect &units) const;

  // List boxes and combo boxes; lines are counted from 0, -1 is none.
  // Adding returns the line's index (sorted lists insert in order).
  virtual int AddString(int id, std::string_view text) = 0;
  virtual void ResetContent(int id) = 0;
  virtual int ItemCount(int id) const = 0;
  virtual std::string ItemString(int id, int index) const = 0;
  virtual void SetItemData(int id, int index, std::intptr_t data) = 0;
  virtual std::intptr_t ItemData(int id, int index) const = 0;
  // The selected line of a single-selection list or combo box.
  virtual int CurrentSelection(int id) const = 0;
  virtual void SetCurrentSelection(int id, int index) = 0;
  // Lines of a multiple-selection list; index -1 means every line.
  virtual void SetSelected(int id, int index, bool selected) = 0;
  virtual bool IsSelected(int id, int index) const = 0;
  virtual std::vector<int> SelectedItems(int id) const = 0;
  // The line that has the focus (the one clicked last).
  virtual int CaretIndex(int id) const = 0;
  // Tab stops in dialog units.
  virtual void SetTabStops(int id, std::span<const int> stops) = 0;
  // Adds the names of the regular files matching the pattern ("dir/*.tex",
  // the extension compared without regard to case) and returns how many,
  // or -1 when the directory cannot be read. The current directory is left
  // as it is.
  virtual int AddFileNames(int id, std::string_view pattern) = 0;

  // Scroll bars.
  virtual void SetScrollRange(int id, int minimum, int maximum) = 0;
  virtual void SetScrollPosition(int id, int position) = 0;
  virtual int ScrollPosition(int id) const = 0;

  // What a user does, through the real controls; for tests and scripts.
  virtual void UserClick(int id) = 0;
  virtual void UserType(int id, std::string_view text) = 0; // replaces text
  virtual void UserClickLine(int id, int index) = 0; // selects or toggles
  virtual void UserDoubleClickLine(int id, int index) = 0;
  virtual void UserScroll(int id, ScrollCode code, int position = 0) = 0;
  virtual void UserPressReturn() = 0;
  virtual void UserPressEscape() = 0;
};

// The unsigned decimal number a dialog field holds (leading and trailing
// blanks allowed), or nothing when the text is not one or does not fit 16
// bits; what Dialog::GetItemUnsigned reads.
std::optional<unsigned> ParseDialogUnsigned(std::string_view text);

// Runs a modal dialog owned by `owner` and returns what EndDialog gave, or -1
// when it cannot be made.
int DialogBox(WindowHandle owner, const DialogTemplate &dialogTemplate,
              DialogProcedure &procedure);

// Makes and shows a modeless dialog beside `parent`, or inside it when the
// template is a child dialog. Its controls go when the handle is destroyed or
// the dialog is ended; null when it cannot be made.
std::unique_ptr<Dialog> CreateDialog(WindowHandle parent,
                                     const DialogTemplate &dialogTemplate,
                                     DialogProcedure &procedure);

class DialogFactory {
public:
  virtual ~DialogFactory() = default;
  virtual int RunModal(WindowHandle owner, const DialogTemplate &,
                       DialogProcedure &) = 0;
  virtual std::unique_ptr<Dialog>
  Create(WindowHandle parent, const DialogTemplate &, DialogProcedure &) = 0;
};

std::unique_ptr<DialogFactory>
SetDialogFactory(std::unique_ptr<DialogFactory> factory);

// Tests answer modal dialogs with scripts: the next modal dialog, once
// initialised, runs the first waiting script instead of its event loop. A
// script acts as the user would (UserClick, UserType, ...); when it has not
// ended the dialog, the dialog ends with -1. Scripts are taken in order, so
// a script that opens a nested dialog leaves it the next one. While scripts
// are in force a modal dialog never waits: without a script it ends with -1.
using DialogScript = std::function<void(Dialog &)>;

class ScopedDialogScripts {
public:
  ScopedDialogScripts();
  ~ScopedDialogScripts();
  ScopedDialogScripts(const ScopedDialogScripts &) = delete;
  ScopedDialogScripts &operator=(const ScopedDialogScripts &) = delete;

  void Add(DialogScript script);
  std::size_t Waiting() const;
  // Captions of the modal dialogs that ran a script, in order.
  const std::vector<std::string> &Answered() const;
};

// For the dialog factories: the script the next modal dialog runs, if any.
std::optional<DialogScript> TakeDialogScript(std::string_view caption);

} // namespace tav::platform
