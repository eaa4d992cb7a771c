#pragma once

#include "zelkan/util/md5_util.h"

namespace zelkan::asset {

/// Bundles are hashed like any other file.
using util::MD5Util;

}  // namespace zelkan::asset
