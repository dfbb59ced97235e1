#pragma once

// Pictures and videos for the photo cleaner's tests: scenes that look alike
// only when they are the same, and short clips made with the ffmpeg program.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <random>

namespace quorvel::test {

// Shapes on a gradient, different for each seed.
inline QImage fixtureScene(int seed, QSize size = {480, 360})
{
    QImage image(size, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((seed * 83) % 360, 140, 235));
    gradient.setColorAt(1, QColor::fromHsv((seed * 83 + 170) % 360, 210, 50));
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    std::mt19937 random(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        painter.setBrush(QColor::fromHsv(int(random() % 360), 255, int(70 + random() % 180)));
        const QRectF r(double(random() % 90) / 100 * size.width(), double(random() % 90) / 100 * size.height(),
                       size.width() * (0.12 + double(random() % 30) / 100), size.height() * (0.12 + double(random() % 30) / 100));
        (i % 2 ? painter.drawEllipse(r) : painter.drawRect(r));
    }
    return image;
}

// Runs the ffmpeg program quietly, overwriting; false when it is missing or fails.
inline bool runFfmpeg(const QStringList& arguments)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return false;
    QProcess process;
    process.start(ffmpeg, QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                      QStringLiteral("-y")} + arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace quorvel::test
