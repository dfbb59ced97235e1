#pragma once

// Readability checks over rendered views: the contrast of text against what
// is drawn behind it (the WCAG ratio), the size of label fonts, and saving a
// screenshot where a person can look at it (build folder, screenshots/).

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quorvel::test {

inline double relativeLuminance(const QColor& color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The ratio of two opaque colours, from 1 to 21.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `color` with its alpha laid over the opaque `background`.
inline QColor over(const QColor& color, const QColor& background)
{
    const double a = color.alphaF();
    return QColor::fromRgbF(float(color.redF() * a + background.redF() * (1 - a)),
                            float(color.greenF() * a + background.greenF() * (1 - a)),
                            float(color.blueF() * a + background.blueF() * (1 - a)));
}

// The colour counted most often among `counts` (pixels by their opaque colour).
inline QColor mostCounted(const QHash<QRgb, int>& counts)
{
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            best = it.key(), most = it.value();
    return QColor::fromRgb(best);
}

// The colour that fills most of `rect` in `image`: the background behind a label's text.
inline QColor dominantColor(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    const QRect box = rect.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    return mostCounted(counts);
}

struct LabelContrast {
    QString text;
    double ratio = 0;
    QColor ink;
    QColor background;
};

// Each visible, non-empty label under `within` whose text colour (its palette's
// foreground, laid over what fills most of its box in `image`, a grab of
// `window`) has a contrast below `minimum`.
inline QList<LabelContrast> labelsBelow(const QImage& image, const QWidget* window, const QWidget* within,
                                        double minimum = 4.5)
{
    QList<LabelContrast> low;
    for (const QLabel* label : within->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().trimmed().isEmpty() || label->width() <= 0)
            continue;
        const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
        const QColor background = dominantColor(image, box);
        const QPalette::ColorGroup group = label->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor ink = over(label->palette().color(group, label->foregroundRole()), background);
        const double ratio = contrastRatio(ink, background);
        if (ratio < minimum)
            low.append({label->text(), ratio, ink, background});
    }
    return low;
}

inline std::string describe(const QList<LabelContrast>& low)
{
    QString out;
    for (const LabelContrast& l : low)
        out += QStringLiteral("\"%1\" %2:1 (%3 on %4)\n")
                   .arg(l.text.left(40))
                   .arg(l.ratio, 0, 'f', 2)
                   .arg(l.ink.name(), l.background.name());
    return out.toStdString();
}

// Each visible, non-empty label under `within` drawn smaller than `minimum` layout points.
inline QStringList labelsSmallerThan(const QWidget* within, double minimum = 11)
{
    QStringList small;
    for (const QLabel* label : within->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(within->window()) || label->text().trimmed().isEmpty())
            continue;
        const double size = QuorvelFont::sizeOf(label->font());
        if (size < minimum - 0.01)
            small.append(QStringLiteral("\"%1\" %2").arg(label->text().left(40)).arg(size));
    }
    return small;
}

// Saves `image` as build/test/screenshots/<name>.png (beside the tests'
// folder) and returns the path.
inline QString saveScreenshot(const QImage& image, const QString& name)
{
    QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    const QString path = dir.absoluteFilePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}

} // namespace quorvel::test
