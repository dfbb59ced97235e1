#pragma once

// The program in a tray for the end-to-end runs of the network screens: its
// settings point the speed test at a loopback service (when one is given)
// and its echoes at this machine; the network screen is reached from the tray
// icon by clicks.
#include "tests/support/ScreenText.h"
#include "tests/support/TraySession.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QFile>
#include <QImage>
#include <QUrl>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace quorvel::test {

// A word on the same line as `first` and right of it that contains `second`;
// the `first` word is returned.
inline std::optional<Word> wordPair(const QList<Word>& words, const QString& first, const QString& second)
{
    for (const Word& a : words) {
        if (a.text.compare(first, Qt::CaseInsensitive) != 0)
            continue;
        for (const Word& b : words)
            if (b.text.contains(second, Qt::CaseInsensitive) && b.box.left() > a.box.left()
                && std::abs(b.box.center().y() - a.box.center().y()) < 6)
                return a;
    }
    return std::nullopt;
}

class NetworkSession : public TraySession {
public:
    explicit NetworkSession(const QUrl& service = {})
    {
        if (service.isEmpty())
            return;
        Settings settings(home() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), service.toString());
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::pingHostKey), QStringLiteral("127.0.0.1"));
    }

    // Opens the popover and, from the overview, the network screen: the
    // cards' left column is tried from the bottom up, going back after any
    // other screen (only the lower half: the insights at the top act on
    // programs). Returns the popover.
    std::optional<XWindow> openNetworkScreen(std::string& why)
    {
        std::optional<XWindow> popover = openPopover();
        if (!popover)
            return (why = "the popover did not open"), std::nullopt;
        const QString shot = screenshotPath(QStringLiteral("speed-test-overview.png"));
        if (!waitUntil([&] { return capture(popover->id, shot); }, actionDeadlineMs))
            return (why = "the popover never drew"), std::nullopt;
        const QString anyDetail = QStringLiteral("detail opened:");
        const QString network = QStringLiteral("detail opened: \"network\"");
        const QPoint middle = popover->frame.center();
        scroll(middle, 5, 15);
        for (int y = popover->frame.bottom() - 20; y > middle.y(); y -= 24) {
            if (!reopen())
                return (why = "the popover did not open again: " + log().toStdString()), std::nullopt;
            const qsizetype before = logCount(anyDetail);
            // The program says when it has handled the click: a card it
            // reached has opened its screen by then.
            clickAndRead(display(), QPoint(popover->frame.left() + 120, y), QStringLiteral("popover"),
                         [this]() -> const QString& { return log(); }, actionDeadlineMs);
            if (logCount(network) > 0)
                return popover;
            if (logCount(anyDetail) > before) {
                if (!escapeUntil(popover->id, QStringLiteral("back to the overview"), actionDeadlineMs))
                    return (why = "Escape did not lead back to the overview: " + log().toStdString()), std::nullopt;
                scroll(middle, 5, 15);
            }
        }
        return (why = "no click in the cards' column opened the network screen: " + log().toStdString()), std::nullopt;
    }

    // Finds a button on the popover by its two words (on a picture named
    // `shotName`) and clicks it until `done`: on the first word, or `offset`
    // away from its centre for a button whose own words do not read (white
    // on a coloured plate) beside a title that does. The popover is opened
    // again should it have closed. After a picture that does not show the
    // words the screen is scrolled down `scrollOnMiss` notches. The click
    // goes only where a second picture still shows the words: reading takes
    // long on a loaded machine, and the screen may have moved meanwhile.
    bool clickWords(const XWindow& popover, const QString& first, const QString& second, const QString& shotName,
                    const std::function<bool()>& done, int scrollOnMiss = 3, QPoint offset = {})
    {
        const QString shot = screenshotPath(shotName);
        const QString again = shot + QStringLiteral(".again.png");
        const auto stillThere = [&](const QRect& box) {
            if (!capture(popover.id, again))
                return false;
            const QImage read(shot);
            const QImage now(again);
            QFile::remove(again);
            const QRect area = box.adjusted(-2, -2, 2, 2).intersected(read.rect());
            return !area.isEmpty() && now.size() == read.size() && now.copy(area) == read.copy(area);
        };
        return waitUntil([&] {
            if (done())
                return true;
            if (!reopen() || !capture(popover.id, shot))
                return false;
            const std::optional<Word> word = wordPair(readWords(shot), first, second);
            if (!word) {
                if (scrollOnMiss > 0)
                    scroll(popover.frame.center(), 5, scrollOnMiss);
                return false;
            }
            if (!stillThere(word->box))
                return false;
            const QPoint at = popover.frame.topLeft() + word->box.center() + offset;
            // On the popover, the click is read back before the next one: a
            // late answer is never crossed by a second click.
            const std::optional<XWindow> shown = programWindow(display(), true);
            if (shown && shown->id == popover.id) {
                if (!clickAndRead(display(), at, QStringLiteral("popover"), [this]() -> const QString& { return log(); },
                                  actionDeadlineMs))
                    return false;
            } else {
                clickAt(display(), at);
            }
            return waitUntil(done, perClickMs);
        }, readDeadlineMs);
    }
};

inline std::optional<QString> missingTools()
{
    return missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                        QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                        QStringLiteral("import"), QStringLiteral("identify"), QStringLiteral("convert"),
                        QStringLiteral("tesseract")});
}

} // namespace quorvel::test
