// terlino-render-pictures OUTDIR: writes the game's pictures and icon sizes as PNG files, so
// they can be looked at outside the game. The icons get real transparency for their key colour.

#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <string>

#include "game/pictures.h"
#include "platform/bitmap.h"

namespace {

QImage WithTransparency(const QImage& picture, QRgb key) {
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == key) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return image;
}

bool Save(const QImage& image, const std::string& directory, const char* name) {
  const std::string path = directory + "/" + name;
  if (image.save(QString::fromStdString(path), "PNG")) return true;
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
    written = Save(bitmap.Canvas.Surface(), directory, picture.file) && written;
  }

  const platform::TColor key = game::IconTransparentColour;
  const QRgb keyRgb = qRgb(platform::RedOf(key), platform::GreenOf(key), platform::BlueOf(key));
  for (int size : {32, 48, 256}) {
    platform::TBitmap bitmap;
    game::DrawIconPicture(bitmap, size);
    const std::string file = "icon" + std::to_string(size) + ".png";
    written =
        Save(WithTransparency(bitmap.Canvas.Surface(), keyRgb), directory, file.c_str()) && written;
  }
  return written ? 0 : 1;
}
