#pragma once

#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelKit/Capture/AnnotationTool.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUuid>

namespace quorvel {

// One annotation on a screenshot. Geometry is in pixels of the screenshot,
// origin at its top-left corner, y growing downward. A plain value: copies
// are independent.
struct AnnotationItem {
    QUuid id = QUuid::createUuid();
    AnnotationTool tool = AnnotationTool::rectangle;
    QRectF rect;
    QPointF startPoint;
    QPointF endPoint;
    QList<QPointF> points;
    AnnotationColor color{1, 0.23, 0.19, 1};
    double strokeWidth = 4;
    bool isFilled = false;
    QString text;
    double fontSize = 18;
    qint64 stepNumber = 1;
    double blurRadius = 12;
    double magnification = 2;

    bool operator==(const AnnotationItem&) const = default;

    // Where the item lies, for hit tests and the selection outline. Text notes
    // are measured in the semibold system font (main thread).
    QRectF boundingBox() const;
    // The item moved by `offset`: rectangle origin, both end points and every
    // stroke point; the id and everything else stay.
    AnnotationItem shifted(QPointF offset) const;

    // All fourteen members are required: "rect" is [[x, y], [width, height]],
    // points are [x, y], "tool" is the tool's title. Non-finite numbers fail.
    QJsonObject toJson() const;
    static AnnotationItem fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
