// The Screenshot Studio in the real program, on a virtual display with a tray
// host (trayer under openbox), driven with xdotool as a user drives it: the
// tray menu's "Take Screenshot ▸ Capture Area and Edit…", a drag over a
// window on the frozen screen, then in the Studio an arrow, a rectangle, a
// blur and a text note drawn with the pointer and the keys, a quarter turn
// taken back with Ctrl+Z, and a second capture, which asks before the edits
// are discarded. A second run captures a picture of an e-mail address and
// a QR code: the Studio redacts the address (real Tesseract), scans the code,
// pins the picture, saves over the capture after asking and copies it; the
// pins let clicks through unless Alt is held, collapse and ask before all of
// them close, and the pin hot key pins the copy. The pictures are kept in
// the build folder's screenshots. Every wait polls for what the program's
// log says.
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Where the toolbar's tool buttons sit in the Studio's window: 12 points in,
// 28-point squares 6 apart, a 5-point divider (with the row's spacing on
// either side) between the groups, all centred 22 points below the top.
int toolCentreX(int group, int index)
{
    constexpr int groupStarts[] = {12, 227, 374, 487};
    return groupStarts[group] + index * 34 + 14;
}
constexpr int toolCentreY = 22;
// The smart buttons (redact, read text, scan codes) follow the ruler and the
// colour sampler after one more divider.
int smartCentreX(int index)
{
    return toolCentreX(3, 2) - 14 + 11 + index * 34 + 14;
}

class StudioSession : public test::TraySession {
public:
    // Right-click on the icon, Down to "Take Screenshot", Right into it, Down
    // to "Capture Area and Edit…", Return; else Escape closes the menus.
    bool chooseCaptureAndEdit()
    {
        return test::chooseFromTrayMenu(display(), iconCentre(), [this]() -> QString { return log(); },
                                        QStringLiteral("Down"),
                                        {QStringLiteral("takeScreenshot"), QStringLiteral("captureAreaAndEdit")});
    }

    // The capture's frozen screen: a window over the whole display.
    bool overlayShown()
    {
        for (const test::XWindow& w : test::xWindows(display()))
            if (w.frame == QRect(0, 0, 1280, 800) && test::isViewable(display(), w.id))
                return true;
        return false;
    }

