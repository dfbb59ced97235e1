#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace quorvel {

class ScreenGrabber;
class Settings;

// A compressed still of this computer's main display for a paired device:
// captured, scaled and encoded as JPEG in memory, within a pixel size and,
// where the answer travels in a size-limited record, a byte budget. The user
// turns the feature on; until then every capture is refused. Main thread.
class ScreenPreviewCapture {
public:
    static const QString enabledKey; // "quorvel.remoteScreenPreviewEnabled"

    struct Result {
        std::optional<QByteArray> data; // the JPEG bytes on success
        QString message;                // one line for the remote device, as it stands

        bool operator==(const Result&) const = default;
    };

    // Each further step down when no quality of the ladder fits the budget.
    static constexpr double budgetScaleStep = 0.75;
    // The smallest longer side tried before the capture fails.
    static constexpr int smallestSide = 64;

    ScreenPreviewCapture(Settings& settings, ScreenGrabber& grabber);

    static ScreenPreviewCapture& shared();

    // Off until the user turns it on.
    bool isRemoteScreenPreviewEnabled() const;
    void setRemoteScreenPreviewEnabled(bool enabled);

    Result captureCompressedScreenPreviewJPEG(double maxDimension, double compressionQuality,
                                              std::optional<qint64> maxBytes);

    // The preview's size: never enlarged, 1024 x 576 when an input is not above 0.
    static QSize scaledPreviewDimensions(double width, double height, double maxDimension);
    // The caller's quality, then (with a budget) 0.42, 0.36, 0.30, 0.24, 0.18.
    static QList<double> qualityLadder(double quality, bool hasBudget);
    // Encodes `image` along the ladder; with a budget, the image is scaled
    // down further while nothing fits, and a capture that cannot fit fails.
    static Result encode(const QImage& image, double quality, std::optional<qint64> maxBytes);

private:
    Settings& m_settings;
    ScreenGrabber& m_grabber;
};

} // namespace quorvel
