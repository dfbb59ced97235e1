/*
 * Shrinks a recording by probing it, choosing a bit rate, encoding into a work file beside the
 * source, verifying that file and renaming it into place if it is small enough. The static
 * functions hold the decisions and touch no files; compress() runs them in order around the
 * backend and file calls. Two outcomes leave early with the source as the output: already
 * efficient, and not smaller. Failures travel as exceptions, and the work file's guard object
 * cleans up on each way out once the file has been created.
 */
#include "QuorvelKit/Capture/VideoCompressionEngine.h"

#include "QuorvelKit/Capture/CompressedVideoVerification.h"
#include "QuorvelKit/Capture/TranscodeCoordinator.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/MediaFileOps.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace quorvel {
namespace {

constexpr double fallbackSourceBitRate = 8'000'000;
constexpr double fallbackFramesPerSecond = 30;
constexpr double floorBitsPerPixelFrame = 0.045;
constexpr double lowestTargetBitRate = 500'000;
constexpr double skipMargin = 1.05;
constexpr double largestMinimumSavings = 0.5;
constexpr int smallestSide = 64;
// Names taken by someone else between choosing and claiming are skipped;
// this bounds how often in a row that may happen.
constexpr int placementAttempts = 32;

// The first character lands in the lowest byte, so a tag compares equal only to tags packed in the
// same order. The casts to quint8 keep a negative char from spreading its sign into the higher
// bytes.
quint32 fourCC(char a, char b, char c, char d)
{
    return quint32(quint8(a)) | quint32(quint8(b)) << 8 | quint32(quint8(c)) << 16 | quint32(quint8(d)) << 24;
}

// The side as the encoder takes it: rounded, at least 64, else made even.
int encodableSide(double side)
{
    const qint64 rounded = saturatingRound<qint64>(side);
    if (rounded < smallestSide)
        return smallestSide;
    // 1081 becomes 1080. The cap of 65536 on the next line keeps the value within int before the
    // cast.
    const qint64 even = rounded - rounded % 2;
    return int(std::min<qint64>(even, 1 << 16));
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Removes the work file when the call ends, whatever the outcome, unless it was put in place.
class TemporaryFile {
public:
    TemporaryFile(MediaFileOps& files, QString path) : m_files(files), m_path(std::move(path)) {}
    ~TemporaryFile()
    {
        // The claim is still held here, because members are destroyed after this body. After a
        // successful rename the path no longer names the work file, so the movie in its final
        // place is not touched; after a copy this removes the leftover.
        if (m_created)
            m_files.remove(m_path);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int create()
    {
        const int error = m_files.createExclusive(m_path, &m_claim);
        // A path that could not be created exclusively may belong to someone else, so the
        // destructor must not remove it.
        m_created = error == 0;
        return error;
    }
    const QString& path() const { return m_path; }

private:
    MediaFileOps& m_files;
    QString m_path;
    std::unique_ptr<MediaFileOps::Claim> m_claim;
    bool m_created = false;
};

} // namespace

VideoCompressionEngine::VideoCompressionEngine(MovieMediaBackend& backend, MediaFileOps& files,
                                               const ContinuousClock& clock)
    : m_backend(backend), m_files(files), m_clock(clock)
{
}

VideoCompressionEngine& VideoCompressionEngine::shared()
{
    return SharedInstance<VideoCompressionEngine>::get("VideoCompressionEngine::shared");
}

SourceInspection VideoCompressionEngine::inspect(const std::optional<MovieProbe>& probe, const QString& fileName,
                                                 qint64 sourceBytes)
{
    if (!probe)
        throw MediaCompressionFailure::unreadableSource(fileName);
    if (probe->videoTrackCount < 1)
        throw MediaCompressionFailure::unsupportedSource(QStringLiteral("it has no video track."));
    // Written as a negated comparison so that not-a-number fails as well. The duration is a
    // divisor further down, so it has to be positive and finite before the bit rate is worked out.
    if (!(probe->durationSeconds > 0) || !std::isfinite(probe->durationSeconds))
        throw MediaCompressionFailure::unsupportedSource(QStringLiteral("its duration could not be determined."));
    const std::optional<QSizeF>& size = probe->naturalSize;
    // An endless side has no encodable size either.
    if (!size || !(size->width() > 0) || !(size->height() > 0) || !std::isfinite(size->width())
        || !std::isfinite(size->height()))
        throw MediaCompressionFailure::unsupportedSource(QStringLiteral("its video track has no usable dimensions."));

    SourceInspection out;
    out.durationSeconds = probe->durationSeconds;
    out.width = encodableSide(size->width());
    out.height = encodableSide(size->height());
    out.frameRate = std::isfinite(probe->nominalFrameRate) && probe->nominalFrameRate > 0 ? probe->nominalFrameRate : 0;
    const double rate = probe->estimatedDataRate;
    // Without a usable estimate the average over the whole file stands in: 10,000,000 bytes over
    // 20 s give 4,000,000 bits per second.
    out.bitRate = rate > 0 && std::isfinite(rate) ? rate : double(sourceBytes) * 8 / out.durationSeconds;
    out.isHEVC = probe->videoFormatTag == fourCC('h', 'v', 'c', '1') || probe->videoFormatTag == fourCC('m', 'u', 'x', 'a');
    out.audioTrackCount = probe->audioTrackCount;
    return out;
}

qint64 VideoCompressionEngine::targetBitRate(const SourceInspection& source, VideoCompressionPreset preset)
{
    const double sourceRate = source.bitRate > 0 && std::isfinite(source.bitRate) ? source.bitRate : fallbackSourceBitRate;
    const double fps = source.frameRate > 0 && std::isfinite(source.frameRate) ? source.frameRate : fallbackFramesPerSecond;
    const double pixels = std::max(1.0, double(source.width) * double(source.height));
    // The floor keeps low presets from starving large or fast pictures, but never exceeds the
    // source's own rate. 1920 × 1080 at 30 frames gives 2,799,360, so a 4,000,000 source on
    // `balanced` is lifted from 2,000,000 to that floor.
    const double floor = std::min(sourceRate, pixels * fps * floorBitsPerPixelFrame);
    double target = std::max(sourceRate * bitRateRatio(preset), floor);
    target = std::min(target, sourceRate);
    // Applied last, so this minimum outranks the cap at the source's rate.
    target = std::max(target, lowestTargetBitRate);
    return saturatingCast<qint64>(target);
}

bool VideoCompressionEngine::isAlreadyEfficient(const SourceInspection& source, qint64 targetBitRate)
{
    // Skips an HEVC source when the target is within about 5 % of its rate. With a target of
    // 2,799,360 the limit is 2,939,328: a source at 2,900,000 is skipped, one at 3,000,000 is
    // encoded.
    return source.isHEVC && double(targetBitRate) * skipMargin >= source.bitRate;
}

VideoEncodeSettings VideoCompressionEngine::encodeSettings(const SourceInspection& source, qint64 targetBitRate)
{
    // A rate that is unknown (0) keys as if it were 30 frames a second, the
    // rate the bit rate was worked out at: one key frame every 2 frames would
    // spend most of the bits on key frames.
    const double rate = source.frameRate > 0 ? source.frameRate : fallbackFramesPerSecond;
    // 29.97 rounds to 30 and gives a key frame every 60 frames, about two seconds. The lower bound
    // of 1 matters for rates below half a frame a second, which would otherwise round to an
    // interval of 0.
    const int n = std::max(1, saturatingRound<int>(std::min(rate, 1000.0)));
    return {source.width, source.height, targetBitRate, 2 * n, n};
}

bool VideoCompressionEngine::newFileWins(qint64 newBytes, qint64 sourceBytes, double minimumSavingsFraction)
{
    const double m = clampedOrLow(minimumSavingsFraction, 0.0, largestMinimumSavings);
    // The comparison is strict: with a saving of 0.25, a source of 100,000,000 bytes needs a new
    // file below 75,000,000. Even with a saving of 0 a file of equal size loses, and an empty one
    // never wins.
    return newBytes > 0 && (1 - m) * double(sourceBytes) > double(newBytes);
}

MediaCompressionResult VideoCompressionEngine::compress(const QString& videoPath, VideoCompressionPreset preset,
                                                        double minimumSavingsFraction,
                                                        const VideoCompressionProgressCallback& progress,
                                                        const CancellationToken& cancellation)
{
    const auto report = [&](VideoCompressionStage stage, double fraction) {
        if (progress)
            progress(VideoCompressionProgress(stage, fraction));
    };
    const QFileInfo sourceInfo(videoPath);
    const qint64 sourceBytes = MediaCompressionPaths::fileSize(videoPath);
    // Past this check the size is positive, which also keeps the bit rate derived from it above
    // zero.
    if (sourceBytes <= 0)
        throw MediaCompressionFailure::unreadableSource(sourceInfo.fileName());

    // Filled in as if the original were kept, so the early returns only have to set the outcome.
    MediaCompressionResult result;
    result.originalURL = videoPath;
    result.outputURL = videoPath;
    result.originalBytes = sourceBytes;
    result.outputBytes = sourceBytes;
    result.formatName = QStringLiteral("HEVC");

    report(VideoCompressionStage::inspecting, 0);
    const SourceInspection source = inspect(m_backend.probe(videoPath), sourceInfo.fileName(), sourceBytes);
    const qint64 target = targetBitRate(source, preset);
    if (isAlreadyEfficient(source, target)) {
        report(VideoCompressionStage::done, 1);
        result.outcome = MediaCompressionOutcome::skippedAlreadyEfficient;
        return result;
    }

    // The work file lives beside the source, so putting it in place is a
    // rename within one file system; work files an earlier run left behind
    // (a crash, a power cut) are swept first.
    const QString folder = sourceInfo.absolutePath();
    m_files.sweepUnclaimed(folder, QLatin1String(temporaryPrefix), QLatin1String(temporarySuffix));
    TemporaryFile temporary(m_files, QDir(folder).filePath(QLatin1String(temporaryPrefix)
                                                           + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                                                           + QLatin1String(temporarySuffix)));
    if (const int error = temporary.create()) {
        throw MediaCompressionFailure::encodeFailed(QStringLiteral("the folder of the recording cannot be written to (")
                                                    + errnoText(error) + QStringLiteral(")."));
    }

    // Declared after the work file's guard, so the coordinator and its transcode are destroyed
    // before the file is removed. If the constructor throws, the guard still cleans up.
    TranscodeCoordinator coordinator(m_backend, videoPath, temporary.path(), encodeSettings(source, target));
    report(VideoCompressionStage::encoding, 0);
    transcode(coordinator, source.durationSeconds, progress, cancellation, m_clock);

    report(VideoCompressionStage::verifying, 1);
    // Comes before the size test and the rename, so an exception here leaves nothing but the work
    // file, which the guard removes.
    verifyCompressedVideo(m_backend, temporary.path(), source.durationSeconds, source.audioTrackCount);

    const qint64 newBytes = MediaCompressionPaths::fileSize(temporary.path());
    if (!newFileWins(newBytes, sourceBytes, minimumSavingsFraction)) {
        report(VideoCompressionStage::done, 1);
        result.outcome = MediaCompressionOutcome::keptOriginalNotSmaller;
        return result;
    }
    result.outputURL = placeBeside(temporary.path(), videoPath);
    // Uses the size measured before placing, since a rename takes the work file's path away.
    result.outputBytes = newBytes;
    result.outcome = MediaCompressionOutcome::compressed;
    report(VideoCompressionStage::done, 1);
    return result;
}

// Puts the new movie beside the source under the first free "<name> N.mov",
// never replacing a file: a name taken meanwhile moves on to the next one.
// A rename the file system refuses falls back to a copy (the work file is
// then removed by the caller).
QString VideoCompressionEngine::placeBeside(const QString& temporaryPath, const QString& sourcePath)
{
    const QFileInfo source(sourcePath);
    // Stays at this value when each rename finds its name taken, so the final throw then reports
    // that the file exists.
    int copyError = EEXIST;
    for (int attempt = 0; attempt < placementAttempts; ++attempt) {
        // Asked again on each attempt, because the name found last time has since been taken. Only
        // the last suffix is dropped from the source's name: "Clip.v2.mp4" yields the base
        // "Clip.v2".
        const QString destination = MediaCompressionPaths::uniqueDestinationURL(
            source.absolutePath(), source.completeBaseName(), QStringLiteral("mov"));
        const int moveError = m_files.renameNoReplace(temporaryPath, destination);
        if (moveError == 0)
            return destination;
        if (moveError == EEXIST)
            continue;
        copyError = m_files.copyNoReplace(temporaryPath, destination);
        if (copyError == 0)
            return destination;
        // Only a taken name is worth another attempt; an error such as a full disk ends the loop
        // and becomes the reported failure.
        if (copyError != EEXIST)
            break;
    }
    throw MediaCompressionFailure::encodeFailed(errnoText(copyError));
}

} // namespace quorvel
