#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace quorvel::test {

// One view shown at a fixed size in a host themed for a colour scheme, on the
// theme's canvas. The view (owned by the shot) lives as long as the shot.
class ViewShot {
public:
    ViewShot(QWidget* view, QSize size, ColorScheme scheme);
    ~ViewShot();

    // What the view draws now.
    QImage grab() const;
    QColor canvas() const;
    QWidget* host() const { return m_host.get(); }

private:
    std::unique_ptr<QWidget> m_host;
};

// What a person would see wrong in `window`, drawn as `image`: a one-line
// label or button whose text is cut without an ellipsis, a widget reaching
// outside its parent (outside a scrolled page) or lying over a sibling of its
// layout. Empty when the window looks right.
QStringList lookFaults(const QImage& image, QWidget* window);

// Enabled text of `window` with a contrast below 4.5:1 against what is drawn
// behind it (3:1 for large text): labels in their palette's text colour, and
// every run of text another widget paints itself (buttons, chips, tab bars,
// figures), in the ink it is drawn in, where it lands. Texts of symbols only
// are drawings, not text, and text lying wholly under another widget (a
// sheet's scrim) is not read while covered: neither is measured.
QStringList contrastFindings(const QImage& image, QWidget* window);

// The interface languages a contact sheet is drawn in: English, German (the
// longest words) and Japanese (another script, other widths).
QStringList sheetLanguages();

// Renders views into tiles and lays the tiles out, captioned, on one PNG in
// the build folder, so a person can look at every view at once.
class ContactSheet {
public:
    // A drawing with no widgets behind it, added as it stands.
    void add(const QString& caption, const QImage& tile);
    // What the shot's view or the window draws now; the test fails, naming
    // the caption, for each fault `lookFaults` or `contrastFindings` finds in it.
    void add(const QString& caption, const ViewShot& shot);
    void add(const QString& caption, QWidget* window);
    void newRow();
    // Writes the sheet next to the test executable; returns the file path.
    QString save(const QString& fileName) const;

private:
    void check(const QString& caption, const QImage& image, QWidget* window);

    struct Tile {
        QString caption;
        QImage image;
    };
    QList<QList<Tile>> m_rows{{}};
};

// Whether `image` holds at `point` a colour other than `background` (beyond a small tolerance).
bool drewAt(const QImage& image, QPoint point, const QColor& background);
// How many pixels of `rect` differ from `background`.
int inkIn(const QImage& image, const QRect& rect, const QColor& background);

} // namespace quorvel::test
