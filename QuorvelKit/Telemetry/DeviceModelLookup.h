#pragma once

#include <QString>
#include <optional>

namespace quorvel {

// Hardware model identifiers (Mac14,7, iPhone17,1, ...) to marketing names, and
// a Mac's identifier to its built-in screen diagonal. The tables are built once
// per process, on first use, and shared.
class DeviceModelLookup {
public:
    DeviceModelLookup() = delete;

    // Never empty: a known identifier's name, else a family name from the
    // identifier's form ("iPhone 19 Pro Max", "MacBook Pro", "Apple Device"),
    // "Unknown Device" for blank text.
    static QString marketingName(const QString& identifier);
    // Exact identifiers only (no case folding).
    static std::optional<double> knownScreenSizeInches(const QString& identifier);
};

} // namespace quorvel
