#pragma once
// For Qt tests that meet a modal message box: once it is up and active,
// looks at it and answers with a key.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <functional>

inline void AnswerNextBox(const std::function<void(QMessageBox&)>& inspect, Qt::Key key) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, inspect, key] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isActiveWindow()) return;
    poll->stop();
    poll->deleteLater();
    inspect(*box);
    QTest::keyClick(box, key);
  });
  poll->start();
}
