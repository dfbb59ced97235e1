// Anchor translation unit: keeps the view library a valid archive while its views are added.
namespace quorvel::views {
int viewsLibraryAnchor() { return 0; }
}
