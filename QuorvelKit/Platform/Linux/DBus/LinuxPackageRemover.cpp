/*
 * Uninstalls an application by the route its source calls for: PackageKit over D-Bus for a
 * distribution package, a command line tool for a Flatpak or a snap. A PackageKit removal runs two
 * transactions on one object, the first turning the name into an installed package id and the
 * second removing that id. Both go through run(), which clears the collected results and then
 * spins a local event loop while the slots fill them in again. What the slots stored decides the
 * result handed back.
 */
#include "QuorvelKit/Platform/Linux/DBus/LinuxPackageRemover.h"

#include "QuorvelKit/Foundation/ProcessHelpers.h"

#include "dbus/PackageKitProxy.h"
#include "dbus/PackageKitTransactionProxy.h"

#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcPackages, "quorvel.platform.packages")

bool isValidPackageName(const QString& name)
{
    // Names of the managers' own syntax only; anything else is refused
    // before it reaches a tool or a transaction.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]*$"));
    // The first character must be a letter or digit, so "--system" is refused and cannot pass as
    // an option of flatpak or snap. The semicolon is refused too, as it separates the fields of a
    // package id.
    return !name.isEmpty() && valid.match(name).hasMatch();
}

} // namespace

PackageKitTransactions::PackageKitTransactions(QDBusConnection bus, int deadlineMs)
    : m_bus(std::move(bus))
    , m_deadlineMs(deadlineMs)
{
}

void PackageKitTransactions::onPackage(uint, const QString& packageId, const QString&)
{
    // Arrives once per package; resolveInstalled() reads the list after run() has returned.
    m_packageIds.append(packageId);
}

void PackageKitTransactions::onErrorCode(uint, const QString& details)
{
    m_errorDetails = details;
}

void PackageKitTransactions::onFinished(uint exit, uint)
{
    // A set value is what marks the transaction as over; the poll timer in run() looks for it.
    m_exit = exit;
}

bool PackageKitTransactions::run(const std::function<QDBusPendingCall(PackageKitTransactionProxy&)>& method)
{
    // The object is reused, so results of the run before must go first. A success left over from
    // Resolve would otherwise end the removal's wait at once and read as removed.
    m_packageIds.clear();
    m_errorDetails.clear();
    m_callRefused = false;
    m_exit.reset();
    if (!m_bus.isConnected())
        return false;
    PackageKitProxy manager(QLatin1String(service), QLatin1String(managerPath), m_bus);
    // Making a transaction is a short step, so its wait is capped: a deadline of 600000 ms gives
    // 25000 here, one of 10000 stays 10000.
    manager.setTimeout(std::min(m_deadlineMs, 25000));
    QDBusPendingReply<QDBusObjectPath> created = manager.CreateTransaction();
    created.waitForFinished();
    if (created.isError()) {
        qCInfo(lcPackages) << "PackageKit made no transaction:" << created.error().name() << created.error().message();
        return false;
    }
    const QString path = created.value().path();
    if (path.isEmpty())
        return false;
    PackageKitTransactionProxy transaction(QLatin1String(service), path, m_bus);
    // The slots are connected before the method is called, so a transaction that ends quickly
    // cannot finish unheard.
    connect(&transaction, &PackageKitTransactionProxy::Package, this, &PackageKitTransactions::onPackage);
    connect(&transaction, &PackageKitTransactionProxy::ErrorCode, this, &PackageKitTransactions::onErrorCode);
    connect(&transaction, &PackageKitTransactionProxy::Finished, this, &PackageKitTransactions::onFinished);
    // Allow the daemon to ask the user (polkit's dialog) for the authorization.
    transaction.setTimeout(5000);
    // Waited for so that the hint is in place before the method starts. The answer is not
    // examined: if the hint is refused, the method is still called.
    transaction.SetHints({QStringLiteral("interactive=true")}).waitForFinished();

    transaction.setTimeout(m_deadlineMs);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QDBusPendingCallWatcher watcher(method(transaction));
    // Only an error ends the wait here. A good reply just means the daemon took the call; the
    // outcome comes later with Finished.
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&] {
        if (watcher.isError()) {
            m_callRefused = true;
            m_errorDetails = watcher.error().name() + QLatin1String(": ") + watcher.error().message();
            loop.quit();
        }
    });
    QTimer poll;
    // onFinished() stores the exit code without knowing this loop, so the timer checks for it
    // every 20 ms and ends the wait.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (m_exit)
            loop.quit();
    });
    poll.start(20);
    // Each run gets the whole deadline afresh, so resolving and then removing can together take
    // about twice as long.
    deadline.start(m_deadlineMs);
    // A quit() before exec() has no effect, so the loop is entered only while the outcome is still
    // open.
    if (!m_exit && !m_callRefused)
        loop.exec();
    // True for a refused call as well, which lets removePackage() tell a refusal from a deadline
    // that passed.
    return m_exit.has_value() || m_callRefused;
}

