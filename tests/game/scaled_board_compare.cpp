// SPDX-License-Identifier: GPL-3.0-or-later
// Compares a window's client area shot at a device-pixel ratio with the same area shot at 100 %,
// over the rows from the top down to rows (the board, the buttons and the logo; not the status
// line, whose text is drawn anew at each resolution).
//   scaled_board_compare whole SCALED.png PLAIN.png SCALE ROWS
//     every pixel of PLAIN equals the pixel of SCALED at the centre of its SCALE x SCALE block.
//   scaled_board_compare fraction SCALED.png PLAIN.png SCALE ROWS
//     every pixel of SCALED has the colour of the plain pixel that owns it on the canvases' grid:
//     no seam, no gap where the ground shows through a line, not even through a line of one
//     pixel, whose neighbours all have the ground's colour.
// Prints the first mismatches and exits with 1 if there are any.

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// For each device pixel along a length, the design pixel that owns it: the canvases give design
// pixel x the device pixels from x * scale, rounded, up to (x + 1) * scale, rounded.
std::vector<int> Owners(int deviceLength, double scale) {
  std::vector<int> owners(deviceLength);
  int owner = 0;
  for (int device = 0; device < deviceLength; ++device) {
    while (std::lround((owner + 1) * scale) <= device)
      ++owner;
    owners[device] = owner;
  }
  return owners;
}

int DeviceLength(int length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

int CompareFraction(const QImage& scaled, const QImage& plain, double scale, int rows) {
  int count = 0;
  const std::vector<int> columns = Owners(DeviceLength(plain.width(), scale), scale);
  const std::vector<int> lines = Owners(DeviceLength(rows, scale), scale);
  for (int y = 0; y < static_cast<int>(lines.size()); ++y)
    for (int x = 0; x < static_cast<int>(columns.size()); ++x) {
      const QRgb got = scaled.pixel(x, y), want = plain.pixel(columns[x], lines[y]);
      if (got != want) Mismatch(x, y, got, want, count);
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
  if (scaled.width() < DeviceLength(plain.width(), scale) ||
      scaled.height() < DeviceLength(rows, scale)) {
    std::printf("the scaled shot, %d x %d, is smaller than the plain one at %g\n", scaled.width(),
                scaled.height(), scale);
    return 1;
  }
  const int mismatches = mode == "whole"
                             ? CompareWhole(scaled, plain, static_cast<int>(scale), rows)
                             : CompareFraction(scaled, plain, scale, rows);
  if (mismatches > 0) std::printf("%d pixels differ\n", mismatches);
  return mismatches > 0 ? 1 : 0;
}
