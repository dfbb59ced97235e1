/*
 * Works out a treemap's geometry, colours and hit testing as plain functions, with no widget and
 * no state kept between calls. tiles() hands the sizes to the squarified layout and turns its
 * rectangles into tiles that point back at the entries by index; tileColor and tileAt then work
 * from what it decided. Drawing goes by a tile's inset, hits by its full rectangle.
 */
#include "Quorvel/Storage/DiskMapTreemapFigures.h"

#include "QuorvelKit/Cleaner/SquarifiedTreemapLayout.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QHash>

namespace quorvel {

QList<DiskMapTile> diskmap::tiles(const QList<DiskMapNode>& children, const QSizeF& size)
{
    QList<SquarifiedTreemapLayout::Item> items;
    items.reserve(children.size());
    // The layout's results are matched back by id, not by position, so ids have to be unique: a
    // later child with the same id would take over the index.
    QHash<QString, qsizetype> indexById;
    indexById.reserve(children.size());
    for (qsizetype i = 0; i < children.size(); ++i) {
        items.append({children[i].id, double(children[i].sizeBytes)});
        indexById.insert(children[i].id, i);
    }
    const QList<SquarifiedTreemapLayout::LayoutResult> results =
        SquarifiedTreemapLayout::layout(items, QRectF(QPointF(0, 0), size));
    QList<DiskMapTile> out;
    out.reserve(results.size());
    for (const SquarifiedTreemapLayout::LayoutResult& result : results) {
        const auto found = indexById.constFind(result.id);
        if (found == indexById.cend())
            continue;
        const DiskMapNode& node = children[*found];
        DiskMapTile tile;
        tile.node = *found;
        tile.rect = result.rect;
        tile.inset = result.rect.adjusted(tileInset, tileInset, -tileInset, -tileInset);
        // A rectangle 2 wide leaves an inset of width 0: not drawn, yet still found by tileAt. One
        // 46 wide leaves exactly 44 and gets no label.
        tile.drawn = tile.inset.width() > 0 && tile.inset.height() > 0;
        tile.labelled = tile.inset.width() > labelMinWidth && tile.inset.height() > labelMinHeight;
        tile.isFolder = node.isDirectory;
        // A folder named like a file, such as photos.jpg, stays in category other and so keeps the
        // gray.
        tile.category = node.isDirectory ? DiskMapExtensionCategory::other : categorizeExtension(node.fileExtension);
        out.append(tile);
    }
    return out;
}

QColor diskmap::tileColor(DiskMapExtensionCategory category, bool isFolder, const SystemColors& colors)
{
    QColor color;
    switch (category) {
    case DiskMapExtensionCategory::image: color = colors.purple; break;
    case DiskMapExtensionCategory::video: color = colors.red; break;
    case DiskMapExtensionCategory::code: color = colors.cyan; break;
    case DiskMapExtensionCategory::archive: color = colors.orange; break;
    case DiskMapExtensionCategory::document: color = colors.blue; break;
    case DiskMapExtensionCategory::other: color = QColor(142, 142, 147); break;
    }
    return withOpacity(color, isFolder ? folderOpacity : fileOpacity);
}

std::optional<qsizetype> diskmap::tileAt(const QList<DiskMapTile>& tiles, const QPointF& point)
{
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        // With the right and bottom edges left out, a point at x = 100 between tiles spanning 0 to
        // 100 and 100 to 200 belongs to the second.
        const QRectF& r = tiles[i].rect;
        if (r.width() > 0 && r.height() > 0 && point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top()
            && point.y() < r.bottom())
            return i;
    }
    return std::nullopt;
}

QString diskmap::tooltip(const DiskMapNode& node)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ — %@"), {node.name, node.sizeText()});
}

} // namespace quorvel