    // A drag with the left button, in small steps as a hand moves.
    void dragOnScreen(QPoint from, QPoint to)
    {
        const auto move = [&](QPoint p) {
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        };
        move(from);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step)
            move(from + (to - from) * step / 4);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    // The tray entry, the drag over `area`, until the log shows `line` once more.
    bool captureAndEdit(QRect area, const QString& line)
    {
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            if (!chooseCaptureAndEdit() || !test::waitUntil([&] { return overlayShown(); }, test::perClickMs))
                return false;
            dragOnScreen(area.topLeft(), area.bottomRight());
            return waitForLog(line, before + 1, test::perClickMs);
        }, test::startDeadlineMs);
    }

    // The Studio's window, once it is shown.
    std::optional<QString> studioWindow()
    {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("^Quorvel — Screenshot Studio$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (ids.size() != 1)
            return std::nullopt;
        return ids.first();
    }

    // Clicks a tool button until the log names the tool.
    bool chooseTool(const QString& window, int group, int index, const QString& title)
    {
        const QString line = QStringLiteral("studio tool: \"%1\"").arg(title);
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            focus(window);
            test::clickAt(display(), clientArea(window).topLeft() + QPoint(toolCentreX(group, index), toolCentreY));
            return waitForLog(line, before + 1, test::perClickMs);
        }, test::actionDeadlineMs);
    }

    // The only viewable window named `name`.
    std::optional<QString> windowNamed(const QString& name)
    {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), name})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (ids.isEmpty())
            return std::nullopt;
        return ids.last();
    }

    // Clicks the smart button `index` until the log shows `line` once more.
    bool pressSmart(const QString& window, int index, const QString& line)
    {
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            focus(window);
            test::clickAt(display(), clientArea(window).topLeft() + QPoint(smartCentreX(index), toolCentreY));
            return waitForLog(line, before + 1, test::actionDeadlineMs);
        }, test::actionDeadlineMs * 2);
    }

    // Presses `keys` in `window` until the log shows `line` once more.
    bool keysUntil(const QString& window, const QString& keys, const QString& line)
    {
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            focus(window);
            key(keys);
            return waitForLog(line, before + 1, test::perClickMs);
        }, test::actionDeadlineMs);
    }

    // Where the last pin opened, from "pin opened: WxH at X,Y WxH".
    std::optional<QRect> lastPinFrame()
    {
        static const QRegularExpression opened(QStringLiteral("pin opened: \\d+x\\d+ at (-?\\d+),(-?\\d+) (\\d+)x(\\d+)"));
        std::optional<QRect> last;
        for (const QRegularExpressionMatch& m : opened.globalMatch(log()))
            last = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        return last;
    }

    // A right-click on a pin, then `keys` in its menu, until the log shows `line` once more.
    bool pinMenu(QPoint at, const QStringList& keys, const QString& line, bool holdAlt = false)
    {
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            if (holdAlt)
                xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
            xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                     QStringLiteral("3")});
            if (holdAlt)
                xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
            for (const QString& k : keys)
                key(k);
            if (waitForLog(line, before + 1, test::perClickMs))
                return true;
            key(QStringLiteral("Escape"));
            return false;
        }, test::actionDeadlineMs);
    }

    // The clipboard as `type`, read by xclip as another program would.
    QByteArray clipboard(const QString& type)
    {
        QProcess xclip;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display());
        xclip.setProcessEnvironment(env);
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
                                              QStringLiteral("-t"), type});
        xclip.waitForFinished(20000);
        return xclip.readAllStandardOutput();
    }

    // How many notes the Studio last said it holds.
    int notes()
    {
        static const QRegularExpression count(QStringLiteral("studio notes: (\\d+)"));
        int last = 0;
        for (const QRegularExpressionMatch& m : count.globalMatch(log()))
            last = m.captured(1).toInt();
        return last;
    }

    // Draws on the canvas (window points) until the Studio holds `expected` notes.
    bool draw(const QString& window, QPoint from, QPoint to, int expected)
    {
        return test::waitUntil([&] {
            if (notes() >= expected)
                return true;
            focus(window);
            const QPoint origin = clientArea(window).topLeft();
            dragOnScreen(origin + from, origin + to);
            return test::waitUntil([&] { return notes() >= expected; }, test::perClickMs);
        }, test::actionDeadlineMs) && notes() == expected;
    }
};

