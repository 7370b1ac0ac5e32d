// SPDX-License-Identifier: GPL-3.0-or-later
// terlino-render-pictures OUTDIR: writes the game's pictures and the window icon's sizes as PNG
// files, so they can be looked at outside the game. The icons leave out their background, as the
// window shows them.

#include <cstdio>
#include <functional>
#include <string>

#include "game/pictures.h"
#include "platform/bitmap.h"

namespace {

bool Save(const platform::TBitmap& bitmap, const std::string& directory, const std::string& name,
          bool transparent) {
  const std::string path = directory + "/" + name;
  if (bitmap.SaveToPngFile(path, transparent)) return true;
  std::fprintf(stderr, "terlino-render-pictures: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: terlino-render-pictures OUTDIR\n");
    return 2;
  }
  const std::string directory = argv[1];

  struct Picture {
    const char* file;
    std::function<void(platform::TBitmap&)> draw;
  };
  const Picture pictures[] = {{"new_game.png", game::DrawNewGamePicture},
                              {"take_back.png", game::DrawTakeBackPicture},
                              {"analyse.png", game::DrawAnalysePicture},
                              {"logo.png", game::DrawLogoPicture}};
  bool written = true;
  for (const Picture& picture : pictures) {
    platform::TBitmap bitmap;
    picture.draw(bitmap);
    written = Save(bitmap, directory, picture.file, false) && written;
  }

  for (int size : game::WindowIconSizes) {
    platform::TBitmap bitmap;
    game::DrawIconPicture(bitmap, size);
    written = Save(bitmap, directory, "icon" + std::to_string(size) + ".png", true) && written;
  }
  return written ? 0 : 1;
}
