/*
 * Shows one clipboard entry as a column of child widgets that is torn down and rebuilt for the
 * next entry. showItem clears the column and fills it by the entry's type; the text-like types
 * share showText, while a picture first appears as a symbol and is decoded on a worker thread. A
 * generation counter, raised by each clear, tells a finished decode whether its labels still
 * exist. The two decoding functions use no state of the view, and both check the picture's size
 * before reading pixels. Opening a link and copying a colour leave as signals.
 */
#include "Quorvel/Clipboard/ClipboardPreview.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeDatabase>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace quorvel {
namespace {

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // Without this QLabel guesses the format, and a copied "<b>x</b>" would show as a bold x
    // instead of its characters.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPixmap symbolPixmap(const char* symbol, double size, const QColor& color)
{
    return SymbolIcons::pixmap(QString::fromLatin1(symbol), size, color, 2);
}

// A file's icon from its name alone: the desktop theme's icon for its type.
QIcon fileIcon(const QUrl& url)
{
    static const QMimeDatabase mimes;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    // A trailing slash is the only sign of a folder here. Matching by extension never opens the
    // file, so an entry whose file is gone still gets an icon.
    const QMimeType type = path.endsWith(QLatin1Char('/'))
                               ? mimes.mimeTypeForName(QStringLiteral("inode/directory"))
                               : mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    // Tries the exact type's icon, then the generic one; the drawn symbol below covers a theme
    // that has neither.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QIcon(symbolPixmap(type.name() == QLatin1String("inode/directory") ? "folder.fill" : "doc.fill", 18,
                                  QColor(0x64, 0xD2, 0xFF)));
    return icon;
}

} // namespace

ClipboardPreview::ClipboardPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("clipboardPreview"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(14, 0, 14, 0);
    m_layout->setSpacing(10);
}

void ClipboardPreview::clear()
{
    // A decode still running holds the older number, so its callback returns before it touches the
    // labels deleted below.
    ++m_generation;
    m_decoding = false;
    m_image.reset();
    m_imageLabel = nullptr;
    m_imageCaption = nullptr;
    // takeAt removes the item from the layout and leaves the caller to delete it. An item is a
    // widget, a nested layout such as the colour row, or a stretch, which needs only the final
    // delete.
    while (QLayoutItem* child = m_layout->takeAt(0)) {
        if (QWidget* widget = child->widget())
            delete widget;
        else if (QLayout* layout = child->layout())
            while (QLayoutItem* inner = layout->takeAt(0)) {
                // The row's widgets are children of the view, not of the layout, so deleting the
                // layout alone would leave them on screen. For a stretch the widget is null, and
                // deleting null does nothing.
                delete inner->widget();
                delete inner;
            }
        delete child;
    }
}

