// Recognition and re-encoding on two processor cores, beside the command-line
// tools of the same libraries where they are installed (budgets: text of a
// 1920 × 1080 picture within 1.5 s and no slower than `tesseract` as it comes or
// with OMP_THREAD_LIMIT=1, whichever is faster, reading the same words; the codes of a 3840 ×
// 2160 picture under 200 ms, beside `zbarimg`; the Studio's 2880 × 1800 screenshot read for text
// and codes; a 5120 × 2880 picture as HEIC
// and as WebP under 3 s each, beside `heif-enc` and `cwebp`):
// build/release/bench/quorvel_capture_engines_bench [rounds]; it runs on the
// first two processors it is allowed (taskset -c 10,11 ...). Exits with 1
// when the text misses its goals or differs from the tool's.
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
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sched.h>
#include <vector>

namespace {

using namespace quorvel;

constexpr double textBudgetMs = 1500;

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

// The same work by a command-line tool, when it is installed: its median
// time and its last output (none when it is not installed). `environment`
// holds variables set for the tool alone.
struct ToolRun {
    double ms = 0;
    QByteArray output;
};

std::optional<ToolRun> runBeside(const char* tool, const QStringList& arguments, int rounds,
                                 const QStringList& environment = {})
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return std::nullopt;
    ToolRun run;
    run.ms = medianMs(rounds, [&] {
        QProcess process;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        process.setProcessEnvironment(variables);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        process.waitForFinished(120000);
        run.output = process.readAllStandardOutput();
    });
    return run;
}

void beside(const char* tool, const QStringList& arguments, int rounds, const char* what)
{
    if (const auto run = runBeside(tool, arguments, rounds))
        std::printf("  %s %s: median %.0f ms\n", tool, what, run->ms);
    else
        std::printf("  %s is not installed\n", tool);
}

// The words of a text, sorted: the same reading in another line order (the
// tool lists a page's columns one after another) compares equal.
QStringList wordsOf(const QString& text)
{
    QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.sort();
    return words;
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
    // Two cores, for this program and the tools it starts: the first two of
    // those it may run on (taskset picks which).
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof(allowed), &allowed);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &cpus);
            ++taken;
        }
    sched_setaffinity(0, sizeof(cpus), &cpus);

    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure shows as soon as it is measured
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // pictures are drawn in memory; no display is needed
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    int status = 0;

    // One recogniser for every picture, as the program keeps one: the first
    // call starts its engines, the median is of the calls after it.
    const TesseractTextRecognizer tesseract;
    const QImage text = page({1920, 1080});
    const QString textFile = dir.filePath(QStringLiteral("page.png"));
    text.save(textFile);
    QList<RecognizedTextLine> read;
    QElapsedTimer first;
    first.start();
    read = tesseract.recognizeLines(text, {QStringLiteral("en-US")});
    const double firstMs = double(first.nsecsElapsed()) / 1e6;
    const double oursMs = medianMs(rounds, [&] { read = tesseract.recognizeLines(text, {QStringLiteral("en-US")}); });
    QStringList readLines;
    for (const RecognizedTextLine& line : std::as_const(read))
        readLines.append(line.text);
    std::printf("text of 1920x1080 on two cores (goal at most %.0f ms): median %.0f ms (first call %.0f ms, %d engines), %lld lines\n",
                textBudgetMs, oursMs, firstMs, tesseract.enginesStarted(), static_cast<long long>(read.size()));
    const QStringList cliArguments{textFile, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("eng")};
    const auto cli = runBeside("tesseract", cliArguments, rounds);
    const auto cliOneThread = runBeside("tesseract", cliArguments, rounds, {QStringLiteral("OMP_THREAD_LIMIT=1")});
    if (cli && cliOneThread) {
        const double fastest = std::min(cli->ms, cliOneThread->ms);
        std::printf("  tesseract same picture: median %.0f ms, %.0f ms with OMP_THREAD_LIMIT=1; ours / fastest %.2f\n",
                    cli->ms, cliOneThread->ms, oursMs / fastest);
        const QStringList ours = wordsOf(readLines.join(u' '));
        const QStringList theirs = wordsOf(QString::fromUtf8(cli->output));
        if (ours != theirs) {
            std::printf("  FAILED: the words differ from tesseract's (%lld ours, %lld theirs)\n",
                        static_cast<long long>(ours.size()), static_cast<long long>(theirs.size()));
            status = 1;
        } else {
            std::printf("  the same %lld words as tesseract\n", static_cast<long long>(ours.size()));
        }
        if (oursMs > fastest) {
            std::printf("  FAILED: slower than tesseract\n");
            status = 1;
        }
    } else {
        std::printf("  tesseract is not installed\n");
    }
    if (oursMs > textBudgetMs) {
        std::printf("  FAILED: over the budget\n");
        status = 1;
    }
    {
        // The Studio's Read Text, Scan and Redact read a whole 2880 × 1800 screenshot.
        const QImage studio = page({2880, 1800});
        const QString studioFile = dir.filePath(QStringLiteral("page-2880.png"));
        studio.save(studioFile);
        int lines = 0;
        std::printf("text of 2880x1800 (the Studio's screenshot): median %.0f ms",
                    medianMs(rounds, [&] { lines = int(tesseract.recognizeLines(studio, {QStringLiteral("en-US")}).size()); }));
        std::printf(", %d lines\n", lines);
        beside("tesseract", {studioFile, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("eng")}, rounds, "same picture");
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
    return status;
}
