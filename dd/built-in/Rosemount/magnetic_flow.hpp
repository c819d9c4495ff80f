#pragma once
// The write rows that the Rosemount magnetic flowmeter packages share, name
// and body: the two devices number their flow-setting commands alike.
#include "dd/built-in/Rosemount/commands.hpp"
#include "dd/shapes/rows.hpp"

namespace hart::rosemount {

// Each sends once; the result is not looked at and nothing is re-read.
inline constexpr shapes::WriteRow kWritePulseScaling{"WritePulseScaling", PRIVATE_COMMAND_135};
inline constexpr shapes::WriteRow kWritePulseWidth{"WritePulseWidth", PRIVATE_COMMAND_136};
inline constexpr shapes::WriteRow kWriteLowFlowCutoff{"WriteLowFlowCutoff", PRIVATE_COMMAND_137};
inline constexpr shapes::WriteRow kWriteTimeLimit{"WriteTimeLimit", PRIVATE_COMMAND_142};

}  // namespace hart::rosemount
