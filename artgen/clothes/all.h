#pragma once
// Every clothing category this family draws.

#include <vector>

#include "clothes/kit/wardrobe.h"

namespace artgen::clothes {

std::vector<CategoryArt> allCategories();

}  // namespace artgen::clothes
