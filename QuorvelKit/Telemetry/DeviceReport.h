#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvel {

// A titled, dated list of sections of label-value items (device identity,
// battery, display, cameras) that renders itself as Markdown and as JSON.
struct DeviceReport {
    struct Item {
        QString label;
        QString value;
        bool operator==(const Item&) const = default;
    };
    struct Section {
        QString title;
        QList<Item> items;
        bool operator==(const Section&) const = default;
    };

    QString title;
    Date generatedAt;
    QList<Section> sections;

    // Keeps only the sections that have at least one item, in order.
    DeviceReport(QString title, Date generatedAt, const QList<Section>& sections);

    bool operator==(const DeviceReport&) const = default;

    // A heading, the generated line, then one two-column table per section,
    // ending with a line feed. Labels and values (which may be outside text such
    // as device names) are escaped so that they stay inside their table cell.
    QString markdown(const QString& generatedLabel) const;
    // Pretty-printed JSON with sorted keys: generatedAt (ISO 8601), sections, title.
    QByteArray jsonData() const;

    // One Markdown table cell holding `text` as plain text.
    static QString markdownCell(const QString& text);
};

} // namespace quorvel
