/*
 * Builds a small Linux machine out of files, one tree for the system and one for the user's home,
 * so that the application catalogue can be tested without the real machine's software. The
 * constructor fills both trees with one or more applications per kind of installation, including
 * links that loop and entries whose application is gone. roots() then points the catalogue at
 * these folders. Tests can change the package database afterwards with addPackage() and
 * dropPackage(), which depend on the same paragraph layout.
 */
#include "tests/Cleaner/AppCatalogueFixture.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel::test {

// Makes the start of an ELF file, just enough to tell its type, byte order and machine; the rest
// is zeros. The buffer has at least 20 bytes so that every index below is valid, and it is cut to
// the requested size at the end. A size under 20 therefore gives a truncated header.
QByteArray elfHeader(quint16 machine, bool bigEndian, int size)
{
    QByteArray bytes(std::max(size, 20), '\0');
    bytes[0] = '\x7f';
    bytes[1] = 'E';
    bytes[2] = 'L';
    bytes[3] = 'F';
    bytes[4] = 2; // 64-bit
    // Declares the byte order, which the two-byte fields at 16 and 18 must then follow. Machine
    // 0x3e is stored as 3e 00 in little-endian and 00 3e in big-endian.
    bytes[5] = bigEndian ? 2 : 1;
    bytes[6] = 1;
    bytes[16] = bigEndian ? 0 : 2; // e_type: executable
    bytes[17] = bigEndian ? 2 : 0;
    bytes[18] = char(bigEndian ? machine >> 8 : machine & 0xff);
    bytes[19] = char(bigEndian ? machine & 0xff : machine >> 8);
    return bytes.left(size);
}

void CatalogueMachine::writeSystem(const QString& relative, const QByteArray& bytes) const
{
    writeFile(sys(relative), bytes);
}

// The target is stored as given: a relative one is resolved from the link's own folder, and it
// need not exist. The parent folder is created first because linking does not do that.
void CatalogueMachine::linkSystem(const QString& relative, const QString& target) const
{
    QDir().mkpath(QFileInfo(sys(relative)).path());
    QFile::link(target, sys(relative));
}

