#pragma once

// Reading a window of a virtual display the way a user reads it: a picture
// taken with `import`, its words found with tesseract, and a press of the
// pointer held while the program says what it pressed. Header-only, for the
// end-to-end tests of the real program (tests/support/XSession.h).

#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace quorvel::test {

struct Word {
    QString text;
    QRect box; // in the picture's own pixels
};

// The words tesseract reads on `png`, or on its part `region` when one is
// given (reading less takes less time; the boxes are the whole picture's).
// The picture is read scaled up `scale` times: the popover's small type reads
// better larger.
// `psm` is tesseract's page segmentation: 11 finds scattered words; 3 reads
// the page as blocks, which also finds short words on tinted button plates.
inline QList<Word> readWords(const QString& png, int scale = 3, const QRect& region = {}, int psm = 11,
                              bool grey = false)
{
    // A test that waits for a word reads the window again and again, and
    // mostly finds the same picture: what tesseract read of the same pixels
    // the same way is taken again instead of read again, which on two busy
    // cores left the processor to the program the test waits for.
    static QHash<QByteArray, QList<Word>> readBefore;
    const QImage picture(png);
    QByteArray key;
    if (!picture.isNull()) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
        key = hash.result() + QStringLiteral("|%1x%2|%3|%4,%5,%6,%7|%8|%9")
                                  .arg(picture.width()).arg(picture.height()).arg(scale)
                                  .arg(region.x()).arg(region.y()).arg(region.width()).arg(region.height())
                                  .arg(psm).arg(grey)
                                  .toLatin1();
        if (const auto known = readBefore.constFind(key); known != readBefore.constEnd())
            return *known;
    }
    const QString large = png + QStringLiteral(".large.png");
    QStringList convert{png};
    if (!region.isEmpty())
        convert << QStringLiteral("-crop")
                << QStringLiteral("%1x%2+%3+%4").arg(region.width()).arg(region.height()).arg(region.x()).arg(region.y())
                << QStringLiteral("+repage");
    if (grey)
        convert << QStringLiteral("-colorspace") << QStringLiteral("Gray");
    convert << QStringLiteral("-resize") << QStringLiteral("%1%").arg(scale * 100) << large;
    QProcess::execute(QStringLiteral("convert"), convert);
    QProcess tesseract;
    // One thread: the machine is shared, and it reads a small picture.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(env);
    tesseract.start(QStringLiteral("tesseract"), {large, QStringLiteral("stdout"), QStringLiteral("--psm"),
                                                  QString::number(psm), QStringLiteral("tsv")});
    const bool read = tesseract.waitForFinished(240000) && tesseract.exitStatus() == QProcess::NormalExit
                      && tesseract.exitCode() == 0;
    QFile::remove(large);
    const QPoint origin = region.isEmpty() ? QPoint() : region.topLeft();
    QList<Word> words;
    for (const QString& line : QString::fromUtf8(tesseract.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() < 12 || cells[0] != QLatin1String("5") || cells[11].trimmed().isEmpty())
            continue;
        words.append({cells[11].trimmed(), QRect(cells[6].toInt() / scale, cells[7].toInt() / scale,
                                                 cells[8].toInt() / scale, cells[9].toInt() / scale)
                                               .translated(origin)});
    }
    if (read && !key.isEmpty()) {
        if (readBefore.size() >= 64)
            readBefore.clear();
        readBefore.insert(key, words);
    }
    return words;
}

// The words of three readings (scattered, as blocks, as blocks in grey): for
// pictures where one misses short words on tinted plates (found as blocks) or
// light figures on dark slabs over a gradient (found in grey).
inline QList<Word> readWordsEveryWay(const QString& png)
{
    return readWords(png) + readWords(png, 3, {}, 3) + readWords(png, 3, {}, 3, true);
}

// The first word that contains `text`, ignoring case.
inline std::optional<Word> findWord(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text.contains(text, Qt::CaseInsensitive))
            return w;
    return std::nullopt;
}

// The first word that is `text` (punctuation around it aside), ignoring case.
inline std::optional<Word> findWholeWord(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words) {
        QString bare = w.text;
        while (!bare.isEmpty() && !bare.front().isLetterOrNumber())
            bare.remove(0, 1);
        while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
            bare.chop(1);
        if (bare.compare(text, Qt::CaseInsensitive) == 0)
            return w;
    }
    return std::nullopt;
}

