#pragma once

#include <span>
#include <string>

namespace tools::pack {

struct PackedFile {
    std::string name;    ///< In the bundle: "panel.png".
    std::string source;  ///< What it was made of, for messages about it: "UI/Common/panel.svg".
    std::string bytes;
};

/// The bytes of a bundle, which depend on nothing but the arguments.
std::string WriteBundle(const std::string& bundleName, std::span<const PackedFile> files);

}  // namespace tools::pack
