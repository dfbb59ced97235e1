#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

// Reads battery figures out of an analytics or aggregated-log file the user
// picks (as a laptop's system writes them), or out of text already in memory:
// the maximum-capacity percentage, the cycle count, the full-charge and the
// design capacity. The figures stand as quoted key-value pairs or as
// property-list key and number elements, may be gzip-compressed, and may occur
// many times: the occurrence that stands last in the text wins.
//
// Compressed input is inflated in a stream whose output stops at
// `maxDecodedBytes`; a larger file is refused as too large rather than read
// in part. Stateless; callable from any thread.
class BatteryAnalyticsImporter {
public:
    struct Reading {
        std::optional<double> maximumCapacityPercent; // 0 < value <= 100
        std::optional<qint64> cycleCount;             // 0...10000
        std::optional<qint64> fullChargeCapacity;     // mAh
        std::optional<qint64> designCapacity;         // mAh

        bool operator==(const Reading&) const = default;
        // The design capacity alone makes no reading.
        bool isEmpty() const { return !maximumCapacityPercent && !cycleCount && !fullChargeCapacity; }
    };

    class ImportError : public Error {
    public:
        enum class Kind { unreadable, noBatteryData, fileTooLarge };
        static ImportError unreadable();
        static ImportError noBatteryData();
        static ImportError fileTooLarge();
        Kind kind() const noexcept { return m_kind; }

    private:
        ImportError(Kind kind, QString description) : Error(std::move(description)), m_kind(kind) {}
        Kind m_kind;
    };

    // The most a file may hold, and the most its compressed content may
    // inflate to.
    static constexpr qint64 maxFileBytes = 256LL * 1024 * 1024;
    static constexpr qint64 maxDecodedBytes = 256LL * 1024 * 1024;

    // Throws ImportError: unreadable (no such file, unreadable, not text),
    // fileTooLarge, or noBatteryData.
    static Reading read(const QString& filePath);
    // Throws ImportError::noBatteryData when the text has no figure.
    static Reading readText(const QString& text);
    // Never throws; the reading may be empty.
    static Reading parse(const QString& text);

    // The decompressed member when `data` is a gzip file whose header holds
    // and whose content inflates completely; `data` unchanged otherwise.
    // Throws ImportError::fileTooLarge when the content inflates past
    // `maxOutput` bytes.
    static QByteArray gunzipIfNeeded(const QByteArray& data, qint64 maxOutput = maxDecodedBytes);
    // The raw DEFLATE stream decoded, absent when it is malformed, ends early
    // or decodes to nothing. Throws ImportError::fileTooLarge past `maxOutput`.
    static std::optional<QByteArray> inflateRawDeflate(QByteArrayView deflated, qint64 maxOutput = maxDecodedBytes);
    // The accepted value whose match starts furthest into the text, over the
    // quoted-pair and the property-list forms of `keys`.
    static std::optional<double> lastMatchedValue(const QStringList& keys, const QString& text,
                                                  const std::function<bool(double)>& accepting);
};

} // namespace quorvel
