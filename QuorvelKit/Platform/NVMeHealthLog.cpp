/*
 * Decodes a raw health page into integers and converts some of them to bytes or Celsius on
 * request. parse() checks the length once, then reads the multi-byte fields through the helpers.
 * Values too large for 64 bits stick at the maximum, in decoding and in unit conversion, so a huge
 * count never wraps to a small one.
 */
#include "QuorvelKit/Platform/NVMeHealthLog.h"

#include <limits>

namespace quorvel {
namespace {

// Goes from the highest byte down, so the bytes 0x2C 0x01 give 0x012C, or 300. There is no bounds
// check here, so the caller must test the page size first.
quint64 logLittleEndian(QByteArrayView page, qsizetype offset, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(page[offset + i]);
    return value;
}

// A 128-bit counter, saturated at 2^64 - 1.
quint64 logCounter(QByteArrayView page, qsizetype offset)
{
    if (logLittleEndian(page, offset + 8, 8) != 0)
        return std::numeric_limits<quint64>::max();
    return logLittleEndian(page, offset, 8);
}

quint64 saturatingDataUnitBytes(quint64 units)
{
    // Dividing the limit keeps the test itself from overflowing.
    if (units > std::numeric_limits<quint64>::max() / NVMeHealthLog::bytesPerDataUnit)
        return std::numeric_limits<quint64>::max();
    return units * NVMeHealthLog::bytesPerDataUnit;
}

} // namespace

quint64 NVMeHealthLog::bytesWritten() const
{
    return saturatingDataUnitBytes(dataUnitsWritten);
}

quint64 NVMeHealthLog::bytesRead() const
{
    return saturatingDataUnitBytes(dataUnitsRead);
}

std::optional<double> NVMeHealthLog::temperatureCelsius() const
{
    if (compositeTemperatureKelvin == 0)
        return std::nullopt;
    return double(compositeTemperatureKelvin) - 273.15;
}

std::optional<NVMeHealthLog> NVMeHealthLog::parse(QByteArrayView page)
{
    // Covers every read below: the last counter starts at 176 and takes 16 bytes.
    if (page.size() < pageBytes)
        return std::nullopt;
    NVMeHealthLog log;
    log.criticalWarning = quint8(page[0]);
    log.compositeTemperatureKelvin = quint16(logLittleEndian(page, 1, 2));
    log.availableSparePercent = quint8(page[3]);
    log.availableSpareThresholdPercent = quint8(page[4]);
    log.percentageUsed = quint8(page[5]);
    log.dataUnitsRead = logCounter(page, 32);
    log.dataUnitsWritten = logCounter(page, 48);
    log.hostReadCommands = logCounter(page, 64);
    log.hostWriteCommands = logCounter(page, 80);
    log.powerCycles = logCounter(page, 112);
    log.powerOnHours = logCounter(page, 128);
    log.unsafeShutdowns = logCounter(page, 144);
    log.mediaErrors = logCounter(page, 160);
    log.errorLogEntries = logCounter(page, 176);
    return log;
}

} // namespace quorvel
