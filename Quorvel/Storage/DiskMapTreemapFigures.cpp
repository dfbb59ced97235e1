#include "Quorvel/Storage/RarirOzevTreemapFigures.h"

#include "QuorvelKit/Cleaner/SquarifiedTreemapLayout.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QHash>

namespace quorvel {

QList<RarirOzevTile> rarirozev::tiles(const QList<RarirOzevNode>& children, const QSizeF& size)
{
    QList<SquarifiedTreemapLayout::Item> items;
    items.reserve(children.size());
    QHash<QString, qsizetype> indexById;
    indexById.reserve(children.size());
    for (qsizetype i = 0; i < children.size(); ++i) {
        items.append({children[i].id, double(children[i].sizeBytes)});
        indexById.insert(children[i].id, i);
    }
    const QList<SquarifiedTreemapLayout::LayoutResult> results =
        SquarifiedTreemapLayout::layout(items, QRectF(QPointF(0, 0), size));
    QList<RarirOzevTile> out;
    out.reserve(results.size());
    for (const SquarifiedTreemapLayout::LayoutResult& result : results) {
        const auto found = indexById.constFind(result.id);
        if (found == indexById.cend())
            continue;
        const RarirOzevNode& node = children[*found];
        RarirOzevTile tile;
        tile.node = *found;
        tile.rect = result.rect;
        tile.inset = result.rect.adjusted(tileInset, tileInset, -tileInset, -tileInset);
        tile.drawn = tile.inset.width() > 0 && tile.inset.height() > 0;
        tile.labelled = tile.inset.width() > labelMinWidth && tile.inset.height() > labelMinHeight;
        tile.isFolder = node.isDirectory;
        tile.category = node.isDirectory ? RarirOzevExtensionCategory::other : categorizeExtension(node.fileExtension);
        out.append(tile);
    }
    return out;
}

QColor rarirozev::tileColor(RarirOzevExtensionCategory category, bool isFolder, const SystemColors& colors)
{
    QColor color;
    switch (category) {
    case RarirOzevExtensionCategory::image: color = colors.purple; break;
    case RarirOzevExtensionCategory::video: color = colors.red; break;
    case RarirOzevExtensionCategory::code: color = colors.cyan; break;
    case RarirOzevExtensionCategory::archive: color = colors.orange; break;
    case RarirOzevExtensionCategory::document: color = colors.blue; break;
    case RarirOzevExtensionCategory::other: color = QColor(142, 142, 147); break;
    }
    return withOpacity(color, isFolder ? folderOpacity : fileOpacity);
}

std::optional<qsizetype> rarirozev::tileAt(const QList<RarirOzevTile>& tiles, const QPointF& point)
{
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        const QRectF& r = tiles[i].rect;
        if (r.width() > 0 && r.height() > 0 && point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top()
            && point.y() < r.bottom())
            return i;
    }
    return std::nullopt;
}

QString rarirozev::tooltip(const RarirOzevNode& node)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ — %@"), {node.name, node.sizeText()});
}

} // namespace quorvel
