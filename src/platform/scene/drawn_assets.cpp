/*
 * Gathers asset paths by walking the tree from each root, parent before children, so an inactive
 * object cuts off everything under it. The walk fills a list, which keeps the order of first use,
 * and a set, which turns repeats away.
 */
#include "platform/scene/drawn_assets.h"

#include <unordered_set>

namespace platform {

namespace {

struct Walk {
  std::vector<std::string> files;
  std::unordered_set<std::string> seen;

  void add(std::string file) {
    if (seen.insert(file).second) files.push_back(std::move(file));
  }
  void visit(const GameObject& object) {
    if (!object.activeSelf()) return;
    if (const Renderer* r = object.renderer(); r != nullptr && r->enabled) {
      if (!r->mesh.empty()) add("meshes/" + r->mesh + ".obj");
      for (const auto& material : r->materials) {
        if (material != nullptr && !material->texture.empty()) {
          add("sprites/" + material->texture + ".png");
        }
      }
    }
    if (const Image* image = object.image();
        image != nullptr && image->enabled && !image->sprite.empty()) {
      add("sprites/" + image->sprite + ".png");
    }
    for (const GameObject* child : object.children()) visit(*child);
  }
};

}  // namespace

std::vector<std::string> drawnAssets(const Scene& scene) {
  Walk walk;
  for (std::size_t i = 0; i < scene.size(); ++i) {
    const GameObject& object = scene.at(i);
    if (object.parent() == nullptr) walk.visit(object);
  }
  // A plain return of a local's member copies it; the move hands the vector over.
  return std::move(walk.files);
}

}  // namespace platform
