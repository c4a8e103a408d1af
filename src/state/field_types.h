#pragma once

// The array shapes the controller's field blocks are made of.

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace mahjong {

template <std::size_t N>
using Ints = std::array<int, N>;
template <std::size_t A, std::size_t B>
using IntTable = std::array<std::array<int, B>, A>;
template <std::size_t N>
using Floats = std::array<float, N>;
// A table of scene objects filled at start-up.
template <std::size_t N>
using Objects = std::array<platform::GameObject*, N>;
// A table of rows of scene objects; start-up creates the rows.
template <std::size_t N>
using ObjectRows = std::array<std::vector<platform::GameObject*>, N>;
using MaterialList = std::vector<std::shared_ptr<platform::Material>>;

}  // namespace mahjong
