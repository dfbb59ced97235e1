#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <optional>

namespace quorvel {

// Writes to slow devices (a monitor over DDC/CI answers in 50 to 200 ms),
// coalesced so that a slider dragged across its range costs a handful of
// writes instead of hundreds queued behind each other. Per channel (one
// device) at most one batch is in flight, and batches go at least
// `intervalMs` apart; per slot (one feature of it) only the latest value
// offered waits. Nothing is lost: every slot's latest value is written once
// its channel is free. Pure: the owner calls take() when nextDueMs() says,
// and settled() when a batch's writes ended. One thread.
template <typename Value>
class WriteCoalescer {
public:
    struct Batch {
        QString channel;
        QMap<int, Value> writes; // slot -> value, in slot order

        bool operator==(const Batch&) const = default;
    };

    explicit WriteCoalescer(qint64 intervalMs) : m_intervalMs(intervalMs) {}

    void offer(const QString& channel, int slot, Value value) { m_channels[channel].pending.insert(slot, value); }

    // The batches that may go at `nowMs`; their channels are in flight until
    // settled(). `skipInterval`: the user let go of the control, so what
    // waits goes at once (a channel in flight still finishes first).
    QList<Batch> take(qint64 nowMs, bool skipInterval = false)
    {
        QList<Batch> batches;
        for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
            Channel& ch = it.value();
            if (ch.busy || ch.pending.isEmpty())
                continue;
            if (!skipInterval && ch.lastSentMs && nowMs - *ch.lastSentMs < m_intervalMs)
                continue;
            ch.inFlight = ch.pending;
            ch.pending.clear();
            ch.busy = true;
            ch.lastSentMs = nowMs;
            batches.append({it.key(), ch.inFlight});
        }
        return batches;
    }

    void settled(const QString& channel)
    {
        const auto it = m_channels.find(channel);
        if (it == m_channels.end())
            return;
        it->busy = false;
        it->inFlight.clear();
    }

    // When take() will next have a batch; none when nothing waits or every
    // channel with something waiting is in flight (settled() frees it).
    std::optional<qint64> nextDueMs() const
    {
        std::optional<qint64> due;
        for (const Channel& ch : m_channels) {
            if (ch.busy || ch.pending.isEmpty())
                continue;
            const qint64 at = ch.lastSentMs ? *ch.lastSentMs + m_intervalMs : 0;
            due = due ? std::min(*due, at) : at;
        }
        return due;
    }

    // Whether a value for the slot waits or is being written.
    bool isWaiting(const QString& channel, int slot) const
    {
        const auto it = m_channels.constFind(channel);
        return it != m_channels.cend() && (it->pending.contains(slot) || it->inFlight.contains(slot));
    }

    // Drops what waits for a channel that went away (what is in flight ends on its own).
    void forget(const QString& channel)
    {
        const auto it = m_channels.find(channel);
        if (it != m_channels.end())
            it->pending.clear();
    }

private:
    struct Channel {
        QMap<int, Value> pending;
        QMap<int, Value> inFlight;
        bool busy = false;
        std::optional<qint64> lastSentMs;
    };

    qint64 m_intervalMs;
    QHash<QString, Channel> m_channels;
};

} // namespace quorvel
