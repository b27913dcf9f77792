#pragma once

// "render --scale N" draws at N device pixels a pixel: the scale must be set before the
// application starts, so it is read from the command line first.
void applyRenderScale(int argc, char *argv[]);
