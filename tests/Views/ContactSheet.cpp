#include "tests/Views/ContactSheet.h"

#include "tests/support/DrawnTexts.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/Readability.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace quorvel::test {

namespace {

constexpr int captionHeight = 16;
constexpr int gap = 8;

class CanvasHost : public QWidget {
public:
    explicit CanvasHost(ColorScheme scheme)
    {
        ViewEnvironment::setColorScheme(this, scheme);
        ViewEnvironment::setTheme(this, scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light());
        // Plain labels placed in the views read the scheme's text colour.
        QPalette p = palette();
        p.setColor(QPalette::WindowText, ViewEnvironment::colors(this).primary);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), ViewEnvironment::theme(this).canvas);
    }
};

// A scrolled page is meant to be larger than the viewport that shows it.
bool isScrollViewport(const QWidget* widget)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// The grid, under `layout`, that holds `widget`, and the cell it holds it in.
const QGridLayout* gridOf(const QLayout* layout, const QWidget* widget, int& row, int& column)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            const auto* grid = qobject_cast<const QGridLayout*>(layout);
            if (grid) {
                int rowSpan = 0;
                int columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            }
            return grid;
        }
        if (const QGridLayout* found = gridOf(item->layout(), widget, row, column))
            return found;
    }
    return nullptr;
}

// Two widgets a grid puts in one cell on purpose (a spinner over a chart).
bool sameGridCell(const QLayout* layout, const QWidget* a, const QWidget* b)
{
    int rowA = -1, columnA = -1, rowB = -2, columnB = -2;
    const QGridLayout* gridA = gridOf(layout, a, rowA, columnA);
    const QGridLayout* gridB = gridOf(layout, b, rowB, columnB);
    return gridA && gridA == gridB && rowA == rowB && columnA == columnB;
}

QString named(const QWidget* widget)
{
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char('#') + widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(label->text().left(40));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(button->text().left(40));
    return name;
}

