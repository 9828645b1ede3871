#pragma once

#include <tuple>

// The eight colour-counting values, always in this order: hue lower and upper bound,
// saturation lower and upper bound, value lower and upper bound, blob area, minimum object size.
using SegmentationValues = std::tuple<int, int, int, int, int, int, int, int>;
