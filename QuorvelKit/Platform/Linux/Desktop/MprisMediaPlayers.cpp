#include "QuorvelKit/Platform/Linux/Desktop/MprisMediaPlayers.h"

#include "QuorvelKit/Platform/DBusClient.h"

#include <algorithm>

namespace quorvel {

namespace {

const QString mprisPrefix = QStringLiteral("org.mpris.MediaPlayer2.");
const QString mprisPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString rootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

struct MprisPlayer {
    QString service;
    int rank = 2; // 0 playing, 1 paused, 2 anything else
};

} // namespace

MprisMediaPlayers::MprisMediaPlayers(DBusClient& bus) : m_bus(bus) {}

MediaPlayerAnswer MprisMediaPlayers::send(MediaPlayerAction action)
{
    const auto names = m_bus.call(DBusBus::session, QStringLiteral("org.freedesktop.DBus"),
                                  QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
                                  QStringLiteral("ListNames"), {}, callTimeoutMs);
    QList<MprisPlayer> players;
    if (names && !names->isEmpty()) {
        for (const QString& name : names->first().toStringList()) {
            if (!name.startsWith(mprisPrefix))
                continue;
            const auto props = m_bus.allProperties(DBusBus::session, name, mprisPath, playerInterface, callTimeoutMs);
            const QVariantMap p = props.value_or(QVariantMap{});
            // A player that says it cannot take this command is left alone;
            // one that says nothing is asked anyway.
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
                continue;
            const QString status = p.value(QStringLiteral("PlaybackStatus")).toString();
            players.append({name, status == QLatin1String("Playing") ? 0 : status == QLatin1String("Paused") ? 1 : 2});
        }
    }
    if (players.isEmpty())
        return {false, {}, true};
    std::stable_sort(players.begin(), players.end(), [](const MprisPlayer& a, const MprisPlayer& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.service < b.service;
    });
    const QString method = action == MediaPlayerAction::playPause ? QStringLiteral("PlayPause")
        : action == MediaPlayerAction::next                       ? QStringLiteral("Next")
                                                                  : QStringLiteral("Previous");
    for (const MprisPlayer& player : players) {
        if (!m_bus.call(DBusBus::session, player.service, mprisPath, playerInterface, method, {}, callTimeoutMs))
            continue;
        const auto identity = m_bus.property(DBusBus::session, player.service, mprisPath, rootInterface,
                                             QStringLiteral("Identity"), callTimeoutMs);
        QString name = identity ? identity->toString().simplified().left(80) : QString();
        if (name.isEmpty())
            name = player.service.mid(mprisPrefix.size()).section(QLatin1Char('.'), 0, 0);
        return {true, name, false};
    }
    return {false, {}, false};
}

} // namespace quorvel
