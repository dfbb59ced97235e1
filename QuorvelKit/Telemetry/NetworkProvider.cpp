/*
 * Turns the growing byte counters of the interfaces into transfer rates and running totals. Each
 * read() pairs the new counters with the stored ones by interface key, sums the differences,
 * stores the new counters as the next baseline, and only then divides by the elapsed time.
 * m_previous carries everything between calls; while it is empty, a successful read only fills it.
 */
#include "QuorvelKit/Telemetry/NetworkProvider.h"

#include "QuorvelKit/Foundation/CounterMath.h"

namespace quorvel {

namespace {

// The index is part of the key, so an interface recreated under an old name with a new index
// starts a baseline of its own.
QString keyOf(const NetworkInterfaceCounters& c)
{
    return c.name + QLatin1Char('#') + QString::number(c.index);
}

using counters::saturatingAdd;

} // namespace

NetworkProvider::NetworkProvider(std::shared_ptr<NetworkCounterSource> source) : m_source(std::move(source))
{
}

void NetworkProvider::reset()
{
    m_previous.reset();
}

std::optional<NetworkSample> NetworkProvider::read(Date at)
{
    const auto reading = m_source->read();
    // A failed read leaves m_previous alone, so the next good one covers the whole gap.
    if (!reading)
        return std::nullopt;

    Previous current;
    current.timestamp = at;
    for (const NetworkInterfaceCounters& c : reading->interfaces)
        current.interfaces.insert(keyOf(c), c);

    if (!m_previous) {
        for (const NetworkInterfaceCounters& c : reading->interfaces) {
            current.totalReceived = saturatingAdd(current.totalReceived, c.received);
            current.totalSent = saturatingAdd(current.totalSent, c.sent);
        }
        m_previous = std::move(current);
        return std::nullopt;
    }

    quint64 received = 0, sent = 0, cellularReceived = 0, cellularSent = 0;
    for (const NetworkInterfaceCounters& c : reading->interfaces) {
        const auto before = m_previous->interfaces.constFind(keyOf(c));
        if (before == m_previous->interfaces.cend())
            continue; // first sight: this read is its baseline
        const quint64 rx = counters::delta(c.received, before->received);
        const quint64 tx = counters::delta(c.sent, before->sent);
        received = saturatingAdd(received, rx);
        sent = saturatingAdd(sent, tx);
        if (c.isCellular) {
            cellularReceived = saturatingAdd(cellularReceived, rx);
            cellularSent = saturatingAdd(cellularSent, tx);
        }
    }
    // The bytes moved whether or not the clock moved forward, so the totals take
    // them in either case.
    current.totalReceived = saturatingAdd(m_previous->totalReceived, received);
    current.totalSent = saturatingAdd(m_previous->totalSent, sent);
    // Must come before m_previous is replaced, or the interval would be measured from this very
    // read.
    const double elapsed = at.secondsSince(m_previous->timestamp);
    m_previous = std::move(current);
    // The negated test turns NaN away too. The baseline has already moved on, so these bytes are
    // in the totals but in no later rate.
    if (!(elapsed > 0.0))
        return std::nullopt;

    NetworkSample sample;
    // With 1000 bytes before, 1600 now and 2 seconds between, the rate is 300 bytes per second.
    sample.downloadBytesPerSecond = double(received) / elapsed;
    sample.uploadBytesPerSecond = double(sent) / elapsed;
    sample.totalReceived = m_previous->totalReceived;
    sample.totalSent = m_previous->totalSent;
    sample.cellularDownloadBytesPerSecond = double(cellularReceived) / elapsed;
    sample.cellularUploadBytesPerSecond = double(cellularSent) / elapsed;
    sample.localIPv4Address = reading->localIPv4;
    for (const NetworkInterfaceCounters& c : reading->interfaces)
        if (reading->localInterface && c.name == *reading->localInterface)
            sample.isWiredConnection = !c.isWireless && !c.isCellular;
    sample.receivedBytes = received;
    sample.sentBytes = sent;
    sample.cellularReceivedBytes = cellularReceived;
    sample.cellularSentBytes = cellularSent;
    return sample;
}

} // namespace quorvel
