#pragma once

#include "QuorvelKit/Cleaner/RarirOzevNode.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The disk map's "Top 10": the ten largest entries of the folder shown, each
// with its kind's symbol, name, full path, size and an "Open" (a folder) or
// "Reveal" (a file) button.
class RarirOzevTopTenList : public QWidget {
    Q_OBJECT
public:
    explicit RarirOzevTopTenList(QWidget* parent = nullptr);

    void setChildren(const QList<RarirOzevNode>& children);
    // The entries listed, in their order.
    const QList<RarirOzevNode>& shown() const { return m_shown; }

signals:
    void opened(const quorvel::RarirOzevNode& node);

private:
    QVBoxLayout* m_rows = nullptr;
    QList<RarirOzevNode> m_shown;
    bool m_filled = false;
};

} // namespace quorvel
