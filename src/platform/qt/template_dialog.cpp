/*
 * Turns a DialogTemplate into Qt widgets and passes what happens in them to a DialogProcedure. The
 * constructor builds and connects the controls, Initialise lets the procedure set them up, and the
 * dialog then runs, in Exec's loop or as a shown widget, until EndDialog stores a result. Control
 * ids are resolved by Find, which answers null once the widget is gone. Changes made by the
 * program can hold a Quiet guard, whose count in quiet_ stops Notify from reporting them. The User
 * methods act as a user would, so what they cause does reach the procedure.
 */
#include "platform/qt/template_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_text.h"
#include "platform/window_class.h"

namespace tav::platform::qt {
namespace {

constexpr int kDefaultTabStop = 32; // dialog units

// Static texts and group boxes are passed over when Build looks for a label's buddy and when
// Initialise looks for the first control to focus.
bool TakesFocus(ControlKind kind) {
  return kind != ControlKind::Static && kind != ControlKind::GroupBox;
}

// These are the kinds whose widget is a QAbstractButton, which is what lets callers cast after
// this test. A new button kind has to be added both here and in MakeWidget.
bool IsButton(ControlKind kind) {
  return kind == ControlKind::PushButton ||
         kind == ControlKind::OwnerDrawButton ||
         kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// The label text without its mnemonic marks, for labels that have no control
// to move the focus to.
QString WithoutMnemonics(QString text) {
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The mark is skipped and the character after it copied whatever it is, so "&Name" gives
    // "Name" and "A && B" gives "A & B". A '&' at the very end has nothing after it and stays.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size())
      ++i;
    result += text[i];
  }
  return result;
}

// Return in a multi-line edit without CsWantReturn presses the default
// button, as in the other controls.
class ReturnFilter : public QObject {
public:
  ReturnFilter(QObject *parent, std::function<void()> onReturn)
      : QObject(parent), onReturn_(std::move(onReturn)) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress) {
      auto *key = static_cast<QKeyEvent *>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          key->modifiers() == Qt::NoModifier) {
        // Returning true keeps the key from the edit, so no line break is added. Return with Shift
        // held fails the test above and still goes to the edit.
        onReturn_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> onReturn_;
};

} // namespace

// Raises quiet_ for as long as it lives. Being a count and not a flag, it lets guards nest, and
// reports resume only when the last guard has gone. Code that wants to stay silent first and
// report afterwards has to close the guard's block before it calls Notify.
class TemplateDialog::Quiet {
public:
  explicit Quiet(const TemplateDialog &dialog)
      : dialog_(const_cast<TemplateDialog &>(dialog)) {
    ++dialog_.quiet_;
  }
  ~Quiet() { --dialog_.quiet_; }
  Quiet(const Quiet &) = delete;
  Quiet &operator=(const Quiet &) = delete;

private:
  TemplateDialog &dialog_;
};

TemplateDialog::TemplateDialog(WindowHandle owner,
                               const DialogTemplate &dialogTemplate,
                               DialogProcedure &procedure, bool modal)
    : procedure_(procedure), name_(dialogTemplate.name), modal_(modal) {
  QWidget *parent = WidgetOf(owner);
  Qt::WindowFlags flags = dialogTemplate.child
                              ? Qt::WindowFlags(Qt::Widget)
                              : Qt::Dialog | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint;
  widget_ = new DialogWidget(parent, flags);
  // QDialog makes itself a window; a child dialog is a plain widget inside
  // its parent.
  if (dialogTemplate.child)
    widget_->setWindowFlags(Qt::Widget);
  widget_->setModal(modal);
  widget_->onReturn = [this] { UserPressReturn(); };
  widget_->onEscape = [this] { UserPressEscape(); };
  widget_->closing = [this] { return ended_; };
  // The brushes come after the controls because ApplyBrushes walks controls_. The procedure
  // therefore gets OnControlBrush calls from inside this constructor, before OnInitDialog, and
  // must be ready for them. Registration is last, when the controls are complete.
  Build(dialogTemplate);
  ApplyBrushes();
  RegisterWindow(this);
}

TemplateDialog::~TemplateDialog() {
  // The flag is set before the call so that the procedure hears OnDestroy only once. The widget is
  // deleted after it, which lets the procedure still read the controls while it handles the call.
  if (!destroyed_) {
    destroyed_ = true;
    procedure_.OnDestroy(*this);
  }
  // The controls are Qt children of the widget and go with it. If the widget is already gone the
  // pointer is null, and deleting null does nothing.
  delete widget_.data();
}

void TemplateDialog::Build(const DialogTemplate &dialogTemplate) {
  font_ =
      QFont(ToQString(dialogTemplate.fontFace), dialogTemplate.fontPointSize);
  widget_->setFont(font_);
  QFontMetrics metrics(font_);
  // The average width of the Latin letters, rounded, and the line height.
  int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Adding 26, half of the 52 letters, rounds to the nearest pixel: a total of 340 gives 366 / 52
  // = 7, and 390 gives 416 / 52 = 8. The lower bound of 1 keeps a very small font from giving a
  // base of zero.
  baseX_ = std::max(1, (letters + 26) / 52);
  baseY_ = std::max(1, metrics.height());
  widget_->setWindowTitle(DisplayText(dialogTemplate.caption));
  Rect size =
      DialogUnitsToPixels({0, 0, dialogTemplate.width, dialogTemplate.height});
  widget_->setFixedSize(size.right, size.bottom);

  int group = 0;
  for (const ControlTemplate &control : dialogTemplate.controls) {
    // A new number starts at each control with CsGroup and at each control that is not a radio
    // button. A push button, two radio buttons and a radio button with CsGroup get 1, 1, 1 and 2.
    // The push button sharing number 1 does no harm, as OnRadioClicked looks at radio buttons
    // only.
    if ((control.style & CsGroup) || control.kind != ControlKind::RadioButton)
      ++group;
    QWidget *made = MakeWidget(control, group);
    Rect rect =
        DialogUnitsToPixels({control.x, control.y, control.x + control.width,
                             control.y + control.height});
    made->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    made->setEnabled((control.style & CsDisabled) == 0);
    // Only hiding needs a call: a child that was never shown or hidden appears together with the
    // dialog, while one hidden explicitly stays hidden then.
    if (control.style & CsHidden)
      made->setVisible(false);
    controls_.push_back(
        {control.kind, control.id, control.style, group, made, control.text});
  }
  // Labels move the focus to the control after them, which makes their
  // mnemonics work; group boxes stay behind the controls they frame.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    // This is a second pass because a label needs the controls that come after it. Connect keeps
    // indexes into controls_ for radio buttons and scroll bars, so entries must not be removed or
    // reordered later.
    Control &control = controls_[i];
    if (control.kind == ControlKind::Static) {
      QWidget *buddy = nullptr;
      // For a label followed by a group box and an edit, the buddy is the edit. A label with
      // nothing focusable after it gets none, and SetLabelText then takes out its mnemonic marks.
      for (std::size_t j = i + 1; j < controls_.size() && !buddy; ++j)
        if (TakesFocus(controls_[j].kind))
          buddy = controls_[j].widget;
      auto *label = static_cast<QLabel *>(control.widget);
      label->setBuddy(buddy);
      SetLabelText(label, control.text, buddy != nullptr);
    }
    if (control.kind == ControlKind::GroupBox)
      control.widget->lower();
    Connect(control);
  }
}