TEST(ScreenshotStudioEndToEnd, CaptureAreaAndEditDrawsTurnsAndAsksBeforeDiscarding)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    StudioSession session;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    // A window for the capture to show: a field with a word in it, at (300, 400).
    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(QStringLiteral(QUORVEL_PASTE_PROBE), {}, session.environment()));
    std::optional<test::XWindow> field;
    // Read once the window manager has placed it: the drag is made around it.
    ASSERT_TRUE(test::waitUntil([&] { return (field = test::placedWindow(session.display(), QStringLiteral("Paste Probe"))).has_value(); },
                                test::startDeadlineMs));
    session.focus(field->id);
    session.xdotool({QStringLiteral("type"), QStringLiteral("Quorvel Studio")});
    ASSERT_TRUE(session.startProgram(why)) << why;

    // The capture: the window and the screen around it. A drag from one
    // point to another covers as many columns as it moves.
    const QRect area(field->frame.topLeft() - QPoint(60, 70), field->frame.bottomRight() + QPoint(60, 70));
    const QSize picture(area.right() - area.left(), area.bottom() - area.top());
    const QString shown = QStringLiteral("studio shown: %1x%2").arg(picture.width()).arg(picture.height());
    ASSERT_TRUE(session.captureAndEdit(area, shown)) << "the Studio never opened: " << session.log().toStdString();
    std::optional<QString> window;
    ASSERT_TRUE(test::waitUntil([&] { return (window = session.studioWindow()).has_value(); }, test::actionDeadlineMs));
    const QRect frame = session.clientArea(*window);
    ASSERT_GE(frame.width(), 820);
    ASSERT_GE(frame.height(), 560);
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*window, test::screenshotPath(QStringLiteral("studio-opened.png"))); },
                                test::actionDeadlineMs));

    // The canvas lies between the two rows of controls and the action bar.
    const QPoint centre(frame.width() / 2, (80 + frame.height() - 45) / 2);
    ASSERT_TRUE(session.chooseTool(*window, 0, 4, QStringLiteral("Arrow")))
        << "at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << ": "
        << session.log().toStdString();
    EXPECT_TRUE(session.draw(*window, centre + QPoint(-220, -130), centre + QPoint(-70, -40), 1)) << session.log().toStdString();
    ASSERT_TRUE(session.chooseTool(*window, 0, 1, QStringLiteral("Rectangle")));
    EXPECT_TRUE(session.draw(*window, centre + QPoint(40, -150), centre + QPoint(220, -50), 2)) << session.log().toStdString();
    ASSERT_TRUE(session.chooseTool(*window, 2, 0, QStringLiteral("Blur")));
    EXPECT_TRUE(session.draw(*window, centre + QPoint(40, 40), centre + QPoint(220, 140), 3)) << session.log().toStdString();
    ASSERT_TRUE(session.chooseTool(*window, 1, 3, QStringLiteral("Text")));
    const QString opened = QStringLiteral("studio text entry opened");
    ASSERT_TRUE(test::waitUntil([&] {
        if (session.logCount(opened) > 0)
            return true;
        session.focus(*window);
        test::clickAt(session.display(), frame.topLeft() + centre + QPoint(-200, 90));
        return session.waitForLog(opened, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    session.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("Hello Studio")});
    session.key(QStringLiteral("Return"));
    EXPECT_TRUE(test::waitUntil([&] { return session.notes() == 4; }, test::actionDeadlineMs)) << session.log().toStdString();
    const auto preview = [&](QSize size) {
        return QStringLiteral("studio preview: %1x%2, 4 notes").arg(size.width()).arg(size.height());
    };
    EXPECT_TRUE(session.waitForLog(preview(picture), 1, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*window, test::screenshotPath(QStringLiteral("studio-edited.png"))); },
                                test::actionDeadlineMs));

    // Ctrl+R turns the picture; Ctrl+Z turns it back with its notes.
    const QString turned = QStringLiteral("studio picture: %1x%2").arg(picture.height()).arg(picture.width());
    const QString back = QStringLiteral("studio picture: %1x%2").arg(picture.width()).arg(picture.height());
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*window);
        session.key(QStringLiteral("ctrl+r"));
        return session.waitForLog(turned, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(preview(picture.transposed()), 1, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*window, test::screenshotPath(QStringLiteral("studio-rotated.png"))); },
                                test::actionDeadlineMs));
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*window);
        session.key(QStringLiteral("ctrl+z"));
        return session.waitForLog(back, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.notes(), 4) << "the notes came back with the picture";

    // A second capture asks before the edits are lost; Escape keeps them.
    const QString asked = QStringLiteral("studio asks to discard the edits of");
    ASSERT_TRUE(session.captureAndEdit(area, asked)) << session.log().toStdString();
    std::optional<QString> question;
    ASSERT_TRUE(test::waitUntil([&] {
        const QStringList ids = session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                 QStringLiteral("^Discard Your Edits\\?$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!ids.isEmpty())
            question = ids.first();
        return question.has_value();
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] {
        return session.capture(*question, test::screenshotPath(QStringLiteral("studio-discard-ask.png")));
    }, test::actionDeadlineMs));
    EXPECT_TRUE(session.log().contains(QStringLiteral("studio asks to discard the edits of \"Quorvel Screenshot ")));
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*question);
        session.key(QStringLiteral("Escape"));
        return session.waitForLog(QStringLiteral("studio edits kept"), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.notes(), 4);
    EXPECT_EQ(session.logCount(shown), 1) << "the first editing stayed";
    EXPECT_TRUE(session.programRunning());
}

