#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/MoviePreviewPlayer.h"

#include <QStringList>

#include <optional>

namespace quorvel::test {

// Players that write what they are told into one list ("open F", "play",
// "pause", "seek 2.5", "volume 0.4", "muted 1", "gone") and whose reports the
// test makes through `current()->events`.
class FakeMoviePreviewPlayerFactory final : public MoviePreviewPlayerFactory {
public:
    class Player final : public MoviePreviewPlayer {
    public:
        Player(FakeMoviePreviewPlayerFactory& owner, Events e) : events(std::move(e)), m_owner(owner) {}
        ~Player() override
        {
            m_owner.calls.append(QStringLiteral("gone"));
            if (m_owner.m_current == this)
                m_owner.m_current = nullptr;
        }
        void open(const QString& path) override { m_owner.calls.append(QStringLiteral("open ") + path); }
        void play() override { m_owner.calls.append(QStringLiteral("play")); }
        void pause() override { m_owner.calls.append(QStringLiteral("pause")); }
        void seek(double seconds) override { m_owner.calls.append(QStringLiteral("seek %1").arg(seconds)); }
        void setVolume(double volume) override { m_owner.calls.append(QStringLiteral("volume %1").arg(volume)); }
        void setMuted(bool muted) override { m_owner.calls.append(QStringLiteral("muted %1").arg(int(muted))); }

        Events events;

    private:
        FakeMoviePreviewPlayerFactory& m_owner;
    };

    QStringList calls;
    std::optional<QString> refusal; // makePlayer() throws it

    std::unique_ptr<MoviePreviewPlayer> makePlayer(MoviePreviewPlayer::Events events) override
    {
        if (refusal)
            throw Error(*refusal);
        auto player = std::make_unique<Player>(*this, std::move(events));
        m_current = player.get();
        return player;
    }
    // The newest player while it lives.
    Player* current() const { return m_current; }
    // The calls made since the last look.
    QStringList take() { return std::exchange(calls, {}); }

private:
    Player* m_current = nullptr;
};

} // namespace quorvel::test
