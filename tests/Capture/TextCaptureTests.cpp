// Reading the text of a dragged screen area on a private X server, the drag
// and the Escape played by xdotool on the real capture overlay.
#include "tests/support/XvfbServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

QString runTextProbe(const QString& mode, const QString& folder)
{
    return test::runProbeOnPrivateX(QStringLiteral(QUORVEL_TEXT_CAPTURE_PROBE), QStringLiteral("800x600x24"), {mode, folder});
}

TEST(TextCapture, DraggedAreaReachesTheClipboardAndEscapeLeavesIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("capture"));

    const QString area = runTextProbe(QStringLiteral("area"), folder);
    if (area == QLatin1String("skip"))
        GTEST_SKIP() << "Xvfb is not available";
    // Tesseract's reading depends on the font: the words are what is checked.
    EXPECT_TRUE(area.contains(QStringLiteral("text Invoice 4711|Total due 99\n")) ||
                (area.contains(QStringLiteral("text ")) && area.contains(QStringLiteral("4711")) &&
                 area.contains(QStringLiteral("Total"))))
        << area.toStdString();
    EXPECT_TRUE(area.contains(QStringLiteral("clipboard ")) && !area.contains(QStringLiteral("clipboard before")) &&
                area.contains(QStringLiteral("4711")))
        << area.toStdString();
    EXPECT_TRUE(area.contains(QStringLiteral("finished calls 1\n"))) << area.toStdString();
    EXPECT_TRUE(area.contains(QStringLiteral("folder files 0\n"))) << area.toStdString();
    EXPECT_TRUE(area.contains(QStringLiteral("exit 0\n"))) << area.toStdString();

    const QString escape = runTextProbe(QStringLiteral("escape"), folder);
    EXPECT_TRUE(escape.contains(QStringLiteral("failure 2\n"))) << escape.toStdString(); // cancelled
    EXPECT_TRUE(escape.contains(QStringLiteral("clipboard before\n"))) << escape.toStdString();
    EXPECT_TRUE(escape.contains(QStringLiteral("finished calls 0\n"))) << escape.toStdString();
    EXPECT_TRUE(escape.contains(QStringLiteral("folder files 0\n"))) << escape.toStdString();
}

} // namespace
} // namespace quorvel
