#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// A media player's root object and playback controls at
// /org/mpris/MediaPlayer2, served through the adaptors generated from the
// descriptions the program's proxies come from (register it with
// ExportAdaptors). Each command is logged in `calls`; with `answers` false
// it answers an error instead.
class FakeMprisPlayer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(QString Identity MEMBER identity)
    Q_PROPERTY(QString PlaybackStatus MEMBER playbackStatus)
    Q_PROPERTY(bool CanGoNext MEMBER canGoNext)
    Q_PROPERTY(bool CanGoPrevious MEMBER canGoPrevious)
    Q_PROPERTY(bool CanPlay MEMBER canPlay)
    Q_PROPERTY(bool CanPause MEMBER canPause)
    Q_PROPERTY(bool CanControl MEMBER canControl)
public:
    FakeMprisPlayer();

    QString identity;
    QString playbackStatus = QStringLiteral("Stopped");
    bool canGoNext = true;
    bool canGoPrevious = true;
    bool canPlay = true;
    bool canPause = true;
    bool canControl = true;
    bool answers = true;
    QStringList calls;

public Q_SLOTS:
    void Next();
    void Previous();
    void PlayPause();

private:
    void take(const QString& command);
};

} // namespace quorvel::test
