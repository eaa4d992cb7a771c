#pragma once

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/host/application.h"

namespace game::ad {

struct RegionUtil {
    /// The region in which the app-open SDK serves no ads.
    static bool IsRu() {
        const std::string& code = engine::Application::Device().country;
        return std::ranges::equal(code, std::string_view("RU"), {},
                                  [](unsigned char c) { return std::toupper(c); });
    }
};

}  // namespace game::ad
