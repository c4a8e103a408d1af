#pragma once

// OpenGL ES 2 (desktop through the system's GLES library, WebGL 1 in the browser).
#include <GLES2/gl2.h>
