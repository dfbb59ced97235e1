#pragma once

#include "QuorvelKit/Platform/ScreenGrabber.h"

#include <QColor>
#include <QImage>

namespace quorvel::test {

// Hands out a generated still (a gradient with detail, so JPEG sizes behave
// like a real screen's) or a failure, and counts the grabs.
class FakeScreenGrabber final : public ScreenGrabber {
public:
    explicit FakeScreenGrabber(QSize size = {3024, 1964}) : m_size(size) {}

    ScreenGrab grabMainScreen() override
    {
        ++grabs;
        if (!failure.isEmpty())
            return {{}, failure};
        QImage image(m_size, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb((x * 255) / std::max(1, image.width() - 1), (y * 255) / std::max(1, image.height() - 1),
                               ((x ^ y) * 37) & 0xFF);
        }
        return {image, {}};
    }

    QString failure;
    int grabs = 0;

private:
    QSize m_size;
};

} // namespace quorvel::test