// A picture of an address and a code for the capture to take: the address
// large and black on white, as Tesseract reads it, the code well below it,
// so the address's line and the redaction over it stay clear of the code.
QImage addressAndCode(const std::string& payload)
{
    QImage picture(520, 340, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(16, 40), QStringLiteral("Mail:"));
    painter.drawText(QPoint(16, 84), QStringLiteral("ada.lovelace@example.org"));
    const ZXing::BitMatrix code = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(payload, 200, 200);
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x)
            if (code.get(x, y))
                painter.fillRect(300 + x, 130 + y, 1, 1, Qt::black);
    return picture;
}

TEST(ScreenshotStudioEndToEnd, RedactsScansPinsSavesAndCopies)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("xclip")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    StudioSession session;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    const std::string payload = "https://example.org/quorvel-pin";
    QTemporaryDir files;
    const QString pictureFile = files.filePath(QStringLiteral("probe.png"));
    ASSERT_TRUE(addressAndCode(payload).save(pictureFile));
    test::SessionProcess probe;
    ASSERT_TRUE(probe.start(QStringLiteral(QUORVEL_PASTE_PROBE), {QStringLiteral("--picture"), pictureFile}, session.environment()));
    std::optional<test::XWindow> shownPicture;
    ASSERT_TRUE(test::waitUntil([&] {
        return (shownPicture = test::placedWindow(session.display(), QStringLiteral("Picture Probe"))).has_value();
    }, test::startDeadlineMs));
    ASSERT_TRUE(session.startProgram(why)) << why;

    const QRect area(shownPicture->frame.topLeft() - QPoint(30, 30), shownPicture->frame.bottomRight() + QPoint(30, 30));
    ASSERT_TRUE(session.captureAndEdit(area, QStringLiteral("studio shown: "))) << "the Studio never opened: " << session.log().toStdString();
    static const QRegularExpression shownSize(QStringLiteral("studio shown: (\\d+)x(\\d+)"));
    const QRegularExpressionMatch size = shownSize.match(session.log());
    const QSize picture(size.captured(1).toInt(), size.captured(2).toInt());
    std::optional<QString> window;
    ASSERT_TRUE(test::waitUntil([&] { return (window = session.studioWindow()).has_value(); }, test::actionDeadlineMs));

    // Redact finds the address; the toolbar's third group holds the smart buttons.
    ASSERT_TRUE(session.pressSmart(*window, 0, QStringLiteral("studio redacted: 1"))) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] {
        return session.capture(*window, test::screenshotPath(QStringLiteral("studio-redacted.png")));
    }, test::actionDeadlineMs));

    // Scan finds the code and shows its payload, which its alert copies.
    ASSERT_TRUE(session.pressSmart(*window, 2, QStringLiteral("studio found codes: 1"))) << session.log().toStdString();
    std::optional<QString> alert;
    ASSERT_TRUE(test::waitUntil([&] { return (alert = session.windowNamed(QStringLiteral("QR Code"))).has_value(); },
                                test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*alert, test::screenshotPath(QStringLiteral("studio-barcode.png"))); },
                                test::actionDeadlineMs));
    EXPECT_TRUE(test::waitUntil([&] {
        if (session.clipboard(QStringLiteral("UTF8_STRING")) == QByteArray::fromStdString(payload))
            return true;
        if (const auto open = session.windowNamed(QStringLiteral("QR Code"))) {
            session.focus(*open);
            session.key(QStringLiteral("Return"));
        }
        return false;
    }, test::actionDeadlineMs)) << "the alert's Copy Payload";
    ASSERT_TRUE(test::waitUntil([&] { return !session.windowNamed(QStringLiteral("QR Code")).has_value(); }, test::actionDeadlineMs));

    // Ctrl+T pins the redacted picture at the top right.
    ASSERT_TRUE(session.keysUntil(*window, QStringLiteral("ctrl+t"), QStringLiteral("pin opened: "))) << session.log().toStdString();
    const QRect pinFrame = *session.lastPinFrame();
    std::optional<QString> pinWindow;
    ASSERT_TRUE(test::waitUntil([&] { return (pinWindow = session.windowNamed(QStringLiteral("^Pinned Screenshot$"))).has_value(); },
                                test::actionDeadlineMs));
    const QPoint pinCentre = session.clientArea(*pinWindow).center();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*pinWindow, test::screenshotPath(QStringLiteral("pin-card.png"))); },
                                test::actionDeadlineMs));

    // The picture window goes under the pin; with click-through on, a click
    // on the pin reaches the window below, and with Alt held the pin takes it.
    session.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), shownPicture->id, QString::number(pinFrame.x() - 40),
                     QString::number(pinFrame.y() - 10)});
    session.focus(shownPicture->id); // above the Studio, below the pin
    ASSERT_TRUE(session.pinMenu(pinCentre, {QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")},
                                QStringLiteral("pin click-through on"))) << session.log().toStdString();
    qsizetype pressedBelow = 0;
    const auto belowPressed = [&] {
        pressedBelow += probe.output().count(QStringLiteral("pressed"));
        return pressedBelow;
    };
    const qsizetype pinPresses = session.logCount(QStringLiteral("pin pressed"));
    EXPECT_TRUE(test::waitUntil([&] {
        test::clickAt(session.display(), pinCentre);
        return test::waitUntil([&] { return belowPressed() > 0; }, test::perClickMs);
    }, test::actionDeadlineMs)) << "the click passed the pin";
    EXPECT_EQ(session.logCount(QStringLiteral("pin pressed")), pinPresses);
    // With Alt held the pin takes the pointer again; the window manager's
    // own Alt binding (openbox: Alt+drag moves a window) then moves the pin,
    // and the window below gets nothing.
    const qsizetype passedBefore = belowPressed();
    const QRect before = session.clientArea(*pinWindow);
    EXPECT_TRUE(test::waitUntil([&] {
        session.xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
        if (!session.waitForLog(QStringLiteral("pin takes clicks (Alt held)"), 1, test::perClickMs))
            return false;
        session.dragOnScreen(pinCentre, pinCentre + QPoint(-120, 200));
        return test::waitUntil([&] { return session.clientArea(*pinWindow).topLeft() != before.topLeft(); }, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    session.xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    EXPECT_EQ(belowPressed(), passedBefore) << "with Alt held the pin took the click";
    ASSERT_TRUE(session.waitForLog(QStringLiteral("pin passes clicks"), 2, test::actionDeadlineMs));

    // A second pin collapses to its bar; closing all asks, naming two.
    ASSERT_TRUE(session.keysUntil(*window, QStringLiteral("ctrl+t"), QStringLiteral("pins open: 2"))) << session.log().toStdString();
    const QRect second = *session.lastPinFrame();
    const QPoint secondCentre = second.center() + QPoint(0, 20);
    ASSERT_TRUE(test::waitUntil([&] {
        test::clickAt(session.display(), secondCentre);
        session.key(QStringLiteral("c"));
        return session.waitForLog(QStringLiteral("pin collapsed"), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    std::optional<QString> pill;
    ASSERT_TRUE(test::waitUntil([&] {
        for (const QString& id : session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                  QStringLiteral("^Pinned Screenshot$")})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (session.clientArea(id).height() < 60)
                pill = id;
        return pill.has_value();
    }, test::actionDeadlineMs));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*pill, test::screenshotPath(QStringLiteral("pin-collapsed.png"))); },
                                test::actionDeadlineMs));
    const QRect pillArea = session.clientArea(*pill);
    ASSERT_TRUE(session.pinMenu(pillArea.center(), {QStringLiteral("Up"), QStringLiteral("Return")},
                                QStringLiteral("pins ask to close 2"))) << session.log().toStdString();
    std::optional<QString> closeAll;
    ASSERT_TRUE(test::waitUntil([&] { return (closeAll = session.windowNamed(QStringLiteral("^Close All Pins\\?$"))).has_value(); },
                                test::actionDeadlineMs));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*closeAll, test::screenshotPath(QStringLiteral("close-all-ask.png"))); },
                                test::actionDeadlineMs));
    // Tab from the default "Keep Them" to "Close All".
    ASSERT_TRUE(test::waitUntil([&] {
        if (const auto open = session.windowNamed(QStringLiteral("^Close All Pins\\?$"))) {
            session.focus(*open);
            session.key(QStringLiteral("Tab"));
            session.key(QStringLiteral("space"));
        }
        return session.waitForLog(QStringLiteral("pins open: 0"), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();

    // Save asks before it replaces the capture, then writes; the second save does not ask.
    const QString asks = QStringLiteral("studio asks to replace");
    ASSERT_TRUE(session.keysUntil(*window, QStringLiteral("ctrl+s"), asks)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] {
        if (const auto open = session.windowNamed(QStringLiteral("^Replace the Screenshot\\?$"))) {
            session.focus(*open);
            session.key(QStringLiteral("Tab"));
            session.key(QStringLiteral("space"));
        }
        return session.waitForLog(QStringLiteral("studio saved: "), 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    ASSERT_TRUE(session.keysUntil(*window, QStringLiteral("ctrl+s"), QStringLiteral("studio saved: ")));
    EXPECT_EQ(session.logCount(asks), 1);
    static const QRegularExpression savedName(QStringLiteral("studio saved: \"([^\"]+)\""));
    const QString name = savedName.match(session.log()).captured(1);
    QString savedFile;
    for (QDirIterator it(session.home(), {name}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        savedFile = it.next();
    ASSERT_FALSE(savedFile.isEmpty()) << name.toStdString();
    const QImage saved(savedFile);
    ASSERT_EQ(saved.size(), picture);

    // The copy outlives the Studio's window.
    ASSERT_TRUE(session.keysUntil(*window, QStringLiteral("ctrl+c"), QStringLiteral("studio copied the picture")));
    // Alt+F4: openbox asks the window to close, as its close button does.
    ASSERT_TRUE(test::waitUntil([&] {
        if (const auto open = session.studioWindow()) {
            session.focus(*open);
            session.key(QStringLiteral("alt+F4"));
        }
        return test::waitUntil([&] { return !session.studioWindow().has_value(); }, test::perClickMs);
    }, test::actionDeadlineMs));
    QImage copied;
    EXPECT_TRUE(test::waitUntil([&] {
        copied = QImage::fromData(session.clipboard(QStringLiteral("image/png")), "PNG");
        return !copied.isNull();
    }, test::actionDeadlineMs));
    EXPECT_EQ(copied.size(), picture);
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32))
        << "the saved and the copied picture are the redacted one";

    // The pin hot key (Super+Alt+T) pins the clipboard's picture.
    const qsizetype opened = session.logCount(QStringLiteral("pin opened: "));
    EXPECT_TRUE(test::waitUntil([&] {
        session.key(QStringLiteral("super+alt+t"));
        return session.waitForLog(QStringLiteral("pin opened: "), opened + 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QStringLiteral("pin opened: %1x%2 ").arg(picture.width()).arg(picture.height())));
    EXPECT_TRUE(session.programRunning());
}

} // namespace
} // namespace quorvel
