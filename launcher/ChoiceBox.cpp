#include "launcher/ChoiceBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace roulettes {

namespace {

// A combo box to a screen reader, named by its accessible name, the item
// shown as its value, and its list to choose from.
class ChoiceBoxAccessible : public QAccessibleWidget {
 public:
  explicit ChoiceBoxAccessible(ChoiceBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Box().currentText() : QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Box().view() ? 0 : -1;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box().view()->isVisible();
    return state;
  }
  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      Box().showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ChoiceBoxFactory(const QString&, QObject* object) {
  auto* box = dynamic_cast<ChoiceBox*>(object);
  return box ? new ChoiceBoxAccessible(box) : nullptr;
}

}  // namespace

ChoiceBox::ChoiceBox() {
  static const bool accessible = (QAccessible::installFactory(ChoiceBoxFactory), true);
  (void)accessible;
  connect(this, &QComboBox::currentIndexChanged, this,
          [this](int index) { view()->setCurrentIndex(model()->index(index, modelColumn())); });
}

}  // namespace roulettes
