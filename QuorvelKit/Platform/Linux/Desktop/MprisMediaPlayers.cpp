#include "QuorvelKit/Platform/Linux/Desktop/MprisMediaPlayers.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/BusDaemonProxy.h"
#include "dbus/DBusPropertiesProxy.h"
#include "dbus/MprisPlayerProxy.h"
#include "dbus/MprisRootProxy.h"

#include <QLoggingCategory>

#include <algorithm>

namespace quorvel {

namespace {

Q_LOGGING_CATEGORY(lcMediaPlayers, "quorvel.platform.media-players")

const QString mprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");

struct MprisPlayer {
    QString service;
    int rank = 2; // 0 playing, 1 paused, 2 anything else
};

// Whether the player's controls (read all at once, so a silent player costs
// one deadline) let it take `action`. A player that says it cannot take this
// command is left alone; one that says nothing is asked anyway.
std::optional<int> rankFor(MediaPlayerAction action, const QString& service, const QDBusConnection& session)
{
    DBusPropertiesProxy properties(service, mprisPath, session);
    properties.setTimeout(MprisMediaPlayers::callTimeoutMs);
    QDBusPendingReply<QVariantMap> reply = properties.GetAll(QLatin1String(MprisPlayerProxy::staticInterfaceName()));
    reply.waitForFinished();
    const QVariantMap p = reply.isError() ? QVariantMap{} : reply.value();
    const auto can = [&](const char* key) { return !p.contains(QLatin1String(key)) || p.value(QLatin1String(key)).toBool(); };
    bool able = can("CanControl");
    switch (action) {
    case MediaPlayerAction::playPause:
        able = able && (can("CanPause") || can("CanPlay"));
        break;
    case MediaPlayerAction::next:
        able = able && can("CanGoNext");
        break;
    case MediaPlayerAction::previous:
        able = able && can("CanGoPrevious");
        break;
    }
    if (!able)
        return std::nullopt;
    const QString status = p.value(QStringLiteral("PlaybackStatus")).toString();
    return status == QLatin1String("Playing") ? 0 : status == QLatin1String("Paused") ? 1 : 2;
}

QDBusPendingReply<> command(MprisPlayerProxy& player, MediaPlayerAction action)
{
    switch (action) {
    case MediaPlayerAction::playPause:
        return player.PlayPause();
    case MediaPlayerAction::next:
        return player.Next();
    case MediaPlayerAction::previous:
        break;
    }
    return player.Previous();
}

} // namespace

MprisMediaPlayers::MprisMediaPlayers(LinuxDBusClient& bus) : m_session(bus.connection(DBusBus::session)) {}

MediaPlayerAnswer MprisMediaPlayers::send(MediaPlayerAction action)
{
    BusDaemonProxy daemon(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"), m_session);
    daemon.setTimeout(callTimeoutMs);
    QDBusPendingReply<QStringList> names = daemon.ListNames();
    names.waitForFinished();
    QList<MprisPlayer> players;
    if (!names.isError()) {
        for (const QString& name : names.value()) {
            if (!name.startsWith(mprisPrefix))
                continue;
            if (const std::optional<int> rank = rankFor(action, name, m_session))
                players.append({name, *rank});
        }
    }
    if (players.isEmpty())
        return {false, {}, true};
    std::stable_sort(players.begin(), players.end(), [](const MprisPlayer& a, const MprisPlayer& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.service < b.service;
    });
    for (const MprisPlayer& player : players) {
        MprisPlayerProxy controls(player.service, mprisPath, m_session);
        controls.setTimeout(callTimeoutMs);
        QDBusPendingReply<> answer = command(controls, action);
        answer.waitForFinished();
        if (answer.isError()) {
            qCInfo(lcMediaPlayers) << player.service << "did not take the command:" << answer.error().name()
                                   << answer.error().message();
            continue;
        }
        MprisRootProxy root(player.service, mprisPath, m_session);
        root.setTimeout(callTimeoutMs);
        QString name = root.identity().simplified().left(80);
        if (name.isEmpty())
            name = player.service.mid(mprisPrefix.size()).section(QLatin1Char('.'), 0, 0);
        return {true, name, false};
    }
    return {false, {}, false};
}

} // namespace quorvel
