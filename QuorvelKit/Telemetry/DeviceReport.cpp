#include "QuorvelKit/Telemetry/DeviceReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace quorvel {

namespace {

// A JSON string literal with every "/" written as "\/".
QByteArray deviceReportJsonString(const QString& text)
{
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // "[...]" around the one element.
    QByteArray literal = array.mid(1, array.size() - 2);
    return literal.replace("/", "\\/");
}

QByteArray deviceReportIndent(int level)
{
    return QByteArray(level * 2, ' ');
}

} // namespace

DeviceReport::DeviceReport(QString title_, Date generatedAt_, const QList<Section>& sections_)
    : title(std::move(title_)), generatedAt(generatedAt_)
{
    for (const Section& section : sections_) {
        if (!section.items.isEmpty())
            sections.append(section);
    }
}

QString DeviceReport::markdownCell(const QString& text)
{
    // A vertical bar ends a cell unless it is escaped, and a backslash escapes the
    // character after it: a backslash run right before a bar is doubled so it
    // cannot swallow the bar's escape. Every line break (LF, CR or CRLF) becomes
    // a space, as a table row is one line.
    QString cell;
    cell.reserve(text.size() + 8);
    int pendingBackslashes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            ++pendingBackslashes;
            continue;
        }
        if (c == QLatin1Char('|')) {
            cell.append(QString(pendingBackslashes * 2, QLatin1Char('\\')));
            cell.append(QStringLiteral("\\|"));
        } else {
            cell.append(QString(pendingBackslashes, QLatin1Char('\\')));
            if (c == QLatin1Char('\r')) {
                cell.append(QLatin1Char(' '));
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                    ++i;
            } else if (c == QLatin1Char('\n')) {
                cell.append(QLatin1Char(' '));
            } else {
                cell.append(c);
            }
        }
        pendingBackslashes = 0;
    }
    cell.append(QString(pendingBackslashes, QLatin1Char('\\')));
    return cell;
}

QString DeviceReport::markdown(const QString& generatedLabel) const
{
    QStringList lines;
    lines << QStringLiteral("# ") + title;
    lines << QString();
    lines << QStringLiteral("_") + generatedLabel + QStringLiteral(": ") + generatedAt.toIso8601() + QStringLiteral("_");
    for (const Section& section : sections) {
        lines << QString();
        lines << QStringLiteral("## ") + section.title;
        lines << QString();
        lines << QStringLiteral("| | |");
        lines << QStringLiteral("|---|---|");
        for (const Item& item : section.items)
            lines << QStringLiteral("| ") + markdownCell(item.label) + QStringLiteral(" | ") + markdownCell(item.value)
                         + QStringLiteral(" |");
    }
    lines << QString();
    return lines.join(QLatin1Char('\n'));
}

QByteArray DeviceReport::jsonData() const
{
    // Written by hand for the fixed layout: two-space indentation, " : " between
    // key and value, keys in sorted order.
    QByteArray out;
    out += "{\n";
    out += deviceReportIndent(1) + "\"generatedAt\" : " + deviceReportJsonString(generatedAt.toIso8601()) + ",\n";
    out += deviceReportIndent(1) + "\"sections\" : [";
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const Section& section = sections.at(s);
        out += s == 0 ? "\n" : ",\n";
        out += deviceReportIndent(2) + "{\n";
        out += deviceReportIndent(3) + "\"items\" : [";
        for (qsizetype i = 0; i < section.items.size(); ++i) {
            const Item& item = section.items.at(i);
            out += i == 0 ? "\n" : ",\n";
            out += deviceReportIndent(4) + "{\n";
            out += deviceReportIndent(5) + "\"label\" : " + deviceReportJsonString(item.label) + ",\n";
            out += deviceReportIndent(5) + "\"value\" : " + deviceReportJsonString(item.value) + "\n";
            out += deviceReportIndent(4) + "}";
        }
        out += section.items.isEmpty() ? "]" : "\n" + deviceReportIndent(3) + "]";
        out += ",\n";
        out += deviceReportIndent(3) + "\"title\" : " + deviceReportJsonString(section.title) + "\n";
        out += deviceReportIndent(2) + "}";
    }
    out += sections.isEmpty() ? "]" : "\n" + deviceReportIndent(1) + "]";
    out += ",\n";
    out += deviceReportIndent(1) + "\"title\" : " + deviceReportJsonString(title) + "\n";
    out += "}";
    return out;
}

} // namespace quorvel
