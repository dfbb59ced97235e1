#pragma once

#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <QWidget>

namespace quorvel {

// Four usage totals side by side, each cell an equal share of the width: the
// byte count (negative shown as zero) over its label, "Today", "Yesterday",
// "7 Days" and "30 Days".
class NetworkUsageSummaryStrip : public QWidget {
    Q_OBJECT
public:
    explicit NetworkUsageSummaryStrip(NetworkUsageRollup rollup, QWidget* parent = nullptr);

    const NetworkUsageRollup& rollup() const { return m_rollup; }
    void setRollup(const NetworkUsageRollup& rollup);
    // The four cells' value texts, in order.
    QStringList valueTexts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NetworkUsageRollup m_rollup;
};

} // namespace quorvel
