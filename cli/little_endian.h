// The little-endian loads of numeral/src/byte_loads.h, the one home of
// them, under the name that cli/separators.h uses.
#ifndef CLI_LITTLE_ENDIAN_H
#define CLI_LITTLE_ENDIAN_H

#include "numeral/src/byte_loads.h"

namespace cli {

using numeral_detail::LittleEndian;

}  // namespace cli

#endif  // CLI_LITTLE_ENDIAN_H
