/*
 * Grabs the main screen, shrinks the picture and encodes it as JPEG in memory, giving back either
 * the bytes or a one-line reason why there are none. A capture checks the stored switch before it
 * touches the grabber, picks a size that keeps the proportions, then hands the image to encode.
 * That step lowers the quality first and gives up pixels only when no quality fits. The settings
 * and the grabber are held by reference, so both must outlive the object.
 */
#include "QuorvelKit/Control/ScreenPreviewCapture.h"

#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/ScreenGrabber.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace quorvel {

const QString ScreenPreviewCapture::enabledKey = QStringLiteral("quorvel.remoteScreenPreviewEnabled");

namespace {

// Rounds to a whole pixel count between 1 and 1e9: 0.4 gives 1, 2.5 gives 3. The negated test also
// catches NaN, and the upper cap keeps the cast to int defined.
int nearestAtLeastOne(double x)
{
    const double r = std::round(x);
    if (!(r >= 1))
        return 1;
    return r > 1e9 ? 1000000000 : static_cast<int>(r);
}

std::optional<QByteArray> encodeJpeg(const QImage& image, double quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Clamped before rounding, so 0.42 is written at 42 and 1.7 at 100.
    writer.setQuality(std::clamp(static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100)), 0, 100));
    if (!writer.write(image) || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QString capturedMessage(qint64 bytes)
{
    // The division rounds down, so 2047 bytes read as 1 KB; the floor of 1 keeps a tiny picture
    // from being reported as 0 KB.
    return QStringLiteral("Screen preview captured (%1 KB)").arg(std::max<qint64>(1, bytes / 1024));
}

} // namespace

ScreenPreviewCapture::ScreenPreviewCapture(Settings& settings, ScreenGrabber& grabber)
    : m_settings(settings), m_grabber(grabber)
{
}

ScreenPreviewCapture& ScreenPreviewCapture::shared()
{
    return SharedInstance<ScreenPreviewCapture>::get("ScreenPreviewCapture::shared()");
}

bool ScreenPreviewCapture::isRemoteScreenPreviewEnabled() const
{
    return m_settings.hasStoredValue(enabledKey) && Settings::toBool(m_settings.object(enabledKey));
}

void ScreenPreviewCapture::setRemoteScreenPreviewEnabled(bool enabled)
{
    m_settings.setValue(enabledKey, enabled);
}

QSize ScreenPreviewCapture::scaledPreviewDimensions(double width, double height, double maxDimension)
{
    if (!(width > 0) || !(height > 0) || !(maxDimension > 0))
        return {1024, 576};
    const double longer = width > height ? width : height;
    if (maxDimension >= longer)
        return {nearestAtLeastOne(width), nearestAtLeastOne(height)};
    // One factor for both sides keeps the proportions: 2560 x 1440 with a limit of 1024 gives 0.4,
    // hence 1024 x 576.
    const double s = maxDimension / longer;
    return {nearestAtLeastOne(width * s), nearestAtLeastOne(height * s)};
}

QList<double> ScreenPreviewCapture::qualityLadder(double quality, bool hasBudget)
{
    if (!hasBudget)
        return {quality};
    return {quality, 0.42, 0.36, 0.30, 0.24, 0.18};
}

ScreenPreviewCapture::Result ScreenPreviewCapture::encode(const QImage& image, double quality,
                                                          std::optional<qint64> maxBytes)
{
    std::optional<QByteArray> candidate;
    for (double q : qualityLadder(quality, maxBytes.has_value())) {
        std::optional<QByteArray> bytes = encodeJpeg(image, q);
        if (!bytes)
            continue;
        if (!maxBytes || bytes->size() <= *maxBytes)
            return {bytes, capturedMessage(bytes->size())};
        // Over the budget. Kept only so that the check after the loop can tell a picture that is
        // too large from one that cannot be encoded.
        candidate = std::move(bytes);
    }
    if (!candidate)
        return {std::nullopt, QStringLiteral("Could not encode JPEG preview.")};

    // Nothing fits at any quality: fewer pixels at the lowest quality, step by
    // step, rather than an answer the channel cannot carry.
    const double lowest = qualityLadder(quality, true).constLast();
    // Reached only with a budget: without one, the first successful encoding has already returned.
    // The uses of *maxBytes below rely on that.
    QImage smaller = image;
    // Tests the size about to be tried: a longer side of 100 goes to 75, then the loop ends
    // because 56.25 is below 64.
    while (std::max(smaller.width(), smaller.height()) * budgetScaleStep >= smallestSide) {
        const QSize next(nearestAtLeastOne(smaller.width() * budgetScaleStep),
                         nearestAtLeastOne(smaller.height() * budgetScaleStep));
        // Scaled from the full image each time, so the blur of repeated resampling does not add
        // up.
        smaller = image.scaled(next, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (smaller.isNull())
            break;
        const std::optional<QByteArray> bytes = encodeJpeg(smaller, lowest);
        if (bytes && bytes->size() <= *maxBytes)
            return {bytes, capturedMessage(bytes->size())};
    }
    return {std::nullopt,
            QStringLiteral("Could not fit the screen preview into %1 bytes.").arg(*maxBytes)};
}

ScreenPreviewCapture::Result ScreenPreviewCapture::captureCompressedScreenPreviewJPEG(
    double maxDimension, double compressionQuality, std::optional<qint64> maxBytes)
{
    if (!isRemoteScreenPreviewEnabled())
        return {std::nullopt, QStringLiteral("Remote screen preview is turned off on this computer.")};
    const ScreenGrab grab = m_grabber.grabMainScreen();
    if (grab.image.isNull())
        return {std::nullopt, grab.failure.isEmpty() ? QStringLiteral("Could not capture the screen.") : grab.failure};
    const QSize size = scaledPreviewDimensions(grab.image.width(), grab.image.height(), maxDimension);
    const QImage scaled = size == grab.image.size()
        ? grab.image
        : grab.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return {std::nullopt, QStringLiteral("Could not allocate preview bitmap.")};
    return encode(scaled.convertToFormat(QImage::Format_RGB32), compressionQuality, maxBytes);
}

} // namespace quorvel
