#pragma once

#include "Quorvel/Clipboard/ClipboardFigures.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace quorvel {

// The filter chips of both clipboard screens: "All", "Pinned ★" and one per
// kind; exactly one is selected. A tap changes the filter by the chips' rules
// and reports it. Main thread only.
class ClipboardChips : public QWidget {
    Q_OBJECT
public:
    // `withSymbols`: the kind chips show their symbol before the title.
    explicit ClipboardChips(bool withSymbols, QWidget* parent = nullptr);

    const ClipboardFigures::ChipFilter& filter() const { return m_filter; }
    void setFilter(const ClipboardFigures::ChipFilter& filter);
    QPushButton* chip(const QString& name) const;

signals:
    void filterTapped(const ClipboardFigures::ChipFilter& filter);

protected:
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    void tap(const std::function<void(ClipboardFigures::ChipFilter&)>& change);
    void refresh();

    ClipboardFigures::ChipFilter m_filter;
    bool m_withSymbols = false;
};

} // namespace quorvel