QString shown(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Large text (18 pt, or 14 pt bold) needs only 3:1; at 96 dpi that is 24 px,
// or 18.7 px (19 whole pixels) bold.
bool isLargeText(const QFont& font)
{
    const int pixels = QFontInfo(font).pixelSize();
    return pixels >= 24 || (font.bold() && pixels >= 19);
}

// A label of symbols only (a status dot, a dash) is a drawing, not text to
// read: the words beside it say what it shows.
bool isSymbolOnly(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A text under a widget that lies over all of it (a sheet's dimming scrim) is
// not there to be read while it is covered: what covers it is. `box` is where
// `widget` draws the text, in `window`'s coordinates.
bool isCovered(const QWidget* widget, const QRect& box, QWidget* window)
{
    const QWidget* top = window->childAt(box.center());
    if (!top || top == widget || widget->isAncestorOf(top) || top->isAncestorOf(widget))
        return false;
    for (const QWidget* w = top; w && w != window; w = w->parentWidget())
        if (QRect(w->mapTo(window, QPoint(0, 0)), w->size()).contains(box))
            return true;
    return false;
}

// The caption, named with the interface language when that is not English.
QString inLanguage(const QString& caption)
{
    const QLocale locale = kit::locale();
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    return english ? caption : caption + QStringLiteral(" [%1]").arg(locale.name());
}

// What lies behind a label's text: the colour most of the pixels along the
// edge of its box hold (the glyphs, which can fill most of a tight box,
// seldom reach its edge).
QColor backgroundOf(const QImage& image, const QRect& box)
{
    QHash<QRgb, int> counts;
    const QRect r = box.intersected(image.rect());
    if (r.isEmpty())
        return Qt::black;
    for (int x = r.left(); x <= r.right(); ++x) {
        ++counts[image.pixel(x, r.top()) | 0xff000000u];
        ++counts[image.pixel(x, r.bottom()) | 0xff000000u];
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        ++counts[image.pixel(r.left(), y) | 0xff000000u];
        ++counts[image.pixel(r.right(), y) | 0xff000000u];
    }
    return mostCounted(counts);
}

// Whether part of `box`, where `widget` paints a text, lies under a widget of
// another branch stacked over it that draws there (a toast, a badge, a
// sheet): the plate there is that widget's, and the text is not read through it.
bool isPartlyCovered(const QWidget* widget, const QRect& box, QWidget* window)
{
    // Whether `other` is drawn after `widget`: its branch comes later among the
    // children of the widget both hang from.
    const auto stackedAbove = [&](const QWidget* other) {
        for (const QWidget* a = other; a && a != window; a = a->parentWidget()) {
            const QWidget* parent = a->parentWidget();
            if (!parent || !parent->isAncestorOf(widget))
                continue;
            const QWidget* b = widget;
            while (b->parentWidget() != parent)
                b = b->parentWidget();
            return parent->children().indexOf(a) > parent->children().indexOf(b);
        }
        return false;
    };
    // Whether `other` (with what it holds) draws an opaque pixel at `point`: a
    // clear layer over the text (a glow, a frame) does not hide it.
    const auto opaqueAt = [](QWidget* other, QPoint point) {
        QImage layer(other->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        other->render(&layer, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return layer.rect().contains(point) && qAlpha(layer.pixel(point)) > 200;
    };
    const QRect inner = box.adjusted(2, 2, -2, -2);
    const QList<QPoint> points{inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()};
    for (QWidget* other : window->findChildren<QWidget*>()) {
        if (other == widget || !other->isVisibleTo(window) || widget->isAncestorOf(other) || other->isAncestorOf(widget))
            continue;
        const QPoint origin = other->mapTo(window, QPoint(0, 0));
        const QRect area(origin, other->size());
        for (const QPoint point : points)
            if (area.contains(point) && stackedAbove(other) && opaqueAt(other, point - origin))
                return true;
    }
    return false;
}

// The majority colour of each side of `box` (top, bottom, left, right): the
// plate behind a run of painted text, read on every side so that a plate
// shading from one colour to another is read at both ends. Pixels within
// `others` (the runs beside it: a line of two scripts is drawn in several
// runs) hold their glyphs, not the plate, and are not read; a side with
// almost no pixels left is not read.
QList<QColor> platesAround(const QImage& image, const QRect& box, const QList<QRect>& others, const QPainterPath& within = {})
{
    const QRect r = box.intersected(image.rect());
    if (r.isEmpty())
        return {};
    const auto theirs = [&](QPoint at) {
        return std::any_of(others.cbegin(), others.cend(), [&](const QRect& other) { return other.contains(at); });
    };
    // Under a clip shaped along the glyphs (a figure split along a wave, each
    // part in its own ink), only the pixels the clip lets the part cover are
    // its plate.
    const auto majority = [&](QPoint from, QPoint step, int count) -> std::optional<QColor> {
        QHash<QRgb, int> counts;
        int read = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint at = from + step * i;
            if ((!within.isEmpty() && !within.contains(QPointF(at) + QPointF(0.5, 0.5))) || theirs(at))
                continue;
            ++counts[image.pixel(at) | 0xff000000u];
            ++read;
        }
        if (read < 3)
            return std::nullopt;
        return mostCounted(counts);
    };
    QList<QColor> plates;
    const auto read = [&](QPoint from, QPoint step, int count) {
        if (const std::optional<QColor> plate = majority(from, step, count))
            plates.append(*plate);
    };
    read(r.topLeft(), {1, 0}, r.width());
    read(r.bottomLeft(), {1, 0}, r.width());
    read(r.topLeft(), {0, 1}, r.height());
    read(r.topRight(), {0, 1}, r.height());
    // With runs over every side (a word amid others), every side is read whole.
    if (plates.isEmpty() && !others.isEmpty())
        return platesAround(image, box, {}, within);
    return plates;
}

// The opaque colour a pen's brush lays on `plate` that reads worst: each stop
// of a gradient ink colours some of the text.
QColor inkOn(const QBrush& brush, double opacity, const QColor& plate)
{
    QList<QColor> colors;
    if (const QGradient* gradient = brush.gradient())
        for (const QGradientStop& stop : gradient->stops())
            colors.append(stop.second);
    else
        colors.append(brush.color());
    QColor worst = plate;
    double lowest = 22;
    for (QColor color : colors) {
        color.setAlphaF(float(color.alphaF() * opacity));
        const QColor ink = over(color, plate);
        if (const double ratio = contrastRatio(ink, plate); ratio < lowest)
            worst = ink, lowest = ratio;
    }
    return worst;
}

bool isDisabledInk(const QColor& ink, const QPalette& palette)
{
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        const QColor disabled = palette.color(QPalette::Disabled, role);
        if (ink == disabled && disabled != palette.color(QPalette::Active, role))
            return true;
    }
    return false;
}

// Text that `widget`, not a label, paints itself (a button's title, a chip,
// a tab bar's tabs, a figure), each run measured where it lands in `image`
// (a grab of `window`) against the plate around it, in the ink it is drawn in.
void paintedTextFindings(const QImage& image, QWidget* window, QWidget* widget, QStringList& faults)
{
    const QPoint offset = widget->mapTo(window, QPoint(0, 0));
    const QRect seen = widget->visibleRegion().boundingRect().translated(offset);
    DrawnTexts drawn(window->size());
    widget->render(&drawn, offset, QRegion(), QWidget::RenderFlags());
    const QList<DrawnTexts::Run>& runs = drawn.runs();
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const DrawnTexts::Run& run = runs[i];
        if (run.text.trimmed().isEmpty() || isSymbolOnly(run.text))
            continue;
        // The same text drawn again on top of it, a pixel or two away: this
        // run is the other's shadow, not a text of its own.
        const auto overdrawn = [&](const DrawnTexts::Run& later) {
            const QPointF shift = later.box.topLeft() - run.box.topLeft();
            // A run drawn under another clip is another part of the text, not its shadow.
            return later.text == run.text && later.clip == run.clip && std::abs(shift.x()) <= 2.5 && std::abs(shift.y()) <= 2.5;
        };
        if (std::any_of(runs.cbegin() + i + 1, runs.cend(), overdrawn))
            continue;
        // An item switched off in a list (a choice that cannot be made) is
        // drawn in the palette's disabled text colour: exempt, as the text of
        // a switched-off control is.
        if (isDisabledInk(run.ink.color(), widget->palette()))
            continue;
        // The plate is read just off the glyphs' ink, which lies tighter than
        // the line (a bold Japanese word fills most of its line's height).
        const QRectF glyphs = run.glyphs.isEmpty() ? run.box : run.glyphs;
        // Glyphs reaching the widget's own edge (a fallback font's kana are
        // taller than the line the widget lays out) have their plate on the
        // pixel just past it, in what lies behind the widget there; an edge
        // where an ancestor clips the widget (a scrolled page) is not passed.
        const QRect own(offset, widget->size());
        const QRect reach = seen.adjusted(seen.left() == own.left() ? -1 : 0, seen.top() == own.top() ? -1 : 0,
                                          seen.right() == own.right() ? 1 : 0, seen.bottom() == own.bottom() ? 1 : 0);
        QRect box = glyphs.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(reach);
        // A clip that cuts through the glyphs (the part of a figure over a
        // bar's fill, drawn white, the rest drawn dark) leaves this run only
        // the plate on its side of the cut; a clip around the whole text
        // (a button's label box) does not narrow where its plate is read.
        if (!run.clip.isNull() && !run.clip.intersects(glyphs))
            continue;  // clipped away
        if (!run.clip.isNull()) {
            const QRectF c = run.clip;
            if (c.left() > glyphs.left() + 1)
                box.setLeft(std::max(box.left(), int(std::ceil(c.left()))));
            if (c.right() < glyphs.right() - 1)
                box.setRight(std::min(box.right(), int(std::floor(c.right())) - 1));
        }
        if (box.width() < 5 || box.height() < 5 || isPartlyCovered(widget, box, window))
            continue;
        double lowest = 22;
        QColor ink, plate;
        QList<QRect> others;
        for (qsizetype j = 0; j < runs.size(); ++j)
            if (j != i && !runs[j].text.trimmed().isEmpty())
                others.append((runs[j].glyphs.isEmpty() ? runs[j].box : runs[j].glyphs).toAlignedRect());
        // The text cursor of a field being typed in stands beside the glyphs.
        if (widget->hasFocus() && widget->testAttribute(Qt::WA_InputMethodEnabled))
            others.append(widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(offset).adjusted(-1, 0, 1, 0));
        const QRectF padded = QRectF(box).adjusted(1, 1, -1, -1);
        const bool cutAlong = !run.clipArea.isEmpty() && !run.clipArea.contains(padded);
        for (const QColor& side : platesAround(image, box, others, cutAlong ? run.clipArea : QPainterPath())) {
            const QColor drawnInk = inkOn(run.ink, run.opacity, side);
            if (const double ratio = contrastRatio(drawnInk, side); ratio < lowest)
                lowest = ratio, ink = drawnInk, plate = side;
        }
        if (lowest < (isLargeText(run.font) ? 3.0 : 4.5))
            faults.append(QStringLiteral("low contrast: \"%1\" painted by %2 %3:1 (%4 on %5)")
                              .arg(run.text.left(40), named(widget))
                              .arg(lowest, 0, 'f', 2)
                              .arg(ink.name(), plate.name()));
    }
}

void failOn(const QString& caption, const QStringList& faults)
{
    if (!faults.isEmpty())
        ADD_FAILURE() << caption.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace

QStringList lookFaults(const QImage& image, QWidget* window)
{
    QStringList faults;
    for (const QString& text : clippedTexts(window))
        faults.append(QStringLiteral("cut off without an ellipsis: \"%1\"").arg(text));

    // A page that does not scroll sideways must fit its viewport's width, or its right side is cut.
    for (const QScrollArea* area : window->findChildren<QScrollArea*>()) {
        if (!area->isVisibleTo(window) || area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || !area->widget())
            continue;
        if (area->widget()->width() > area->viewport()->width() + 1) {
            // The widget that asks for the room: the narrowest one reaching past the viewport.
            const QWidget* widest = area->widget();
            for (const QWidget* w : area->widget()->findChildren<QWidget*>())
                if (w->isVisibleTo(area) && w->mapTo(area->widget(), QPoint(w->width(), 0)).x() > area->viewport()->width() + 1
                    && w->width() <= widest->width())
                    widest = w;
            faults.append(QStringLiteral("wider than the area that shows it without a sideways scroll: %1 of %2 in %3 of %4 (%5)")
                              .arg(named(area->widget()))
                              .arg(area->widget()->width())
                              .arg(named(area))
                              .arg(area->viewport()->width())
                              .arg(named(widest)));
        }
    }

    QList<QWidget*> parents = window->findChildren<QWidget*>();
    parents.prepend(window);
    for (QWidget* parent : parents) {
        // A parent of no size shows nothing of its children (a row folded away).
        if ((parent != window && (parent->isWindow() || !parent->isVisibleTo(window))) || isScrollViewport(parent)
            || parent->size().isEmpty())
            continue;
        QList<QWidget*> laidOut;
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || !w->isVisibleTo(window) || w->size().isEmpty())
                continue;
            if (!parent->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
                faults.append(QStringLiteral("outside its parent: %1 at %2 in %3 of %4x%5")
                                  .arg(named(w), shown(w->geometry()), named(parent))
                                  .arg(parent->width())
                                  .arg(parent->height()));
            if (w->testAttribute(Qt::WA_LaidOut))
                laidOut.append(w);
        }
        for (qsizetype i = 0; i < laidOut.size(); ++i)
            for (qsizetype j = i + 1; j < laidOut.size(); ++j) {
                const QRect both = laidOut[i]->geometry().intersected(laidOut[j]->geometry());
                if (both.width() > 1 && both.height() > 1 && !sameGridCell(parent->layout(), laidOut[i], laidOut[j]))
                    faults.append(QStringLiteral("overlapping: %1 at %2 and %3 at %4")
                                      .arg(named(laidOut[i]), shown(laidOut[i]->geometry()), named(laidOut[j]),
                                           shown(laidOut[j]->geometry())));
            }
    }

    return faults;
}

QStringList contrastFindings(const QImage& image, QWidget* window)
{
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Text of a switched-off control is exempt; text scrolled out of view is not seen.
        if (!label->isVisibleTo(window) || !label->isEnabled() || isSymbolOnly(label->text())
            || label->visibleRegion().isEmpty())
            continue;
        const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
        if (isCovered(label, box, window))
            continue;
        const QColor background = backgroundOf(image, box);
        const QColor ink = over(label->palette().color(QPalette::Active, label->foregroundRole()), background);
        const double ratio = contrastRatio(ink, background);
        if (ratio < (isLargeText(label->font()) ? 3.0 : 4.5))
            faults.append(QStringLiteral("low contrast: \"%1\" %2:1 (%3 on %4)")
                              .arg(label->text().left(40))
                              .arg(ratio, 0, 'f', 2)
                              .arg(ink.name(), background.name()));
    }
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets)
        if ((widget == window || widget->isVisibleTo(window)) && widget->isEnabled() && !qobject_cast<QLabel*>(widget)
            && !widget->visibleRegion().isEmpty())
            paintedTextFindings(image, window, widget, faults);
    return faults;
}

