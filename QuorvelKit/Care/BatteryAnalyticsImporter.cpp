/*
 * Reads battery health figures out of a log file: full-charge and design capacity, maximum
 * capacity in percent and cycle count. A file passes through read in fixed steps: size check, gzip
 * unpacking if its bytes call for it, decoding to text, then readText, which searches that text
 * with regular expressions rather than a JSON or plist parser. No state is kept between calls.
 * Failures leave as thrown ImportError values, except that data which doesn't unpack as gzip is
 * carried on as it stands and judged by what the search finds.
 */
#include "QuorvelKit/Care/BatteryAnalyticsImporter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <zlib.h>

#include <cmath>

namespace quorvel {

using ImportError = BatteryAnalyticsImporter::ImportError;

ImportError ImportError::unreadable()
{
    // QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools, so the sentence has to
    // stay a literal here and not be built at run time.
    return ImportError(Kind::unreadable,
                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file could not be read. Pick a log-aggregated or "
                                                            "Analytics entry from Analytics Data.")));
}

ImportError ImportError::noBatteryData()
{
    return ImportError(Kind::noBatteryData,
                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "That log has no battery entries. Try a different "
                                                            "(usually a newer) Analytics-\u2026 or log-aggregated-\u2026 "
                                                            "file.")));
}

ImportError ImportError::fileTooLarge()
{
    return ImportError(Kind::fileTooLarge,
                       kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The file is too large to import. Pick a single "
                                                            "Analytics-\u2026 or log-aggregated-\u2026 file.")));
}

namespace {

constexpr qsizetype gzipTrailerBytes = 8;
constexpr qsizetype gzipFixedHeaderBytes = 10;
constexpr qsizetype inflateChunkBytes = 64 * 1024;

// Position just past the next zero byte from `from`, absent without one.
std::optional<qsizetype> pastTerminator(const QByteArray& data, qsizetype from)
{
    const qsizetype zero = data.indexOf('\0', from);
    if (zero < 0)
        return std::nullopt;
    return zero + 1;
}

} // namespace

