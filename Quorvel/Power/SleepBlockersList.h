#pragma once

#include "QuorvelKit/Control/SleepBlockerItem.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class CardLabel;
class KeepAwakeController;

// The other programs that keep this computer awake, on a faint orange plate
// with their reason and process id, or a green row while there are none.
class SleepBlockersList final : public QWidget {
public:
    explicit SleepBlockersList(KeepAwakeController& keepAwake, QWidget* parent = nullptr);

    // Shows the controller's list; rows are rebuilt only when it changed.
    void render();

    // One "name|reason|pid N" per row, or empty while the no-blockers row shows.
    QStringList shownBlockers() const;
    bool isNoBlockersRowShown() const;

private:
    KeepAwakeController& m_keepAwake;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    QWidget* m_none = nullptr;
    CardLabel* m_header = nullptr;
    QList<SleepBlockerItem> m_shownItems;
    QList<QWidget*> m_rows;
};

} // namespace quorvel
