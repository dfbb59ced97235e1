#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QPainter>
#include <QWidget>

#include <map>

namespace quorvel {

namespace {

// Cards ask for their fonts on every paint: each size and weight is made once.
const QFont& cachedFont(int size, QFont::Weight weight)
{
    // A node map: references handed out stay valid when more fonts are added.
    static std::map<int, QFont> fonts;
    const int key = size * 1000 + int(weight);
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.emplace(key, QuorvelFont::system(size, weight)).first;
    return it->second;
}

} // namespace

const QFont& CardStyle::caption(QFont::Weight weight)
{
    return cachedFont(11, weight);
}

const QFont& CardStyle::caption2(QFont::Weight weight)
{
    return cachedFont(11, weight);
}

const QFont& CardStyle::subheadline(QFont::Weight weight)
{
    return cachedFont(11, weight);
}

const QFont& CardStyle::callout(QFont::Weight weight)
{
    return cachedFont(12, weight);
}

const QFont& CardStyle::body(QFont::Weight weight)
{
    return cachedFont(13, weight);
}

QColor CardStyle::tertiary(const SystemColors& colors)
{
    // Still text: 4.5:1 on the theme's surfaces and plates in both schemes.
    QColor c = colors.primary;
    c.setAlphaF(0.56f);
    return c;
}

QColor CardStyle::quaternary(const SystemColors& colors)
{
    QColor c = colors.primary;
    c.setAlphaF(0.18f);
    return c;
}

bool CardStyle::showsFocusRing(const QWidget* widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace quorvel
