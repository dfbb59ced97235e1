/*
 * Builds the disk map's nodes from a path and a size, words their sizes, and sorts file extensions
 * into colour families.
 */
#include "QuorvelKit/Cleaner/DiskMapNode.h"

#include "QuorvelKit/Foundation/Format.h"

#include <QSet>

#include <array>
#include <utility>

namespace quorvel {

DiskMapNode DiskMapNode::make(const QString& path, quint64 sizeBytes, bool isDirectory,
                                  std::optional<QString> fileExtension, bool isSizeLowerBound)
{
    DiskMapNode node;
    node.id = path;
    // "/home/u/a.txt" gives "a.txt". The root is its own name, because its last section would be
    // empty; a path ending in a slash would also give an empty name, so callers pass paths without
    // one.
    node.name = path == QLatin1String("/") ? path : path.section(QLatin1Char('/'), -1);
    node.url = QUrl::fromLocalFile(path);
    node.sizeBytes = sizeBytes;
    node.isDirectory = isDirectory;
    node.fileExtension = std::move(fileExtension);
    node.isSizeLowerBound = isSizeLowerBound;
    return node;
}

QString DiskMapNode::sizeText() const
{
    const QString size = Format::bytes(sizeBytes);
    return isSizeLowerBound ? QStringLiteral("≥ ") + size : size;
}

DiskMapExtensionCategory categorizeExtension(const std::optional<QString>& extension)
{
    using Category = DiskMapExtensionCategory;
    // Built once, on the first call. Entries must be lower case and without a dot, since the
    // lookup lowers the extension first: "JPG" is found as "jpg" and counts as an image.
    static const std::array<std::pair<Category, QSet<QString>>, 5> sets{{
        {Category::image, {"jpg", "jpeg", "png", "gif", "heic", "heif", "tiff", "bmp", "webp", "raw", "svg"}},
        {Category::video, {"mp4", "mov", "mkv", "avi", "m4v", "webm", "flv"}},
        {Category::code, {"swift", "py", "js", "ts", "tsx", "jsx", "java", "go", "rs", "c", "cpp", "h", "hpp", "m",
                          "mm", "rb", "php", "kt", "sh", "json", "yml", "yaml"}},
        {Category::archive, {"zip", "tar", "gz", "tgz", "rar", "7z", "dmg", "pkg", "iso", "bz2"}},
        {Category::document, {"pdf", "doc", "docx", "pages", "txt", "md", "rtf", "key", "numbers", "xls", "xlsx",
                              "ppt", "pptx"}},
    }};
    if (!extension || extension->isEmpty())
        return Category::other;
    const QString lower = extension->toLower();
    for (const auto& [category, members] : sets) {
        if (members.contains(lower))
            return category;
    }
    return Category::other;
}

} // namespace quorvel
