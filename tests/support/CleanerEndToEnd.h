#pragma once

// What the end-to-end runs of the cleaner's screens share: the program's
// questions found and answered the way a user answers them, and a fixture
// home handed to the user the program runs as when the test runs as root
// (cleaning refuses to run as root). Header-only, beside TraySession.h.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::test {

// The user a test run by root starts the program as.
constexpr uid_t cleanerSessionUser = 65534;

// setpriv's arguments that run `program` as cleanerSessionUser.
inline QStringList asCleanerSessionUser(const QString& program)
{
    return {QStringLiteral("--reuid=%1").arg(cleanerSessionUser), QStringLiteral("--regid=%1").arg(cleanerSessionUser),
            QStringLiteral("--clear-groups"), program};
}

// A question of the program: a window of its own, titled as the program,
// that is neither the tray icon nor the popover.
inline std::optional<XWindow> questionWindow(const QString& display)
{
    for (const XWindow& w : xWindows(display))
        if (w.frame.width() > 120 && w.frame.height() > 60 && w.frame.size() != QSize(520, 680) && w.frame.width() < 1000
            && w.name == QLatin1String("Quorvel") && isViewable(display, w.id))
            return w;
    return std::nullopt;
}

inline QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Answers the program's question `window` and says whether the program took
// it as confirmed. Cancel is Escape in the question. The destructive button
// is found by pressing along the question's button row: each press is held
// until the program has handled it, and let go over the button only when the
// log names the question's confirm button (else over the question's icon,
// where nothing is clicked), so no answer rests on reading a picture or on
// how fast the program is. A `confirmLabel` given is the text the confirm
// button's text must hold: one that reads otherwise is let go, unanswered
// (false).
// `log` gives all the program logged so far (the quorvel.app.cleaner
// category on).
template <typename Log>
bool answerQuestion(const QString& display, const XWindow& window, bool confirm, Log log, const QString& confirmLabel = {})
{
    const QString answered = QStringLiteral("answered:");
    const auto confirmed = [&] {
        const QString now = log();
        return now.lastIndexOf(QLatin1String("answered: confirm")) > now.lastIndexOf(QLatin1String("answered: cancel"));
    };
    const qsizetype answers = QString(log()).count(answered);
    const auto answeredNow = [&] { return QString(log()).count(answered) > answers; };
    QDeadlineTimer deadline(actionDeadlineMs * 2);
    while (!deadline.hasExpired()) {
        if (!confirm) {
            runXTool(display, QStringLiteral("xdotool"),
                     {QStringLiteral("windowactivate"), window.id, QStringLiteral("key"), QStringLiteral("Escape")});
            // A key is not logged: a question still up a long while later did not get it.
            if (waitUntil(answeredNow, actionDeadlineMs))
                return confirmed();
            continue;
        }
        const QString pressedConfirm = QStringLiteral("pressed the question's confirm button");
        // The window manager may have moved it since it was found.
        const QRect frame = questionWindow(display).value_or(window).frame;
        // A press the question never handled went elsewhere (it moved or
        // went): the window is looked for again.
        bool handled = true;
        for (int dy : {24, 30, 18}) {
            for (int x = 16; x < frame.width() && handled; x += 14) {
                const std::optional<QString> said = pressAndRead(display, frame.topLeft() + QPoint(x, frame.height() - dy),
                                                                 QStringLiteral("question"), log, actionDeadlineMs);
                handled = said.has_value();
                if (said && said->contains(pressedConfirm)) {
                    if (!confirmLabel.isEmpty() && !lastLine(*said, pressedConfirm + QLatin1Char(':')).contains(confirmLabel)) {
                        releaseAway(display, frame.topLeft() + QPoint(8, 8));
                        return false;
                    }
                    releaseHere(display);
                    return waitUntil(answeredNow, actionDeadlineMs) && confirmed();
                }
                releaseAway(display, frame.topLeft() + QPoint(8, 8));
            }
        }
        if (answeredNow())
            return confirmed();
    }
    return false;
}

} // namespace quorvel::test
