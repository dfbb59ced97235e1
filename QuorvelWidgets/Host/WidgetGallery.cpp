#include "QuorvelWidgets/Host/WidgetGallery.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Host/WidgetCatalog.h"
#include "QuorvelWidgets/Host/WidgetWorker.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr double previewScale = 0.75;

// One widget drawn at three quarters of its size.
class WidgetPreview final : public QWidget {
public:
    WidgetPreview(const WidgetSupport& widget, WidgetFamily family,
                  const QHash<QString, std::shared_ptr<const WidgetEntry>>& entries, QWidget* parent)
        : QWidget(parent), m_widget(widget), m_family(family), m_entries(entries)
    {
        const QSize size = widgetSize(family);
        setFixedSize(qRound(size.width() * previewScale), qRound(size.height() * previewScale));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto entry = m_entries.value(m_widget.descriptor.kind);
        if (!entry)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(previewScale, previewScale);
        paintWidget(painter, QRectF(QPointF(0, 0), QSizeF(widgetSize(m_family))), m_widget, m_family, *entry);
    }

private:
    const WidgetSupport& m_widget;
    WidgetFamily m_family;
    const QHash<QString, std::shared_ptr<const WidgetEntry>>& m_entries;
};

} // namespace

WidgetGallery::WidgetGallery(const WidgetCatalog& catalog, WidgetWorker& worker, QWidget* parent) : QDialog(parent)
{
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* list = new QVBoxLayout(body);
    for (const WidgetSupport* widget : catalog.offered()) {
        const WidgetDescriptor& d = widget->descriptor;
        const WidgetIntentValues defaults = d.intent.resolved({});
        m_entries.insert(d.kind, widget->provider->placeholder(defaults));

        auto* name = new QLabel(body);
        name->setTextFormat(Qt::PlainText);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        auto* description = new QLabel(body);
        m_texts.append([name, description, &d] {
            name->setText(kit::tr(d.displayName));
            description->setText(kit::tr(d.description));
        });
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        list->addWidget(name);
        list->addWidget(description);

        auto* row = new QHBoxLayout;
        for (WidgetFamily family : d.families) {
            auto* cell = new QVBoxLayout;
            auto* preview = new WidgetPreview(*widget, family, m_entries, body);
            m_previews[d.kind].append(preview);
            auto* add = new QPushButton(body);
            m_texts.append([add, family] {
                add->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add %@"), {displayName(family)}));
            });
            add->setObjectName(d.kind + QLatin1Char('/') + rawValue(family));
            connect(add, &QPushButton::clicked, this, [this, kind = d.kind, family] { emit addRequested(kind, family); });
            cell->addWidget(preview, 0, Qt::AlignHCenter | Qt::AlignBottom);
            cell->addWidget(add, 0, Qt::AlignHCenter);
            row->addLayout(cell);
        }
        row->addStretch(1);
        list->addLayout(row);

        const WidgetProvider* provider = widget->provider.get();
        worker.run(
            this, [provider, defaults] { return WidgetTimeline{provider->snapshot(defaults), Date()}; },
            [this, kind = d.kind](WidgetTimeline built) {
                if (!built.entry)
                    return;
                m_entries.insert(kind, std::move(built.entry));
                for (QWidget* preview : m_previews.value(kind))
                    preview->update();
                emit previewsUpdated(kind);
            });
    }
    list->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);
    auto* close = new QPushButton(this);
    m_texts.append([this, close] {
        setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Widget")));
        close->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    });
    retranslate();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(close, 0, Qt::AlignRight);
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
    for (const std::function<void()>& text : m_texts)
        text();
}

} // namespace quorvel
