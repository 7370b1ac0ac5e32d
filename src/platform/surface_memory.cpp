// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface_memory.h"

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace platform {

#ifdef __linux__
namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr int BytesPerPixel = 4;

struct Mapping {
  void* start;
  std::size_t length;
};

void Unmap(void* mapping) {
  auto* owned = static_cast<Mapping*>(mapping);
  munmap(owned->start, owned->length);
  delete owned;
}

// The mapping is one huge page longer than the pixels, so that they can start on a huge-page
// boundary; the advice is only a wish, and the pixels work the same when it is not granted.
QImage MappedSurface(int width, int height, QImage::Format format, std::size_t bytes) {
  const std::size_t length = (bytes + HugePage - 1) / HugePage * HugePage + HugePage;
  void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (start == MAP_FAILED) return QImage(width, height, format);
  const std::uintptr_t aligned =
      (reinterpret_cast<std::uintptr_t>(start) + HugePage - 1) / HugePage * HugePage;
  auto* pixels = reinterpret_cast<uchar*>(aligned);
  madvise(pixels, length - HugePage, MADV_HUGEPAGE);
  return QImage(pixels, width, height, width * BytesPerPixel, format, Unmap,
                new Mapping{start, length});
}

}  // namespace
#endif

QImage NewSurface(int width, int height, QImage::Format format) {
#ifdef __linux__
  if (width > 0 && height > 0 &&
      QImage::toPixelFormat(format).bitsPerPixel() == 8 * BytesPerPixel) {
    const std::size_t bytes =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel;
    if (bytes >= HugePage) return MappedSurface(width, height, format, bytes);
  }
#endif
  return QImage(width, height, format);
}

}  // namespace platform
