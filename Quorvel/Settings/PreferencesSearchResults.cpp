/*
 * Lists the settings found by a search and reports the one that is clicked. The constructor sets
 * up a scrolling column that ends in a placeholder label and a stretch; showHits() then drops the
 * old rows and puts one new button row per hit above those two, so rows, stored hits and
 * placeholder change together. Each row paints itself from its own copy of the entry, and its
 * click passes another copy to the function given at construction.
 */
#include "Quorvel/Settings/PreferencesSearchResults.h"

#include "Quorvel/Settings/PreferencesRow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// One hit: the whole row is the button.
class HitRow : public QAbstractButton {
public:
    HitRow(const PreferencesSearchEntry& entry, QWidget* parent = nullptr) : QAbstractButton(parent), m_entry(entry)
    {
        setObjectName(entry.id());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(46);
        setText(kit::tr(entry.title));
        setAccessibleName(text());
    }

    QSize sizeHint() const override { return QSize(300, 46); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        // Keyboard focus gets the same wash as the pointer, so a row reached with Tab stands out
        // too.
        if (underMouse() || hasFocus())
            p.fillRect(rect(), withOpacity(colors.primary, 0.06));
        const char* symbol = m_entry.macTab ? preferencesTabSymbol(*m_entry.macTab) : "gearshape";
        const QColor tint = m_entry.macTab ? preferencesTintColor(preferencesTabTint(*m_entry.macTab), colors)
                                           : colors.accent;
        p.drawPixmap(12, (height() - 20) / 2, PreferencesRow::tile(symbol, tint, 20, 5, 11, devicePixelRatioF()));
        const int textLeft = 12 + 20 + 10;
        // Keeps 34 pixels free at the right for the chevron. In a row 300 wide the text runs from
        // 42 to 266 and the chevron's box from 274 to 288.
        const int textRight = width() - 34;
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(QuorvelFont::system(13, QFont::Normal));
        const QFontMetrics title(p.font());
        p.drawText(QRect(textLeft, 6, textRight - textLeft, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   title.elidedText(text(), Qt::ElideRight, textRight - textLeft));
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.setFont(QuorvelFont::system(11, QFont::Normal));
        p.drawText(QRect(textLeft, 24, textRight - textLeft, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   kit::tr(m_entry.section));
        SymbolIcons::draw(p, QRectF(width() - 26, 0, 14, height()), u"chevron.right", 10,
                          withOpacity(palette().color(QPalette::PlaceholderText), 0.7));
    }
    void enterEvent(QEnterEvent* event) override
    {
        QAbstractButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override
    {
        QAbstractButton::leaveEvent(event);
        update();
    }

private:
    PreferencesSearchEntry m_entry;
};

} // namespace

PreferencesSearchResults::PreferencesSearchResults(std::function<void(const PreferencesSearchEntry&)> onSelect,
                                                   QWidget* parent)
    : QScrollArea(parent), m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("searchResults"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    m_list = new QVBoxLayout(content);
    m_list->setContentsMargins(12, 8, 12, 8);
    m_list->setSpacing(0);
    m_placeholder = new QLabel;
    m_placeholder->setObjectName(QStringLiteral("noResults"));
    m_placeholder->setTextFormat(Qt::PlainText);
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setFont(QuorvelFont::system(15, QFont::DemiBold));
    m_placeholder->setForegroundRole(QPalette::PlaceholderText);
    // When the label is hidden, the stretch below takes all the spare height, which holds the rows
    // at the top.
    m_list->addWidget(m_placeholder, 1);
    m_list->addStretch(1);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() turns this flag on, so it has to be cleared after that call.
    content->setAutoFillBackground(false);
}

void PreferencesSearchResults::showHits(const QString& query, const QList<PreferencesSearchEntry>& hits)
{
    // Deleting a row also takes it out of the layout, so the new rows can be inserted from index 0
    // again.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_hits = hits;
    for (int i = 0; i < hits.size(); ++i) {
        auto* row = new HitRow(hits[i]);
        // The entry is captured by value because `hits` belongs to the caller. An empty onSelect
        // would throw on the click.
        connect(row, &QAbstractButton::clicked, this, [this, entry = hits[i]] { m_onSelect(entry); });
        // Inserting at i keeps the order of the hits and leaves the placeholder and the stretch
        // last.
        m_list->insertWidget(i, row);
        m_rows.append(row);
    }
    // The text as typed, quoted; the label shows it as plain text.
    m_placeholder->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No settings match “%@”"), {query}));
    m_placeholder->setVisible(hits.isEmpty());
    verticalScrollBar()->setValue(0);
}

QString PreferencesSearchResults::placeholderText() const
{
    return m_placeholder->text();
}

bool PreferencesSearchResults::isShowingPlaceholder() const
{
    // isHidden() asks for the label's own flag; isVisible() would be false as long as the window
    // is not on screen.
    return !m_placeholder->isHidden();
}

QWidget* PreferencesSearchResults::row(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows[index] : nullptr;
}

} // namespace quorvel
