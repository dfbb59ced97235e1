#pragma once

#include <functional>

#include "QuorvelWidgets/Widgets/WidgetFamily.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <memory>

namespace quorvel {

class ColorSchemeSource;
class WidgetCatalog;
class WidgetWorker;
struct WidgetEntry;

// The "Add Widget" gallery: every widget the catalog offers on this
// computer, in each of its sizes, drawn from its provider's snapshot (the placeholder until the
// snapshot is ready), each with a button that places it. Drawn by our views
// in the desktop's light or dark scheme, as the popover's cards are.
class WidgetGallery : public QDialog {
    Q_OBJECT
public:
    // `catalog`, `worker` and `scheme` outlive the gallery.
    WidgetGallery(const WidgetCatalog& catalog, WidgetWorker& worker, ColorSchemeSource& scheme, QWidget* parent = nullptr);

    // The entry the gallery shows for a kind now.
    std::shared_ptr<const WidgetEntry> entry(const QString& kind) const { return m_entries.value(kind); }

signals:
    void addRequested(const QString& kind, WidgetFamily family);
    // A kind's snapshot arrived and its previews were redrawn.
    void previewsUpdated(const QString& kind);

protected:
    // A new interface language: every text again (the previews are drawn anew).
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QHash<QString, std::shared_ptr<const WidgetEntry>> m_entries;
    QHash<QString, QList<QWidget*>> m_previews;
    // Each sets one of the gallery's texts in the current language.
    QList<std::function<void()>> m_texts;
};

} // namespace quorvel
