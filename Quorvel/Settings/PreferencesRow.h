#pragma once

#include "Quorvel/Settings/PreferencesSearch.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QHBoxLayout;

namespace quorvel {

class ElidedLinesLabel;

// The label of a settings row: a tinted symbol tile, the title and, when
// given, a line or two of explanation below it; the row's control, when it
// has one, sits at its trailing end. A click anywhere on the row, gaps
// included, acts on that control.
class PreferencesRow : public QWidget {
    Q_OBJECT
public:
    // `title` and `subtitle` are shown as given (already in the interface
    // language), as plain text.
    PreferencesRow(const QString& title, const QString& subtitle, const char* symbol, PreferencesTint tint,
                   QWidget* parent = nullptr);

    // Puts `control` at the row's end (the row takes it); clicks on the row go to it.
    void setControl(QWidget* control);
    QWidget* control() const { return m_control; }
    // Something after the subtitle, before the control (a confirmation, a spinner).
    void addTrailing(QWidget* widget);

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    void setSymbol(const char* symbol);
    void setTint(PreferencesTint tint);
    // A long title breaks into lines instead of widening the row.
    void setTitleWraps(bool wraps);
    PreferencesTint tint() const { return m_tint; }
    QString title() const;
    QString subtitle() const;
    const char* symbol() const { return m_symbol; }

    // The tile: a rounded square of `size` points filled with a gradient of
    // the tint, the symbol white at its centre.
    static QPixmap tile(const char* symbol, const QColor& tint, int size, double radius, double symbolSize,
                        double scale);

    static constexpr int tileSize = 26;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void nameControl();
    const char* m_symbol;
    PreferencesTint m_tint;
    QLabel* m_title;
    ElidedLinesLabel* m_subtitle;
    QHBoxLayout* m_layout;
    QPointer<QWidget> m_control;
};

} // namespace quorvel
