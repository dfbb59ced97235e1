/*
 * Lists the widgets the catalog offers as plates in a scrolling column, with a scaled preview and
 * an add button for each size. m_entries holds one entry per kind: the constructor puts the
 * provider's placeholder there, and the worker's result later replaces it. Previews look their
 * entry up at paint time, so replacing it and calling update() is enough to refresh all sizes of a
 * kind. The gallery places nothing itself; it emits addRequested and leaves the rest to the
 * receiver.
 */
#include "QuorvelWidgets/Host/WidgetGallery.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetWorker.h"
#include "QuorvelWidgets/Views/CardButton.h"
#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/WindowCanvas.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr double previewScale = 0.75;
// The cards' margin around the window's content.
constexpr int margin = 22;

// One widget drawn at three quarters of its size.
class WidgetPreview final : public QWidget {
public:
    // Keeps references to the widget and to the gallery's hash, so both must still exist whenever
    // the preview paints. Holding the hash rather than an entry lets the preview pick up a later
    // entry.
    WidgetPreview(const WidgetSupport& widget, WidgetFamily family,
                  const QHash<QString, std::shared_ptr<const WidgetEntry>>& entries, QWidget* parent)
        : QWidget(parent), m_widget(widget), m_family(family), m_entries(entries)
    {
        // Rounded to whole pixels: a widget 170 wide would get 170 × 0.75 = 127.5, so 128.
        const QSize size = widgetSize(family);
        setFixedSize(qRound(size.width() * previewScale), qRound(size.height() * previewScale));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // This copy of the shared pointer keeps the entry alive while it is painted. With a null
        // entry the preview stays blank.
        const auto entry = m_entries.value(m_widget.descriptor.kind);
        if (!entry)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling the painter instead of the rectangle lets paintWidget lay out at full size, so
        // text and spacing shrink in proportion.
        painter.scale(previewScale, previewScale);
        paintWidget(painter, QRectF(QPointF(0, 0), QSizeF(widgetSize(m_family))), m_widget, m_family, *entry);
    }

private:
    const WidgetSupport& m_widget;
    WidgetFamily m_family;
    const QHash<QString, std::shared_ptr<const WidgetEntry>>& m_entries;
};

} // namespace

WidgetGallery::WidgetGallery(const WidgetCatalog& catalog, WidgetWorker& worker, ColorSchemeSource& scheme, QWidget* parent)
    : QDialog(parent)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(16);
    auto* body = new QWidget;
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(12);
    for (const WidgetSupport* widget : catalog.offered()) {
        const WidgetDescriptor& d = widget->descriptor;
        // Placeholder and snapshot are both built from these values, so the picture does not
        // switch to another configuration when the snapshot arrives.
        const WidgetIntentValues defaults = d.intent.resolved({});
        m_entries.insert(d.kind, widget->provider->placeholder(defaults));

        // Each widget on a plate of its own, as the popover's cards group their rows.
        auto* plate = new GroupPlate(body);
        auto* rows = new QVBoxLayout(plate);
        rows->setContentsMargins(16, 14, 16, 14);
        rows->setSpacing(4);
        auto* name = new CardLabel(QString(), CardStyle::body(QFont::DemiBold), CardLabel::Tone::primary, plate);
        auto* description = new CardLabel(QString(), CardStyle::callout(), CardLabel::Tone::secondary, plate);
        // d refers to the descriptor inside the catalog's widget, not to a copy made by the loop,
        // so the closure depends on the catalog outliving the gallery.
        m_texts.append([name, description, &d] {
            name->setText(kit::tr(d.displayName));
            description->setText(kit::tr(d.description));
        });
        name->setWordWrap(true);
        description->setWordWrap(true);
        rows->addWidget(name);
        rows->addWidget(description);
        rows->addSpacing(8);

        auto* row = new QHBoxLayout;
        row->setSpacing(16);
        for (WidgetFamily family : d.families) {
            auto* cell = new QVBoxLayout;
            cell->setSpacing(8);
            auto* preview = new WidgetPreview(*widget, family, m_entries, plate);
            m_previews[d.kind].append(preview);
            auto* add = new CardButton(plate);
            m_texts.append([add, family] {
                add->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add %@"), {displayName(family)}));
            });
            add->setObjectName(d.kind + QLatin1Char('/') + rawValue(family));
            // Keeps Return on the default button at the bottom even while an add button has the
            // focus.
            add->setAutoDefault(false);
            // Kind and family are captured by value. The click does not close the gallery, so
            // several widgets can be added in a row.
            connect(add, &QPushButton::clicked, this, [this, kind = d.kind, family] { emit addRequested(kind, family); });
            cell->addWidget(preview, 0, Qt::AlignHCenter | Qt::AlignBottom);
            cell->addWidget(add, 0, Qt::AlignHCenter);
            row->addLayout(cell);
        }
        row->addStretch(1);
        rows->addLayout(row);
        list->addWidget(plate);

        // The job uses only the provider and a copy of the defaults, nothing of the gallery;
        // entries and previews change in the second function alone.
        const WidgetProvider* provider = widget->provider.get();
        worker.run(
            this, [provider, defaults] { return WidgetTimeline{provider->snapshot(defaults), Date()}; },
            [this, kind = d.kind](WidgetTimeline built) {
                // Without a snapshot the placeholder stays on show and previewsUpdated is not
                // emitted.
                if (!built.entry)
                    return;
                m_entries.insert(kind, std::move(built.entry));
                for (QWidget* preview : m_previews.value(kind))
                    preview->update();
                // Comes after the insert, so a receiver that calls entry(kind) gets the new entry.
                emit previewsUpdated(kind);
            });
    }
    list->addStretch(1);
    column->addWidget(new CardScrollArea(body), 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    auto* close = new CardButton(QString(), CardButton::Kind::accent);
    close->setDefault(true);
    bar->addWidget(close);
    column->addLayout(bar);
    m_texts.append([this, close] {
        setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Widget")));
        close->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    });
    retranslate();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // The desktop's light or dark scheme, on the cards' canvas.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new QuorvelThemedRoot(scheme, new WindowCanvas(content)));
    resize(820, 640);
}

void WidgetGallery::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void WidgetGallery::retranslate()
{
    // Each closure sets its texts outright, so running them repeatedly does no harm. They hold
    // plain pointers to the gallery's labels and buttons, which must therefore live as long as the
    // gallery does.
    for (const std::function<void()>& text : m_texts)
        text();
}

} // namespace quorvel
