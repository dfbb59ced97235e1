#pragma once

#include <QObject>
#include <QString>

class QLoggingCategory;
class QWidget;

namespace quorvel {

// With the debug output of `category` on, says "<name> press handled at X,Y"
// (window coordinates) once each press of the pointer on the window `window`
// has been handled, and "<name> release handled at X,Y" once each release
// has: by then every control the press reached has said in the log what it
// pressed, and what a click did has happened (work it queued too). A driver
// of the real program holds a press until this line and lets go over the
// control only when it is the one it meant, and knows a click reached
// nothing however slow the program is. Nothing is watched while the
// category's debug output is off. The logger lives as long as the window.
class PressLog final : public QObject {
public:
    static void watch(QWidget* window, const QLoggingCategory& category, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PressLog(QWidget* window, const QLoggingCategory& category, QString name);

    QWidget* m_window;
    const QLoggingCategory& m_category;
    QString m_name;
    bool m_watchingHandle = false;
};

} // namespace quorvel
