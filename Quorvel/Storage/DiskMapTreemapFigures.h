#pragma once

#include "QuorvelKit/Cleaner/DiskMapNode.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace quorvel {

struct SystemColors;

// One tile of the disk map's treemap, worked out from the folder's entries
// and the treemap's size alone.
struct DiskMapTile {
    qsizetype node = -1; // its entry's index in the children
    QRectF rect;         // the layout's rectangle: takes the clicks and the tooltip
    QRectF inset;        // 1 point inside it: what is drawn, 2 points from its neighbours
    bool drawn = false;     // the inset has a width and a height
    bool labelled = false;  // the inset is wider than 44 and higher than 16 points
    DiskMapExtensionCategory category = DiskMapExtensionCategory::other;
    bool isFolder = false;

    bool operator==(const DiskMapTile&) const = default;
};

namespace diskmap {

constexpr double tileInset = 1.0;
constexpr double tileRadius = 3.0;
constexpr double labelMinWidth = 44.0;  // strictly wider
constexpr double labelMinHeight = 16.0; // strictly higher
constexpr double folderOpacity = 0.55;
constexpr double fileOpacity = 0.8;

// Every entry laid out over a treemap of `size`, largest first (entries of
// no size take no tile).
QList<DiskMapTile> tiles(const QList<DiskMapNode>& children, const QSizeF& size);
// The fill of a tile: its kind's colour at the folder or file opacity
// (folders are gray; so are files of no known kind, more opaque).
QColor tileColor(DiskMapExtensionCategory category, bool isFolder, const SystemColors& colors);
// The tile whose rectangle holds `point` (a rectangle holds its top and left
// edges, not its bottom and right ones); none outside every tile.
std::optional<qsizetype> tileAt(const QList<DiskMapTile>& tiles, const QPointF& point);
// "<name> — <size>".
QString tooltip(const DiskMapNode& node);

} // namespace diskmap

} // namespace quorvel
