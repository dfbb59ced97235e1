// Recognition and re-encoding on two processor cores, beside the command-line
// tools of the same libraries where they are installed (budgets: text of a
// 1920 × 1080 picture under 2 s, beside `tesseract`, which also reads a
// 2880 × 1800 screenshot as the Studio does; the codes of a 3840 × 2160
// picture under 200 ms, beside `zbarimg`, and of a 2880 × 1800 one; a
// 5120 × 2880 picture as HEIC and as WebP under 3 s each, beside `heif-enc`
// and `cwebp`):
// build/test/bench/quorvel_capture_engines_bench [rounds].
#include "QuorvelKit/Platform/Linux/Media/LinuxStillImageCodecs.h"
#include "QuorvelKit/Platform/Linux/Media/TesseractTextRecognizer.h"
#include "QuorvelKit/Platform/Linux/Media/ZXingBarcodeDetector.h"

#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sched.h>
#include <vector>

namespace {

using namespace quorvel;

double medianMs(int rounds, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The same work by a command-line tool, when it is installed.
void beside(const char* tool, const QStringList& arguments, int rounds, const char* what)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) {
        std::printf("  %s is not installed\n", tool);
        return;
    }
    const double ms = medianMs(rounds, [&] {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        process.waitForFinished(120000);
        process.readAllStandardOutput();
    });
    std::printf("  %s %s: median %.0f ms\n", tool, what, ms);
}

QImage page(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int line = 0; line < 30; ++line)
        painter.drawText(QPointF(60, 60 + line * 33),
                         QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog, 0123456789.").arg(line));
    return image;
}

QImage codes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto draw = [&](ZXing::BarcodeFormat format, const std::string& text, QRect where) {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(format).setMargin(8).encode(text, where.width(), where.height());
        QImage code(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < matrix.height(); ++y)
            for (int x = 0; x < matrix.width(); ++x)
                code.scanLine(y)[x] = matrix.get(x, y) ? 0 : 255;
        painter.drawImage(where.topLeft(), code);
    };
    draw(ZXing::BarcodeFormat::QRCode, "https://example.org/quorvel", QRect(400, 400, 500, 500));
    draw(ZXing::BarcodeFormat::EAN13, "4006381333931", QRect(2000, 1200, 700, 250));
    return image;
}

QImage photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 80, 160));
    gradient.setColorAt(1, QColor(240, 200, 120));
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv((i * 37) % 360, 180, 200));
        painter.drawEllipse(QPoint((i * 613) % size.width(), (i * 389) % size.height()), 40 + i % 90, 30 + i % 70);
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Two cores, for this program and the tools it starts.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    CPU_SET(0, &cpus);
    CPU_SET(1, &cpus);
    sched_setaffinity(0, sizeof(cpus), &cpus);
    qputenv("OMP_THREAD_LIMIT", "2");

    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure shows as soon as it is measured
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;

    // The tray's text capture reads a screen-sized area; the Studio's Read
    // Text, Scan and Redact read a whole 2880 × 1800 screenshot.
    const TesseractTextRecognizer tesseract;
    for (const auto& [size, budget] : {std::pair{QSize(1920, 1080), " (budget 2000 ms)"}, std::pair{QSize(2880, 1800), ""}}) {
        const QImage text = page(size);
        const QString textFile = dir.filePath(QStringLiteral("page-%1.png").arg(size.width()));
        text.save(textFile);
        int lines = 0;
        std::printf("text of %dx%d%s: median %.0f ms", size.width(), size.height(), budget,
                    medianMs(rounds, [&] { lines = int(tesseract.recognizeLines(text, {QStringLiteral("en-US")}).size()); }));
        std::printf(", %d lines\n", lines);
        beside("tesseract", {textFile, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("eng")}, rounds, "same picture");
    }

    const ZXingBarcodeDetector zxing;
    for (const auto& [size, budget] : {std::pair{QSize(3840, 2160), " (budget 200 ms)"}, std::pair{QSize(2880, 1800), ""}}) {
        const QImage code = codes(size);
        const QString codeFile = dir.filePath(QStringLiteral("codes-%1.png").arg(size.width()));
        code.save(codeFile);
        qsizetype found = 0;
        std::printf("codes of %dx%d%s: median %.0f ms", size.width(), size.height(), budget,
                    medianMs(rounds, [&] { found = zxing.detect(code).size(); }));
        std::printf(", %lld codes\n", static_cast<long long>(found));
        beside("zbarimg", {QStringLiteral("-q"), codeFile}, rounds, "same picture");
    }

    const LinuxStillImageCodecs codecs;
    const QImage big = photo({5120, 2880});
    const QString bigFile = dir.filePath(QStringLiteral("big.png"));
    big.save(bigFile);
    for (const auto& [type, tool, args] :
         {std::tuple{QStringLiteral("public.heic"), "heif-enc",
                     QStringList{QStringLiteral("-q"), QStringLiteral("82"), QStringLiteral("-o"),
                                 dir.filePath(QStringLiteral("tool.heic")), bigFile}},
          std::tuple{QStringLiteral("org.webmproject.webp"), "cwebp",
                     QStringList{QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("82"), bigFile,
                                 QStringLiteral("-o"), dir.filePath(QStringLiteral("tool.webp"))}}}) {
        if (!codecs.writableImageTypes().contains(type)) {
            std::printf("%s cannot be written here\n", qPrintable(type));
            continue;
        }
        qsizetype bytes = 0;
        std::printf("5120x2880 as %s (budget 3000 ms): median %.0f ms", qPrintable(type),
                    medianMs(rounds, [&, &format = type] {
                        bytes = codecs.encode(big, format, 0.82, {}).value_or(QByteArray()).size();
                    }));
        std::printf(", %lld bytes\n", static_cast<long long>(bytes));
        beside(tool, args, rounds, "same picture");
    }
    return 0;
}
