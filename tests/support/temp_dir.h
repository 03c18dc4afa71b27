#pragma once

#include "engine/io/temp_dir.h"

namespace support {
using engine::TempDir;
}
