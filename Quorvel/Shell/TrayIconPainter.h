#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// The tray icon's artwork. The panel's colour is unknown (dark, light, even a
// wallpaper), so everything is drawn light with a dark halo around it. With a
// value ("42", "1.5M") the value fills the icon, since trays scale any wider
// image down to a square; without one it is the program's waveform symbol.
class TrayIconPainter {
public:
    // The pixel sizes a tray may ask for.
    static constexpr std::array<int, 5> sizes{16, 22, 24, 32, 48};
    static constexpr const char* symbol = "waveform.path.ecg";

    TrayIconPainter() = delete;

    // Without a value, `symbolName` is drawn (the program's symbol unless
    // another icon of the program, such as a secondary tray icon, names its own).
    static QImage render(int pixels, const std::optional<QString>& value,
                         const QString& symbolName = QString::fromLatin1(symbol));
    // Every size of sizes, as one icon; each size is drawn when first asked for.
    static QIcon icon(const std::optional<QString>& value, const QString& symbolName = QString::fromLatin1(symbol));
};

} // namespace quorvel
