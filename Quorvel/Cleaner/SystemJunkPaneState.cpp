/*
 * Keeps the data behind the junk list and the browser tuner, and turns the pane's actions into
 * calls to the engine services. An action copies the current data, changes the copy and hands it
 * to set or setBrowsers, which store it and signal only when something differs. Answers come back
 * later through whenFinished and start from a fresh copy, so changes made in the meantime survive.
 * Numbers drawn from one counter decide which answer may write a list and which may clear a busy
 * flag.
 */
#include "Quorvel/Cleaner/SystemJunkPaneState.h"

#include "Quorvel/Cleaner/CleanerAnswer.h"
#include "Quorvel/Cleaner/CleanerQuestions.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using cleanerAnswer::Answer;
using cleanerAnswer::take;

// The services are held by reference, so the object passed in has to outlive this one. Whether a
// function in it is set is tested when an action runs, not here.
SystemJunkPaneState::SystemJunkPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                                         QObject* parent)
    : QObject(parent), m_services(services), m_ask(std::move(ask))
{
}

void SystemJunkPaneState::set(const CleanerJunkData& value)
{
    if (m_data == value)
        return;
    m_data = value;
    emit changed();
}

void SystemJunkPaneState::setBrowsers(const CleanerBrowserData& value)
{
    if (m_browsers == value)
        return;
    m_browsers = value;
    emit browsersChanged();
}

void SystemJunkPaneState::scanJunk()
{
    if (!m_services.scanJunk)
        return;
    // One number goes into two slots: m_junkList decides who writes the categories, m_junkScan who
    // clears the flag. If this scan is 1 and a clean then takes 2, the answer to scan 1 still
    // clears isScanningJunk but leaves the categories alone.
    const quint64 request = ++m_serial;
    m_junkList = request;
    m_junkScan = request;
    CleanerJunkData junk = m_data;
    junk.isScanningJunk = true;
    set(junk);
    whenFinished(m_services.scanJunk(), this, [this, request](const QFuture<QList<JunkCategory>>& future) {
        const Answer<QList<JunkCategory>> answer = take(future);
        qCDebug(lcCleanerTab).noquote() << "junk scan finished:"
                                        << (answer.value ? QString::number(answer.value->size()) + QStringLiteral(" categories") : answer.failure);
        CleanerJunkData junk = m_data;
        if (request == m_junkScan)
            junk.isScanningJunk = false;
        if (answer.value) {
            junk.hasScannedJunk = true;
            if (request == m_junkList) {
                junk.categories = *answer.value;
                junk.junkError.reset();
            }
        } else if (request == m_junkList) {
            junk.junkError = answer.failure;
        }
        set(junk);
    });
}

void SystemJunkPaneState::toggleJunkCategory(const QString& id)
{
    CleanerJunkData junk = m_data;
    for (JunkCategory& category : junk.categories)
        if (category.id == id)
            category.isSelected = !category.isSelected;
    set(junk);
}

void SystemJunkPaneState::requestJunkClean()
{
    QList<JunkCategory> ticked;
    for (const JunkCategory& category : m_data.categories)
        if (category.isSelected && category.isAvailable)
            ticked.append(category);
    // Qt clears this pointer when the object is destroyed. It lives on the stack, so it can be
    // tested after m_ask returns without touching a member.
    const QPointer<SystemJunkPaneState> self(this);
    const bool confirmed = m_ask(cleanerQuestions::junkClean(ticked));
    // The tab may have gone while the question was up.
    if (self && confirmed)
        cleanSelectedJunk();
}

void SystemJunkPaneState::cleanSelectedJunk()
{
    // Both are needed up front: a clean that succeeds goes straight on to a rescan, and its busy
    // flag waits for that rescan to end.
    if (!m_services.cleanJunk || !m_services.scanJunk)
        return;
    QSet<QString> ids;
    for (const JunkCategory& category : m_data.categories)
        if (category.isSelected)
            ids.insert(category.id);
    // Taking m_junkList shuts out an older scan still running, whose categories could show the
    // sizes from before the clean.
    const quint64 request = ++m_serial;
    m_junkList = request;
    m_junkClean = request;
    CleanerJunkData junk = m_data;
    junk.isCleaningJunk = true;
    set(junk);
    whenFinished(m_services.cleanJunk(ids), this, [this, request](const QFuture<quint64>& cleaned) {
        const Answer<quint64> freed = take(cleaned);
        qCDebug(lcCleanerTab).noquote() << "junk cleaned:"
                                        << (freed.value ? QString::number(*freed.value) + QStringLiteral(" bytes") : freed.failure);
        if (!freed.value) {
            // Refused: the figures stay, the reason shows.
            CleanerJunkData junk = m_data;
            if (request == m_junkClean)
                junk.isCleaningJunk = false;
            junk.junkError = freed.failure;
            set(junk);
            return;
        }
        // The freed bytes travel with the rescan, so they appear in the same signal as the new
        // list. If a newer request owns the list by then, only the categories and the error are
        // left to it.
        whenFinished(m_services.scanJunk(), this, [this, request, bytes = *freed.value](const QFuture<QList<JunkCategory>>& rescan) {
            const Answer<QList<JunkCategory>> answer = take(rescan);
            CleanerJunkData junk = m_data;
            if (request == m_junkClean)
                junk.isCleaningJunk = false;
            junk.cleanedJunkBytes = bytes;
            if (request == m_junkList) {
                if (answer.value) {
                    junk.categories = *answer.value;
                    junk.junkError.reset();
                } else {
                    junk.junkError = answer.failure;
                }
            }
            set(junk);
        });
    });
}

quint64 SystemJunkPaneState::selectedJunkBytes() const
{
    // A quint64 sum made with a plain + would wrap round to a small number past its maximum, hence
    // saturatingAdd.
    quint64 total = 0;
    for (const JunkCategory& category : m_data.categories)
        if (category.isSelected)
            total = saturatingAdd(total, category.sizeBytes);
    return total;
}

void SystemJunkPaneState::detectBrowsers()
{
    if (!m_services.detectBrowsers)
        return;
    const quint64 request = ++m_serial;
    m_browserList = request;
    whenFinished(m_services.detectBrowsers(), this, [this, request](const QFuture<QList<InstalledBrowserInfo>>& future) {
        const Answer<QList<InstalledBrowserInfo>> answer = take(future);
        // An outdated or failed answer changes nothing: the browsers found before stay, and
        // hasDetected keeps its value.
        if (request != m_browserList || !answer.value)
            return;
        CleanerBrowserData browsers = m_browsers;
        browsers.detectedBrowsers = *answer.value;
        browsers.hasDetected = true;
        setBrowsers(browsers);
    });
}

void SystemJunkPaneState::openBrowserSettings(BrowserTargetApp browser)
{
    CleanerBrowserData browsers = m_browsers;
    browsers.openFailure.reset();
    setBrowsers(browsers);
    const QString failure = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The settings page of %@ could not be opened."),
                                    {displayName(browser)});
    if (!m_services.openBrowserSettings) {
        browsers.openFailure = failure;
        setBrowsers(browsers);
        return;
    }
    whenFinished(m_services.openBrowserSettings(browser), this, [this, failure](const QFuture<bool>& future) {
        const Answer<bool> opened = take(future);
        if (opened.value && *opened.value)
            return;
        // Copied anew, since a detection may have finished while the page was opening and the
        // earlier copy would undo it.
        CleanerBrowserData browsers = m_browsers;
        browsers.openFailure = failure;
        setBrowsers(browsers);
    });
}

} // namespace quorvel
