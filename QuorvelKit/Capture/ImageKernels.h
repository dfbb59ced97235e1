#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace quorvel::kernels {

// Pixel kernels of the screenshot tools. They work on
// QImage::Format_RGBA8888_Premultiplied (other formats are converted first)
// and treat the four channels alike, so premultiplied colour stays consistent.
//
// Edges clamp: a pixel outside the picture reads as the nearest edge pixel, so
// a blurred border keeps its colour instead of fading to transparent.
// Pixellation cells are laid on a grid that starts at the picture's top-left
// corner, so the same region always gets the same cells.

inline constexpr QImage::Format workingFormat = QImage::Format_RGBA8888_Premultiplied;

QImage toWorkingFormat(const QImage& image);

// A Gaussian blur of standard deviation `sigma` pixels. Only the pixels inside
// `area` (clipped to the picture) are blurred; the rest are copied. A
// non-positive or NaN sigma gives an unchanged copy.
QImage gaussianBlur(const QImage& image, double sigma, QRect area = {});

// Square cells of `cellSize` pixels (at least 1) filled with the mean of the
// pixels of the cell; only cells that meet `area` change.
QImage pixellate(const QImage& image, int cellSize, QRect area = {});

// base := overlay × m + base × (1 − m) per pixel, with m the mask's grey value
// over 255. The three images have the same size; the mask is Grayscale8.
void blendWithMask(QImage& base, const QImage& overlay, const QImage& mask);

// The mean colour of the pixels of `area` (clipped), averaged premultiplied;
// transparent when the area is empty.
QColor meanColor(const QImage& image, QRect area);

} // namespace quorvel::kernels
