#pragma once

#include "Quorvel/Settings/PreferencesSearch.h"

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quorvel {

// One section of a settings form: a plain header, its rows on a rounded
// plate with hairlines between them, and an optional footer below. Its
// object name is the section's raw value (its scroll target).
class PreferencesSection : public QWidget {
    Q_OBJECT
public:
    // Rows on a rounded plate, or bare (the name-and-version block under the last card).
    enum class Look { plate, bare };

    // An empty header draws none.
    PreferencesSection(PreferencesSectionID id, const QString& header, Look look = Look::plate,
                       QWidget* parent = nullptr);

    PreferencesSectionID id() const { return m_id; }
    void addRow(QWidget* row);
    void setFooter(const QString& footer);
    QString footer() const;
    void setHeader(const QString& header);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A hairline shows between two shown rows only.
    void placeHairlines();

    PreferencesSectionID m_id;
    QList<QWidget*> m_rowList;
    QList<QWidget*> m_hairlines; // before each row; none before the first
    QLabel* m_header;
    QWidget* m_plate;
    QVBoxLayout* m_rows;
    QLabel* m_footer;
};

} // namespace quorvel
