#pragma once

// The parts of one of the user's computers for the end-to-end runs of the
// sync folder: a session bus of its own, a battery of its own (a system root
// that shows this machine's /proc and /sys but for the power supplies, which
// the test writes), the account's command-line runs over its home, and the
// commands another program of the group queues for its application.
// Header-only, as QUORVEL_APP_PROGRAM is the including test's.
#include "tests/App/ProgramRun.h"
#include "tests/support/NoKeyring.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/CloudKeyStorage.h"
#include "QuorvelKit/Platform/FallbackCloudKeyStorage.h"
#include "QuorvelKit/Platform/FileCloudKeyStorage.h"
#include "QuorvelKit/Platform/FolderCloudKeyValueStore.h"
#include "QuorvelKit/Platform/JoinOffers.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <optional>

namespace quorvel::test {

// What the program logs of the sync traffic, with its start-up lines.
inline const QString syncLogRules = QStringLiteral("quorvel.app.debug=true;quorvel.app.*.debug=true;quorvel.instance.info=true");

// The answer of one command-line run.
using CommandRun = ProgramAnswer;

class SyncComputerParts {
public:
    SyncComputerParts()
    {
        // The root shows /proc and /sys through links, but for /sys/class/power_supply.
        const QString root = m_root.path();
        QFile::link(QStringLiteral("/proc"), root + QStringLiteral("/proc"));
        QDir().mkpath(root + QStringLiteral("/sys/class/power_supply"));
        for (const QString& entry : QDir(QStringLiteral("/sys")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            if (entry != QLatin1String("class"))
                QFile::link(QStringLiteral("/sys/") + entry, root + QStringLiteral("/sys/") + entry);
        for (const QString& entry :
             QDir(QStringLiteral("/sys/class")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            if (entry != QLatin1String("power_supply"))
                QFile::link(QStringLiteral("/sys/class/") + entry, root + QStringLiteral("/sys/class/") + entry);
        writeFile(QStringLiteral("sys/class/power_supply/AC/uevent"), "POWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=0\n");
    }

    // The battery this computer shows from now on.
    void setBattery(int percent, bool charging)
    {
        writeFile(QStringLiteral("sys/class/power_supply/AC/uevent"),
                  QByteArray("POWER_SUPPLY_TYPE=Mains\nPOWER_SUPPLY_ONLINE=") + (charging ? "1\n" : "0\n"));
        writeFile(QStringLiteral("sys/class/power_supply/BAT0/uevent"),
                  "POWER_SUPPLY_TYPE=Battery\nPOWER_SUPPLY_PRESENT=1\nPOWER_SUPPLY_STATUS="
                      + QByteArray(charging ? "Charging" : "Discharging") + "\nPOWER_SUPPLY_CAPACITY="
                      + QByteArray::number(percent) + "\n");
    }

    // The program's environment made this computer's: its bus, its battery, the sync folder.
    void adopt(QProcessEnvironment& env, const QString& syncFolder) const
    {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        env.insert(QStringLiteral("QUORVEL_SYSTEM_ROOT"), m_root.path());
        env.insert(QStringLiteral("QUORVEL_CLOUD_DIR"), syncFolder);
    }

    bool hasBus() const { return !m_bus.address().isEmpty(); }

private:
    void writeFile(const QString& relative, const QByteArray& contents) const
    {
        const QString path = m_root.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        // Replaced whole, as the kernel shows a new reading.
        QFile file(path + QStringLiteral(".new"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(contents);
            file.close();
            ::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData());
        }
    }

    QTemporaryDir m_root;
    PrivateBus m_bus;
};

// `quorvel ARGUMENTS` in the environment `env` (a computer's home), `input` on
// its standard input.
inline CommandRun runAccountCommand(QProcessEnvironment env, const QStringList& arguments, const QByteArray& input = {})
{
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return runToEnd(QStringLiteral(QUORVEL_APP_PROGRAM), arguments, env, env.value(QStringLiteral("HOME")), input);
}

inline CommandRun joinAccount(const QProcessEnvironment& env, const QString& code)
{
    return runAccountCommand(env, {QStringLiteral("--join-account"), QStringLiteral("-")}, code.toLatin1() + "\n");
}

// Queues `action` for the computer `targetID` in the group folder of the
// application living in `home`, as the group's other programs do; its id.
inline std::optional<QUuid> queueCommand(const QString& home, RemoteCommandAction action, const QString& targetID)
{
    const AppGroupContainer container(home + QStringLiteral("/data/") + QLatin1String(AppGroupContainer::groupIdentifier));
    const AppGroupWriter writer(container);
    PendingComputerCommand command;
    command.id = QUuid::createUuid();
    command.action = action;
    command.targetDeviceID = targetID;
    command.queuedAt = Date::now();
    if (!SharedPendingComputerCommandQueue::enqueue(writer, command))
        return std::nullopt;
    return command.id;
}

// The device ids the program last listed (its "synced devices:" line).
inline QStringList listedDevices(const QString& log)
{
    const QString prefix = QStringLiteral("synced devices:");
    const qsizetype at = log.lastIndexOf(prefix);
    if (at < 0)
        return {};
    const qsizetype end = log.indexOf(QLatin1Char('\n'), at);
    QStringList ids;
    for (const QString& entry : log.mid(at + prefix.size(), end < 0 ? -1 : end - at - prefix.size())
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(entry.trimmed().section(QLatin1Char(' '), 0, 0));
    return ids;
}

// The battery figure the program last listed for `id`; -1 when none.
inline int listedBattery(const QString& log, const QString& id)
{
    const QString prefix = QStringLiteral("synced devices:");
    const qsizetype at = log.lastIndexOf(prefix);
    if (at < 0)
        return -1;
    const qsizetype end = log.indexOf(QLatin1Char('\n'), at);
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(id) + QStringLiteral(" battery (\\d+)"))
            .match(log.mid(at, end < 0 ? -1 : end - at));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A stranger's computer writing into the folder under an account of its own:
// a summary named `name` under the id `id`.
inline void writeStrangersSummary(const QString& folder, const QString& id, const QString& name)
{
    QTemporaryDir home;
    NoKeyring keyring;
    FileCloudKeyStorage file(home.path() + QStringLiteral("/cloud-account.key"));
    FallbackCloudKeyStorage storage(keyring, file, home.path() + QStringLiteral("/cloud-account.json"));
    CloudAccount account(storage, home.path() + QStringLiteral("/cloud-account.lock"));
    FolderCloudKeyValueStore store(account, folder, QStringLiteral("strangerwriter"));
    RemoteDeviceInfo device;
    device.id = id;
    device.name = name;
    device.deviceType = QStringLiteral("mac");
    device.model = QStringLiteral("Workstation");
    device.osVersion = QStringLiteral("Linux");
    device.batteryPercentage = 64;
    device.lastUpdated = Date::now();
    store.set(QStringLiteral("device_telemetry_") + id, QString::fromUtf8(json::toBytes(device)));
    store.synchronize();
}

// A join offer in the folder of an account none of whose computers writes
// there: its pairing code.
inline QString offerOfAnotherAccount(const QString& folder)
{
    QTemporaryDir home;
    FileCloudKeyStorage file(home.path() + QStringLiteral("/cloud-account.key"));
    CloudAccount account(file, home.path() + QStringLiteral("/cloud-account.lock"));
    const auto make = account.joinOfferMaker(JoinOffers(SyncFolder(folder), QStringLiteral("nobodywriter")));
    const std::optional<JoinOffers::Made> made = make ? make(Date::now()) : std::nullopt;
    return made ? made->code : QString();
}

// The account key of the computer living in `home`, as it keeps it without a
// keyring: to tell whether it changed, never shown.
inline QByteArray accountKeyFileOf(const QString& home)
{
    QFile file(home + QStringLiteral("/config/quorvel/cloud-account.key"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The join offers that reached the sync folder `folder`.
inline QStringList joinOffersIn(const QString& folder)
{
    return QDir(folder + QStringLiteral("/pairing")).entryList({QStringLiteral("*.qoffer")}, QDir::Files);
}

} // namespace quorvel::test
