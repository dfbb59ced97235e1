#pragma once

#include "QuorvelWidgets/Views/QuorvelBentoCard.h"

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace quorvel {

// The overview's busiest applications: the snapshot's first three
// applications (helpers folded in), else its first three busiest processes as
// applications of one process each, else none (the card is then not shown).
QList<AggregatedProcessInfo> overviewTopApps(const TelemetrySnapshot& snapshot);

// The rows of the busiest-apps card: icon, name, helper count, processor and
// memory pills, a faint divider between rows.
class TopAppsList : public QWidget {
    Q_OBJECT
public:
    // An application's icon for its identifier; a null icon draws the generic one.
    using IconLookup = std::function<QIcon(const QString& applicationId)>;

    TopAppsList(QList<AggregatedProcessInfo> apps, IconLookup icons, QWidget* parent = nullptr);

    const QList<AggregatedProcessInfo>& apps() const { return m_apps; }
    void setApps(QList<AggregatedProcessInfo> apps);
    // Which rows get a divider below them (none under the last entry, nor
    // under an entry that shares the last one's id).
    static QList<bool> dividers(const QList<AggregatedProcessInfo>& apps);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<AggregatedProcessInfo> m_apps;
    IconLookup m_icons;
};

// "Active Resource Pulse • Top Apps": a violet bento card around the list,
// subtitled with how many are shown, opening the system screen when clicked.
class OverviewTopAppsCard : public QWidget {
    Q_OBJECT
public:
    OverviewTopAppsCard(QList<AggregatedProcessInfo> apps, TopAppsList::IconLookup icons, std::function<void()> action,
                        QWidget* parent = nullptr);

    void setApps(QList<AggregatedProcessInfo> apps);
    QuorvelBentoCard* frame() const { return m_frame; }
    TopAppsList* list() const { return m_list; }
    static QString subtitle(qsizetype count);

private:
    void buildFrame();

    QList<AggregatedProcessInfo> m_apps;
    TopAppsList::IconLookup m_icons;
    std::function<void()> m_action;
    QPointer<QuorvelBentoCard> m_frame;
    TopAppsList* m_list = nullptr;
};

} // namespace quorvel
