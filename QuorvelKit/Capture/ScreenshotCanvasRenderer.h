#pragma once

#include "QuorvelKit/Capture/AnnotationItem.h"
#include "QuorvelKit/Capture/CanvasBeautifierConfig.h"

#include <QImage>
#include <QList>
#include <QPolygonF>

class QPainter;

#include <optional>

namespace quorvel {

// Flattens a screenshot, its annotations and the beautifier's frame into one
// bitmap (RGBA, 8 bits per channel, premultiplied), and turns pictures and
// annotations by a quarter turn. Stateless; every call makes its own surface.
//
// Blur and pixellation regions are applied first, in list order, each over
// the picture as the earlier ones left it; then the frame; then every other
// annotation on top, in list order. Blur reads pixels past the picture's edge
// as the edge pixel; pixellation cells start at the picture's top-left corner.
class ScreenshotCanvasRenderer {
public:
    ScreenshotCanvasRenderer() = delete;

    // The composed bitmap, or none for an empty picture or when no surface can
    // be made. A `scale` below 1 draws the same composite that much smaller
    // (a preview the size of the screen that shows it): every length, the
    // shadow's blur included, shrinks with it; blur and pixellation are
    // still applied to the full picture.
    static std::optional<QImage> render(const QImage& baseImage, const QList<AnnotationItem>& annotations,
                                        const CanvasBeautifierConfig& config, double scale = 1);

    // Draws the annotations other than blur and pixellation regions (those
    // are applied to the picture) with `painter`, in picture coordinates, in
    // list order: what render() draws over the picture and its frame. Loupes
    // enlarge `picture`, which should have the regions applied.
    static void drawAnnotations(QPainter& painter, const QList<AnnotationItem>& annotations, const QImage& picture);

    // The picture turned a quarter clockwise or counter-clockwise; none for an
    // empty picture.
    static std::optional<QImage> rotate90Degrees(const QImage& image, bool clockwise);

    // A copy of `item` whose geometry fits the turned picture; `imageWidth` and
    // `imageHeight` are the picture's size before the turn.
    static AnnotationItem rotateAnnotation90Degrees(const AnnotationItem& item, double imageWidth, double imageHeight,
                                                    bool clockwise);

    // The blur and pixellation regions applied to the picture; none when the
    // list holds no such region.
    static std::optional<QImage> applyRegionEffects(const QImage& baseImage, const QList<AnnotationItem>& annotations);

    // The cell size of a pixellation region: 8 % of its longer side, at least 1 pixel.
    static int pixellationCellSize(const QRectF& region);
    // An arrow's filled head, or none for an arrow of 4 pixels or less.
    static std::optional<QPolygonF> arrowHead(const AnnotationItem& arrow);
    // The largest corner radius a `size` rectangle can take: `radius` at most
    // half its shorter side, never negative.
    static double fittedCornerRadius(double radius, QSizeF size);
};

} // namespace quorvel
