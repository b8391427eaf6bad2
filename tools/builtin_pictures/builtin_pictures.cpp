/*
 * Maps a turn-over frame number or a help-strip index to the resource path of its compiled-in
 * picture, or to nullptr for any number the tables do not cover.
 */
#include "builtin_pictures.h"

namespace builtin_pictures {

const char* FramePath(int frame) {
  static constexpr const char* kFrames[] = {":/pictures/frame1.png", ":/pictures/frame2.png", ":/pictures/frame3.png",
                                            ":/pictures/frame4.png"};
  // Frames count from 1, so frame 3 reads kFrames[2].
  return frame >= 1 && frame <= 4 ? kFrames[frame - 1] : nullptr;
}

const char* StripPath(int index) {
  static constexpr const char* kStrip[] = {
      ":/pictures/strip0.png", ":/pictures/strip1.png", ":/pictures/strip2.png", ":/pictures/strip3.png",
      ":/pictures/strip4.png", ":/pictures/strip5.png", ":/pictures/strip6.png", nullptr,
      ":/pictures/strip8.png"};
  // Index 7 reads the table's nullptr entry, so it returns nullptr just like an index outside
  // 0..8.
  return index >= 0 && index <= 8 ? kStrip[index] : nullptr;
}

}  // namespace builtin_pictures
