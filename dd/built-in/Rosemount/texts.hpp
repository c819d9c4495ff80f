#pragma once
// Texts that several Rosemount packages show alike, each exactly as given: the
// Chinese-only yes/no list and the texts of the scaled D/A trim of the loop
// current, whose ammeter notice and list titles the D/A trim steps show too.
#include <string_view>

#include "dd/shapes/loop_current.hpp"
#include "host/ids.hpp"

namespace hart::rosemount {

inline constexpr std::string_view kYesNo = "是;否";

inline constexpr std::string_view kConnectAmmeter = "请将电流表接入回路。";
inline constexpr std::string_view kIs4mA = "电流等于4mA?";
inline constexpr std::string_view kIs20mA = "电流等于20mA?";

// The scaled D/A trim: level notices, the one prompt of both levels, closing message.
inline constexpr std::string_view kSetOutput4mA = "设置设备输出到4mA。";
inline constexpr std::string_view kSetOutput20mA = "设置设备输出到20mA。";
inline constexpr std::string_view kInputMilliamps = "请输入电流值:";
inline constexpr std::string_view kBackToOriginalOutput = "返回到仪表原始输出。";

// The scaled D/A trim with these texts, sends and exit as the library's.
inline constexpr shapes::ScaledTrim kScaledTrim{
    kConnectAmmeter,
    kSetOutput4mA,
    {kInputMilliamps, COMMON_COMMAND_45, kIs4mA, kYesNo},
    kSetOutput20mA,
    {kInputMilliamps, COMMON_COMMAND_46, kIs20mA, kYesNo},
    kBackToOriginalOutput,
};

}  // namespace hart::rosemount
