#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

#include <atomic>

namespace quorvel::test {

// systemd-resolved's manager, served through the adaptor generated from the
// description the program's proxy is generated from (register it with
// ExportAdaptors at /org/freedesktop/resolve1). FlushCaches answers the error
// `errorName` (with `errorMessage`) when one is set, else success; with
// `silent` it never answers. `askedInteractively` tells whether the last call
// let polkit ask the user.
class FakeResolver : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakeResolver();

    QString errorName;
    QString errorMessage;
    bool silent = false;
    std::atomic<int> flushes{0};
    std::atomic<bool> askedInteractively{false};

public Q_SLOTS:
    void FlushCaches();
};

} // namespace quorvel::test
