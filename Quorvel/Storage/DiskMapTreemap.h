#pragma once

#include "Quorvel/Storage/DiskMapTreemapFigures.h"

#include <QWidget>

namespace quorvel {

// The disk map's treemap: every entry of the folder shown as one tile whose
// area follows its size and whose colour tells its kind, drawn in one pass;
// a click on a tile or its tooltip is found by looking the point up among
// the tiles (there is no widget per tile). The layout is made again only for
// new entries or a new size.
class DiskMapTreemap : public QWidget {
    Q_OBJECT
public:
    explicit DiskMapTreemap(QWidget* parent = nullptr);

    void setChildren(const QList<DiskMapNode>& children);
    const QList<DiskMapNode>& children() const { return m_children; }
    // The tiles at the current size.
    const QList<DiskMapTile>& tiles();
    // How often the layout was made (it is kept between paints).
    int layoutCount() const { return m_layouts; }

signals:
    void tileClicked(const quorvel::DiskMapNode& node);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<DiskMapNode> m_children;
    QList<DiskMapTile> m_tiles;
    QSize m_laidOutFor;
    bool m_stale = true;
    int m_layouts = 0;
};

} // namespace quorvel
