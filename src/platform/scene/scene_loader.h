#pragma once

// The authored scene: readable data, one object per line, in the files "*.scene" of a folder,
// read in name order. A line is a JSON object:
//
//   {"name": "title_button{i}", "family": {"i": [1, 12]}, "parent": "Canvas",
//    "at": [-420, 150], "step": [0, -52], "scale": 0.7,
//    "image": {"sprite": "text_title_button{i}", "size": [220, 64]}, "button": true}
//
// Keys: name (required), tag, parent (the name of an object of the scene, created earlier),
// active (default true), static; placement "at" ([x, y] the centre of a 2D image on the
// canvas) or "pos" ([x, y, z] the local position of a 3D object), "rot" (Euler degrees),
// "scale" (a number or [x, y, z]); components "image" {sprite, size [w, h], color [r, g, b, a],
// enabled, raycast}, "text" {text, size, color, enabled}, "button" (true), "renderer" {mesh,
// enabled, color, materials [{texture, color}, ...] or {texture, range [a, b]}}, "camera"
// {orthographic, size, fov, depth, near, far}, "audio" {clip, loop}; and "scripts", the
// names of the game's own components, which the game attaches (the loader only reports them).
//
// A family is one line for a regular set of objects: "family" gives one or two index ranges
// ("i", then "j"), and every text may use {i}, {j}, {i+N} and {i-N}. The k-th object of a
// range (k from 0) is placed at "at" + k x "step" (+ "row_step" per "cols" objects), and j
// adds "step2" per step. Lines that start with '#' and blank lines are comments.

#include <map>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace platform {

struct SceneLoad {
  // One game component the data asks for, on the object that is to carry it.
  struct Script {
    GameObject* object;
    std::string type;
  };
  std::vector<Script> scripts;
  // How many authored objects carry each name.
  std::map<std::string, int> nameCounts;
  // Every sprite, mesh and sound clip the data names.
  std::vector<std::string> sprites, meshes, clips;
  // One line per problem ("file:line: what"); an empty list means the data loaded whole.
  std::vector<std::string> problems;
  bool ok() const { return problems.empty(); }
};

// Reads every "*.scene" file of the folder, in name order, into the scene.
SceneLoad loadScene(Scene& scene, const std::string& folder);
// Reads scene lines from a text (`source` names it in problems).
void loadSceneText(Scene& scene, const std::string& text, const std::string& source,
                   SceneLoad& into);

}  // namespace platform
