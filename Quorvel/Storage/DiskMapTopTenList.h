#pragma once

#include "QuorvelKit/Cleaner/DiskMapNode.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The disk map's "Top 10": the ten largest entries of the folder shown, each
// with its kind's symbol, name, full path, size and an "Open" (a folder) or
// "Reveal" (a file) button.
class DiskMapTopTenList : public QWidget {
    Q_OBJECT
public:
    explicit DiskMapTopTenList(QWidget* parent = nullptr);

    void setChildren(const QList<DiskMapNode>& children);
    // The entries listed, in their order.
    const QList<DiskMapNode>& shown() const { return m_shown; }

signals:
    void opened(const quorvel::DiskMapNode& node);

private:
    QVBoxLayout* m_rows = nullptr;
    QList<DiskMapNode> m_shown;
    bool m_filled = false;
};

} // namespace quorvel
