/*
 * Gives the screens a modal confirmation, clipboard and folder access, readers over the recorder's
 * histories, the speed test detail view and a release of drawing memory. The history helpers read
 * nothing themselves: they return closures a screen calls whenever it wants figures. No state is
 * kept here between calls.
 */
#include "Quorvel/App/ScreenCommons.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Network/SpeedTestDetailView.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Proc/FreedHeapPages.h"
#include "QuorvelKit/Stores/PassRecorder.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>

namespace quorvel {

bool askBeforeActing(QWidget* parent, const QString& title, const QString& text, const QString& action,
                     const QString& detail)
{
    ConfirmationSheet box(parent);
    box.setTone(ConfirmationSheet::Tone::warning);
    box.setWindowTitle(title);
    box.setQuestion(text);
    box.setDetail(detail);
    QPushButton* cancel = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
    QAbstractButton* go = box.addButton(action, ConfirmationSheet::Role::destructive);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Compares pointers, so only a click on the button made for `action` gives true; Cancel gives
    // false.
    return box.clickedButton() == go;
}

void copyToClipboard(const QString& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported path may be empty or name a folder that does not exist; isDir() is false for
    // both.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::function<QFuture<QList<DailyNetworkUsagePoint>>(int days)> dailyNetworkTotalsOf(std::shared_ptr<PassRecorder> recorder)
{
    // The closure shares ownership, so the recorder lives at least as long as any copy of it.
    return [recorder = std::move(recorder)](int days) {
        return recorder ? recorder->networkDailyTotals(days) : QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{});
    };
}

std::function<QFuture<QList<BatteryHistoryPoint>>()> batteryHistoryOf(std::shared_ptr<PassRecorder> recorder)
{
    return [recorder = std::move(recorder)] {
        // A null recorder gives an already finished future with an empty list, so callers handle
        // both cases alike.
        return recorder ? recorder->batteryHistory() : QtFuture::makeReadyFuture(QList<BatteryHistoryPoint>{});
    };
}

QWidget* makeSpeedTestDetail(const SpeedTestHistoryRecord& record, std::function<void()> close)
{
    SpeedTestDetailView::Dependencies detail;
    detail.copyText = copyToClipboard;
    // A draft in the user's mail program; the texts go as arguments, never through a shell.
    detail.emailDraft = [](const QString& subject, const QString& body) {
        // True means only that xdg-email started, not that a draft opened.
        return QProcess::startDetached(QStringLiteral("xdg-email"),
                                       {QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                                        QStringLiteral("--body"), body});
    };
    detail.done = std::move(close);
    // Made without a parent: the caller must parent or delete it.
    return new SpeedTestDetailView(record, std::move(detail));
}

void giveBackAfterClosing()
{
    // What the closed screen drew comes back from its artwork when next needed.
    QPixmapCache::clear();
    // Runs after the clear, so memory freed by the dropped pixmaps can be handed back too.
    FreedHeapPages::giveBack();
}

} // namespace quorvel
