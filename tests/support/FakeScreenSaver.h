#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace quorvel::test {

// The desktop's screen saver (org.freedesktop.ScreenSaver), served through
// the adaptor generated from the description the program's proxy is
// generated from (register it with ExportAdaptors): Inhibit answers cookie 77
// unless `refuse`, and each call is logged in `calls`.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakeScreenSaver();

    QStringList calls;
    bool refuse = false;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);

Q_SIGNALS:
    void ActiveChanged(bool active);
};

} // namespace quorvel::test
