#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SystemInsight.h"
#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace quorvel {

class ApplicationIcons;
class InsightActions;

// What one insight block shows below its texts, worked out from the insight,
// whether its process is held frozen, and what can run here.
struct InsightBlockPlan {
    enum class Status { none, frozen, systemLocked };
    enum class Button { resume, freeze, quit, freeMemory, resumeAll, restartSync, confirmRestart, cancelRestart };

    bool processLine = false;     // the target process's line (else the action line, when it has buttons)
    bool ownerBadge = false;      // the owner's name beside the process's
    bool subProcessBadge = false; // "N sub-processes"
    Status status = Status::none;
    QList<Button> buttons;        // in display order

    bool operator==(const InsightBlockPlan&) const = default;
};

// The overview's smart insights: the first (most severe) insight of the newest
// sample with its plain explanation, the further ones behind an expand control
// ("3 Insights"), and one-click remedies: freeze, resume or quit the process
// behind a finding, free memory, resume every frozen application. Each action
// is followed by a line saying what happened, which goes by itself 2 seconds
// after the newest one was set. The card keeps the order it is given; with no
// insights it shows the all-well card that claims nothing of the heat
// ("System Stable"): nothing was measured yet.
//
// A busy sync client's finding offers to restart the client's service, and
// asks first: its button turns into "Restart Now" and "Cancel" on the same
// line, and only "Restart Now" restarts it.
//
// Main thread only.
class SmartInsightsCard : public QWidget {
    Q_OBJECT
public:
    SmartInsightsCard(InsightActions& actions, const ApplicationIcons* icons, int feedbackMs = 2000, QWidget* parent = nullptr);

    // Draws the card anew only when what it shows changed (the insights'
    // time stamps alone do not count); new sentences on the same insights
    // (a live figure in them) are put on the labels already shown.
    void setInsights(QList<SystemInsight> insights);
    const QList<SystemInsight>& insights() const { return m_insights; }

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    std::optional<QString> actionFeedback() const { return m_feedback; }

    // The first insight, or the all-well placeholder stamped `now`.
    static SystemInsight primaryInsight(const QList<SystemInsight>& insights, Date now);
    // `confirmingRestart`: the user asked to restart this finding's sync client
    // and has not answered the question yet.
    static InsightBlockPlan plan(const SystemInsight& insight, bool frozen, bool canPurgeMemory, bool canRestartSync = false,
                                 bool confirmingRestart = false);
    static QString buttonTitle(InsightBlockPlan::Button button);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rebuild();
    // Puts the shown insights' sentences on the labels built for them.
    void retext();
    // The insight of the newest list with the id of `shown` (a button made
    // before the list was updated in place), else `shown` itself.
    const SystemInsight& newest(const SystemInsight& shown) const;
    QWidget* makeBlock(const SystemInsight& insight, bool primary);
    QWidget* makeButtons(const SystemInsight& insight, const InsightBlockPlan& plan);
    void press(const SystemInsight& insight, InsightBlockPlan::Button button);
    void showFeedback(const QString& text);
    QColor severityColor(InsightSeverity severity) const;

    InsightActions& m_actions;
    const ApplicationIcons* m_icons;
    int m_feedbackMs;
    QList<SystemInsight> m_insights;
    SystemInsight m_primary;
    bool m_expanded = false;
    ColorScheme m_scheme = ColorScheme::dark;
    std::optional<QString> m_feedback;
    quint64 m_feedbackSerial = 0;
    // The finding whose sync client restart waits for the user's answer.
    std::optional<QString> m_confirmingRestart;
    // The labels of each shown block, in the order shown (the headline first).
    struct BlockTexts {
        QPointer<QLabel> title;
        QPointer<QLabel> message;
        QPointer<QLabel> explanation;
    };
    QList<BlockTexts> m_blockTexts;
    QVBoxLayout* m_column = nullptr;
    QPointer<QWidget> m_content;
};

} // namespace quorvel
