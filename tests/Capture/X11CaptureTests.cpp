// The X11 capture layer on a private X server: a probe shows a window of
// known pixels and captures an area dragged with QTest, a clicked window, the
// whole screen, and cancels with Esc; the colour sampler picks a pixel of it.
#include "tests/support/XvfbServer.h"

#include <QProcess>

#include <algorithm>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

QString runProbe(const QString& mode, const QString& output)
{
    return test::runProbeOnPrivateX(QStringLiteral(QUORVEL_CAPTURE_PROBE), QStringLiteral("320x240x24"), {mode, output});
}

struct CaptureCase {
    const char* mode;
    QStringList expected;
    QStringList absent = {};
};

void PrintTo(const CaptureCase& row, std::ostream* out)
{
    *out << row.mode;
}

// One probe run per mode, each its own test, so a busy machine never adds the
// five runs' start-up times against one test's time limit.
class X11Capture : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(X11Capture, CapturesOrCancels)
{
    QTemporaryDir dir;
    const CaptureCase& row = GetParam();
    const QString output = runProbe(QString::fromLatin1(row.mode), dir.filePath(QStringLiteral("shot.png")));
    if (output == QLatin1String("skip"))
        GTEST_SKIP() << "Xvfb is not available";
    for (const QString& line : row.expected)
        EXPECT_TRUE(output.contains(line + QLatin1Char('\n'))) << row.mode << ": " << line.toStdString() << "\n"
                                                               << output.toStdString();
    for (const QString& line : row.absent)
        EXPECT_FALSE(output.contains(line + QLatin1Char('\n'))) << row.mode << ": " << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    AreaWindowFullScreenAndEscape, X11Capture,
    ::testing::Values(
        // A drag from (45,35) to (145,85): 100 × 50 pixels from the red corner into the green.
        CaptureCase{"area", {"outcome written", "size 100x50", "corner #ff0000", "inside #00ff00", "overlays 0", "exit 0"}},
        // The clicked window, whole.
        CaptureCase{"window", {"outcome written", "size 200x120", "corner #ff0000", "inside #00ff00", "exit 0"}},
        CaptureCase{"full", {"outcome written", "size 320x240", "inside #00ff00", "exit 0"}},
        // Our own card is hidden for the grab and shown again.
        CaptureCase{"hidden", {"outcome written", "size 320x240", "card visible 1", "exit 0"}, {"card #0000ff"}},
        // Esc: nothing written, the reserved file stays empty for the caller to remove.
        CaptureCase{"escape", {"outcome cancelled", "bytes 0", "overlays 0", "exit 0"}},
        // The colour sampler over the window's red corner gives that red; Esc gives none.
        CaptureCase{"sample", {"color #ff0000", "failure no", "overlays 0", "exit 0"}},
        CaptureCase{"sample-escape", {"color none", "failure no", "overlays 0", "exit 0"}}),
    [](const ::testing::TestParamInfo<CaptureCase>& row) {
        std::string name = row.param.mode;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
} // namespace quorvel
