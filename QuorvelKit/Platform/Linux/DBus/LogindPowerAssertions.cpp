#include "QuorvelKit/Platform/Linux/DBus/LogindPowerAssertions.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindCalls.h"
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QDBusUnixFileDescriptor>

#include <optional>

namespace quorvel {

namespace {

const QString screenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString screenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");

// The hold: the inhibitor's descriptor, closed with the last copy, and the
// screen saver's cookie, handed back on release.
class LogindHold final : public PowerAssertion {
public:
    LogindHold(DBusClient& dbus, QDBusUnixFileDescriptor inhibitor, std::optional<quint32> cookie)
        : m_dbus(dbus), m_inhibitor(std::move(inhibitor)), m_cookie(cookie)
    {
    }
    ~LogindHold() override
    {
        if (m_cookie)
            m_dbus.call(DBusBus::session, screenSaverService, screenSaverPath, screenSaverInterface,
                        QStringLiteral("UnInhibit"), {*m_cookie}, LogindPowerAssertions::callTimeoutMs);
    }

private:
    DBusClient& m_dbus;
    QDBusUnixFileDescriptor m_inhibitor;
    std::optional<quint32> m_cookie;
};

} // namespace

LogindPowerAssertions::LogindPowerAssertions(DBusClient& dbus, QString procRoot)
    : m_dbus(dbus), m_procRoot(std::move(procRoot))
{
}

PowerAssertionResult LogindPowerAssertions::create(const PowerAssertionRequest& request)
{
    const auto reply = m_dbus.call(DBusBus::system, LogindCalls::service, LogindCalls::managerPath,
                                   LogindCalls::managerInterface, QStringLiteral("Inhibit"),
                                   {QStringLiteral("sleep:idle"), QStringLiteral("Quorvel"), request.name,
                                    QStringLiteral("block")},
                                   callTimeoutMs);
    if (!reply || reply->isEmpty() || !reply->first().canConvert<QDBusUnixFileDescriptor>())
        return {nullptr, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the login manager (logind) did not grant a hold"))};
    QDBusUnixFileDescriptor inhibitor = reply->first().value<QDBusUnixFileDescriptor>();
    if (!inhibitor.isValid())
        return {nullptr, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the login manager (logind) did not grant a hold"))};

    std::optional<quint32> cookie;
    if (request.preventsDisplaySleep) {
        const auto answer = m_dbus.call(DBusBus::session, screenSaverService, screenSaverPath, screenSaverInterface,
                                        QStringLiteral("Inhibit"), {QStringLiteral("Quorvel"), request.name},
                                        callTimeoutMs);
        if (answer && !answer->isEmpty()) {
            bool ok = false;
            const quint32 value = answer->first().toUInt(&ok);
            if (ok)
                cookie = value;
        } else if (m_dbus.isServiceRegistered(DBusBus::session, screenSaverService, callTimeoutMs)) {
            // The screen saver is there and refused: the display would still blank.
            return {nullptr, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "the screen saver did not grant a hold"))};
        }
    }
    return {std::make_unique<LogindHold>(m_dbus, std::move(inhibitor), cookie), {}};
}

std::optional<SleepInhibitor> LogindPowerAssertions::parseInhibitor(const QVariant& entry)
{
    const QVariantList fields = entry.toList();
    if (fields.size() != 6)
        return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (fields[i].typeId() != QMetaType::QString)
            return std::nullopt;
    bool uidOk = false, pidOk = false;
    SleepInhibitor inhibitor;
    inhibitor.what = fields[0].toString();
    inhibitor.who = fields[1].toString();
    inhibitor.why = fields[2].toString();
    inhibitor.mode = fields[3].toString();
    inhibitor.uid = fields[4].toUInt(&uidOk);
    inhibitor.pid = fields[5].toUInt(&pidOk);
    if (!uidOk || !pidOk)
        return std::nullopt;
    return inhibitor;
}

std::optional<QList<SleepInhibitor>> LogindPowerAssertions::inhibitors()
{
    const auto reply = m_dbus.call(DBusBus::system, LogindCalls::service, LogindCalls::managerPath,
                                   LogindCalls::managerInterface, QStringLiteral("ListInhibitors"), {}, callTimeoutMs);
    if (!reply || reply->isEmpty() || reply->first().typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<SleepInhibitor> out;
    for (const QVariant& entry : reply->first().toList()) {
        if (auto inhibitor = parseInhibitor(entry)) {
            inhibitor->processName =
                kernelfs::readText(m_procRoot + QStringLiteral("/%1/comm").arg(inhibitor->pid)).value_or(QString());
            out.append(std::move(*inhibitor));
        }
    }
    return out;
}

} // namespace quorvel
