/*
 * Works out an annotation's bounds, moves it, and carries it to and from JSON. The tool decides
 * which fields shape the bounds: the two end points, the list of points, the start point alone, or
 * the rectangle. shifted() and the JSON methods handle all of these whatever the tool is, so
 * fields the present tool does not use stay in step. Reading goes member by member and reports bad
 * input through json::fail() with the path of the value; the code after such a call counts on it
 * not returning.
 */
#include "QuorvelKit/Capture/AnnotationItem.h"

#include "QuorvelKit/Foundation/FiniteJson.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

QJsonArray pointJson(QPointF p)
{
    return QJsonArray{p.x(), p.y()};
}

QPointF annotationPointFromJson(const QJsonValue& value, const QString& path)
{
    // Exactly two entries are needed; a third is an error, not ignored. Each coordinate then gets
    // its own index in the path, so a failure names x or y.
    if (!value.isArray() || value.toArray().size() != 2)
        json::fail(path, QStringLiteral("expected [x, y]"));
    const QJsonArray array = value.toArray();
    return {json::decodeFiniteDouble(array.at(0), json::indexPath(path, 0)), json::decodeFiniteDouble(array.at(1), json::indexPath(path, 1))};
}

QJsonValue requiredMember(const json::ObjectReader& reader, const char* key)
{
    const QJsonValue v = reader.object().value(QLatin1String(key));
    // value() gives undefined for an absent key, and an explicit null is treated the same way.
    if (v.isUndefined() || v.isNull())
        json::fail(json::memberPath(reader.path(), QLatin1String(key)), QStringLiteral("required member is missing"));
    return v;
}

QPointF requiredPoint(const json::ObjectReader& reader, const char* key)
{
    return annotationPointFromJson(requiredMember(reader, key), json::memberPath(reader.path(), QLatin1String(key)));
}

} // namespace

// The stroke width is not added, so the box follows the geometry and not the painted edge.
QRectF AnnotationItem::boundingBox() const
{
    switch (tool) {
    case AnnotationTool::arrow:
    case AnnotationTool::line:
        // At least 1 each way, so a level or upright line still has an area. From (10, 40) to (4,
        // 40) the box is at (4, 40), 6 wide and 1 high.
        return {std::min(startPoint.x(), endPoint.x()), std::min(startPoint.y(), endPoint.y()),
                std::max(std::abs(startPoint.x() - endPoint.x()), 1.0),
                std::max(std::abs(startPoint.y() - endPoint.y()), 1.0)};
    case AnnotationTool::pen:
    case AnnotationTool::highlighter: {
        // first() below needs at least one point, so an empty stroke returns a null rectangle at
        // the origin.
        if (points.isEmpty())
            return {0, 0, 0, 0};
        double minX = points.first().x(), maxX = minX, minY = points.first().y(), maxY = minY;
        for (const QPointF& p : points) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        return {minX, minY, std::max(maxX - minX, 1.0), std::max(maxY - minY, 1.0)};
    }
    case AnnotationTool::stepBadge:
        // A fixed square centred on the start point: (100, 50) gives a box from (86, 36) to (114,
        // 64), whatever rect and fontSize hold.
        return {startPoint.x() - 14, startPoint.y() - 14, 28, 28};
    case AnnotationTool::text: {
        QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        // With 12.0 as the first argument, std::max() returns it when fontSize is NaN, since the
        // comparison is false. The upper limit keeps the rounded value well inside int.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::clamp(std::max(12.0, fontSize), 12.0, 4096.0)))));
        font.setWeight(QFont::DemiBold);
        // Measuring needs a running QGuiApplication. No wrap flag is passed, so lines break just
        // where the text does, and the position is dropped because it relates to an empty
        // rectangle.
        const QSizeF measured = QFontMetricsF(font).boundingRect(QRectF(), 0, text).size();
        // A rectangle with a negative size has its edges swapped: x 100 with width -30 has its
        // right edge at 70, which is the left wanted here.
        const double left = std::min(rect.left(), rect.right());
        const double top = std::min(rect.top(), rect.bottom());
        // The largest of three wins: the text plus 16, a minimum of 40 by 24, and the rectangle's
        // own size. Long text can therefore outgrow the rectangle, and a wide rectangle is not
        // shrunk to short text.
        return {left, top, std::max({measured.width() + 16, 40.0, std::abs(rect.width())}),
                std::max({measured.height() + 16, 24.0, std::abs(rect.height())})};
    }
    case AnnotationTool::magnifier: {
        // The width alone sets the square and the height is ignored; a width of 40 gives a side of
        // 60, 30 to each side of the start point.
        const double side = std::max(60.0, std::abs(rect.width()));
        return {startPoint.x() - side / 2, startPoint.y() - side / 2, side, side};
    }
    // The remaining tools are listed instead of using a default, so a compiler that checks enum
    // switches can point out a new tool here.
    case AnnotationTool::select:
    case AnnotationTool::rectangle:
    case AnnotationTool::roundedRectangle:
    case AnnotationTool::ellipse:
    case AnnotationTool::blur:
    case AnnotationTool::pixelate:
    case AnnotationTool::ruler:
        break;
    }
    // Turns negative sizes around. Unlike the branches above it sets no minimum, so an empty
    // rectangle stays empty.
    return rect.normalized();
}

