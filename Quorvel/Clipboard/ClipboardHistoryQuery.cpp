/*
 * Keeps the question (search text, filter, limit) and the last accepted answer of one clipboard
 * list. Every way of asking ends in reload(), which numbers the question and compares that number
 * when the answer arrives. The masking choice lives in the settings and is read and written by
 * static functions, so it belongs to no single query object.
 */
#include "Quorvel/Clipboard/ClipboardHistoryQuery.h"

#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

namespace quorvel {

ClipboardHistoryQuery::Fetch ClipboardHistoryQuery::fetchFrom(ClipboardVaultEngine& vault)
{
    // The function keeps a reference to the vault, which must outlive each query that uses it.
    return [&vault](const std::optional<QString>& query, std::optional<ClipboardItemType> kind, bool onlyPinned,
                    int limit) { return vault.fetchItems(query, kind, onlyPinned, limit); };
}

bool ClipboardHistoryQuery::masksCredentials(const Settings& settings)
{
    const QString key = QString::fromLatin1(maskCredentialsKey);
    // Without a stored value the credentials are masked.
    return settings.hasStoredValue(key) ? settings.boolValue(key) : true;
}

void ClipboardHistoryQuery::setMasksCredentials(Settings& settings, bool masked)
{
    settings.setValue(QString::fromLatin1(maskCredentialsKey), masked);
}

ClipboardHistoryQuery::ClipboardHistoryQuery(Fetch fetch, int limit, QObject* parent)
    : QObject(parent), m_fetch(std::move(fetch)), m_limit(limit)
{
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(searchDelayMs);
    connect(&m_searchDelay, &QTimer::timeout, this, &ClipboardHistoryQuery::reload);
}

void ClipboardHistoryQuery::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    // Starting a running timer begins its wait again, so a burst of typing asks once.
    m_searchDelay.start();
}

void ClipboardHistoryQuery::setFilter(const ClipboardFigures::ChipFilter& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    reload();
}

void ClipboardHistoryQuery::reload()
{
    // This question already carries the newest text, so a pending search must not ask it a second
    // time.
    m_searchDelay.stop();
    // If question 2 is asked while 1 is open, m_asked is 2: answer 1 is dropped and isLoading()
    // stays true until answer 2 arrives.
    const quint64 question = ++m_asked;
    const QString search = m_searchText;
    const std::optional<QString> query = search.isEmpty() ? std::nullopt : std::optional<QString>(search);
    whenFinished(m_fetch(query, m_filter.kind, m_filter.onlyPinned, m_limit), this,
                 [this, question, search](QFuture<QList<ClipboardItem>> answer) {
                     // An older question's answer arriving late is dropped.
                     if (question != m_asked)
                         return;
                     m_answered = question;
                     // A future that ended without a result counts as an empty list.
                     m_items = answer.resultCount() ? answer.result() : QList<ClipboardItem>();
                     // Set before the signal, so a listener reads items and search text that
                     // belong together.
                     m_answeredSearch = search;
                     emit itemsChanged();
                 });
}

} // namespace quorvel
