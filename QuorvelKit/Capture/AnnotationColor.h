#pragma once

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// A colour of an annotation: sRGB components and alpha, each 0 to 1, not
// premultiplied. The constructor clamps; the fields stay writable as they are.
struct AnnotationColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    AnnotationColor() = default;
    AnnotationColor(double r, double g, double b, double a);

    bool operator==(const AnnotationColor&) const = default;

    // The named colours of the editor. They live apart from the fields that
    // share three of their names: AnnotationColor::Named::red.
    struct Named;

    // The colour for drawing, components clamped to 0…1 (NaN gives 0).
    QColor toQColor() const;

    // "#RRGGBB", or "#RRGGBBAA" when alpha is below 0.999.
    QString hexString() const;
    // "rgb(255, 59, 48)", or "rgba(255, 128, 0, 0.50)" when alpha is below 0.999.
    QString rgbString() const;
    // "hsl(3, 100%, 60%)"; alpha is left out.
    QString hslString() const;
    // "Color(red: 1.000, green: 0.230, blue: 0.190)", the form pasted into source code.
    QString swiftCodeString() const;
    // Dark enough that text drawn on it should be light.
    bool isDark() const;

    // Hexadecimal text: one optional "#", then 3, 4, 6 or 8 hexadecimal digits
    // and nothing else; absent otherwise.
    static std::optional<AnnotationColor> fromHex(const QString& text);
    // Hexadecimal, rgb()/rgba() or hsl()/hsla() text; absent when it names no colour.
    static std::optional<AnnotationColor> fromString(const QString& text);

    // The editor's nine swatches, in their order: red, orange, yellow, green,
    // cyan, blue, purple, white, black.
    static const QList<AnnotationColor>& palette();

    // {"red", "green", "blue", "alpha"}; read values are kept unclamped, but a
    // missing, non-number or non-finite component fails the read (DecodeError).
    QJsonObject toJson() const;
    static AnnotationColor fromJson(const QJsonValue& value, const QString& path = {});
};

struct AnnotationColor::Named {
    static const AnnotationColor red;
    static const AnnotationColor orange;
    static const AnnotationColor yellow;
    static const AnnotationColor green;
    static const AnnotationColor cyan;
    static const AnnotationColor blue;
    static const AnnotationColor purple;
    static const AnnotationColor white;
    static const AnnotationColor black;
};

size_t qHash(const AnnotationColor& color, size_t seed = 0);

} // namespace quorvel
