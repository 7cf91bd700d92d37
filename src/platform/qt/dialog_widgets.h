#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <functional>
#include <vector>

namespace tav::platform::qt {

// The window of a template dialog. Return, Escape and the close box are
// handed to the callbacks instead of closing the dialog, so that its
// procedure decides; once `closing` answers true the dialog may close.
class DialogWidget : public QDialog {
public:
  DialogWidget(QWidget *parent, Qt::WindowFlags flags);

  std::function<void()> onReturn;
  std::function<void()> onEscape;
  std::function<bool()> closing;

  void reject() override;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
};

// A button whose face the dialog procedure paints.
class OwnerDrawButton : public QPushButton {
public:
  using QPushButton::QPushButton;
  std::function<void(QPainter &)> onPaint;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// A simple combo box: an edit above a list that is always shown.
class SimpleComboBox : public QWidget {
public:
  explicit SimpleComboBox(QWidget *parent);
  QLineEdit *Edit() const { return edit_; }
  QListWidget *List() const { return list_; }

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  QLineEdit *edit_;
  QListWidget *list_;
};

// Draws list lines with their tabs expanded to the given stops (pixels).
class TabStopDelegate : public QStyledItemDelegate {
public:
  TabStopDelegate(QObject *parent, std::vector<int> stops);
  void SetStops(std::vector<int> stops) { stops_ = std::move(stops); }
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override;

private:
  std::vector<int> stops_;
};

} // namespace tav::platform::qt