QStringList sheetLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ja")};
}

ViewShot::ViewShot(QWidget* view, QSize size, ColorScheme scheme)
    : m_host(std::make_unique<CanvasHost>(scheme))
{
    auto* layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    m_host->resize(size);
    m_host->show();
    QCoreApplication::processEvents();
}

ViewShot::~ViewShot() = default;

QImage ViewShot::grab() const
{
    QCoreApplication::processEvents();
    return m_host->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QColor ViewShot::canvas() const
{
    return ViewEnvironment::theme(m_host.get()).canvas;
}

void ContactSheet::add(const QString& caption, const QImage& tile)
{
    m_rows.last().append(Tile{caption, tile});
}

void ContactSheet::add(const QString& caption, const ViewShot& shot)
{
    const QImage image = shot.grab();
    check(inLanguage(caption), image, shot.host());
    add(inLanguage(caption), image);
}

void ContactSheet::add(const QString& caption, QWidget* window)
{
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    check(inLanguage(caption), image, window);
    add(inLanguage(caption), image);
}

void ContactSheet::check(const QString& caption, const QImage& image, QWidget* window)
{
    failOn(caption, lookFaults(image, window) + contrastFindings(image, window));
}

void ContactSheet::newRow()
{
    if (!m_rows.last().isEmpty())
        m_rows.append(QList<Tile>{});
}

QString ContactSheet::save(const QString& fileName) const
{
    int width = 0;
    int height = gap;
    for (const auto& row : m_rows) {
        int w = gap;
        int h = 0;
        for (const Tile& t : row) {
            w += t.image.width() / int(t.image.devicePixelRatio()) + gap;
            h = std::max(h, t.image.height() / int(t.image.devicePixelRatio()) + captionHeight);
        }
        width = std::max(width, w);
        height += h + gap;
    }
    QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    int y = gap;
    for (const auto& row : m_rows) {
        int x = gap;
        int rowHeight = 0;
        for (const Tile& t : row) {
            p.setPen(Qt::black);
            p.drawText(QRect(x, y, 400, captionHeight), Qt::AlignLeft | Qt::AlignVCenter, t.caption);
            p.drawImage(QPoint(x, y + captionHeight), t.image);
            const int w = t.image.width() / int(t.image.devicePixelRatio());
            x += w + gap;
            rowHeight = std::max(rowHeight, t.image.height() / int(t.image.devicePixelRatio()) + captionHeight);
        }
        y += rowHeight + gap;
    }
    p.end();
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    sheet.save(path);
    return path;
}

bool drewAt(const QImage& image, QPoint point, const QColor& background)
{
    const QColor c = image.pixelColor(point);
    return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) + std::abs(c.blue() - background.blue()) > 12;
}

int inkIn(const QImage& image, const QRect& rect, const QColor& background)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += drewAt(image, QPoint(x, y), background);
    return n;
}

} // namespace quorvel::test