// The dialog and the controls the procedure asks for are painted on its
// brushes.
void TemplateDialog::ApplyBrushes() {
  const auto paint = [](QWidget *widget, StockBrush brush,
                        std::initializer_list<QPalette::ColorRole> roles) {
    // A brush without a colour leaves the widget's palette and background as they were.
    const std::optional<ColorRef> colour = StockBrushColor(brush);
    if (!colour)
      return;
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
      palette.setColor(
          role, QColor(RedOf(*colour), GreenOf(*colour), BlueOf(*colour)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
  };
  // Here std::nullopt stands for the dialog itself. The loop below passes a control's kind and not
  // its id, so the procedure cannot give two controls of the same kind different brushes.
  if (std::optional<StockBrush> brush =
          procedure_.OnControlBrush(*this, std::nullopt)) {
    paint(widget_, *brush, {QPalette::Window});
    // Grayed text stays readable on the brush, as the system's gray text.
    QPalette palette = widget_->palette();
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    widget_->setPalette(palette);
  }
  for (Control &control : controls_) {
    std::optional<StockBrush> brush =
        procedure_.OnControlBrush(*this, control.kind);
    if (!brush)
      continue;
    // Edits and lists draw their contents on the Base colour, so setting Window alone would leave
    // their inside unpainted; the other controls take the brush as Window and Button.
    if (control.kind == ControlKind::Edit ||
        control.kind == ControlKind::ComboBox ||
        control.kind == ControlKind::ListBox)
      paint(control.widget, *brush, {QPalette::Base, QPalette::Window});
    else
      paint(control.widget, *brush, {QPalette::Window, QPalette::Button});
  }
}

QWidget *TemplateDialog::MakeWidget(const ControlTemplate &control, int) {
  QWidget *parent = widget_;
  QString text = DisplayText(control.text);
  switch (control.kind) {
  case ControlKind::Edit: {
    if (control.style & CsMultiLine) {
      auto *edit = new QPlainTextEdit(parent);
      edit->setPlainText(text);
      edit->setReadOnly(control.style & CsReadOnly);
      // Otherwise Tab would be typed into the text, and the keyboard could not leave the edit with
      // it.
      edit->setTabChangesFocus(true);
      if (!(control.style & CsWantReturn))
        edit->installEventFilter(
            new ReturnFilter(edit, [this] { UserPressReturn(); }));
      return edit;
    }
    auto *edit = new QLineEdit(text, parent);
    edit->setReadOnly(control.style & CsReadOnly);
    return edit;
  }
  case ControlKind::Static: {
    auto *label = new QLabel(parent);
    Qt::Alignment horizontal = (control.style & CsCentre)  ? Qt::AlignHCenter
                               : (control.style & CsRight) ? Qt::AlignRight
                                                           : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(!(control.style & CsNoWrap));
    // Left to itself, QLabel guesses the format and may treat a text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
  }
  case ControlKind::PushButton: {
    auto *button = new QPushButton(text, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Qt would then pick one
    // for Return. UserPressReturn makes that choice here.
    button->setAutoDefault(false);
    return button;
  }
  case ControlKind::OwnerDrawButton: {
    auto *button = new OwnerDrawButton(text, parent);
    button->setAutoDefault(false);
    return button;
  }
  case ControlKind::CheckBox:
    return new QCheckBox(text, parent);
  case ControlKind::RadioButton: {
    auto *radio = new QRadioButton(text, parent);
    // Qt's own exclusivity covers all radio buttons with the same parent. Here they all have the
    // dialog as parent, so separate groups would switch each other off; OnRadioClicked keeps one
    // button checked per group instead.
    radio->setAutoExclusive(false);
    return radio;
  }
  case ControlKind::GroupBox: {
    auto *box = new QGroupBox(text, parent);
    // The controls a box frames are its siblings and not its children, so the box has to let the
    // mouse through to them and stay out of the focus order.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  }
  case ControlKind::ListBox: {
    auto *list = new QListWidget(parent);
    list->setSelectionMode((control.style & CsMultipleSelection)
                               ? QAbstractItemView::MultiSelection
                               : QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    if (control.style & CsTabStops) {
      std::vector<int> stops;
      // One horizontal dialog unit is a quarter of baseX_. With baseX_ at 7 the first stops stand
      // at 32 * 7 / 4 = 56, then 112 and 168 pixels. Build must have set baseX_ before it makes
      // the controls.
      for (int i = 1; i <= 32; ++i)
        stops.push_back(i * kDefaultTabStop * baseX_ / 4);
      list->setItemDelegate(new TabStopDelegate(list, stops));
    }
    return list;
  }
  case ControlKind::ComboBox: {
    auto *combo = new SimpleComboBox(parent);
    combo->Edit()->setText(text);
    return combo;
  }
  case ControlKind::ScrollBar: {
    auto *bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(0, 100);
    bar->setPageStep(10);
    return bar;
  }
  }
  // Reached only by a kind the switch does not name. A plain widget keeps the entry's pointer
  // usable, since Build sets its geometry without a test.
  return new QWidget(parent);
}

// The connections have widget_ as their context object, so Qt drops them when the dialog's widget
// is destroyed. Handlers keep an id or an index instead of the reference passed in, which points
// into controls_.
void TemplateDialog::Connect(Control &control) {
  const int id = control.id;
  switch (control.kind) {
  case ControlKind::Edit:
    if (auto *line = qobject_cast<QLineEdit *>(control.widget)) {
      // Single-line edits report every change, also the program's own.
      QObject::connect(line, &QLineEdit::textChanged, widget_, [this, id] {
        // This goes past the quiet_ test in Notify. A procedure that sets the same edit while
        // handling Changed is therefore called again from inside its own call; the nesting ends
        // once the text stays the same, because textChanged is sent only for a real change.
        procedure_.OnCommand(*this, id, Notification::Changed);
      });
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(control.widget)) {
      QObject::connect(edit, &QPlainTextEdit::textChanged, widget_,
                       [this, id, edit] {
                         Control *found = Find(id);
                         // QPlainTextEdit has no length limit of its own, so the text is cut back
                         // after the change. A negative limit means none. The cut takes the end of
                         // the text and not the typed part: with a limit of 5, typing x before
                         // "abcde" leaves "xabcd". The guard silences the change made by the cut,
                         // so the procedure hears of both as one.
                         if (found && found->limit >= 0 &&
                             edit->toPlainText().size() > found->limit) {
                           Quiet quiet(*this);
                           QString text = edit->toPlainText();
                           edit->setPlainText(text.left(found->limit));
                           edit->moveCursor(QTextCursor::End);
                         }
                         Notify(id, Notification::Changed);
                       });
    }
    break;
  case ControlKind::PushButton:
  case ControlKind::OwnerDrawButton:
  case ControlKind::CheckBox:
    // Unlike toggled, clicked is not sent by setChecked, so a state set by the program causes no
    // report.
    QObject::connect(static_cast<QAbstractButton *>(control.widget),
                     &QAbstractButton::clicked, widget_,
                     [this, id] { Notify(id, Notification::Clicked); });
    if (control.kind == ControlKind::OwnerDrawButton)
      static_cast<OwnerDrawButton *>(control.widget)->onPaint =
          [this, id](QPainter &painter) {
            if (const Control *found = Find(id))
              PaintOwnerDrawn(*found, painter);
          };
    break;
  case ControlKind::RadioButton: {
    // The index names exactly this entry, whereas Find would answer the first control with the id
    // if an id were used twice.
    std::size_t index = static_cast<std::size_t>(&control - controls_.data());
    QObject::connect(static_cast<QAbstractButton *>(control.widget),
                     &QAbstractButton::clicked, widget_,
                     [this, index] { OnRadioClicked(controls_[index]); });
    break;
  }
  case ControlKind::ListBox: {
    auto *list = static_cast<QListWidget *>(control.widget);
    QObject::connect(
        list, &QListWidget::itemSelectionChanged, widget_,
        [this, id] { Notify(id, Notification::SelectionChanged); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, widget_,
                     [this, id] { Notify(id, Notification::DoubleClicked); });
    break;
  }
  case ControlKind::ComboBox: {
    auto *combo = static_cast<SimpleComboBox *>(control.widget);
    // A click makes a line current before it selects it; the procedure
    // reads the selection, so it hears of the change once that has moved.
    QObject::connect(combo->List(), &QListWidget::itemSelectionChanged, widget_,
                     [this, id, combo] {
                       {
                         // The edit takes over the selected line before the report, so GetItemText
                         // already answers the new text when the procedure asks. The inner block
                         // ends the guard in time; otherwise Notify would drop the report.
                         Quiet quiet(*this);
                         const auto selected = combo->List()->selectedItems();
                         combo->Edit()->setText(selected.isEmpty()
                                                    ? QString()
                                                    : selected.front()->text());
                       }
                       Notify(id, Notification::SelectionChanged);
                     });
    // textEdited is sent for edits and not for setText, so text the program sets or a selected
    // line copies here is not reported as Changed.
    QObject::connect(combo->Edit(), &QLineEdit::textEdited, widget_,
                     [this, id] { Notify(id, Notification::Changed); });
    break;
  }
  case ControlKind::ScrollBar: {
    std::size_t index = static_cast<std::size_t>(&control - controls_.data());
    auto *bar = static_cast<QScrollBar *>(control.widget);
    QObject::connect(bar, &QScrollBar::actionTriggered, widget_,
                     [this, index](int action) {
                       OnScrollAction(controls_[index], action);
                     });
    QObject::connect(
        bar, &QScrollBar::sliderReleased, widget_, [this, id, bar] {
          // Tests quiet_ itself because scroll reports go to OnScroll and do not pass through
          // Notify.
          if (quiet_ == 0)
            procedure_.OnScroll(*this, id, ScrollCode::ThumbPosition,
                                bar->sliderPosition());
        });
    break;
  }
  case ControlKind::Static:
  case ControlKind::GroupBox:
    break;
  }
}

void TemplateDialog::Notify(int id, Notification code) {
  // A report that meets a guard is dropped and not kept for later.
  if (quiet_ == 0)
    procedure_.OnCommand(*this, id, code);
}

void TemplateDialog::OnRadioClicked(const Control &control) {
  if (quiet_ != 0)
    return;
  {
    // The clicked button is set as well as the others being cleared: with Qt's exclusivity off,
    // clicking a checked radio button unchecks it. The report follows after the block, when the
    // group is already in its final state.
    Quiet quiet(*this);
    for (const Control &other : controls_)
      if (other.kind == ControlKind::RadioButton &&
          other.group == control.group)
        static_cast<QAbstractButton *>(other.widget)
            ->setChecked(&other == &control);
  }
  Notify(control.id, Notification::Clicked);
}

void TemplateDialog::OnScrollAction(Control &control, int action) {
  if (quiet_ != 0)
    return;
  auto *bar = static_cast<QScrollBar *>(control.widget);
  ScrollCode code;
  switch (action) {
  case QAbstractSlider::SliderSingleStepAdd:
    code = ScrollCode::LineDown;
    break;
  case QAbstractSlider::SliderSingleStepSub:
    code = ScrollCode::LineUp;
    break;
  case QAbstractSlider::SliderPageStepAdd:
    code = ScrollCode::PageDown;
    break;
  case QAbstractSlider::SliderPageStepSub:
    code = ScrollCode::PageUp;
    break;
  case QAbstractSlider::SliderToMinimum:
    code = ScrollCode::Top;
    break;
  case QAbstractSlider::SliderToMaximum:
    code = ScrollCode::Bottom;
    break;
  case QAbstractSlider::SliderMove:
    code = ScrollCode::ThumbTrack;
    break;
  default:
    return;
  }
  // Qt sends actionTriggered after moving the slider position but before taking it over as the
  // value. With the value at 20 and a page step of 10, a page down gives position 30 here while
  // value() is still 20, so the bar goes back to 20 and the procedure is told 30.
  int position = bar->sliderPosition();
  // The bar stays where it was unless the procedure moves it; the thumb
  // follows the mouse while it is dragged.
  if (code != ScrollCode::ThumbTrack)
    bar->setSliderPosition(bar->value());
  // The call comes last because the procedure may set a new position; putting the slider back
  // after it would undo that.
  procedure_.OnScroll(*this, control.id, code, position);
}

void TemplateDialog::PaintOwnerDrawn(const Control &control,
                                     QPainter &painter) {
  auto *button = static_cast<QPushButton *>(control.widget);
  // The state is read from the button at each paint, in the button's own coordinates. Something
  // that changes the look without Qt noticing needs a RedrawItem call to be seen.
  DrawItemState state;
  state.rect = {0, 0, button->width(), button->height()};
  state.pressed = button->isDown();
  state.focused = button->hasFocus();
  state.disabled = !button->isEnabled();
  QtDeviceContext dc(painter, button->width(), button->height());
  dc.SetFont(button->font());
  procedure_.OnDrawItem(*this, control.id, state, dc);
}

void TemplateDialog::SetLabelText(QLabel *label, const std::string &text,
                                  bool hasBuddy) {
  QString display = DisplayText(text);
  // With a buddy Qt needs the mark to underline and use the letter. Without one QLabel would show
  // the '&' itself.
  label->setText(hasBuddy ? display : WithoutMnemonics(display));
}

namespace {

// The letter after the first single '&' of a caption; null when none.
QChar MnemonicOf(const std::string &caption) {
  // A doubled '&' stands for the character itself and is stepped over as a pair, so "R&&D" has no
  // mnemonic while "A && &B" gives 'b'. Testing i + 1 against the size covers both an empty
  // caption and a '&' at the end.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&')
      continue;
    if (caption[i + 1] != '&')
      return QChar(caption[i + 1]).toLower();
    ++i;
  }
  return QChar();
}

} // namespace

// Clears the shortcuts Qt makes from the marks in button captions, so that these letters work
// through HasMnemonic and PressMnemonic instead. Qt makes the shortcut anew whenever a caption is
// set, which is why the flag is kept for SetItemText.
void TemplateDialog::KeepMnemonicsInside() {
  mnemonicsInside_ = true;
  for (Control &control : controls_)
    if (IsButton(control.kind))
      static_cast<QAbstractButton *>(control.widget)
          ->setShortcut(QKeySequence());
}

const TemplateDialog::Control *
TemplateDialog::MnemonicControl(QChar letter) const {
  if (!widget_ || letter.isNull())
    return nullptr;
  const QChar wanted = letter.toLower();
  // The first match in template order wins, and disabled or hidden controls are passed over. If
  // two buttons share a letter, the second gets it only while the first cannot be used.
  for (const Control &control : controls_) {
    const bool button = IsButton(control.kind);
    const bool label = control.kind == ControlKind::Static &&
                       static_cast<QLabel *>(control.widget)->buddy();
    if (!(button || label) || !control.widget->isEnabled() ||
        control.widget->isHidden())
      continue;
    // A label is read from its own entry, because a lookup by id would give labels that share an
    // id the caption of the first one.
    const std::string caption = button ? GetItemText(control.id) : control.text;
    if (MnemonicOf(caption) == wanted)
      return &control;
  }
  return nullptr;
}

bool TemplateDialog::HasMnemonic(QChar letter) const {
  return MnemonicControl(letter) != nullptr;
}

bool TemplateDialog::PressMnemonic(QChar letter) {
  const Control *control = MnemonicControl(letter);
  if (control == nullptr)
    return false;
  if (IsButton(control->kind)) {
    control->widget->setFocus(Qt::ShortcutFocusReason);
    // The click runs the procedure, which may end or change the dialog, so the control is not used
    // after it.
    static_cast<QAbstractButton *>(control->widget)->click();
  } else {
    static_cast<QLabel *>(control->widget)
        ->buddy()
        ->setFocus(Qt::ShortcutFocusReason);
  }
  return true;
}

void TemplateDialog::Initialise() {
  // The procedure may already end the dialog in this call, so the state is tested afterwards.
  // Answering false leaves the focus where the procedure put it.
  bool defaultFocus = procedure_.OnInitDialog(*this);
  if (defaultFocus && !ended_ && widget_) {
    for (const Control &control : controls_) {
      // isHidden() is asked because isVisible() is false for every control until the dialog itself
      // is shown.
      if (TakesFocus(control.kind) && control.widget->isEnabled() &&
          !control.widget->isHidden()) {
        control.widget->setFocus();
        break;
      }
    }
  }
}

int TemplateDialog::Exec() {
  // A dialog that was ended in Initialise never enters the loop and answers its stored result at
  // once.
  if (ended_ || !widget_)
    return result_;
  inLoop_ = true;
  widget_->exec();
  inLoop_ = false;
  return result_;
}

std::string TemplateDialog::Title() const {
  return widget_ ? FromQString(widget_->windowTitle()) : std::string();
}

LResult TemplateDialog::HandleMessage(unsigned message, WParam wParam,
                                      LParam lParam) {
  return procedure_.OnMessage(*this, message, wParam, lParam);
}

void TemplateDialog::EndDialog(int result) {
  if (ended_)
    return;
  // Only the first call counts, so the first result stands. The flag is set before the widget is
  // closed, because the widget's closing callback reads it. done() leaves the loop that Exec
  // started; outside that loop hiding the widget is enough.
  ended_ = true;
  result_ = result;
  if (!widget_)
    return;
  if (inLoop_)
    widget_->done(result);
  else
    widget_->hide();
}

// Answers null for an unknown id and also once the widget is gone, as its controls went with it,
// so callers need just this one check before they touch a control. If an id is used twice, the
// first entry wins.
TemplateDialog::Control *TemplateDialog::Find(int id) {
  if (!widget_)
    return nullptr;
  for (Control &control : controls_)
    if (control.id == id)
      return &control;
  return nullptr;
}

const TemplateDialog::Control *TemplateDialog::Find(int id) const {
  return const_cast<TemplateDialog *>(this)->Find(id);
}

QWidget *TemplateDialog::Item(int id) const {
  const Control *control = Find(id);
  return control ? control->widget : nullptr;
}

std::string TemplateDialog::GetItemText(int id) const {
  const Control *control = Find(id);
  if (!control)
    return {};
  switch (control->kind) {
  case ControlKind::Edit:
    if (auto *edit = qobject_cast<QLineEdit *>(control->widget))
      return FromQString(edit->text());
    // Turns the line ends back into the form multi-line texts use outside Qt: "a\nb" in the widget
    // is answered as "a\r\nb".
    return FromQString(static_cast<QPlainTextEdit *>(control->widget)
                           ->toPlainText()
                           .replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  // Answers the stored text because the widget holds an altered one: the line ends are changed for
  // display, and a label without a buddy has lost its marks.
  case ControlKind::Static:
  case ControlKind::OwnerDrawButton:
    return control->text;
  case ControlKind::PushButton:
  case ControlKind::CheckBox:
  case ControlKind::RadioButton:
    return FromQString(static_cast<QAbstractButton *>(control->widget)->text());
  case ControlKind::GroupBox:
    return FromQString(static_cast<QGroupBox *>(control->widget)->title());
  case ControlKind::ComboBox:
    return FromQString(
        static_cast<SimpleComboBox *>(control->widget)->Edit()->text());
  case ControlKind::ListBox:
  case ControlKind::ScrollBar:
    return {};
  }
  return {};
}

void TemplateDialog::SetItemText(int id, std::string_view text) {
  Control *control = Find(id);
  if (!control)
    return;
  QString display = DisplayText(text);
  switch (control->kind) {
  case ControlKind::Edit:
    if (auto *edit = qobject_cast<QLineEdit *>(control->widget)) {
      // A single-line edit has no room for a second line, so "a\r\nb" is shown as "a b".
      display.replace(QLatin1Char('\n'), QLatin1Char(' '));
      edit->setText(display); // reports the change, as the system does
    } else {
      // Here the guard does keep the change from being reported. A limit set by LimitText still
      // applies, because the change handler cuts the text whether or not a guard is held.
      Quiet quiet(*this);
      static_cast<QPlainTextEdit *>(control->widget)->setPlainText(display);
    }
    break;
  case ControlKind::Static: {
    control->text = std::string(text);
    auto *label = static_cast<QLabel *>(control->widget);
    SetLabelText(label, control->text, label->buddy() != nullptr);
    break;
  }
  case ControlKind::OwnerDrawButton:
    control->text = std::string(text);
    static_cast<QPushButton *>(control->widget)->setText(display);
    control->widget->update();
    break;
  case ControlKind::PushButton:
  case ControlKind::CheckBox:
  case ControlKind::RadioButton:
    static_cast<QAbstractButton *>(control->widget)->setText(display);
    // Setting the text has just made a new shortcut from the caption's mark, so it is cleared
    // again to keep what KeepMnemonicsInside arranged.
    if (mnemonicsInside_)
      static_cast<QAbstractButton *>(control->widget)
          ->setShortcut(QKeySequence());
    break;
  case ControlKind::GroupBox:
    static_cast<QGroupBox *>(control->widget)->setTitle(display);
    break;
  case ControlKind::ComboBox: {
    Quiet quiet(*this);
    static_cast<SimpleComboBox *>(control->widget)->Edit()->setText(display);
    break;
  }
  case ControlKind::ListBox:
  case ControlKind::ScrollBar:
    break;
  }
}

void TemplateDialog::LimitText(int id, int maximum) {
  Control *control = Find(id);
  if (!control)
    return;
  // The stored limit is what the change handler of a multi-line edit reads, so text already in
  // such an edit is cut only at its next change. Single-line edits and combo boxes hand the limit
  // to Qt, which cuts at once.
  control->limit = maximum;
  if (auto *edit = qobject_cast<QLineEdit *>(control->widget))
    edit->setMaxLength(maximum);
  else if (control->kind == ControlKind::ComboBox)
    static_cast<SimpleComboBox *>(control->widget)
        ->Edit()
        ->setMaxLength(maximum);
}

void TemplateDialog::CheckButton(int id, bool checked) {
  Control *control = Find(id);
  if (!control || (control->kind != ControlKind::CheckBox &&
                   control->kind != ControlKind::RadioButton))
    return;
  // Only this one button changes. Checking a radio button does not clear the rest of its group, so
  // the caller has to uncheck the others.
  Quiet quiet(*this);
  static_cast<QAbstractButton *>(control->widget)->setChecked(checked);
}

bool TemplateDialog::IsButtonChecked(int id) const {
  const Control *control = Find(id);
  if (!control || (control->kind != ControlKind::CheckBox &&
                   control->kind != ControlKind::RadioButton))
    return false;
  return static_cast<QAbstractButton *>(control->widget)->isChecked();
}

void TemplateDialog::EnableItem(int id, bool enabled) {
  if (Control *control = Find(id))
    control->widget->setEnabled(enabled);
}

bool TemplateDialog::IsItemEnabled(int id) const {
  const Control *control = Find(id);
  return control && control->widget->isEnabled();
}

void TemplateDialog::ShowItem(int id, bool shown) {
  if (Control *control = Find(id))
    control->widget->setVisible(shown);
}

bool TemplateDialog::IsItemShown(int id) const {
  const Control *control = Find(id);
  // isHidden() tells of the control's own state, so a control counts as shown even while the whole
  // dialog is hidden.
  return control && !control->widget->isHidden();
}

void TemplateDialog::SetFocus(int id) {
  if (Control *control = Find(id))
    control->widget->setFocus(Qt::OtherFocusReason);
}

int TemplateDialog::FocusedItem() const {
  if (!widget_)
    return 0;
  QWidget *focus = widget_->focusWidget();
  if (!focus)
    return 0;
  // The focus may sit on a widget inside a control, so a control also counts when it is an
  // ancestor of the focused widget. Zero means that no control has the focus.
  for (const Control &control : controls_)
    if (control.widget == focus || control.widget->isAncestorOf(focus))
      return control.id;
  return 0;
}

void TemplateDialog::RedrawItem(int id) {
  if (Control *control = Find(id))
    control->widget->update();
}

Rect TemplateDialog::ItemRect(int id) const {
  const Control *control = Find(id);
  if (!control)
    return {};
  QRect r = control->widget->geometry();
  // QRect::right() is one less than left plus width, while Rect takes exclusive edges. A control
  // at 10 that is 50 wide gives a right edge of 60, where right() would say 59.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void TemplateDialog::MoveItem(int id, const Rect &rect) {
  if (Control *control = Find(id))
    control->widget->setGeometry(rect.left, rect.top, rect.Width(),
                                 rect.Height());
}

Rect TemplateDialog::ClientRect() const {
  if (!widget_)
    return {};
  return {0, 0, widget_->width(), widget_->height()};
}

void TemplateDialog::SetClientSize(int width, int height) {
  // Build fixed the size, so a plain resize would have no effect; the fixed size itself is
  // replaced. Sizes below one pixel are raised to one.
  if (widget_)
    widget_->setFixedSize(std::max(width, 1), std::max(height, 1));
}

void TemplateDialog::MoveDialog(int x, int y) {
  if (widget_)
    widget_->move(x, y);
}

void TemplateDialog::ShowDialog(bool shown) {
  // A dialog that has ended cannot be brought back by a late request to show it.
  if (widget_ && !ended_)
    widget_->setVisible(shown);
}

bool TemplateDialog::IsDialogShown() const {
  return widget_ && !widget_->isHidden();
}

// Lets list boxes and combo boxes share the line methods below. A list answered here also proves
// that Find knows the id, which is why some callers use Find's result without a test.
QListWidget *TemplateDialog::ListOf(int id) const {
  const Control *control = Find(id);
  if (!control)
    return nullptr;
  if (control->kind == ControlKind::ListBox)
    return static_cast<QListWidget *>(control->widget);
  if (control->kind == ControlKind::ComboBox)
    return static_cast<SimpleComboBox *>(control->widget)->List();
  return nullptr;
}

int TemplateDialog::AddLine(QListWidget *list, bool sorted,
                            const QString &text) {
  int row = list->count();
  if (sorted) {
    // Lines that compare equal are passed as well, so a new line lands after its equals: adding
    // "b" to "A", "B", "C" gives row 2. The search relies on the lines before it being in this
    // same order, without regard to case.
    row = 0;
    while (row < list->count() &&
           QString::compare(list->item(row)->text(), text,
                            Qt::CaseInsensitive) <= 0)
      ++row;
  }
  list->insertItem(row, text);
  return row;
}

int TemplateDialog::AddString(int id, std::string_view text) {
  QListWidget *list = ListOf(id);
  if (!list)
    return -1;
  Quiet quiet(*this);
  // The row answered is where the line ended up, which in a sorted list need not be the end. Later
  // insertions can move it, so data should be attached with SetItemData right away.
  return AddLine(list, (Find(id)->style & CsSorted) != 0, ToQString(text));
}

void TemplateDialog::ResetContent(int id) {
  if (QListWidget *list = ListOf(id)) {
    Quiet quiet(*this);
    list->clear();
  }
}

int TemplateDialog::ItemCount(int id) const {
  QListWidget *list = ListOf(id);
  return list ? list->count() : -1;
}

std::string TemplateDialog::ItemString(int id, int index) const {
  QListWidget *list = ListOf(id);
  QListWidgetItem *item = list ? list->item(index) : nullptr;
  return item ? FromQString(item->text()) : std::string();
}

void TemplateDialog::SetItemData(int id, int index, std::intptr_t data) {
  QListWidget *list = ListOf(id);
  if (QListWidgetItem *item = list ? list->item(index) : nullptr)
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

std::intptr_t TemplateDialog::ItemData(int id, int index) const {
  QListWidget *list = ListOf(id);
  QListWidgetItem *item = list ? list->item(index) : nullptr;
  // A line that was never given data reads as 0, the same as one given 0. A row outside the list
  // answers 0 too.
  return item
             ? static_cast<std::intptr_t>(item->data(Qt::UserRole).toLongLong())
             : 0;
}

int TemplateDialog::CurrentSelection(int id) const {
  QListWidget *list = ListOf(id);
  if (!list)
    return -1;
  // The selection is asked and not the current row, since a line can hold the caret without being
  // selected; CaretIndex answers that line.
  QList<QListWidgetItem *> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

void TemplateDialog::SetCurrentSelection(int id, int index) {
  QListWidget *list = ListOf(id);
  if (!list)
    return;
  Quiet quiet(*this);
  if (index < 0 || index >= list->count()) {
    list->clearSelection();
    // Clearing the selection leaves the current row in place, so the caret is taken away
    // separately.
    list->setCurrentRow(-1);
  } else {
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
  // The selection handler copies the line into the edit only when the selection changes. Choosing
  // the line that is already selected, after other text was typed, needs this copy. An index
  // outside the list gives no item and empties the edit.
  if (Control *control = Find(id); control->kind == ControlKind::ComboBox) {
    QListWidgetItem *item = list->item(index);
    static_cast<SimpleComboBox *>(control->widget)
        ->Edit()
        ->setText(item ? item->text() : QString());
  }
}

void TemplateDialog::SetSelected(int id, int index, bool selected) {
  QListWidget *list = ListOf(id);
  if (!list)
    return;
  Quiet quiet(*this);
  if (index >= 0) {
    // One line alone, without a pass over a long list.
    if (QListWidgetItem *item = list->item(index))
      item->setSelected(selected);
    return;
  }
  // A negative index stands for every line. The guard covers the whole loop, so the procedure
  // hears nothing of the single changes.
  for (int row = 0; row < list->count(); ++row)
    list->item(row)->setSelected(selected);
}

bool TemplateDialog::IsSelected(int id, int index) const {
  QListWidget *list = ListOf(id);
  QListWidgetItem *item = list ? list->item(index) : nullptr;
  return item && item->isSelected();
}

std::vector<int> TemplateDialog::SelectedItems(int id) const {
  std::vector<int> rows;
  QListWidget *list = ListOf(id);
  if (!list)
    return rows;
  // From the selection's ranges: asking every line of a long list would
  // search the ranges once per line.
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  rows.reserve(static_cast<std::size_t>(selected.size()));
  for (const QModelIndex &index : selected)
    rows.push_back(index.row());
  // The indexes come range by range and not by row, so the rows are sorted before they are
  // answered. Removing neighbours that are equal works only on sorted rows.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

int TemplateDialog::CaretIndex(int id) const {
  QListWidget *list = ListOf(id);
  return list ? list->currentRow() : -1;
}

void TemplateDialog::SetTabStops(int id, std::span<const int> stops) {
  Control *control = Find(id);
  if (!control || control->kind != ControlKind::ListBox)
    return;
  auto *list = static_cast<QListWidget *>(control->widget);
  std::vector<int> pixels;
  // Multiplying first keeps the fraction until the end: a stop of 30 with baseX_ at 7 gives 210 /
  // 4 = 52 pixels, while 30 / 4 * 7 would give 49.
  for (int stop : stops)
    pixels.push_back(stop * baseX_ / 4);
  // A list made with CsTabStops already has this delegate and just gets new stops; another list
  // gets its first one. The repaint at the end shows the lines at the new stops.
  if (auto *delegate = dynamic_cast<TabStopDelegate *>(list->itemDelegate()))
    delegate->SetStops(std::move(pixels));
  else
    list->setItemDelegate(new TabStopDelegate(list, std::move(pixels)));
  list->viewport()->update();
}

int TemplateDialog::AddFileNames(int id, std::string_view pattern) {
  QListWidget *list = ListOf(id);
  if (!list)
    return -1;
  QString whole = ToQString(pattern);
  qsizetype slash = whole.lastIndexOf(QLatin1Char('/'));
  QString directory = slash < 0 ? QStringLiteral(".") : whole.left(slash);
  if (directory.isEmpty())
    directory = QStringLiteral("/");
  QString names = whole.mid(slash + 1);
  QDir dir(directory);
  // An unreadable directory answers -1, so the caller can tell it from one without matching files,
  // which answers 0.
  if (!dir.exists() || !dir.isReadable())
    return -1;
  // Without QDir::CaseSensitive the patterns ignore case.
  QStringList files = dir.entryList(QStringList{names}, QDir::Files,
                                    QDir::Name | QDir::IgnoreCase);
  Quiet quiet(*this);
  bool sorted = (Find(id)->style & CsSorted) != 0;
  for (const QString &file : files)
    AddLine(list, sorted, file);
  return static_cast<int>(files.size());
}

void TemplateDialog::SetScrollRange(int id, int minimum, int maximum) {
  Control *control = Find(id);
  if (!control || control->kind != ControlKind::ScrollBar)
    return;
  Quiet quiet(*this);
  static_cast<QScrollBar *>(control->widget)->setRange(minimum, maximum);
}

void TemplateDialog::SetScrollPosition(int id, int position) {
  Control *control = Find(id);
  if (!control || control->kind != ControlKind::ScrollBar)
    return;
  auto *bar = static_cast<QScrollBar *>(control->widget);
  Quiet quiet(*this);
  bar->setValue(position);
  // The value is read back because Qt keeps it inside the range: with a range of 0 to 100, asking
  // for 150 leaves both the value and the thumb at 100. The guard keeps OnScrollAction from
  // reporting the move.
  bar->setSliderPosition(bar->value());
}

int TemplateDialog::ScrollPosition(int id) const {
  const Control *control = Find(id);
  if (!control || control->kind != ControlKind::ScrollBar)
    return 0;
  return static_cast<QScrollBar *>(control->widget)->value();
}

void TemplateDialog::UserClick(int id) {
  Control *control = Find(id);
  // No test for a disabled button is needed, as Qt's click() does nothing on one.
  if (control && IsButton(control->kind))
    static_cast<QAbstractButton *>(control->widget)->click();
}

void TemplateDialog::UserType(int id, std::string_view text) {
  Control *control = Find(id);
  if (!control || !control->widget->isEnabled())
    return;
  QString typed = DisplayText(text);
  if (control->kind == ControlKind::Edit) {
    if (auto *line = qobject_cast<QLineEdit *>(control->widget)) {
      // The typed text replaces what was there. Qt treats insert as an edit, so in the combo box
      // case below textEdited is sent and the procedure hears Changed, which setText would not
      // cause.
      line->selectAll();
      line->insert(typed);
    } else {
      auto *lines = static_cast<QPlainTextEdit *>(control->widget);
      lines->selectAll();
      lines->insertPlainText(typed);
    }
  } else if (control->kind == ControlKind::ComboBox) {
    QLineEdit *edit = static_cast<SimpleComboBox *>(control->widget)->Edit();
    edit->selectAll();
    edit->insert(typed);
  }
}

void TemplateDialog::UserClickLine(int id, int index) {
  QListWidget *list = ListOf(id);
  if (!list || !list->isEnabled() || index < 0 || index >= list->count())
    return;
  QModelIndex model = list->model()->index(index, 0);
  // Follows the mouse: a click toggles the line in a list with multiple selection and replaces the
  // selection in the others. Clicking the one line already selected there changes nothing and so
  // reports nothing.
  auto command = list->selectionMode() == QAbstractItemView::MultiSelection
                     ? QItemSelectionModel::Toggle
                     : QItemSelectionModel::ClearAndSelect;
  list->selectionModel()->setCurrentIndex(model, command);
}

void TemplateDialog::UserDoubleClickLine(int id, int index) {
  QListWidget *list = ListOf(id);
  if (!list || !list->isEnabled() || index < 0 || index >= list->count())
    return;
  {
    // Moves the caret alone and leaves the selection as it is, then sends the signal by hand. The
    // procedure gets just DoubleClicked, and should ask CaretIndex for the line, since
    // CurrentSelection still answers what was selected before.
    Quiet quiet(*this);
    list->selectionModel()->setCurrentIndex(list->model()->index(index, 0),
                                            QItemSelectionModel::NoUpdate);
  }
  emit list->itemDoubleClicked(list->item(index));
}

void TemplateDialog::UserScroll(int id, ScrollCode code, int position) {
  Control *control = Find(id);
  if (!control || control->kind != ControlKind::ScrollBar ||
      !control->widget->isEnabled())
    return;
  auto *bar = static_cast<QScrollBar *>(control->widget);
  // triggerAction sends the same signal as a click on the bar, so these cases run through
  // OnScrollAction before the call returns, and the bar stays put unless the procedure moves it.
  switch (code) {
  case ScrollCode::LineUp:
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    break;
  case ScrollCode::LineDown:
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    break;
  case ScrollCode::PageUp:
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    break;
  case ScrollCode::PageDown:
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    break;
  case ScrollCode::Top:
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    break;
  case ScrollCode::Bottom:
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    break;
  case ScrollCode::ThumbTrack:
    bar->setSliderPosition(position);
    break;
  case ScrollCode::ThumbPosition:
    // If this moves the slider, the procedure first gets a ThumbTrack. The release then reports
    // ThumbPosition with wherever the slider stands, so a position beyond the range arrives as the
    // nearest end.
    bar->setSliderPosition(position);
    emit bar->sliderReleased();
    break;
  }
}

void TemplateDialog::UserPressReturn() {
  // A focused button goes before the default one, and the default before a bare kIdOk. The search
  // stops at the first push button with CsDefault even if it is disabled; its click then does
  // nothing and no kIdOk is sent.
  int focused = FocusedItem();
  if (const Control *control = Find(focused);
      control && (control->kind == ControlKind::PushButton ||
                  control->kind == ControlKind::OwnerDrawButton)) {
    UserClick(focused);
    return;
  }
  for (const Control &control : controls_) {
    if (control.kind == ControlKind::PushButton &&
        (control.style & CsDefault)) {
      UserClick(control.id);
      return;
    }
  }
  procedure_.OnCommand(*this, kIdOk, Notification::Clicked);
}

void TemplateDialog::UserPressEscape() {
  // Sent whether or not the template has a cancel button. The dialog stays open unless the
  // procedure calls EndDialog.
  procedure_.OnCommand(*this, kIdCancel, Notification::Clicked);
}

int QtDialogFactory::RunModal(WindowHandle owner,
                              const DialogTemplate &dialogTemplate,
                              DialogProcedure &procedure) {
  TemplateDialog dialog(owner, dialogTemplate, procedure, true);
  dialog.Initialise();
  // A script for this caption takes the place of the event loop. It is not run if Initialise has
  // ended the dialog, and a dialog it leaves open is ended with -1, so this call returns without
  // waiting for a user.
  if (std::optional<DialogScript> script =
          TakeDialogScript(dialogTemplate.caption)) {
    if (!dialog.Ended())
      (*script)(dialog);
    if (!dialog.Ended())
      dialog.EndDialog(-1);
    return dialog.Result();
  }
  return dialog.Exec();
}

std::unique_ptr<Dialog>
QtDialogFactory::Create(WindowHandle parent,
                        const DialogTemplate &dialogTemplate,
                        DialogProcedure &procedure) {
  // The dialog calls the procedure up to its destructor, so the procedure has to outlive the
  // object returned. A dialog that ended in Initialise is returned as well, but not shown, so
  // callers should test Ended().
  auto dialog = std::make_unique<TemplateDialog>(parent, dialogTemplate,
                                                 procedure, false);
  dialog->Initialise();
  if (!dialog->Ended() && dialog->Widget())
    dialog->Widget()->show();
  return dialog;
}

} // namespace tav::platform::qt
