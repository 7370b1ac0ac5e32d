// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own pictures, drawn pixel by pixel without smoothing: the three picture buttons,
// the maker's logo and the program icon. Each drawing gives the bitmap the picture's size and
// replaces every pixel. The outermost three pixels of a button picture hold only ground, since
// the window draws its bevel over them at start-up.

#include "platform/bitmap.h"
#include "platform/colours.h"

namespace game {

inline constexpr int NewGamePictureWidth = 76;
inline constexpr int NewGamePictureHeight = 74;
inline constexpr int TakeBackPictureWidth = 66;
inline constexpr int TakeBackPictureHeight = 74;
inline constexpr int AnalysePictureWidth = 60;
inline constexpr int AnalysePictureHeight = 74;
inline constexpr int LogoPictureWidth = 155;
inline constexpr int LogoPictureHeight = 37;
inline constexpr int IconPictureSize = 32;
// The window icon as designed, and enlarged for title bars and task bars on screens at 200 %
// and 400 %.
inline constexpr int WindowIconSizes[] = {IconPictureSize, 2 * IconPictureSize,
                                          4 * IconPictureSize};
// The sizes menus and panels ask for that no whole factor of the design reaches; each has the
// design's motif redrawn on its own pixel grid.
inline constexpr int MenuIconSizes[] = {16, 24, 48};

inline constexpr platform::TColor NewGameGround = platform::RgbColour(235, 235, 222);
inline constexpr platform::TColor TakeBackGround = platform::RgbColour(237, 237, 224);
inline constexpr platform::TColor AnalyseGround = platform::RgbColour(248, 248, 248);
// The logo is shown transparent by the colour of its bottom-left pixel, which is this one.
inline constexpr platform::TColor LogoGround = platform::RgbColour(253, 253, 253);
inline constexpr platform::TColor ArrowFill = platform::RgbColour(249, 190, 0);
inline constexpr platform::TColor BulbGlass = platform::RgbColour(248, 248, 0);
// Fills the icon's transparent background, its bottom-left pixel included; the motif never uses
// it. Magenta is one of the sixteen colours the icon draws with.
inline constexpr platform::TColor IconTransparentColour = platform::RgbColour(255, 0, 255);
// The light face of each grid in the larger icons, which keeps them readable on dark panels.
inline constexpr platform::TColor IconFace = platform::RgbColour(235, 235, 222);

void DrawNewGamePicture(platform::TBitmap& bitmap);
void DrawTakeBackPicture(platform::TBitmap& bitmap);
void DrawAnalysePicture(platform::TBitmap& bitmap);
void DrawLogoPicture(platform::TBitmap& bitmap);
// size × size pixels. At 32 the icon is as designed, its cells transparent; a larger size
// scales every position and line of that design by the same whole factor, steps the joins
// between the grids by single pixels so that they stay smooth, and gives each grid the light
// face, as the scalable application icon draws it. The menu sizes draw the same motif with
// lines of one pixel, a pitch and a shift of their own, and the light face. Precondition: size
// is a multiple of 32 or one of MenuIconSizes.
void DrawIconPicture(platform::TBitmap& bitmap, int size = IconPictureSize);

}  // namespace game
