#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace platform {

// The asset files a frame of the scene may draw with, as paths under the assets folder: the
// sprite of every enabled image of an active object ("sprites/NAME.png"), and the mesh
// ("meshes/NAME.obj") and the materials' pictures of every enabled 3D renderer of an active
// object. It names every file the renderer would read for the frame, and maybe more (a 3D
// object no camera sees); each file once, in drawing order.
std::vector<std::string> drawnAssets(const Scene& scene);

}  // namespace platform