AnnotationItem AnnotationItem::shifted(QPointF offset) const
{
    // The copy keeps the id as well, so it stands for the same annotation moved, not for a new
    // one.
    AnnotationItem copy = *this;
    copy.rect.translate(offset);
    copy.startPoint += offset;
    copy.endPoint += offset;
    for (QPointF& p : copy.points)
        p += offset;
    return copy;
}

QJsonObject AnnotationItem::toJson() const
{
    QJsonArray stroke;
    for (const QPointF& p : points)
        stroke.append(pointJson(p));
    QJsonObject object = json::ObjectWriter()
                             .put("id", id)
                             .put("tool", tool)
                             .put("color", color)
                             .put("strokeWidth", strokeWidth)
                             .put("isFilled", isFilled)
                             .put("text", text)
                             .put("fontSize", fontSize)
                             .put("stepNumber", stepNumber)
                             .put("blurRadius", blurRadius)
                             .put("magnification", magnification)
                             .take();
    // Position and size are written as stored, not normalized: a rectangle at (10, 20) sized -5 by
    // 8 gives [[10, 20], [-5, 8]] and reads back the same.
    object.insert(QStringLiteral("rect"), QJsonArray{pointJson(rect.topLeft()), QJsonArray{rect.width(), rect.height()}});
    object.insert(QStringLiteral("startPoint"), pointJson(startPoint));
    object.insert(QStringLiteral("endPoint"), pointJson(endPoint));
    object.insert(QStringLiteral("points"), stroke);
    return object;
}

AnnotationItem AnnotationItem::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    AnnotationItem item;
    item.id = reader.required<QUuid>("id");
    item.tool = reader.required<AnnotationTool>("tool");
    {
        const QString rectPath = json::memberPath(reader.path(), QStringLiteral("rect"));
        const QJsonValue r = requiredMember(reader, "rect");
        if (!r.isArray() || r.toArray().size() != 2)
            json::fail(rectPath, QStringLiteral("expected [[x, y], [width, height]]"));
        const QPointF origin = annotationPointFromJson(r.toArray().at(0), json::indexPath(rectPath, 0));
        // The pair helper is reused for the size, so x() holds the width and y() the height;
        // negative values are accepted.
        const QPointF size = annotationPointFromJson(r.toArray().at(1), json::indexPath(rectPath, 1));
        item.rect = QRectF(origin.x(), origin.y(), size.x(), size.y());
    }
    item.startPoint = requiredPoint(reader, "startPoint");
    item.endPoint = requiredPoint(reader, "endPoint");
    {
        const QString pointsPath = json::memberPath(reader.path(), QStringLiteral("points"));
        const QJsonValue p = requiredMember(reader, "points");
        if (!p.isArray())
            json::fail(pointsPath, QStringLiteral("expected an array"));
        const QJsonArray array = p.toArray();
        item.points.clear();
        item.points.reserve(array.size());
        // The index in the path tells which point of a long stroke failed.
        for (qsizetype i = 0; i < array.size(); ++i)
            item.points.append(annotationPointFromJson(array.at(i), json::indexPath(pointsPath, i)));
    }
    item.color = reader.required<AnnotationColor>("color");
    item.strokeWidth = json::requiredFinite(reader, "strokeWidth");
    item.isFilled = reader.required<bool>("isFilled");
    item.text = reader.required<QString>("text");
    // Sizes must be finite, but no range is checked on reading; boundingBox() applies its own
    // limits to the font size.
    item.fontSize = json::requiredFinite(reader, "fontSize");
    item.stepNumber = reader.required<qint64>("stepNumber");
    item.blurRadius = json::requiredFinite(reader, "blurRadius");
    item.magnification = json::requiredFinite(reader, "magnification");
    return item;
}

} // namespace quorvel