// Every word that contains `text`, ignoring case, from the top of the picture down.
inline QList<Word> findWords(const QList<Word>& words, const QString& text)
{
    QList<Word> found;
    for (const Word& w : words)
        if (w.text.contains(text, Qt::CaseInsensitive))
            found.append(w);
    std::sort(found.begin(), found.end(), [](const Word& a, const Word& b) { return a.box.top() < b.box.top(); });
    return found;
}

// The middle of the rightmost run of red pixels right of `after` between the
// lines `top` and `bottom` of `image`: a red button at the end of a row.
inline std::optional<int> rightmostRed(const QImage& image, int after, int top, int bottom)
{
    const auto red = [&](int x) {
        for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 80)
                return true;
        }
        return false;
    };
    for (int x = image.width() - 1; x > after; --x) {
        if (!red(x))
            continue;
        int left = x;
        while (left > after && red(left - 1))
            --left;
        return (left + x) / 2;
    }
    return std::nullopt;
}

// A picture of the window, once it has drawn (a window not drawn yet is one flat colour).
inline bool capture(const QString& display, const QString& window, const QString& path)
{
    QFile::remove(path);
    runXTool(display, QStringLiteral("import"), {QStringLiteral("-window"), window, path});
    const QString colours =
        runXTool(display, QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path});
    return colours.trimmed().toInt() > 64;
}

// The left button pressed at `at` and held. A button acts only when it is
// released over itself: the test reads what the program says it pressed, then
// releases over it (releaseHere) or away from it, where nothing is clicked
// (releaseAway).
inline void pressAt(const QString& display, QPoint at)
{
    runXTool(display, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("mousedown"),
              QStringLiteral("1")});
}

inline void releaseHere(const QString& display)
{
    runXTool(display, QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
}

inline void releaseAway(const QString& display, QPoint away)
{
    runXTool(display, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(away.x()), QString::number(away.y()), QStringLiteral("mouseup"),
              QStringLiteral("1")});
}

// Presses the left button at `at` and holds it until the program says in its
// log (all of it, as `log` gives it) that it has handled the press on its
// window `window` ("popover", "question": see QuorvelWidgets/Views/PressLog.h).
// What the program logged from the press on is given back: the controls the
// press reached have named themselves in it by then, however slow the program
// is. None when the press was not handled within `deadlineMs` (it went to
// another window). The button is still down: releaseHere or releaseAway.
template <typename Log>
std::optional<QString> pressAndRead(const QString& display, QPoint at, const QString& window, Log log, int deadlineMs)
{
    const QString handled = window + QStringLiteral(" press handled at ");
    const QString before = log();
    const qsizetype handledBefore = before.count(handled);
    pressAt(display, at);
    std::optional<QString> said;
    waitUntil([&] {
        const QString now = log();
        if (now.count(handled) > handledBefore)
            said = now.mid(before.size());
        return said.has_value();
    }, deadlineMs);
    return said;
}

// Clicks at `at` and waits until the program says in its log (all of it, as
// `log` gives it) that it has handled the release on its window `window`.
// What the program logged from the click on is given back: what the click
// did is in it by then, however slow the program is. None when the release
// was not handled within `deadlineMs` (the click went to another window).
template <typename Log>
std::optional<QString> clickAndRead(const QString& display, QPoint at, const QString& window, Log log, int deadlineMs)
{
    const QString handled = window + QStringLiteral(" release handled at ");
    const QString before = log();
    const qsizetype handledBefore = before.count(handled);
    clickAt(display, at);
    std::optional<QString> said;
    waitUntil([&] {
        const QString now = log();
        if (now.count(handled) > handledBefore)
            said = now.mid(before.size());
        return said.has_value();
    }, deadlineMs);
    return said;
}

// Turns the wheel over `at`: `notches` down, or up when negative.
inline void scrollAt(const QString& display, QPoint at, int notches)
{
    if (notches == 0)
        return;
    runXTool(display, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("--repeat"), QString::number(std::abs(notches)), notches > 0 ? QStringLiteral("5") : QStringLiteral("4")});
}

} // namespace quorvel::test
