// telidor-calc raster: scenario grids. Lists and ranges of the base
// parameters and of the count or the target value; one row per combination,
// computed with a queueing model of RasterModelle(), written as CSV or JSON
// while it is computed.
#pragma once

#include <cstddef>

#include "tools/telidor-calc/aufruf.h"

namespace telidor::tool {

// Rows computed together, in parallel; memory stays bounded by this many rows.
inline constexpr std::size_t kRasterBlock = 4096;

int Raster(const Aufruf& a, Umgebung& u);

}  // namespace telidor::tool
