/*
 * Answers a PackageKit client over D-Bus from lists held in memory, so no real package is touched.
 * The daemon object hands out a transaction at a path of its own for each request; calls on it
 * record their arguments in the daemon's lists and report back by signals, with Finished last.
 */
#include "tests/Cleaner/FakePackageKit.h"

#include "dbus/PackageKitAdaptor.h"
#include "dbus/PackageKitTransactionAdaptor.h"

namespace quorvel::test {

namespace {
constexpr uint pkExitSuccess = 1;
constexpr uint pkExitFailed = 2;
constexpr uint pkInfoInstalled = 1;
constexpr uint pkErrorNotAuthorized = 48;
} // namespace

FakePackageKitTransaction::FakePackageKitTransaction(FakePackageKit& daemon)
    : m_daemon(daemon)
{
    new PackageKitTransactionAdaptor(this);
}

void FakePackageKitTransaction::SetHints(const QStringList& hints)
{
    m_daemon.hints += hints;
}

void FakePackageKitTransaction::Resolve(qulonglong, const QStringList& packages)
{
    m_daemon.resolved += packages;
    for (const QString& id : std::as_const(m_daemon.installedIds)) {
        // The name is the part before the first semicolon: "foo;1.0;amd64;installed:debian"
        // matches a request for "foo".
        if (packages.contains(id.section(QLatin1Char(';'), 0, 0)))
            emit Package(pkInfoInstalled, id, QStringLiteral("a package"));
    }
    emit Finished(pkExitSuccess, 5);
}

void FakePackageKitTransaction::RemovePackages(qulonglong, const QStringList& packageIds, bool allowDeps, bool)
{
    m_daemon.removalAllowedDependents.append(allowDeps);
    // Checked before the loop, so a refused removal leaves both id lists as they were.
    if (m_daemon.refuse) {
        emit ErrorCode(pkErrorNotAuthorized, QStringLiteral("Failed to obtain authentication."));
        emit Finished(pkExitFailed, 5);
        return;
    }
    for (const QString& id : packageIds) {
        m_daemon.removedIds.append(id);
        m_daemon.installedIds.removeAll(id);
    }
    // Runs before Finished, so whatever the test changes here is in place when the client hears
    // that the removal ended.
    if (m_daemon.onRemoved)
        m_daemon.onRemoved();
    emit Finished(pkExitSuccess, 5);
}

FakePackageKit::FakePackageKit(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    new PackageKitAdaptor(this);
    // The object is exported before the name is taken, so a client that sees the name finds the
    // object.
    m_bus.registerObject(QStringLiteral("/org/freedesktop/PackageKit"), this, QDBusConnection::ExportAdaptors);
    m_bus.registerService(QStringLiteral("org.freedesktop.PackageKit"));
}

FakePackageKit::~FakePackageKit()
{
    m_bus.unregisterService(QStringLiteral("org.freedesktop.PackageKit"));
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/PackageKit"));
    // Paths count from 1, as CreateTransaction numbers them after the append.
    for (qsizetype i = 0; i < m_transactions.size(); ++i)
        m_bus.unregisterObject(QStringLiteral("/%1").arg(i + 1));
}

QDBusObjectPath FakePackageKit::CreateTransaction()
{
    auto transaction = std::make_shared<FakePackageKitTransaction>(*this);
    m_transactions.append(transaction);
    const QString path = QStringLiteral("/%1").arg(m_transactions.size());
    m_bus.registerObject(path, transaction.get(), QDBusConnection::ExportAdaptors);
    return QDBusObjectPath(path);
}

} // namespace quorvel::test