void ClipboardPreview::showText(const QString& text, bool monospaced)
{
    QLabel* label = plainLabel(text, this);
    label->setObjectName(QStringLiteral("previewText"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : label->font();
    font.setPointSizeF(monospaced ? 9.5 : 10);
    label->setFont(font);
    m_layout->addWidget(label);
}

void ClipboardPreview::showItem(const std::optional<ClipboardItem>& item, bool maskCredentials)
{
    clear();
    if (!item) {
        m_layout->addStretch();
        return;
    }
    const QString text = item->plainText.value_or(QString());
    switch (item->type) {
    case ClipboardItemType::text:
        showText(text, false);
        break;
    case ClipboardItemType::credential:
        // The mask is made from the character count alone, so the label, whose text can be
        // selected, never holds the secret while masking is on.
        showText(maskCredentials ? ClipboardFigures::maskedText(item->charCount) : text, true);
        break;
    case ClipboardItemType::code:
        showText(text, true);
        break;
    case ClipboardItemType::link:
        // Text that yields no web link gets no button but is still shown below.
        if (const std::optional<QUrl> url = ClipboardFigures::webLink(text)) {
            auto* open = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open in Browser")), this);
            open->setObjectName(QStringLiteral("openLink"));
            open->setIcon(QIcon(symbolPixmap("arrow.up.right.square", 12, palette().color(QPalette::Highlight))));
            open->setFlat(true);
            open->setCursor(Qt::PointingHandCursor);
            // The link is captured by value because the local optional is gone by the time of a
            // click.
            connect(open, &QPushButton::clicked, this, [this, link = *url] { emit openLink(link); });
            m_layout->addWidget(open, 0, Qt::AlignLeft);
        }
        showText(text, true);
        break;
    case ClipboardItemType::color:
        if (item->colorHex) {
            auto* swatch = new QWidget(this);
            swatch->setObjectName(QStringLiteral("colorSwatch"));
            swatch->setFixedHeight(70);
            const QColor color = ClipboardFigures::vaultColor(*item->colorHex);
            // HexArgb keeps the alpha: a half-transparent red is written #80ff0000.
            swatch->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px; border: 1px solid rgba(255,255,255,38);")
                                      .arg(color.name(QColor::HexArgb)));
            m_layout->addWidget(swatch);
            auto* row = new QHBoxLayout;
            QLabel* hex = plainLabel(item->colorHex->toUpper(), this);
            hex->setObjectName(QStringLiteral("colorHex"));
            QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            mono.setPointSizeF(11);
            mono.setBold(true);
            hex->setFont(mono);
            row->addWidget(hex);
            row->addStretch();
            auto* copy = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Hex")), this);
            copy->setObjectName(QStringLiteral("copyHex"));
            // Sends the stored spelling, not the upper-case one on the label: "#ff8800" is shown
            // as "#FF8800" and copied as "#ff8800".
            connect(copy, &QPushButton::clicked, this, [this, stored = *item->colorHex] { emit copyHex(stored); });
            row->addWidget(copy);
            m_layout->addLayout(row);
        }
        break;
    case ClipboardItemType::image:
        if (item->imageData)
            showImage(*item->imageData);
        break;
    case ClipboardItemType::file:
        for (const QUrl& url : item->fileURLs.value_or(QList<QUrl>())) {
            auto* row = new QWidget(this);
            row->setObjectName(QStringLiteral("previewFile"));
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(6, 6, 6, 6);
            layout->setSpacing(6);
            auto* icon = new QLabel(row);
            icon->setPixmap(fileIcon(url).pixmap(18, 18));
            layout->addWidget(icon);
            QString name = url.fileName(QUrl::FullyDecoded);
            if (name.isEmpty())
                name = url.toDisplayString(QUrl::PreferLocalFile);
            QLabel* label = plainLabel(name, row);
            label->setToolTip(url.toDisplayString(QUrl::PreferLocalFile));
            layout->addWidget(label, 1);
            m_layout->addWidget(row);
        }
        break;
    }
    // Takes up the spare height, so the widgets above stay at the top.
    m_layout->addStretch();
}

void ClipboardPreview::showImage(const QByteArray& data)
{
    m_imageLabel = new QLabel(this);
    m_imageLabel->setObjectName(QStringLiteral("previewImage"));
    m_imageLabel->setAlignment(Qt::AlignCenter);
    // The fixed height keeps the layout still when the picture replaces the symbol.
    m_imageLabel->setFixedHeight(imageHeight);
    m_imageLabel->setPixmap(symbolPixmap("photo", 48, ClipboardFigures::kindStyle(ClipboardItemType::image).color));
    m_layout->addWidget(m_imageLabel);
    m_imageCaption = plainLabel(QString(), this);
    m_imageCaption->setObjectName(QStringLiteral("previewImageSize"));
    m_layout->addWidget(m_imageCaption);
    m_decoding = true;
    const quint64 generation = m_generation;
    // 28 is the two side margins of 14. A view 380 wide gives 352; one narrower than 228 still
    // gives 200.
    const QSize bound(qMax(width() - 28, 200), imageHeight);
    // The worker gets its own copies of the data and the bound and no pointer to the view, so it
    // doesn't depend on the view's lifetime.
    whenFinished(QtConcurrent::run([data, bound] { return decode(data, bound); }), this,
                 [this, generation](QFuture<std::optional<Decoded>> done) {
                     if (generation != m_generation)
                         return; // another entry is shown now
                     m_decoding = false;
                     // A future that ended without a result has nothing to read, so it counts as a
                     // failed decode.
                     const std::optional<Decoded> decoded = done.resultCount() ? done.result() : std::nullopt;
                     if (!decoded)
                         return; // the symbol stays
                     // The caption below gives the picture's own size, not that of this scaled
                     // copy.
                     m_image = decoded->image;
                     m_imageLabel->setPixmap(QPixmap::fromImage(decoded->image));
                     m_imageCaption->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ × %@ pixels"),
                                                     {QString::number(decoded->pixelSize.width()),
                                                      QString::number(decoded->pixelSize.height())}));
                 });
}

namespace {

// The image's own size, or none when it cannot be read or its pixels would
// need more than the decode limit.
std::optional<QSize> readableSize(QImageReader& reader)
{
    // The limit is a static setting of QImageReader, so it holds for every reader in the process.
    reader.setAllocationLimit(ClipboardPreview::decodeLimitMb);
    // Asks for the size without decoding the pixels; a format that cannot tell it counts as
    // unreadable. The check below takes 4 bytes a pixel, so 4000 × 3000 needs 48,000,000 bytes,
    // and it multiplies in 64 bits because a large picture would overflow an int.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    // The pixels the decode needs, before it allocates them.
    if (qint64(size.width()) * size.height() * 4 > qint64(ClipboardPreview::decodeLimitMb) * 1024 * 1024)
        return std::nullopt;
    return size;
}

} // namespace

std::optional<ClipboardPreview::Decoded> ClipboardPreview::decode(const QByteArray& data, QSize bound)
{
    // The reader keeps a pointer to the buffer, so the buffer is declared first and destroyed
    // last.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const std::optional<QSize> size = readableSize(reader);
    if (!size)
        return std::nullopt;
    // Shrinks but never enlarges. With a bound of 400 × 300, a 1600 × 900 picture becomes 400 ×
    // 225, and one of 100 × 50 stays as it is.
    const QSize scaled = size->boundedTo(bound) == *size ? *size : size->scaled(bound, Qt::KeepAspectRatio);
    reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return Decoded{std::move(image), *size};
}

std::optional<QImage> ClipboardPreview::thumbnail(const QByteArray& data, int side)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const std::optional<QSize> size = readableSize(reader);
    if (!size || side <= 0)
        return std::nullopt;
    // Scales the shorter side down to the wanted length and lets the longer one stick out: for a
    // side of 36, 1600 × 900 becomes 64 × 36. A picture whose shorter side already fits is not
    // scaled.
    if (qMin(size->width(), size->height()) > side)
        reader.setScaledSize(size->scaled(side, side, Qt::KeepAspectRatioByExpanding));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Cuts the middle square: 64 × 36 loses 14 columns on each side. An unscaled 20 × 50 picture
    // gives 20 × 20, so the result can be smaller than the side asked for.
    const int square = qMin(image.width(), image.height());
    return image.copy((image.width() - square) / 2, (image.height() - square) / 2, square, square);
}

} // namespace quorvel