// Appends one paragraph to the dpkg status file and writes the package's file list. Calls add up,
// and the blank line at the end separates the paragraphs. The extra text lands directly before
// "Description:", so it must be empty or whole lines ending in a newline, such as "Essential:
// yes\n".
void CatalogueMachine::addPackage(const QString& name, const QString& version, quint64 sizeKiB, const QStringList& files,
                                  const QString& extra) const
{
    QFile status(sys(QStringLiteral("var/lib/dpkg/status")));
    QDir().mkpath(QFileInfo(status).path());
    status.open(QIODevice::Append);
    status.write(QStringLiteral("Package: %1\nStatus: install ok installed\nPriority: optional\nArchitecture: amd64\n"
                                "Version: %2\nInstalled-Size: %3\n%4Description: a package\n multi-line text\n\n")
                     .arg(name, version, QString::number(sizeKiB), extra)
                     .toUtf8());
    writeSystem(QStringLiteral("var/lib/dpkg/info/%1.list").arg(name), (QStringLiteral("/.\n") + files.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

// Removes a package by copying the status file line by line and leaving out its paragraph. The
// name must match in full, so "editor" does not remove "editor-pkg".
void CatalogueMachine::dropPackage(const QString& name) const
{
    const QString path = sys(QStringLiteral("var/lib/dpkg/status"));
    const QList<QByteArray> paragraphs = readFile(path).split('\n');
    QByteArray kept;
    bool skipping = false;
    for (const QByteArray& line : paragraphs) {
        if (line.startsWith("Package: "))
            skipping = line.mid(9) == name.toUtf8();
        if (!skipping)
            kept += line + '\n';
        // Cleared only after the line was handled, so the blank line that ends the dropped
        // paragraph goes with it and the next paragraph is kept.
        if (line.isEmpty())
            skipping = false;
    }
    writeFile(path, kept);
    QFile::remove(sys(QStringLiteral("var/lib/dpkg/info/%1.list").arg(name)));
}

CatalogueMachine::CatalogueMachine()
{
    const QString apps = QStringLiteral("usr/share/applications/");
    auto entry = [](const QString& name, const QString& exec, const QString& extra = {}) {
        return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.5\nName=%1\nExec=%2\n%3")
            .arg(name, exec, extra)
            .toUtf8();
    };
    // Packages of the distribution.
    writeSystem(QStringLiteral("usr/bin/editor"), elfHeader(elfX86_64, false, 200));
    // The command is a full path followed by a field code, so the program can be found only once
    // "%F" is separated from it.
    writeSystem(apps + QStringLiteral("com.x.editor.desktop"), entry(QStringLiteral("Editor"), sys(QStringLiteral("usr/bin/editor")) + QStringLiteral(" %F")));
    // The list holds the full paths inside the test tree, the same ones the files were written to,
    // so an owner can be looked up by path.
    addPackage(QStringLiteral("editor-pkg"), QStringLiteral("2.1-1"), 2048,
               {sys(apps + QStringLiteral("com.x.editor.desktop")), sys(QStringLiteral("usr/bin/editor"))});
    // The command is a bare name, and no such program is created in usr/bin.
    writeSystem(apps + QStringLiteral("core.desktop"), entry(QStringLiteral("Core"), QStringLiteral("core")));
    addPackage(QStringLiteral("core-pkg"), QStringLiteral("1"), 10, {sys(apps + QStringLiteral("core.desktop"))},
               QStringLiteral("Essential: yes\n"));
    writeSystem(apps + QStringLiteral("tool.desktop"), entry(QStringLiteral("Tool"), QStringLiteral("tool"), QStringLiteral("NoDisplay=true\n")));
    // An application installed by hand in a folder of its own: a script, and
    // a folder link back to its own folder.
    writeSystem(QStringLiteral("opt/handmade/handmade"), "#!/bin/sh\nexec true\n");
    // The script must be executable to pass as a program. It has no ELF header, so its content
    // names no machine.
    QFile::setPermissions(sys(QStringLiteral("opt/handmade/handmade")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeSystem(QStringLiteral("opt/handmade/data.bin"), QByteArray(1000, 'd'));
    // A walk that follows folder links would not end here, or would count the 1000 data bytes more
    // than once.
    linkSystem(QStringLiteral("opt/handmade/loop"), sys(QStringLiteral("opt/handmade")));
    writeSystem(apps + QStringLiteral("handmade.desktop"), entry(QStringLiteral("Handmade"), sys(QStringLiteral("opt/handmade/handmade"))));
    // A Flatpak of the system installation, and an export left by a removed one.
    const QString deploy = QStringLiteral("var/lib/flatpak/app/org.x.Notes/x86_64/stable/abc123/");
    writeSystem(deploy + QStringLiteral("metadata"), "[Application]\nname=org.x.Notes\nruntime=org.gnome.Platform/x86_64/45\ncommand=notes\n");
    // The machine differs from the x86_64 in the folder name, which shows whether an architecture
    // was read from the binary or from the path.
    writeSystem(deploy + QStringLiteral("files/bin/notes"), elfHeader(elfAArch64, false, 3000));
    writeSystem(deploy + QStringLiteral("files/share/metainfo/org.x.Notes.metainfo.xml"),
                "<component><releases><release version=\"3.0\" date=\"2024-01-01\"/><release version=\"2.0\"/></releases></component>");
    // Both links are relative, as in a real installation: "current" leads to x86_64/stable and
    // "active" there to abc123, which together reach the deployed files.
    linkSystem(QStringLiteral("var/lib/flatpak/app/org.x.Notes/x86_64/stable/active"), QStringLiteral("abc123"));
    linkSystem(QStringLiteral("var/lib/flatpak/app/org.x.Notes/current"), QStringLiteral("x86_64/stable"));
    writeSystem(QStringLiteral("var/lib/flatpak/exports/share/applications/org.x.Notes.desktop"),
                entry(QStringLiteral("Notes"), QStringLiteral("/usr/bin/flatpak run org.x.Notes")));
    // No folder exists under app/ for this one, so its entry points at nothing installed.
    writeSystem(QStringLiteral("var/lib/flatpak/exports/share/applications/org.gone.Thing.desktop"),
                entry(QStringLiteral("Gone"), QStringLiteral("/usr/bin/flatpak run org.gone.Thing")));
    // A snap.
    writeSystem(QStringLiteral("snap/paint/12/meta/snap.yaml"), "name: paint\nversion: '1.5'\nsummary: paint\n");
    // The revision, 12, names the folder and the .snap file, while the version to show, 1.5, is
    // only in snap.yaml.
    linkSystem(QStringLiteral("snap/paint/current"), QStringLiteral("12"));
    writeSystem(QStringLiteral("var/lib/snapd/snaps/paint_12.snap"), QByteArray(4096, 's'));
    writeSystem(QStringLiteral("var/lib/snapd/desktop/applications/paint_paint.desktop"),
                entry(QStringLiteral("Paint"), QStringLiteral("/snap/bin/paint")));
    // AppImages: a real one, one that is only a link, and a folder link loop.
    home.write(QStringLiteral("Applications/Viewer-1.2.3-x86_64.AppImage"), elfHeader(elfX86_64, false, 5000));
    // The file lies outside the Applications folder, so it can be reached there only through the
    // link.
    writeSystem(QStringLiteral("elsewhere/Linked.AppImage"), elfHeader(elfX86_64, false, 100));
    home.link(QStringLiteral("Applications/Linked.AppImage"), sys(QStringLiteral("elsewhere/Linked.AppImage")));
    home.link(QStringLiteral("Applications/loop"), home.path(QStringLiteral("Applications")));
}

// Every path lies inside the test trees. Home's data folder comes before the system's, and the
// search path holds only the made-up usr/bin, so a bare command such as "tool" cannot match a
// program of the real machine.
LinuxApplicationCatalogue::Roots CatalogueMachine::roots() const
{
    LinuxApplicationCatalogue::Roots roots;
    roots.home = home.home();
    roots.dataFolders = {home.path(QStringLiteral(".local/share")), sys(QStringLiteral("usr/share"))};
    roots.searchPath = {sys(QStringLiteral("usr/bin"))};
    roots.dpkgFolder = sys(QStringLiteral("var/lib/dpkg"));
    roots.flatpakInstallations = {{home.path(QStringLiteral(".local/share/flatpak")), true},
                                  {sys(QStringLiteral("var/lib/flatpak")), false}};
    roots.snapFolder = sys(QStringLiteral("snap"));
    roots.snapDesktopFolder = sys(QStringLiteral("var/lib/snapd/desktop"));
    roots.snapsFolder = sys(QStringLiteral("var/lib/snapd/snaps"));
    roots.appImageFolder = home.path(QStringLiteral("Applications"));
    return roots;
}

} // namespace quorvel::test
