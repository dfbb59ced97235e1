#pragma once

#include "QuorvelKit/Platform/PackageRemover.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PackageKitTransactionProxy;

namespace quorvel {

// One PackageKit transaction at a time, waited for on the calling thread
// (which must run an event loop: an executor's or a worker's), so the
// transaction's signals reach it. The daemon asks polkit for the removal,
// which shows the desktop's authorization dialog.
class PackageKitTransactions : public QObject {
    Q_OBJECT
public:
    static constexpr const char* service = "org.freedesktop.PackageKit";
    static constexpr const char* managerPath = "/org/freedesktop/PackageKit";
    static constexpr const char* managerInterface = "org.freedesktop.PackageKit";
    static constexpr const char* transactionInterface = "org.freedesktop.PackageKit.Transaction";
    static constexpr quint64 installedFilter = 1ULL << 2; // the "installed" filter's bit
    static constexpr uint exitSuccess = 1;
    static constexpr uint exitCancelled = 3;

    PackageKitTransactions(QDBusConnection bus, int deadlineMs);

    // The installed package id ("name;version;arch;data") of `name`; empty when none.
    QString resolveInstalled(const QString& name);
    PackageRemovalResult removePackage(const QString& packageId);

private slots:
    void onPackage(uint info, const QString& packageId, const QString& summary);
    void onErrorCode(uint code, const QString& details);
    void onFinished(uint exit, uint runtime);

private:
    // Starts `method` on a new transaction and waits for the transaction's
    // end; false when the call failed or the deadline passed.
    bool run(const std::function<QDBusPendingCall(PackageKitTransactionProxy&)>& method);

    QDBusConnection m_bus;
    int m_deadlineMs;
    QStringList m_packageIds;
    QString m_errorDetails;
    bool m_callRefused = false;
    std::optional<uint> m_exit;
};

// Removes programs through the manager that installed them: PackageKit's
// RemovePackages for a package of the distribution (never its dependents:
// PackageKit refuses when other packages need it), "flatpak uninstall" for a
// Flatpak of the user's or the system's installation, "snap remove" for a
// snap. Tools run with an argument vector, never through a shell.
class LinuxPackageRemover final : public PackageRemover {
public:
    struct Options {
        // The bus where PackageKit is found; the system bus when not connected.
        QDBusConnection bus = QDBusConnection(QString());
        QString flatpakProgram = QStringLiteral("/usr/bin/flatpak");
        QString snapProgram = QStringLiteral("/usr/bin/snap");
        double deadlineSeconds = 600.0;
    };

    explicit LinuxPackageRemover(Options options);

    PackageRemovalResult remove(const InstalledAppEntry& application) override;

private:
    PackageRemovalResult runTool(const QString& program, const QStringList& arguments);

    Options m_options;
};

} // namespace quorvel
