#pragma once

#include "QuorvelKit/Platform/Linux/Desktop/LinuxApplicationCatalogue.h"
#include "tests/Cleaner/CleanerTestSupport.h"

#include <QByteArray>
#include <QString>

namespace quorvel::test {

// The first 64 bytes of an ELF file for processor `machine` (e_machine),
// 64-bit and little-endian unless asked otherwise, padded to `size`.
QByteArray elfHeader(quint16 machine, bool bigEndian = false, int size = 64);

inline constexpr quint16 elfX86_64 = 62;
inline constexpr quint16 elfI386 = 3;
inline constexpr quint16 elfAArch64 = 183;
inline constexpr quint16 elfArm = 40;
inline constexpr quint16 elfRiscV = 243;
inline constexpr quint16 elfPowerPC64 = 21;

// A machine in a temporary folder: the fake home, and beside it the system
// folders the catalogue reads (desktop entries, dpkg's database, a Flatpak
// installation, a snap, AppImages), one application of each source:
//
// | name     | source    | id                     | notes                                   |
// |----------|-----------|------------------------|-----------------------------------------|
// | Core     | package   | core                   | essential package: a system application |
// | Editor   | package   | com.x.editor           | package editor-pkg 2.1-1, 2048 KiB, x86-64 program |
// | Handmade | direct    | handmade               | own folder in opt, a script, a link loop |
// | Notes    | flatpak   | org.x.Notes            | release 3.0, AArch64 program             |
// | Paint    | snap      | paint_paint            | version 1.5, a 4096-byte snap file       |
// | Viewer   | appImage  | unknown.viewer         | Viewer-1.2.3-x86_64.AppImage             |
//
// plus a hidden entry (NoDisplay), an AppImage that is a link, a folder link
// in ~/Applications that leads back to itself, and a Flatpak export whose
// application is gone.
class CatalogueMachine {
public:
    CatalogueMachine();

    FakeHome home;
    QString system() const { return home.root() + QStringLiteral("/sys"); }
    QString sys(const QString& relative) const { return system() + QLatin1Char('/') + relative; }
    LinuxApplicationCatalogue::Roots roots() const;

    void writeSystem(const QString& relative, const QByteArray& bytes) const;
    void linkSystem(const QString& relative, const QString& target) const;
    // Adds a package to dpkg's status (and its file list naming `files`).
    void addPackage(const QString& name, const QString& version, quint64 sizeKiB, const QStringList& files,
                    const QString& extra = {}) const;
    // Removes a package from dpkg's status (as a removal would).
    void dropPackage(const QString& name) const;
};

} // namespace quorvel::test
