#pragma once

// Resource numbers of the pictures compiled into the program, shared by its resource script.
#define VV_BITMAP_BACK 100
#define VV_BITMAP_FRAME1 101  // frames 1..4 follow on
#define VV_BITMAP_STRIP0 110  // strip pictures 0..8 follow on; 7 does not exist
#define VV_ICON_PROGRAM 1
