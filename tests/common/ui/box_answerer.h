// Answers every message box as a keyboard user does: Enter once the box is shown. It records, for each box,
// its text and the window that owned it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace test_fakes {

class BoxAnswerer : public QObject {
public:
    struct Seen {
        QString text;
        QWidget* owner = nullptr;
    };

    BoxAnswerer() { qApp->installEventFilter(this); }
    ~BoxAnswerer() override { qApp->removeEventFilter(this); }

    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            seen.append({box->text(), box->parentWidget()});
            // Enter once the box runs its own loop, on the box as the window system gives it the keys.
            QTimer::singleShot(0, this, [guard = QPointer<QMessageBox>(box)] {
                if (guard)
                    QTest::keyClick(guard.data(), Qt::Key_Return);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace test_fakes
