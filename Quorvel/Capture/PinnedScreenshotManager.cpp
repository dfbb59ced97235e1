/*
 * Opens pins from pictures or from the clipboard, lists the open ones and releases them when they
 * close. The constructor fills in missing dependencies and builds one environment of callbacks
 * that pin() hands to each controller, so a pin's copy, close-all and click-through requests come
 * back here. A closing pin reports through its onClose, which takes it off the list, defers its
 * deletion and checks whether the Alt keys still need watching. Code that loops over pins while
 * closing them works on a copy of the list, because closing edits it.
 */
#include "Quorvel/Capture/PinnedScreenshotManager.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Capture/PinCards.h"

#include "QuorvelKit/Capture/AnnotationColor.h"
#include "QuorvelKit/Capture/ImageCompressionEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/AltKeyMonitor.h"
#include "QuorvelKit/Platform/StillImageCodecs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>

Q_DECLARE_LOGGING_CATEGORY(lcPins)

namespace quorvel {
namespace {

// Divides instead of multiplying, so two huge sides cannot overflow; height is tested first, which
// also rules out a division by zero. With a limit of 100 and a height of 30 the quotient is 3: a
// width of 3 passes (90 pixels) and 4 is refused (120).
bool pinnablePixels(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= ImageCompressionEngine::maximumPixels / height;
}

bool askToCloseAllPins(QWidget* from, int count)
{
    ConfirmationSheet box(from);
    box.setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close All Pins?")));
    box.setQuestion(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Close all %n pins?"), count));
    box.setObjectName(QStringLiteral("closeAllPinsQuestion"));
    box.setDetail(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A pinned picture is not kept anywhere once its pin closes.")));
    QPushButton* keep = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Them")), ConfirmationSheet::Role::cancel);
    QPushButton* close = box.addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close All")), ConfirmationSheet::Role::destructive);
    // Enter and Escape both land on keeping the pins, so closing them takes a deliberate choice of
    // the other button.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == close;
}

} // namespace

PinnedScreenshotManager::PinnedScreenshotManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // pin() calls visibleArea without testing it, so an empty one must be replaced here; the same
    // goes for confirmCloseAll in closeAllAsking().
    if (!m_deps.visibleArea)
        m_deps.visibleArea = []() -> std::optional<QRect> {
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                return screen->availableGeometry();
            return std::nullopt;
        };
    if (!m_deps.confirmCloseAll)
        m_deps.confirmCloseAll = askToCloseAllPins;

    // Has to be complete before the first pin(), which passes it to the controller. The lambdas
    // capture this object and must not run once it is gone.
    PinEnvironment& e = m_environment;
    e.copyImage = [this](const QImage& picture) { copyImage(picture); };
    e.recognizeText = m_deps.recognizeText;
    e.copyText = [this](const QString& text) {
        ClipboardWrite write;
        write.plainText = text;
        m_deps.clipboard.write(write);
    };
    e.openInEditor = m_deps.openInEditor;
    e.closeAllPins = [this](QWidget* from) { closeAllAsking(from); };
    // A text here is the reason why click-through cannot be had. Without a monitor for the Alt
    // keys there is no way to hold Alt and reach the pin again, so the answer is fixed.
    e.clickThroughUnavailable = [this]() -> std::optional<QString> {
        if (!m_deps.altKeys)
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pins cannot let clicks through here."));
        return m_deps.altKeys->unavailableReason();
    };
    // Alt counts as held only while the monitor is being watched; at other times the answer is
    // false without asking it.
    e.altHeld = [this] { return m_watchingAlt && m_deps.altKeys && m_deps.altKeys->isHeld(); };
    e.clickThroughChanged = [this] { clickThroughChanged(); };
    e.keepOnAllWorkspaces = m_deps.keepOnAllWorkspaces;
    e.schedule = m_deps.schedule;
    e.animationMs = m_deps.animationMs;
}

PinnedScreenshotManager::~PinnedScreenshotManager()
{
    // The handler captures this object and loops over its pins, so it is taken away before the
    // monitor stops and the pins are deleted.
    if (m_watchingAlt && m_deps.altKeys) {
        m_deps.altKeys->setHandler({});
        m_deps.altKeys->stop();
    }
    // The list is emptied first and onClose dropped below, so deleting a pin cannot lead back into
    // removeClosed() or emit a count from a manager being destroyed.
    const QList<PinnedScreenshotWindowController*> pins = m_pinned;
    m_pinned.clear();
    for (PinnedScreenshotWindowController* pin : pins) {
        pin->onClose = nullptr;
        delete pin;
    }
}

std::optional<QImage> PinnedScreenshotManager::readLocalPicture(const QString& path, const StillImageCodecs* codecs)
{
    // Only a plain file: a pipe or a device could block the read or never end.
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a photo taken sideways is pinned upright. The
    // size check below is not affected: swapping width and height leaves the pixel count the same.
    reader.setAutoTransform(true);
    if (reader.canRead()) {
        // Qt's reader limit is raised for the re-encoder; this guard holds here.
        const QSize size = reader.size();
        if (size.isValid() && !pinnablePixels(size.width(), size.height())) {
            qCDebug(lcPins).nospace() << "pin refused a picture of " << size.width() << "x" << size.height();
            return std::nullopt;
        }
        QImage picture = reader.read();
        // A file that Qt recognises but fails to decode still falls through to the codecs.
        if (!picture.isNull())
            return picture;
    }
    if (!codecs)
        return std::nullopt;
    const std::optional<StillImageHeader> header = codecs->readHeader(path);
    // The header is judged before decoding starts, so an oversized picture costs no pixel memory.
    if (!header || !pinnablePixels(header->width, header->height)) {
        if (header)
            qCDebug(lcPins).nospace() << "pin refused a picture of " << header->width << "x" << header->height;
        return std::nullopt;
    }
    std::optional<QImage> decoded = codecs->decodeFirstImage(path, nullptr);
    if (!decoded || decoded->isNull())
        return std::nullopt;
    return decoded;
}

std::optional<QImage> PinnedScreenshotManager::pinnablePicture(const ClipboardContent& content,
                                                               const StillImageCodecs* codecs)
{
    // 1. A picture on the clipboard.
    if (const std::optional<ClipboardImage>& image = content.image) {
        // Judged by the declared size before picture() is called. A picture that is too large does
        // not end the search: a copied file or text in the same content may still be pinned.
        if (pinnablePixels(image->size.width(), image->size.height())) {
            QImage picture = image->picture ? image->picture() : QImage();
            if (picture.isNull() && image->encodePng)
                if (const std::optional<QByteArray> png = image->encodePng())
                    picture = QImage::fromData(*png, "PNG");
            if (!picture.isNull())
                return picture;
        }
    }
    // 2. The picture a copied file holds (files on this computer only: nothing is fetched).
    if (!content.urls.isEmpty() && content.urls.first().isLocalFile())
        if (std::optional<QImage> picture = readLocalPicture(content.urls.first().toLocalFile(), codecs))
            return picture;
    // 3. A colour's text, or any other text, as a card.
    if (!content.plainText)
        return std::nullopt;
    // Trimmed before both uses, so spaces around a colour's text do not hide it and text of
    // nothing but spaces pins nothing.
    const QString text = content.plainText->trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (const std::optional<AnnotationColor> color = AnnotationColor::fromString(text))
        return PinCards::makeColorSwatchCard(*color);
    return PinCards::makeTextCard(text);
}

PinnedScreenshotWindowController* PinnedScreenshotManager::pinFromClipboard()
{
    const std::optional<QImage> picture = pinnablePicture(m_deps.clipboard.read(), m_deps.codecs);
    if (!picture) {
        qCDebug(lcPins) << "nothing on the clipboard to pin";
        return nullptr;
    }
    return pin(*picture);
}

PinnedScreenshotWindowController* PinnedScreenshotManager::pin(const QImage& picture)
{
    // The count before its increase is the pin's place, so the first pin gets 0. The area is asked
    // for anew with each pin, which lets later pins follow a changed screen.
    auto* controller =
        new PinnedScreenshotWindowController(picture, m_cascadeCount, m_deps.visibleArea(), m_environment, this);
    ++m_cascadeCount;
    // Guarded pointers make a late call do nothing when the manager or the pin is already gone.
    controller->onClose = [self = QPointer<PinnedScreenshotManager>(this),
                           pin = QPointer<PinnedScreenshotWindowController>(controller)] {
        if (self && pin)
            self->removeClosed(pin);
    };
    // Listed before show(), so a close reported from inside it finds the pin here.
    m_pinned.append(controller);
    controller->show();
    qCDebug(lcPins) << "pins open:" << m_pinned.size();
    emit activePinCountChanged(activePinCount());
    return controller;
}

void PinnedScreenshotManager::removeClosed(PinnedScreenshotWindowController* controller)
{
    // A pin that is no longer listed has been dealt with, so a repeated report neither deletes nor
    // counts it twice.
    if (!m_pinned.removeOne(controller))
        return;
    // Its panel is closing now: the pin goes once the events under way are done.
    controller->deleteLater();
    qCDebug(lcPins) << "pins open:" << m_pinned.size();
    // Runs after the removal, so the closed pin no longer counts and the last one letting clicks
    // through ends the Alt watch.
    clickThroughChanged();
    emit activePinCountChanged(activePinCount());
}

void PinnedScreenshotManager::closeAll()
{
    // A copy, because close() can lead to removeClosed(), which takes pins out of m_pinned during
    // the loop.
    const QList<PinnedScreenshotWindowController*> pins = m_pinned;
    for (PinnedScreenshotWindowController* pin : pins)
        pin->close();
    if (!m_pinned.isEmpty()) {
        // A panel that did not close (already closing) is let go all the same.
        for (PinnedScreenshotWindowController* pin : std::as_const(m_pinned))
            pin->deleteLater();
        m_pinned.clear();
        clickThroughChanged();
    }
    // Emitted even if nothing was open. Three pins that report at once send 2, 1 and 0 from
    // removeClosed() and then this 0, so listeners must take a repeated value.
    emit activePinCountChanged(0);
}

void PinnedScreenshotManager::closeAllAsking(QWidget* from)
{
    const int count = activePinCount();
    if (count > 1) {
        qCDebug(lcPins) << "pins ask to close" << count;
        if (!m_deps.confirmCloseAll(from, count)) {
            qCDebug(lcPins) << "pins kept";
            return;
        }
    }
    closeAll();
}

void PinnedScreenshotManager::clickThroughChanged()
{
    if (!m_deps.altKeys)
        return;
    const bool any = std::any_of(m_pinned.begin(), m_pinned.end(),
                                 [](const PinnedScreenshotWindowController* pin) { return pin->state().isClickThrough(); });
    // Only a change of the answer matters: the first pin to let clicks through starts the watch, a
    // second one changes nothing, and the last one to stop ends it.
    if (any == m_watchingAlt)
        return;
    m_watchingAlt = any;
    if (any) {
        // Set before start(), so the first report has somewhere to go. The loop reads m_pinned at
        // the time of the call and so reaches pins opened later too.
        m_deps.altKeys->setHandler([this](bool held) {
            for (PinnedScreenshotWindowController* pin : std::as_const(m_pinned))
                pin->altHeldChanged(held);
        });
        m_deps.altKeys->start();
    } else {
        m_deps.altKeys->stop();
        m_deps.altKeys->setHandler({});
    }
}

void PinnedScreenshotManager::copyImage(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The clipboard is written after the encoding has succeeded, so a failure leaves its old
    // content in place.
    if (!QImageWriter(&buffer, "png").write(picture))
        return;
    ClipboardWrite write;
    write.pngImage = png;
    m_deps.clipboard.write(write);
}

} // namespace quorvel
