#pragma once
// The Chinese-only scaled D/A trim that Rosemount packages carry beside the
// library's bilingual one: its texts and the "是;否" list, with plain sends. A
// package whose sends are paced takes this row and names its send method.
#include <string_view>

#include "dd/shapes/loop_current.hpp"
#include "host/ids.hpp"

namespace hart::rosemount {

inline constexpr std::string_view kScaledTrimYesNo = "是;否";
inline constexpr std::string_view kScaledTrimPrompt = "请输入电流值:";

inline constexpr shapes::ScaledTrim kScaledTrim{
    "请将电流表接入回路。",
    "设置设备输出到4mA。",
    {kScaledTrimPrompt, COMMON_COMMAND_45, "电流等于4mA?", kScaledTrimYesNo},
    "设置设备输出到20mA。",
    {kScaledTrimPrompt, COMMON_COMMAND_46, "电流等于20mA?", kScaledTrimYesNo},
    "返回到仪表原始输出。",
};

}  // namespace hart::rosemount
