#pragma once

#include "Quorvel/Settings/PreferencesSearch.h"

#include <QScrollArea>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace quorvel {

// The settings that match the search field: one row per hit (the tab's
// tile, the setting's title over its section's, a chevron), in catalogue
// order; a click on a row hands its entry to `onSelect`. Without hits it
// says so, quoting what was typed as plain text.
class PreferencesSearchResults : public QScrollArea {
    Q_OBJECT
public:
    explicit PreferencesSearchResults(std::function<void(const PreferencesSearchEntry&)> onSelect,
                                      QWidget* parent = nullptr);

    // `query` as typed; `hits` what the index found for it.
    void showHits(const QString& query, const QList<PreferencesSearchEntry>& hits);

    const QList<PreferencesSearchEntry>& hits() const { return m_hits; }
    QString placeholderText() const;
    bool isShowingPlaceholder() const;
    // The row of hit `index` (for the keyboard and the tests).
    QWidget* row(int index) const;

private:
    std::function<void(const PreferencesSearchEntry&)> m_onSelect;
    QList<PreferencesSearchEntry> m_hits;
    QList<QWidget*> m_rows;
    QVBoxLayout* m_list;
    QLabel* m_placeholder;
};

} // namespace quorvel
