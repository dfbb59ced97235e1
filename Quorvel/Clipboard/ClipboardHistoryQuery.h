#pragma once

#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "QuorvelKit/Foundation/ClipboardItem.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

class ClipboardVaultEngine;
class Settings;

// The list one clipboard screen shows: its search text, its chips and the
// vault's answer. Typing waits `searchDelayMs` after the last keystroke
// before asking; a chip asks at once. Answers may come back out of order:
// only the newest question's answer is applied, so a slow answer to an old
// query never replaces a newer list. Main thread only.
class ClipboardHistoryQuery : public QObject {
    Q_OBJECT
public:
    static constexpr int searchDelayMs = 100;

    // The vault's fetchItems (query, kind, pinned only, limit).
    using Fetch = std::function<QFuture<QList<ClipboardItem>>(const std::optional<QString>&,
                                                               std::optional<ClipboardItemType>, bool, int)>;
    static Fetch fetchFrom(ClipboardVaultEngine& vault);

    // Whether both clipboard screens show credentials as bullets: on until
    // the user shows them, and remembered.
    static constexpr const char* maskCredentialsKey = "clipboardMaskCredentials";
    static bool masksCredentials(const Settings& settings);
    static void setMasksCredentials(Settings& settings, bool masked);

    ClipboardHistoryQuery(Fetch fetch, int limit, QObject* parent = nullptr);

    const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    const ClipboardFigures::ChipFilter& filter() const { return m_filter; }
    void setFilter(const ClipboardFigures::ChipFilter& filter);

    // Asks the vault now (a pending search goes along).
    void reload();

    const QList<ClipboardItem>& items() const { return m_items; }
    // The search text the listed items answer.
    const QString& answeredSearch() const { return m_answeredSearch; }
    // Whether an answer is still awaited.
    bool isLoading() const { return m_asked != m_answered; }

signals:
    void itemsChanged();

private:
    Fetch m_fetch;
    int m_limit;
    QString m_searchText;
    ClipboardFigures::ChipFilter m_filter;
    QTimer m_searchDelay;
    quint64 m_asked = 0;
    quint64 m_answered = 0;
    QList<ClipboardItem> m_items;
    QString m_answeredSearch;
};

} // namespace quorvel
