// Rotated and zoomed copies: a rectangle of a sprite object turned by whole
// degrees about the centre of a destination rectangle on the back buffer,
// pixel by pixel, with the sine and cosine taken from SineTable.
//
// A positive angle turns the picture counter-clockwise on the screen (y grows
// downwards); any angle is taken modulo 360. Source pixels of value 0 are not
// written. Only destination pixels inside ClipRect and the back buffer are
// drawn, and only source pixels inside both the source rectangle and the
// picture are read. Each returns 1, or 0 when a surface cannot be locked.
#pragma once

namespace qzDraw {

int BlitRotate(int left, int top, int right, int bottom, int angle, int object, int sourceLeft, int sourceTop,
               int sourceRight, int sourceBottom);
// The source mirrored about its top and left edges and repeated, so that the
// whole destination rectangle is covered.
int BlitRotateTile(int left, int top, int right, int bottom, int angle, int object, int sourceLeft,
                   int sourceTop, int sourceRight, int sourceBottom);
// The picture scaled by zoom about the destination's centre. Zooms of 0 or
// less draw nothing.
int BlitRotateZoom(int left, int top, int right, int bottom, int angle, float zoom, int object, int sourceLeft,
                   int sourceTop, int sourceRight, int sourceBottom);
// BlitRotateTile scaled by zoom.
int BlitRotateZoomTile(int left, int top, int right, int bottom, int angle, float zoom, int object,
                       int sourceLeft, int sourceTop, int sourceRight, int sourceBottom);
// BlitRotateZoomTile with separate zooms across and down that change by their
// step after every destination row (a tilted floor), and each 5-bit channel
// of the picture scaled by kr, kg, kb (taken within 0..1). Rows whose zoom is
// 0 or less draw nothing.
int BlitRotateTileShade(int left, int top, int right, int bottom, int angle, float zoomX, float zoomXStep,
                        float zoomY, float zoomYStep, float kr, float kg, float kb, int object, int sourceLeft,
                        int sourceTop, int sourceRight, int sourceBottom);

}  // namespace qzDraw
