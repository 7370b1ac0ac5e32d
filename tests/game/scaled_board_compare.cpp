// SPDX-License-Identifier: GPL-3.0-or-later
// Compares a window's client area shot at a device-pixel ratio with the same area shot at 100 %,
// over the rows from the top down to rows (the board, the buttons and the logo; not the status
// line, whose text is drawn anew at each resolution).
//   scaled_board_compare whole SCALED.png PLAIN.png SCALE ROWS
//     every pixel of PLAIN equals the pixel of SCALED at the centre of its SCALE x SCALE block.
//   scaled_board_compare fraction SCALED.png PLAIN.png SCALE ROWS
//     every pixel of SCALED has the colour of the plain pixel beneath it or of one next to that:
//     no seam of a colour that is not there, and no gap where the ground shows through a line.
// Prints the first mismatches and exits with 1 if there are any.

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Mismatch(int x, int y, QRgb got, QRgb want, int& count) {
  if (++count <= 5) std::printf("at %d, %d: %08x, not %08x\n", x, y, got, want);
  return count;
}

int CompareWhole(const QImage& scaled, const QImage& plain, int scale, int rows) {
  int count = 0;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < plain.width(); ++x) {
      const QRgb got = scaled.pixel(x * scale + scale / 2, y * scale + scale / 2);
      if (got != plain.pixel(x, y)) Mismatch(x, y, got, plain.pixel(x, y), count);
    }
  return count;
}

bool NearbyHas(const QImage& plain, int x, int y, QRgb colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = x + dx, py = y + dy;
      if (plain.valid(px, py) && plain.pixel(px, py) == colour) return true;
    }
  return false;
}

int CompareFraction(const QImage& scaled, const QImage& plain, double scale, int rows) {
  int count = 0;
  const int deviceRows = static_cast<int>(rows * scale);
  for (int y = 0; y < deviceRows; ++y)
    for (int x = 0; x < scaled.width(); ++x) {
      const QRgb got = scaled.pixel(x, y);
      const int px = static_cast<int>(x / scale), py = static_cast<int>(y / scale);
      if (!NearbyHas(plain, px, py, got)) Mismatch(x, y, got, plain.pixel(px, py), count);
    }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: scaled_board_compare whole|fraction SCALED PLAIN SCALE ROWS\n", stderr);
    return 2;
  }
  const std::string mode = argv[1];
  const QImage scaled = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
  const QImage plain = QImage(argv[3]).convertToFormat(QImage::Format_RGB32);
  const double scale = std::atof(argv[4]);
  const int rows = std::atoi(argv[5]);
  if (scaled.isNull() || plain.isNull() || rows > plain.height()) {
    std::fputs("cannot read the shots\n", stderr);
    return 2;
  }
  const int mismatches = mode == "whole"
                             ? CompareWhole(scaled, plain, static_cast<int>(scale), rows)
                             : CompareFraction(scaled, plain, scale, rows);
  if (mismatches > 0) std::printf("%d pixels differ\n", mismatches);
  return mismatches > 0 ? 1 : 0;
}
