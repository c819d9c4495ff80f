#pragma once
// Constants shared by every package. The library enters them into each method
// table; package code uses these definitions directly.
#include <initializer_list>
#include <string_view>

#include "host/value.hpp"

namespace hart {

// Dialog results: methods compare with UI_ACTION_OK only; anything else is backing out.
inline constexpr Int UI_ACTION_OK = 0;
inline constexpr Int UI_ACTION_CANCEL = 1;
inline constexpr Int UI_ACTION_RETURN = 2;

// Variable display states for update_var_state.
inline constexpr Int STATE_INITIATED = 0;
inline constexpr Int STATE_UPDATING = 1;
inline constexpr Int STATE_MARKED = 2;
inline constexpr Int STATE_EDITED = 3;
inline constexpr Int STATE_ENUM_COUNT = 4;

// Tolerance for comparing real values.
inline constexpr Real FLOAT_MIN = 0.001;

// The command result that tells that the exchange with the device failed; the
// only command result methods test, any other counts as success.
inline constexpr Int FAILURE_RESULT = 0x80;

// The answer of SELECT_FROM_LIST when the user cancels.
inline constexpr Int LIST_CANCELLED = -1;

struct NamedConstant {
  std::string_view name;
  Value value;
};

// The dialog results, as the system methods define them for themselves.
inline constexpr NamedConstant kDialogResults[] = {
    {"UI_ACTION_OK", UI_ACTION_OK},
    {"UI_ACTION_CANCEL", UI_ACTION_CANCEL},
    {"UI_ACTION_RETURN", UI_ACTION_RETURN},
};

// Every constant the common method library defines.
inline constexpr NamedConstant kSharedConstants[] = {
    {"UI_ACTION_OK", UI_ACTION_OK},       {"UI_ACTION_CANCEL", UI_ACTION_CANCEL},
    {"UI_ACTION_RETURN", UI_ACTION_RETURN}, {"STATE_INITIATED", STATE_INITIATED},
    {"STATE_UPDATING", STATE_UPDATING},   {"STATE_MARKED", STATE_MARKED},
    {"STATE_EDITED", STATE_EDITED},       {"STATE_ENUM_COUNT", STATE_ENUM_COUNT},
    {"FLOAT_MIN", FLOAT_MIN},
};

}  // namespace hart