QString PackageKitTransactions::resolveInstalled(const QString& name)
{
    // After a refused call m_exit is empty, which also compares unequal to exitSuccess, so a
    // refusal gives an empty id.
    if (!run([&](PackageKitTransactionProxy& transaction) { return transaction.Resolve(installedFilter, {name}); })
        || m_exit != exitSuccess)
        return {};
    for (const QString& id : std::as_const(m_packageIds)) {
        // For "foo;1.2;x86_64;installed:main" field 0 is "foo" and the text from field 3 on is
        // "installed:main", so this id is taken.
        if (id.section(QLatin1Char(';'), 0, 0) == name && id.section(QLatin1Char(';'), 3).startsWith(QLatin1String("installed")))
            return id;
    }
    // With no data field starting with "installed", the first id of exactly this name will do,
    // since the query already asked for installed packages.
    for (const QString& id : std::as_const(m_packageIds)) {
        if (id.section(QLatin1Char(';'), 0, 0) == name)
            return id;
    }
    return {};
}

PackageRemovalResult PackageKitTransactions::removePackage(const QString& packageId)
{
    const bool ran = run([&](PackageKitTransactionProxy& transaction) {
        // The first false keeps packages that depend on this one from being removed with it; the
        // second leaves dependencies that are no longer needed in place.
        return transaction.RemovePackages(0, {packageId}, false, false);
    });
    if (!ran)
        return PackageRemovalResult::failed; // no answer within the deadline
    if (m_exit == exitSuccess)
        return PackageRemovalResult::removed;
    // Lower-cased so that one fragment covers several wordings: "Not Authorized" and
    // "authorisation failed" both contain "authori". An error reply to the call itself counts as
    // declined whatever its text.
    const QString details = m_errorDetails.toLower();
    if (m_exit == exitCancelled || m_callRefused || details.contains(QLatin1String("authori"))
        || details.contains(QLatin1String("polkit")))
        return PackageRemovalResult::declined;
    qCInfo(lcPackages) << "PackageKit could not remove" << packageId << m_errorDetails;
    return PackageRemovalResult::failed;
}

LinuxPackageRemover::LinuxPackageRemover(Options options)
    : m_options(std::move(options))
{
}

PackageRemovalResult LinuxPackageRemover::runTool(const QString& program, const QStringList& arguments)
{
    // Checked before starting anything, so a machine without the tool reports unavailable and not
    // a failed removal.
    if (!QFileInfo(program).isExecutable())
        return PackageRemovalResult::unavailable;
    try {
        // A tool that ran and did not succeed gives failed; one that could not be run throws and
        // gives unavailable.
        const ProcessTermination termination = runProcessSafely(program, arguments, m_options.deadlineSeconds);
        return termination.succeeded() ? PackageRemovalResult::removed : PackageRemovalResult::failed;
    } catch (const std::exception& error) {
        qCWarning(lcPackages) << "could not run" << program << error.what();
        return PackageRemovalResult::unavailable;
    }
}

PackageRemovalResult LinuxPackageRemover::remove(const InstalledAppEntry& application)
{
    // Comes before the switch, so the name is checked for every source.
    if (!isValidPackageName(application.packageName))
        return PackageRemovalResult::failed;
    switch (application.source) {
    case AppSource::package: {
        QDBusConnection bus = m_options.bus.isConnected() ? m_options.bus : QDBusConnection::systemBus();
        if (!bus.isConnected())
            return PackageRemovalResult::unavailable;
        // Seconds become milliseconds, 600.0 giving 600000. The cap of 2.0e9 lies below the
        // largest int, 2147483647, so a huge deadline still converts.
        PackageKitTransactions transactions(bus, int(std::min(m_options.deadlineSeconds * 1000.0, 2.0e9)));
        const QString id = transactions.resolveInstalled(application.packageName);
        // Empty when the package is not installed, but also when resolving failed or ran out of
        // time.
        if (id.isEmpty())
            return PackageRemovalResult::unavailable;
        return transactions.removePackage(id);
    }
    case AppSource::flatpak:
        return runTool(m_options.flatpakProgram,
                       {QStringLiteral("uninstall"), QStringLiteral("--noninteractive"), QStringLiteral("--assumeyes"),
                        application.isUserInstallation ? QStringLiteral("--user") : QStringLiteral("--system"),
                        application.packageName});
    case AppSource::snap:
        return runTool(m_options.snapProgram, {QStringLiteral("remove"), application.packageName});
    default:
        return PackageRemovalResult::unavailable;
    }
}

} // namespace quorvel
