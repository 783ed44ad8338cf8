#include "shell/qt/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QTimer>
#include <QWidget>

namespace roulettes {

namespace {

// Long enough for a screen reader to read the words back, however late.
constexpr int kKeptMs = 30000;

class Announcement : public QObject {
 public:
  Announcement(QWidget& window, const QString& text) : QObject(&window), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

class AnnouncementAccessible : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) {}

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<const Announcement*>(object())->Text() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override {
    const QAccessibleInterface* window = parent();
    return window ? window->rect() : QRect();
  }
};

QAccessibleInterface* AnnouncementFactory(const QString&, QObject* object) {
  auto* announcement = dynamic_cast<Announcement*>(object);
  return announcement ? new AnnouncementAccessible(announcement) : nullptr;
}

}  // namespace

void Announce(QWidget& window, const QString& text) {
  static const bool accessible = (QAccessible::installFactory(AnnouncementFactory), true);
  (void)accessible;
  if (text.isEmpty() || !QAccessible::isActive()) return;
  auto* announcement = new Announcement(window, text);
  QTimer::singleShot(kKeptMs, announcement, &QObject::deleteLater);
  QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  QAccessibleEvent alert(announcement, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace roulettes