// Inflates a bare deflate stream chunk by chunk. Malformed, cut-off or empty streams give nullopt,
// while output beyond maxOutput throws, so gunzipIfNeeded can fall back to the original bytes in
// the first case but not in the second.
std::optional<QByteArray> BatteryAnalyticsImporter::inflateRawDeflate(QByteArrayView deflated, qint64 maxOutput)
{
    z_stream stream{};
    // Negative window bits tell zlib to expect no zlib or gzip wrapper; gunzipIfNeeded has already
    // cut off the header and trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    // Declared after inflateInit2 has succeeded, so zlib's state is released on every later exit,
    // including the throw.
    struct EndInflate {
        z_stream* s;
        ~EndInflate() { inflateEnd(s); }
    } end{&stream};

    QByteArray out;
    const auto* next = reinterpret_cast<const Bytef*>(deflated.data());
    qsizetype remaining = deflated.size();
    int status = Z_OK;
    char chunk[inflateChunkBytes];
    while (status != Z_STREAM_END) {
        // zlib counts its input in 32 bits: feed at most 1 GiB at a time.
        if (stream.avail_in == 0 && remaining > 0) {
            const auto piece = static_cast<uInt>(std::min<qsizetype>(remaining, qsizetype(1) << 30));
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = piece;
            next += piece;
            remaining -= piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            return std::nullopt; // malformed, or the input ended inside the stream (Z_BUF_ERROR)
        // avail_out is what zlib left unused: with 60000 of the 65536 bytes left, 5536 were
        // produced.
        const qsizetype produced = qsizetype(sizeof chunk) - stream.avail_out;
        // Checked before appending, so out never grows past maxOutput however strongly the input
        // is compressed.
        if (qint64(out.size()) + produced > maxOutput)
            throw ImportError::fileTooLarge();
        out.append(chunk, produced);
        if (status == Z_OK && produced == 0 && stream.avail_in == 0 && remaining == 0)
            return std::nullopt; // input used up before the stream's end
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

// Returns the unpacked content, or data unchanged when it lacks the gzip signature, its header
// runs past the end or the stream doesn't inflate.
QByteArray BatteryAnalyticsImporter::gunzipIfNeeded(const QByteArray& data, qint64 maxOutput)
{
    // 18 is the 10-byte header plus the 8-byte trailer. Anything longer has at least 19 bytes,
    // which also makes the reads of data[3], data[10] and data[11] below valid.
    if (data.size() <= 18 || quint8(data[0]) != 0x1F || quint8(data[1]) != 0x8B)
        return data;
    const quint8 flags = quint8(data[3]);
    qsizetype position = gzipFixedHeaderBytes;
    if (flags & 0x04) {
        // The extra field's length is little-endian: bytes 0x05 0x01 give 5 + 256 = 261, so the
        // next part starts at 12 + 261 = 273.
        const qsizetype extraLength = qsizetype(quint8(data[10])) | (qsizetype(quint8(data[11])) << 8);
        position = 12 + extraLength;
    }
    // The optional file name (0x08) comes before the comment (0x10), both zero-terminated, so the
    // order of the flags here matters.
    for (const quint8 textFlag : {quint8(0x08), quint8(0x10)}) {
        if (!(flags & textFlag))
            continue;
        // The extra length comes from the file and may point beyond its end.
        if (position >= data.size())
            return data;
        const auto past = pastTerminator(data, position);
        if (!past)
            return data;
        position = *past;
    }
    // Skips the two-byte header checksum.
    if (flags & 0x02)
        position += 2;
    const qsizetype end = data.size() - gzipTrailerBytes;
    if (position >= end)
        return data;
    const auto inflated = inflateRawDeflate(QByteArrayView(data).sliced(position, end - position), maxOutput);
    return inflated ? *inflated : data;
}

// Finds the accepted value that stands furthest along in the text, whichever key or notation it
// uses. Rejected values are passed over and don't displace an earlier good one.
std::optional<double> BatteryAnalyticsImporter::lastMatchedValue(const QStringList& keys, const QString& text,
                                                                 const std::function<bool(double)>& accepting)
{
    QStringList escaped;
    escaped.reserve(keys.size());
    for (const QString& key : keys)
        escaped.append(QRegularExpression::escape(key));
    const QString joined = escaped.join(QLatin1Char('|'));
    // Leaves its second group open; each pattern below closes it after the joined keys.
    const QString prefix = QStringLiteral("(?:last_value_|com\\.apple\\.power\\.battery\\.|battery\\.)?(?:");
    const QString number = QStringLiteral("(-?[0-9]+(?:\\.[0-9]+)?)");
    // The first pattern takes quoted keys, such as "last_value_CycleCount": "312", the second
    // plist key and number pairs.
    const QString patterns[] = {
        QStringLiteral("\"") + prefix + joined + QStringLiteral(")\"\\s*[:=]\\s*\"?") + number + QStringLiteral("\"?"),
        QStringLiteral("<key>") + prefix + joined + QStringLiteral(")</key>\\s*<(?:integer|real)>\\s*") + number
            + QStringLiteral("\\s*</(?:integer|real)>"),
    };

    std::optional<double> kept;
    qsizetype keptStart = -1;
    for (const QString& pattern : patterns) {
        const QRegularExpression expression(pattern);
        if (!expression.isValid())
            continue;
        auto matches = expression.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            bool ok = false;
            const double value = match.captured(1).toDouble(&ok);
            if (!ok || !accepting(value))
                continue;
            // Patterns run one after the other, so positions are compared: a plist match at 500
            // replaces a quoted one at 900 only if it starts later, which here it doesn't.
            if (!kept || match.capturedStart(0) >= keptStart) {
                kept = value;
                keptStart = match.capturedStart(0);
            }
        }
    }
    return kept;
}

BatteryAnalyticsImporter::Reading BatteryAnalyticsImporter::parse(const QString& text)
{
    const auto capacity = [](double v) { return v > 200 && v <= 25000; };
    Reading reading;

    // The second group of keys is consulted only when neither of these yields a plausible
    // capacity, even if its entries come later in the text.
    auto full = lastMatchedValue({QStringLiteral("AppleRawMaxCapacity"), QStringLiteral("MaximumFCC")}, text, capacity);
    if (!full)
        full = lastMatchedValue({QStringLiteral("NominalChargeCapacity"), QStringLiteral("RawMaxCapacity"),
                                 QStringLiteral("FullChargeCapacity")},
                                text, capacity);
    if (full)
        reading.fullChargeCapacity = saturatingCast<qint64>(*full);

    if (const auto design = lastMatchedValue({QStringLiteral("DesignCapacity"), QStringLiteral("AppleRawDesignCapacity"),
                                              QStringLiteral("design_capacity")},
                                             text, capacity))
        reading.designCapacity = saturatingCast<qint64>(*design);

    if (const auto percent =
            lastMatchedValue({QStringLiteral("MaximumCapacityPercent"), QStringLiteral("MaxCapacityPercent")}, text,
                             [](double v) { return v > 0 && v <= 110; }))
        reading.maximumCapacityPercent = std::min(*percent, 100.0);
    else if (reading.fullChargeCapacity && reading.designCapacity && *reading.designCapacity >= 201) {
        // Used only without a stated percentage: 4100 of 4500 gives 91.1, stored as 91; 4700 of
        // 4500 gives 104.4, capped at 100. Ratios outside 30 to 125 leave the field unset.
        const double ratio = double(*reading.fullChargeCapacity) / double(*reading.designCapacity) * 100.0;
        if (ratio >= 30 && ratio <= 125)
            reading.maximumCapacityPercent = std::min(std::round(ratio), 100.0);
    }

    const QStringList cycleKeys{QStringLiteral("CycleCount"), QStringLiteral("BatteryCycleCount"),
                                QStringLiteral("cycle_count"), QStringLiteral("battery_cycle_count"),
                                QStringLiteral("CycleCountLastQmax")};
    // Zero counts only if no positive value exists, so 412 followed by a later 0 still yields 412.
    auto cycles = lastMatchedValue(cycleKeys, text, [](double v) { return v > 0 && v <= 10000; });
    if (!cycles)
        cycles = lastMatchedValue(cycleKeys, text, [](double v) { return v == 0; });
    if (cycles)
        reading.cycleCount = saturatingCast<qint64>(*cycles);
    return reading;
}

BatteryAnalyticsImporter::Reading BatteryAnalyticsImporter::readText(const QString& text)
{
    Reading reading = parse(text);
    if (reading.isEmpty())
        throw ImportError::noBatteryData();
    return reading;
}

BatteryAnalyticsImporter::Reading BatteryAnalyticsImporter::read(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError::unreadable();
    // A device or pipe reports no size: read a byte past the limit to tell.
    if (!file.isSequential() && file.size() > maxFileBytes)
        throw ImportError::fileTooLarge();
    const QByteArray raw = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw ImportError::unreadable();
    if (raw.size() > maxFileBytes)
        throw ImportError::fileTooLarge();
    const QByteArray bytes = gunzipIfNeeded(raw);

    QString text;
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The assignment runs the conversion, so hasError must be asked after it.
        text = utf8(bytes);
        if (utf8.hasError())
            // Every byte is a Latin-1 character, so this always succeeds.
            text = QString::fromLatin1(bytes);
    }
    return readText(text);
}

} // namespace quorvel
