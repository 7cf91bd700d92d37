/*
 * Supplies dialog parts whose behaviour is set from outside through callbacks. DialogWidget sends
 * Return, Escape and closing to its handlers instead of letting QDialog decide, and it closes only
 * when the closing callback agrees. The other widgets pair an edit line with a list, hand painting
 * to a callback, and draw list items with tab stops.
 */
#include "platform/qt/dialog_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextOption>

namespace tav::platform::qt {

DialogWidget::DialogWidget(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {}

void DialogWidget::reject() {
  // Without a closing callback, or when it returns false, the dialog stays open and the request
  // counts as Escape.
  if (closing && closing())
    QDialog::reject();
  else if (onEscape)
    onEscape();
}

void DialogWidget::keyPressEvent(QKeyEvent *event) {
  // Keypad Enter carries KeypadModifier, so it is let in too; other modifiers go to QDialog.
  if (event->modifiers() == Qt::NoModifier ||
      event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (onReturn)
        onReturn();
      // Returns even without a handler, so QDialog never sees the key and can't press a default
      // button.
      return;
    case Qt::Key_Escape:
      if (onEscape)
        onEscape();
      return;
    default:
      break;
    }
  }
  QDialog::keyPressEvent(event);
}

void DialogWidget::closeEvent(QCloseEvent *event) {
  if (closing && closing()) {
    event->accept();
    return;
  }
  // Ignoring the event keeps the window open; onEscape then decides what happens.
  event->ignore();
  if (onEscape)
    onEscape();
}

void OwnerDrawButton::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (onPaint)
    onPaint(painter);
}

namespace {

// The list of a simple combo box: the user moves its selection but, unlike
// in a list box, cannot clear it (Ctrl+click).
class ComboList : public QListWidget {
public:
  using QListWidget::QListWidget;

protected:
  QItemSelectionModel::SelectionFlags
  selectionCommand(const QModelIndex &index,
                   const QEvent *event) const override {
    const QItemSelectionModel::SelectionFlags flags =
        QListWidget::selectionCommand(index, event);
    // Ctrl+click on the selected row asks for Deselect or Toggle; NoUpdate leaves the selection as
    // it is.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
      return QItemSelectionModel::NoUpdate;
    return flags;
  }
};

} // namespace

SimpleComboBox::SimpleComboBox(QWidget *parent)
    : QWidget(parent), edit_(new QLineEdit(this)), list_(new ComboList(this)) {
  // Focus given to the combo goes to its edit line.
  setFocusProxy(edit_);
}

void SimpleComboBox::resizeEvent(QResizeEvent *) {
  // With a hint of 24, a height of 100 gives the edit 24 and the list 76; a height of 10 gives the
  // edit 10 and the list 0.
  int editHeight = std::min(height(), edit_->sizeHint().height());
  edit_->setGeometry(0, 0, width(), editHeight);
  list_->setGeometry(0, editHeight, width(),
                     std::max(0, height() - editHeight));
}

TabStopDelegate::TabStopDelegate(QObject *parent, std::vector<int> stops)
    : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

void TabStopDelegate::paint(QPainter *painter,
                            const QStyleOptionViewItem &option,
                            const QModelIndex &index) const {
  QStyleOptionViewItem panel = option;
  initStyleOption(&panel, index);
  // The text is taken out so that the style draws only the background, selection and the like; it
  // is drawn below with the tab stops.
  QString text = panel.text;
  panel.text.clear();
  const QWidget *widget = option.widget;
  QStyle *style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);

  QRect textRect =
      style->subElementRect(QStyle::SE_ItemViewItemText, &panel, widget);
  QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
  textOption.setWrapMode(QTextOption::NoWrap);
  QList<qreal> tabs;
  for (int stop : stops_)
    tabs << stop;
  textOption.setTabArray(tabs);
  // The pen change is undone afterwards because the view uses the same painter for other items.
  painter->save();
  painter->setPen(panel.palette.color(option.state & QStyle::State_Selected
                                          ? QPalette::HighlightedText
                                          : QPalette::Text));
  painter->drawText(textRect, text, textOption);
  painter->restore();
}

} // namespace tav::platform::qt
