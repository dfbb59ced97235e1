#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QImage>
#include <QList>
#include <QString>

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

private:
    std::unique_ptr<QWidget> m_host;
};

// Renders views into tiles and lays the tiles out, captioned, on one PNG in
// the build folder, so a person can look at every view at once.
class ContactSheet {
public:
    void add(const QString& caption, const QImage& tile);
    void newRow();
    // Writes the sheet next to the test executable; returns the file path.
    QString save(const QString& fileName) const;

private:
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
