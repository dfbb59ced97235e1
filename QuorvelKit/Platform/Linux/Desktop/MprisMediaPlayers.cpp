#include "QuorvelKit/Platform/Linux/Desktop/MprisMediaPlayers.h"

#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "dbus/BusDaemonProxy.h"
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

// The player's place in the queue for `action`, none when it says it cannot
// take it. A player that says nothing (a property it does not answer) is
// asked anyway; one that does not answer at all costs one deadline.
std::optional<int> rankFor(MediaPlayerAction action, const QString& service, const QDBusConnection& session)
{
    // A proxy of this player's own: its last error is that of these reads.
    MprisPlayerProxy player(service, mprisPath, session);
    player.setTimeout(MprisMediaPlayers::callTimeoutMs);
    const QString status = player.playbackStatus();
    if (player.lastError().isValid())
        return 2;
    // Read in turn: a read that failed (and every one after it) tells nothing.
    const auto can = [&player](bool answer) { return answer || player.lastError().isValid(); };
    bool able = can(player.canControl());
    switch (action) {
    case MediaPlayerAction::playPause:
        able = able && (can(player.canPause()) || can(player.canPlay()));
        break;
    case MediaPlayerAction::next:
        able = able && can(player.canGoNext());
        break;
    case MediaPlayerAction::previous:
        able = able && can(player.canGoPrevious());
        break;
    }
    if (!able)
        return std::nullopt;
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
