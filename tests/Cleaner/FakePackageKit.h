#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quorvel::test {

class FakePackageKit;

// One transaction of the fake daemon: Resolve answers the installed ids whose
// name is asked for; RemovePackages removes, or refuses the way a dismissed
// authorization does (ErrorCode, then Finished with "failed").
class FakePackageKitTransaction : public QObject {
    Q_OBJECT
public:
    explicit FakePackageKitTransaction(FakePackageKit& daemon);

public Q_SLOTS:
    void SetHints(const QStringList& hints);
    void Resolve(qulonglong filter, const QStringList& packages);
    void RemovePackages(qulonglong flags, const QStringList& packageIds, bool allowDeps, bool autoremove);

Q_SIGNALS:
    void Package(uint info, const QString& packageId, const QString& summary);
    void ErrorCode(uint code, const QString& details);
    void Finished(uint exit, uint runtime);

private:
    FakePackageKit& m_daemon;
};

// PackageKit's daemon as the uninstaller uses it, registered on `bus` as
// org.freedesktop.PackageKit; it and its transactions are served through the
// adaptors generated from the descriptions the program's proxies come from. Lives on the thread that made it: that thread's
// event loop must run while a client waits.
class FakePackageKit : public QObject {
    Q_OBJECT
public:
    explicit FakePackageKit(QDBusConnection bus);
    ~FakePackageKit() override;

    QStringList installedIds;  // "name;version;arch;installed:debian"
    QStringList hints;         // every SetHints argument
    QStringList resolved;      // names asked for
    QStringList removedIds;
    QList<bool> removalAllowedDependents;
    bool refuse = false;
    std::function<void()> onRemoved;

public Q_SLOTS:
    QDBusObjectPath CreateTransaction();

private:
    QDBusConnection m_bus;
    QList<std::shared_ptr<FakePackageKitTransaction>> m_transactions;
};

} // namespace quorvel::test
