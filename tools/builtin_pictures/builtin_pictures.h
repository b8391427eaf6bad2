#pragma once

// Where the pictures drawn into the program at build time are found.
namespace builtin_pictures {

inline constexpr const char* kBack = ":/pictures/back.png";  // 52 x 68
inline constexpr const char* kIcon = ":/pictures/icon.png";  // the window icon

// Frames 1..4 of a card turning over, 52 x 68 each; nullptr outside 1..4.
const char* FramePath(int frame);

// The miniature cards of the help panel's strip, 26 x 34: index 0..6 and 8
// (there is no 7); nullptr for any other index.
const char* StripPath(int index);

}  // namespace builtin_pictures
