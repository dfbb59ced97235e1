/*
 * Resolves a symbol name to a row of constant tables and turns that row into a one-colour pixmap.
 * pixmap() finds the row with entry(), tries QPixmapCache, and on a miss draws the desktop theme's
 * icon or the bundled SVG into an image that tinted() recolours, then caches the result. draw()
 * builds on it, taking the scale from the painter and centring the picture. What changes between
 * calls is the pixmap cache and the set of names already reported. QPixmapCache belongs to the
 * application's main thread, so pixmap() and draw() must be called there.
 */
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QSvgRenderer>

#include <array>
#include <cmath>

// Its own category lets the warning about unknown symbols be switched on or off through Qt's
// logging rules without touching other output.
Q_LOGGING_CATEGORY(lcSymbols, "quorvel.views.symbols")

namespace quorvel {

namespace {

// Theme names are symbolic variants: single-colour artwork that takes our tint.
constexpr std::array<SymbolIcons::Entry, 109> table{{
    {"app.fill", nullptr},
    {"arrow.clockwise", "view-refresh-symbolic"},
    {"arrow.down", "go-down-symbolic"},
    {"arrow.down.circle.fill", nullptr},
    {"arrow.triangle.2.circlepath", "view-refresh-symbolic"},
    {"arrow.up", "go-up-symbolic"},
    {"arrow.up.circle.fill", nullptr},
    {"arrow.up.forward.app", nullptr},
    {"battery.0", "battery-empty-symbolic"},
    {"battery.100", "battery-full-symbolic"},
    {"battery.100.bolt", "battery-full-charging-symbolic"},
    {"battery.50", "battery-good-symbolic"},
    {"battery.75percent", "battery-good-symbolic"},
    {"bell.badge", nullptr},
    {"bell.badge.fill", nullptr},
    {"bell.slash", nullptr},
    {"bolt.badge.clock", nullptr},
    {"bolt.badge.clock.fill", nullptr},
    {"bolt.circle.fill", nullptr},
    {"bolt.fill", nullptr},
    {"bolt.shield.fill", nullptr},
    {"cable.connector", nullptr},
    {"cable.connector.horizontal", nullptr},
    {"camera.viewfinder", nullptr},
    {"chart.bar.doc.horizontal", nullptr},
    {"chart.bar.fill", nullptr},
    {"chart.line.uptrend.xyaxis", nullptr},
    {"chart.xyaxis.line", nullptr},
    {"checkmark", nullptr},
    {"checkmark.circle.fill", nullptr},
    {"checkmark.seal.fill", nullptr},
    {"chevron.backward", "go-previous-symbolic"},
    {"chevron.down", nullptr},
    {"chevron.right", "go-next-symbolic"},
    {"chevron.up", nullptr},
    {"circle.circle", nullptr},
    {"circle.dotted", nullptr},
    {"circle.grid.2x2.fill", nullptr},
    {"clock", nullptr},
    {"clock.arrow.circlepath", nullptr},
    {"cpu", nullptr},
    {"cup.and.saucer", nullptr},
    {"cup.and.saucer.fill", nullptr},
    {"desktopcomputer", "computer-symbolic"},
    {"dial.high.fill", nullptr},
    {"display", "video-display-symbolic"},
    {"doc.text.magnifyingglass", nullptr},
    {"drop.circle.fill", nullptr},
    {"eject.fill", "media-eject-symbolic"},
    {"exclamationmark.triangle", nullptr},
    {"exclamationmark.triangle.fill", nullptr},
    {"externaldrive", "drive-harddisk-usb-symbolic"},
    {"externaldrive.fill", nullptr},
    {"fan", nullptr},
    {"flame.fill", nullptr},
    {"gauge", nullptr},
    {"gauge.with.dots.needle.67percent", nullptr},
    {"gearshape", "emblem-system-symbolic"},
    {"gearshape.fill", nullptr},
    {"globe", "web-browser-symbolic"},
    {"headphones", "audio-headphones-symbolic"},
    {"heart.text.square.fill", nullptr},
    {"hourglass", nullptr},
    {"icloud.and.arrow.up.fill", nullptr},
    {"icloud.fill", nullptr},
    {"internaldrive", "drive-harddisk-symbolic"},
    {"internaldrive.fill", nullptr},
    {"ipad", nullptr},
    {"ipad.and.iphone", nullptr},
    {"iphone", "phone-symbolic"},
    {"laptopcomputer", "computer-laptop-symbolic"},
    {"leaf.fill", nullptr},
    {"line.3.horizontal", "open-menu-symbolic"},
    {"lock.shield", "security-high-symbolic"},
    {"macwindow.badge.plus", nullptr},
    {"magnifyingglass.circle.fill", nullptr},
    {"memorychip", "drive-harddisk-solidstate-symbolic"},
    {"memorychip.fill", nullptr},
    {"mic.fill", "audio-input-microphone-symbolic"},
    {"mic.slash.fill", "microphone-disabled-symbolic"},
    {"moon.zzz.fill", nullptr},
    {"network", "network-wired-symbolic"},
    {"pause.circle.fill", nullptr},
    {"pause.fill", nullptr},
    {"play.circle.fill", nullptr},
    {"play.fill", nullptr},
    {"play.rectangle.fill", nullptr},
    {"plus.circle", nullptr},
    {"plus.circle.fill", "list-add-symbolic"},
    {"powersleep", nullptr},
    {"shield.checkmark.fill", nullptr},
    {"sparkles", nullptr},
    {"speaker.wave.2.fill", nullptr},
    {"speedometer", nullptr},
    {"square.grid.2x2.fill", nullptr},
    {"square.grid.3x3.fill", nullptr},
    {"sun.max.fill", nullptr},
    {"switch.2", nullptr},
    {"tablecells", nullptr},
    {"theatermasks", nullptr},
    {"theatermasks.fill", nullptr},
    {"thermometer", "temperature-symbolic"},
    {"trash", "user-trash-symbolic"},
    {"trash.circle", nullptr},
    {"video.fill", nullptr},
    {"waveform.path.ecg", nullptr},
    {"waveform.path.ecg.rectangle.fill", nullptr},
    {"wifi", "network-wireless-symbolic"},
    {"xmark.circle.fill", nullptr},
}};

// The tray's secondary icons and the device lists, kept apart from the
// screens' symbols above.
constexpr std::array<SymbolIcons::Entry, 9> deviceTable{{
    {"airpodspro", "audio-headphones-symbolic"},
    {"chevron.compact.left", nullptr},
    {"chevron.compact.right", nullptr},
    {"computermouse.fill", "input-mouse-symbolic"},
    {"keyboard.fill", "input-keyboard-symbolic"},
    {"magicmouse.fill", "input-mouse-symbolic"},
    {"personalhotspot", "network-wireless-hotspot-symbolic"},
    {"questionmark.circle", "dialog-question-symbolic"},
    {"trackpad", "input-touchpad-symbolic"},
}};

// The desktop widgets' symbols beyond the screens' own.
constexpr std::array<SymbolIcons::Entry, 4> widgetTable{{
    {"antenna.radiowaves.left.and.right", "network-cellular-symbolic"},
    {"battery.25", "battery-low-symbolic"},
    {"battery.75", "battery-good-symbolic"},
    {"powerplug.fill", "ac-adapter-symbolic"},
}};

// Symbols of the tools, menus and records beyond the screens' own, drawn for
// this project.
constexpr std::array<SymbolIcons::Entry, 43> toolTable{{
    {"info.circle", "dialog-information-symbolic"},
    {"applewatch", nullptr},
    {"archivebox.fill", nullptr},
    {"arrow.up.left.and.arrow.down.right", nullptr},
    {"arrow.up.right", nullptr},
    {"backward.fill", nullptr},
    {"chevron.left.forwardslash.chevron.right", nullptr},
    {"doc.fill", nullptr},
    {"doc.on.clipboard", nullptr},
    {"doc.text", "text-x-generic-symbolic"},
    {"envelope", "mail-send-symbolic"},
    {"eye.fill", "view-reveal-symbolic"},
    {"folder.fill", "folder-symbolic"},
    {"forward.fill", nullptr},
    {"hammer.fill", nullptr},
    {"key.fill", nullptr},
    {"line.diagonal", nullptr},
    {"location.fill", nullptr},
    {"menubar.rectangle", nullptr},
    {"pencil.tip", nullptr},
    {"person.crop.circle", nullptr},
    {"photo.fill", nullptr},
    {"power", "system-shutdown-symbolic"},
    {"rectangle.bottomhalf.filled", nullptr},
    {"rectangle.expand.vertical", nullptr},
    {"rectangle.inset.filled.and.person.filled", nullptr},
    {"rectangle.lefthalf.filled", nullptr},
    {"rectangle.righthalf.filled", nullptr},
    {"rectangle.split.3x1", nullptr},
    {"rectangle.tophalf.filled", nullptr},
    {"server.rack", nullptr},
    {"shield.fill", nullptr},
    {"shippingbox.fill", nullptr},
    {"slider.horizontal.3", nullptr},
    {"speaker.slash.fill", "audio-volume-muted-symbolic"},
    {"square.and.arrow.up", "document-send-symbolic"},
    {"square.grid.2x2", nullptr},
    {"text.viewfinder", nullptr},
    {"link", "insert-link-symbolic"},
    {"star", "non-starred-symbolic"},
    {"star.fill", "starred-symbolic"},
    {"eye.slash", "view-conceal-symbolic"},
    {"arrow.turn.down.left", nullptr},
}};

// The Screenshot Studio's tools, actions and note controls, drawn for this project.
constexpr std::array<SymbolIcons::Entry, 18> editorTable{{
    {"square", nullptr},
    {"app", nullptr},
    {"highlighter", nullptr},
    {"1.circle.fill", nullptr},
    {"textformat", nullptr},
    {"ruler", nullptr},
    {"eyedropper.halffull", nullptr},
    {"eye.trianglebadge.exclamationmark.fill", nullptr},
    {"qrcode.viewfinder", nullptr},
    {"sparkles.rectangle.stack.fill", nullptr},
    {"rotate.right", nullptr},
    {"arrow.uturn.backward", nullptr},
    {"arrow.uturn.forward", nullptr},
    {"arrow.up.and.down.and.arrow.left.and.right", nullptr},
    {"pencil", nullptr},
    {"pencil.line", nullptr},
    {"plus.square.on.square", nullptr},
    {"square.and.arrow.down", nullptr},
}};

// Symbols whose look another symbol's artwork already gives (a variant, a
// filled or badged form, a brand with no artwork of its own).
constexpr std::array<SymbolIcons::Entry, 96> aliasTable{{
    {"flame", nullptr, "flame.fill"},
    {"icloud", nullptr, "icloud.fill"},
    {"thermometer.medium", "temperature-symbolic", "thermometer"},
    {"airpod.left", nullptr, "airpodspro"},
    {"airpod.right", nullptr, "airpodspro"},
    {"airpodspro.chargingcase.wireless.fill", nullptr, "airpodspro"},
    {"app.badge.fill", nullptr, "app.fill"},
    {"arrow.down.circle", nullptr, "arrow.down.circle.fill"},
    {"arrow.down.icloud.fill", nullptr, "icloud.fill"},
    {"arrow.triangle.2.circlepath.doc.on.clipboard", nullptr, "doc.on.clipboard"},
    {"arrow.triangle.branch", nullptr, "arrow.triangle.2.circlepath"},
    {"arrow.up.icloud.fill", nullptr, "icloud.and.arrow.up.fill"},
    {"bolt.badge.checkmark", nullptr, "bolt.fill"},
    {"camera.fill", nullptr, "camera.viewfinder"},
    {"chart.pie.fill", nullptr, "chart.bar.fill"},
    {"checkerboard.rectangle", nullptr, "tablecells"},
    {"chevron.up.chevron.down", nullptr, "chevron.down"},
    {"checkmark.icloud.fill", nullptr, "icloud.fill"},
    {"checkmark.shield.fill", nullptr, "shield.checkmark.fill"},
    {"circle.hexagongrid.fill", nullptr, "globe"},
    {"cube.box.fill", nullptr, "shippingbox.fill"},
    {"doc.badge.gearshape", nullptr, "doc.text"},
    {"doc.badge.gearshape.fill", nullptr, "doc.fill"},
    {"doc.on.clipboard.fill", nullptr, "doc.on.clipboard"},
    {"doc.text.fill", nullptr, "doc.fill"},
    {"dock.rectangle", nullptr, "menubar.rectangle"},
    {"drop.fill", nullptr, "drop.circle.fill"},
    {"e.circle.fill", nullptr, "globe"},
    {"exclamationmark.icloud.fill", nullptr, "icloud.fill"},
    {"folder.badge.gearshape", nullptr, "folder.fill"},
    {"gauge.with.dots.needle.bottom.50percent", nullptr, "gauge.with.dots.needle.67percent"},
    {"gauge.with.needle.fill", nullptr, "gauge"},
    {"calendar.badge.clock", nullptr, "clock"},
    {"chart.bar.xaxis", nullptr, "chart.bar.fill"},
    {"gearshape.2", nullptr, "gearshape"},
    {"gearshape.2.fill", nullptr, "gearshape.fill"},
    {"gearshape.arrow.triangle.2.circlepath", nullptr, "gearshape"},
    {"icloud.and.arrow.down", nullptr, "icloud.fill"},
    {"ipad.landscape", nullptr, "ipad"},
    {"keyboard", "input-keyboard-symbolic", "keyboard.fill"},
    {"iphone.gen3", nullptr, "iphone"},
    {"list.clipboard", nullptr, "doc.on.clipboard"},
    {"lock.display", nullptr, "lock.shield"},
    {"lock.fill", nullptr, "lock.shield"},
    {"macpro.gen3.fill", nullptr, "desktopcomputer"},
    {"macwindow.on.rectangle", nullptr, "macwindow.badge.plus"},
    {"mug.fill", nullptr, "cup.and.saucer.fill"},
    {"network.slash", nullptr, "network"},
    {"o.circle.fill", nullptr, "globe"},
    {"paintpalette.fill", nullptr, "drop.circle.fill"},
    {"person.crop.circle.badge.xmark", nullptr, "person.crop.circle"},
    {"person.crop.rectangle", nullptr, "person.crop.circle"},
    {"person.crop.square", nullptr, "person.crop.circle"},
    {"photo.on.rectangle.angled", nullptr, "photo.fill"},
    {"playpause.fill", nullptr, "play.fill"},
    {"plus.magnifyingglass", nullptr, "magnifyingglass.circle.fill"},
    {"puzzlepiece.extension.fill", nullptr, "app.fill"},
    {"record.circle", nullptr, "circle.circle"},
    {"safari.fill", nullptr, "globe"},
    {"shield.checkered", nullptr, "shield.fill"},
    {"shield.slash.fill", nullptr, "shield.fill"},
    {"slider.horizontal.2.square", nullptr, "slider.horizontal.3"},
    {"sparkles.tv", nullptr, "sparkles"},
    {"speaker.wave.1.fill", nullptr, "speaker.wave.2.fill"},
    {"speaker.wave.3.fill", nullptr, "speaker.wave.2.fill"},
    {"square.stack.3d.up", nullptr, "square.grid.2x2"},
    {"square.stack.3d.up.fill", nullptr, "square.grid.2x2.fill"},
    {"trash.fill", nullptr, "trash"},
    {"v.circle.fill", nullptr, "globe"},
    {"waveform.badge.mic", nullptr, "mic.fill"},
    {"wrench.and.screwdriver", nullptr, "gearshape.fill"},
    {"xmark.icloud.fill", nullptr, "icloud.fill"},
    {"xmark.shield.fill", nullptr, "shield.fill"},
    {"photo", nullptr, "photo.fill"},
    {"magnifyingglass", nullptr, "magnifyingglass.circle.fill"},
    {"doc.on.doc", nullptr, "doc.on.clipboard"},
    {"arrow.up.right.square", nullptr, "arrow.up.right"},
    {"pause.circle", nullptr, "pause.circle.fill"},
    {"play.circle", nullptr, "play.circle.fill"},
    {"textformat.characters", nullptr, "doc.text"},
    {"eye", nullptr, "eye.fill"},
    {"bolt.horizontal.icloud.fill", nullptr, "icloud.fill"},
    {"clock.arrow.2.circlepath", nullptr, "clock.arrow.circlepath"},
    {"command", nullptr, "keyboard.fill"},
    {"doc.on.doc.fill", nullptr, "doc.on.clipboard"},
    {"hand.raised.fill", nullptr, "shield.fill"},
    {"info.circle.fill", nullptr, "info.circle"},
    {"paperplane.fill", nullptr, "envelope"},
    {"questionmark.circle.fill", nullptr, "questionmark.circle"},
    {"mic.slash", "microphone-disabled-symbolic", "mic.slash.fill"},
    {"eye.trianglebadge.exclamationmark.fill", nullptr, "eye.fill"},
    {"thermometer.high", "temperature-symbolic", "thermometer"},
    {"network.badge.shield.half.filled", nullptr, "lock.shield"},
    {"eye.trianglebadge.exclamationmark", nullptr, "eye.fill"},
    {"app.connected.to.app.below.fill", nullptr, "link"},
    {"bolt.horizontal.circle.fill", nullptr, "bolt.circle.fill"},
}};

// The cleaner tab's symbols: an empty tick mark of its own, the rest drawn
// with the artwork of a close symbol.
constexpr std::array<SymbolIcons::Entry, 19> cleanerTable{{
    {"circle", nullptr},
    {"arrow.down.right.and.arrow.up.left", nullptr, "arrow.up.left.and.arrow.down.right"},
    {"arrow.uturn.backward", nullptr, "arrow.turn.down.left"},
    {"calendar.badge.exclamationmark", nullptr, "clock"},
    {"livephoto.slash", nullptr, "circle.circle"},
    {"arrow.up.forward.square.fill", nullptr, "arrow.up.right"},
    {"bolt.badge.automatic.fill", nullptr, "bolt.fill"},
    {"cylinder.split.1x2.fill", nullptr, "server.rack"},
    {"doc.on.doc.fill", nullptr, "doc.on.clipboard"},
    {"folder", "folder-symbolic", "folder.fill"},
    {"folder.badge.questionmark", nullptr, "folder.fill"},
    {"globe.badge.chevron.backward", nullptr, "globe"},
    {"hammer.circle.fill", nullptr, "hammer.fill"},
    {"hand.raised.slash.fill", nullptr, "shield.fill"},
    {"lock.shield.fill", nullptr, "lock.shield"},
    {"person.2.crop.square.stack.fill", nullptr, "person.crop.circle"},
    {"person.crop.circle.badge.questionmark", nullptr, "person.crop.circle"},
    {"photo.stack.fill", nullptr, "photo.fill"},
    {"rays", nullptr, "sparkles"},
}};

// The quick toggles' symbols: drawn for the panel, or with the artwork of a
// close symbol.
constexpr std::array<SymbolIcons::Entry, 12> togglesTable{{
    {"pin.fill", nullptr},
    {"macwindow", nullptr},
    {"moon.fill", nullptr},
    {"arrow.up.to.line", nullptr},
    {"list.bullet.rectangle", nullptr},
    {"record.circle.fill", nullptr},
    {"stop.circle.fill", nullptr},
    {"viewfinder", nullptr},
    {"video.badge.waveform.fill", nullptr},
    {"doc", nullptr, "doc.text"},
    {"shield.lefthalf.filled", nullptr, "shield.fill"},
    {"display.2", nullptr, "display"},
}};

// The storage windows' symbols: the ticked box and the unavailable cloud
// drawn for them, the rest with the artwork of a close symbol.
constexpr std::array<SymbolIcons::Entry, 10> storageTable{{
    {"checkmark.square.fill", nullptr},
    {"icloud.slash", nullptr},
    {"bolt.heart.fill", nullptr, "bolt.fill"},
    {"cpu.fill", nullptr, "cpu"},
    {"cylinder.fill", nullptr, "server.rack"},
    {"exclamationmark.shield.fill", nullptr, "shield.fill"},
    {"externaldrive.badge.checkmark", nullptr, "externaldrive.fill"},
    {"list.number", nullptr, "line.3.horizontal"},
    {"music.note", "audio-x-generic-symbolic", "headphones"},
    {"sparkle.magnifyingglass", nullptr, "magnifyingglass.circle.fill"},
}};

// The first-run wizard's symbols: two of their own, the rest drawn with the
// artwork of a close symbol.
constexpr std::array<SymbolIcons::Entry, 6> onboardingTable{{
    {"accessibility", nullptr},
    {"arrow.right", nullptr},
    {"bolt.batteryblock.fill", nullptr, "battery.100.bolt"},
    {"externaldrive.fill.badge.checkmark", nullptr, "externaldrive.fill"},
    {"gauge.with.dots.needle.33percent", nullptr, "gauge.with.dots.needle.67percent"},
    {"iphone.and.arrow.forward", nullptr, "iphone"},
}};

// The pinned screenshots' toolbar, drawn for this project.
constexpr std::array<SymbolIcons::Entry, 11> pinTable{{
    {"xmark", nullptr},
    {"minus", nullptr},
    {"plus", nullptr},
    {"rotate.left", nullptr},
    {"cursorarrow", nullptr},
    {"cursorarrow.slash", nullptr},
    {"circle.lefthalf.filled", nullptr},
    {"pencil.tip.crop.circle.badge.plus", nullptr},
    {"arrow.left.and.right.righttriangle.left.righttriangle.right", nullptr},
    {"arrow.up.and.down.righttriangle.up.righttriangle.down", nullptr},
    {"arrow.up.left.and.down.right.and.arrow.up.right.and.down.left", nullptr},
}};

// Recolours artwork by its alpha alone: whatever colours the theme icon or SVG had are replaced,
// and only the shape survives. The image is taken by value, and QImage detaches when painted on,
// so the caller's copy keeps its pixels.
QImage tinted(QImage image, const QColor& color)
{
    QPainter p(&image);
    // SourceIn keeps the source colour scaled by the alpha already in the image. An opaque tint
    // over a half-covered edge pixel gives the tint at about half alpha, so smooth edges stay
    // smooth, and clear pixels stay clear. A translucent colour thins the whole symbol by its own
    // alpha. The default mode would paint a solid square instead.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

} // namespace

// Builds the resource path in a single step: a shared artwork name goes straight into the file
// name and is not looked up in the tables again. An artwork value must therefore name a symbol
// that has an SVG file, not one that borrows its picture in turn.
QString SymbolIcons::Entry::resource() const
{
    // For "doc.on.doc" the artwork is "doc.on.clipboard", giving
    // ":/quorvel/symbols/doc.on.clipboard.svg"; "cpu" has no artwork name and gives
    // ":/quorvel/symbols/cpu.svg".
    return QStringLiteral(":/quorvel/symbols/%1.svg").arg(QLatin1String(artwork ? artwork : symbol));
}

// Joins the tables into one new list, in the same order that entry() searches them. A symbol that
// stands in two tables appears twice here, while entry() returns just the first of its rows. The
// copied entries hold pointers to string literals, so they stay valid for the life of the program.
// A new table has to be added both here and in entry(), or the list and the lookup will disagree.
QList<SymbolIcons::Entry> SymbolIcons::entries()
{
    // The declared array sizes add up to 337 rows. A table's size has to change along with its
    // rows: too small a size does not compile, and too large a size adds rows whose symbol is a
    // null pointer.
    QList<Entry> all(table.begin(), table.end());
    all.append(QList<Entry>(deviceTable.begin(), deviceTable.end()));
    all.append(QList<Entry>(widgetTable.begin(), widgetTable.end()));
    all.append(QList<Entry>(toolTable.begin(), toolTable.end()));
    all.append(QList<Entry>(editorTable.begin(), editorTable.end()));
    all.append(QList<Entry>(aliasTable.begin(), aliasTable.end()));
    all.append(QList<Entry>(cleanerTable.begin(), cleanerTable.end()));
    all.append(QList<Entry>(togglesTable.begin(), togglesTable.end()));
    all.append(QList<Entry>(storageTable.begin(), storageTable.end()));
    all.append(QList<Entry>(onboardingTable.begin(), onboardingTable.end()));
    all.append(QList<Entry>(pinTable.begin(), pinTable.end()));
    return all;
}

// Searches the tables one after another and returns a copy of the first row whose symbol matches
// exactly, case included. No theme name or artwork is checked here, so a result means the name is
// listed, not that a picture has been loaded. pixmap() runs this search even when the picture is
// already cached.
std::optional<SymbolIcons::Entry> SymbolIcons::entry(QStringView symbol)
{
    // The order of these loops decides which row wins when a symbol is listed more than once, so
    // moving a loop can change a picture.
    for (const Entry& e : table)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : deviceTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : widgetTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : toolTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    // Coming before aliasTable and cleanerTable matters for shared names. "arrow.uturn.backward"
    // is found here with an SVG of its own, ahead of the row in cleanerTable that borrows
    // "arrow.turn.down.left".
    for (const Entry& e : editorTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    // A row that borrows artwork does not inherit the other symbol's theme name. "gearshape.2"
    // borrows the SVG of "gearshape" but has a null theme name, so it is drawn from the SVG even
    // where the theme offers "emblem-system-symbolic". "thermometer.medium" repeats its theme name
    // for that reason.
    for (const Entry& e : aliasTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : cleanerTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : togglesTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : storageTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : onboardingTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    for (const Entry& e : pinTable)
        if (symbol == QLatin1String(e.symbol))
            return e;
    // An empty optional rather than a placeholder row leaves the reaction to the caller: pixmap()
    // logs the name and returns a null pixmap.
    return std::nullopt;
}

// Works in device pixels from start to end and attaches the scale only to the finished pixmap. The
// steps run from cheap to costly: table lookup, cache, theme icon, SVG. A known name gives a
// pixmap of at least 1 x 1 pixel, so a null result means the name was not found.
QPixmap SymbolIcons::pixmap(QStringView symbol, double size, const QColor& color, double scale)
{
    // The lookup comes before the cache so that an unknown name leaves early, without building a
    // key or storing an empty picture.
    const std::optional<Entry> e = entry(symbol);
    if (!e) {
        // Static, so it remembers names for the whole run. Painting asks for the same symbol again
        // and again, and without the set each repaint would log the same warning. It grows by one
        // string for each distinct unknown name.
        static QSet<QString> reported;
        if (!reported.contains(symbol.toString())) {
            reported.insert(symbol.toString());
            qCWarning(lcSymbols) << "no artwork for symbol" << symbol;
        }
        // A null pixmap, which draw() tests for before painting.
        return {};
    }
    // Rounds to the nearest whole pixel: 16 points at scale 1.25 give 20 pixels, and 13 points at
    // 1.5 give 19.5, rounded to 20. The lower bound of 1 turns a zero or negative size into a
    // one-pixel image, since QImage and QPainter cannot work with an empty one.
    const int pixels = std::max(1, int(std::lround(size * scale)));
    // An opaque red "cpu" at 20 pixels gets the key "quorvel-symbol:cpu:20:ffff0000". The colour
    // goes in with its alpha, so a faded tint and a full one are kept apart. Chained arg() calls
    // rescan text already inserted, so a symbol name must not contain a percent sign followed by a
    // digit; the names in the tables have none.
    const QString key = QStringLiteral("quorvel-symbol:%1:%2:%3").arg(symbol).arg(pixels).arg(color.rgba(), 8, 16);
    QPixmap cached;
    // The cache may drop pixmaps when it reaches its limit, so a miss is normal even for a symbol
    // drawn earlier, and the code below simply draws it again.
    if (QPixmapCache::find(key, &cached))
        return cached;

    // Premultiplied ARGB has the alpha channel that tinted() depends on, and it is a format
    // QPainter handles quickly.
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. The background must be fully clear, because
    // tinted() colours every pixel in proportion to its alpha and leftover values would show up as
    // specks.
    image.fill(Qt::transparent);
    // Stays false unless a theme icon has really been painted, so each way the theme can fail ends
    // in the SVG branch.
    bool drawn = false;
    // The null test comes first because many rows have no theme name. hasThemeIcon() then asks
    // whether the current theme provides the icon before any is loaded.
    if (e->themeName && QIcon::hasThemeIcon(QLatin1String(e->themeName))) {
        const QPixmap themed = QIcon::fromTheme(QLatin1String(e->themeName)).pixmap(QSize(pixels, pixels));
        // An icon can be listed by the theme and still yield no picture; such a case falls through
        // to the SVG.
        if (!themed.isNull()) {
            QPainter p(&image);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // QIcon may hand back a pixmap smaller than requested, so it is stretched over the
            // whole square, and the smooth transform set above keeps the enlarged edges from
            // turning blocky. The block's end closes this painter before the image is used again.
            p.drawPixmap(QRect(0, 0, pixels, pixels), themed);
            drawn = true;
        }
    }
    // Reached when the row has no theme name, when the theme lacks the icon, or when its pixmap
    // came back null. The image is still clear at this point, so the SVG is not drawn over a theme
    // icon.
    if (!drawn) {
        QSvgRenderer renderer(e->resource());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the SVG's view box onto the full pixel square, so the vector shape is rasterised at
        // its final size instead of being scaled afterwards. If the resource does not load,
        // nothing is painted and the result is a clear pixmap, not a null one.
        renderer.render(&p, QRectF(0, 0, pixels, pixels));
    }
    // Theme icons and SVGs both pass through the tint, so a symbol takes the requested colour
    // whichever source drew it.
    QPixmap result = QPixmap::fromImage(tinted(image, color));
    // Tells Qt how many pixels make up one layout point: 20 pixels at ratio 1.25 are laid out as
    // 16 points. Without it, a caller painting the pixmap at a position would get it 20 points
    // wide.
    result.setDevicePixelRatio(scale);
    // The pixmap is returned whether or not the cache accepts it; a refusal only means that it is
    // drawn again next time.
    QPixmapCache::insert(key, result);
    return result;
}

// Fetches the pixmap at the resolution of the painter's device and paints it in the painter's own
// coordinates. The rectangle supplies only the centre: a size larger than the rectangle spills
// over its edges evenly, with no clipping or shrinking. The painter's pen, brush, opacity and
// transform are left as they were, so the caller's opacity applies to the symbol too.
void SymbolIcons::draw(QPainter& painter, const QRectF& rect, QStringView symbol, double size, const QColor& color)
{
    // A painter that has not begun has no device, so the ratio falls back to 1. Only the device's
    // ratio counts: a scaling transform set on the painter is not included, and the pixmap is
    // stretched to follow it.
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap image = pixmap(symbol, size, color, scale);
    // An unknown name leaves the painter untouched; pixmap() has already logged it.
    if (image.isNull())
        return;
    // In a rectangle at (0, 0) of 40 x 20, a size of 16 gives the centre (20, 10) and a target at
    // (12, 2) of 16 x 16. Floating-point coordinates keep half points, so the target may fall
    // between pixels.
    const QRectF target(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size);
    // The target is in layout points, while the source rectangle is in the pixmap's own pixels.
    // Passing the full image rectangle uses the whole picture, and any rounding done in pixmap()
    // is absorbed here: 20 pixels made from 19.5 still fill exactly 13 points.
    painter.drawPixmap(target, image, QRectF(image.rect()));
}

} // namespace quorvel
