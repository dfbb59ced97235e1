#include "tests/Views/ContactSheet.h"

#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

namespace quorvel::test {

namespace {

constexpr int captionHeight = 16;
constexpr int gap = 8;

class CanvasHost : public QWidget {
public:
    explicit CanvasHost(ColorScheme scheme)
    {
        ViewEnvironment::setColorScheme(this, scheme);
        ViewEnvironment::setTheme(this, scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light());
        // Plain labels placed in the views read the scheme's text colour.
        QPalette p = palette();
        p.setColor(QPalette::WindowText, ViewEnvironment::colors(this).primary);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), ViewEnvironment::theme(this).canvas);
    }
};

} // namespace

ViewShot::ViewShot(QWidget* view, QSize size, ColorScheme scheme)
    : m_host(std::make_unique<CanvasHost>(scheme))
{
    auto* layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    m_host->resize(size);
    m_host->show();
    QCoreApplication::processEvents();
}

ViewShot::~ViewShot() = default;

QImage ViewShot::grab() const
{
    QCoreApplication::processEvents();
    return m_host->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QColor ViewShot::canvas() const
{
    return ViewEnvironment::theme(m_host.get()).canvas;
}

void ContactSheet::add(const QString& caption, const QImage& tile)
{
    m_rows.last().append(Tile{caption, tile});
}

void ContactSheet::newRow()
{
    if (!m_rows.last().isEmpty())
        m_rows.append(QList<Tile>{});
}

QString ContactSheet::save(const QString& fileName) const
{
    int width = 0;
    int height = gap;
    for (const auto& row : m_rows) {
        int w = gap;
        int h = 0;
        for (const Tile& t : row) {
            w += t.image.width() / int(t.image.devicePixelRatio()) + gap;
            h = std::max(h, t.image.height() / int(t.image.devicePixelRatio()) + captionHeight);
        }
        width = std::max(width, w);
        height += h + gap;
    }
    QImage sheet(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    int y = gap;
    for (const auto& row : m_rows) {
        int x = gap;
        int rowHeight = 0;
        for (const Tile& t : row) {
            p.setPen(Qt::black);
            p.drawText(QRect(x, y, 400, captionHeight), Qt::AlignLeft | Qt::AlignVCenter, t.caption);
            p.drawImage(QPoint(x, y + captionHeight), t.image);
            const int w = t.image.width() / int(t.image.devicePixelRatio());
            x += w + gap;
            rowHeight = std::max(rowHeight, t.image.height() / int(t.image.devicePixelRatio()) + captionHeight);
        }
        y += rowHeight + gap;
    }
    p.end();
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    sheet.save(path);
    return path;
}

bool drewAt(const QImage& image, QPoint point, const QColor& background)
{
    const QColor c = image.pixelColor(point);
    return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) + std::abs(c.blue() - background.blue()) > 12;
}

int inkIn(const QImage& image, const QRect& rect, const QColor& background)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += drewAt(image, QPoint(x, y), background);
    return n;
}

} // namespace quorvel::test
