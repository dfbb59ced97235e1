#pragma once

#include <QDBusObjectPath>
#include <QList>
#include <QObject>

namespace quorvel::test {

// A keyring that is there and locked: served through the adaptor generated
// from the description the program's probe comes from (register it with
// ExportAdaptors at /org/freedesktop/secrets), it tells its collections and
// answers nothing else, so every request of the key library is refused.
class FakeSecretService : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QDBusObjectPath> Collections MEMBER collections)
public:
    FakeSecretService();

    QList<QDBusObjectPath> collections{QDBusObjectPath(QStringLiteral("/org/freedesktop/secrets/collection/login"))};
};

} // namespace quorvel::test
