// The common method library: the shared constants and the methods every
// device package starts from. A package replaces a method by defining one of
// the same name; calls between methods go by name, so the library then runs the
// package's version.
#include "dd/shapes/confirmed_action.hpp"
#include "dd/shapes/loop_current.hpp"
#include "dd/shapes/rows.hpp"
#include "dd/shapes/steps.hpp"
#include "dd/system/COMMON.hpp"
#include "host/ids.hpp"
#include "host/method.hpp"
#include "host/text.hpp"

namespace {

using namespace hart;

// ---- Device information, refresh and self test ----------------------------

// The five universal reads run whatever their results; the package's hook
// always follows. The library's hook is empty: a device package fills it with
// its own reads.
constexpr shapes::StepMethod kDeviceInfo[] = {
    {"ReadDeviceInfo",
     {UNIVERSAL_COMMAND_0, UNIVERSAL_COMMAND_1, UNIVERSAL_COMMAND_2, UNIVERSAL_COMMAND_14, UNIVERSAL_COMMAND_15,
      shapes::MethodCall{"ReadDetailedInfo"}}},
    {"ReadDetailedInfo", {}},
};

// Universal command 2 carries the loop current and the percent of range alike.
constexpr shapes::ReadRow kRefreshes[] = {
    {{"RefreshPV"}, UNIVERSAL_COMMAND_1},
    {{"RefreshAO", "RefreshPercent"}, UNIVERSAL_COMMAND_2},
};

// Self test, then the additional status it produced; the redraw shows the
// status items just read.
void RefreshStatus(Host& h) {
  h.ReadCommand(COMMON_COMMAND_41);
  h.sleep(500);
  h.ReadCommand(COMMON_COMMAND_48);
  h.ZOV_RefreshItems();
}

void SelfTest(Host& h) {
  h.ReadCommand(COMMON_COMMAND_41);
  h.sleep(500);
  h.ReadCommand(COMMON_COMMAND_48);
}

// ---- Writers of universal and common-practice settings --------------------

// The PV unit writer's re-reads are in dd/system/COMMON.hpp, for the
// packages that extend it; after a range write the store shows what the device
// kept, even when it refused the write.
constexpr shapes::WriteRow kWriters[] = {
    {"WriteRespPreamNum", COMMON_COMMAND_59},
    common::kWritePvUnit,
    {"WritePollAddr", UNIVERSAL_COMMAND_6},
    {"WriteMessage", UNIVERSAL_COMMAND_17},
    {"WriteTagDescDate", UNIVERSAL_COMMAND_18},
    {"WriteTransfer", COMMON_COMMAND_47},
    {"WriteUserRange", COMMON_COMMAND_35, {UNIVERSAL_COMMAND_15}, shapes::ReReads::always},
    {"WriteDamp", COMMON_COMMAND_34},
    {"WriteAssemblyNumber", UNIVERSAL_COMMAND_19},
    {"WriteSensorNo", COMMON_COMMAND_49},
};

// The library sets no limit on the range values: any pair is written as typed.
void PreWriteUserRange(Host&) {}

// ---- Configuration files ----------------------------------------------------

constexpr std::string_view kFileNamePrompt = "请输入文件名（不包括扩展名）Filename:";
constexpr std::string_view kNoFilesToLoad = "没有数据文件。No files.";
constexpr std::string_view kNoFilesToDelete = "没有数据文件 No Files";
constexpr std::string_view kConfigFilesTitle = "配置文件 Config files";

// The host keeps the files; the flag (save only the edited values) is the
// host's own and goes through as it came.
void SaveConfig(Host& h, Int only_edited) {
  if (h.GET_LOCAL_VAR_VALUE(kFileNamePrompt, VAR_CONFIG_FILE) != UI_ACTION_OK) return;
  const std::string name = h.get_string_value(VAR_CONFIG_FILE);
  h.ZOV_SaveConfig(name, only_edited);
}

using ConfigService = Int (Host::*)(std::string_view name);

// Lets the user pick one file of the host's list and hands its name to
// `service`. The choice counts only the non-empty names; an index past them
// names no file, so nothing is handed on.
void apply_to_chosen_config(Host& h, std::string_view empty_list_text, ConfigService service) {
  const std::string list = h.ZOV_GetConfigList();
  if (list.empty()) {
    h.DELAY(3, empty_list_text);
    return;
  }
  const Int choice = h.SELECT_FROM_LIST(kConfigFilesTitle, list);
  if (choice == LIST_CANCELLED) return;
  Int position = 0;
  for (const std::string_view name : split(list, ';')) {
    if (name.empty()) continue;
    if (position == choice) {
      (h.*service)(name);
      return;
    }
    ++position;
  }
}

void LoadConfig(Host& h) { apply_to_chosen_config(h, kNoFilesToLoad, &Host::ZOV_LoadAndCommitConfig); }

// Deletes at once: the choice itself is the confirmation.
void DeleteConfig(Host& h) { apply_to_chosen_config(h, kNoFilesToDelete, &Host::ZOV_DeleteConfig); }

// ---- Confirmed actions -------------------------------------------------------

constexpr std::string_view kSensorWarning =
    "警告：该操作将影响传感器的校准。Warning: this operation will affect the sensor calibration.";
constexpr std::string_view kZeroInputNotice = "请提供0输入到传感器。Please provide a zero input to the sensor.";
constexpr std::string_view kConfirm = "确认执行该操作? Confirm?";
// The completion texts differ in their full stop and in the blank before
// "Finished."; each procedure shows its own.
constexpr std::string_view kFinished = "操作完成.Finished.";
constexpr std::string_view kFinishedAfterBlank = "操作完成. Finished.";
constexpr std::string_view kFinishedIdeographicBlank = "操作完成。 Finished.";
constexpr std::string_view kFinishedIdeographic = "操作完成。Finished.";

// ZERO and SPAN read the range values back before their message, also after a
// failure, so that the store holds the range the device now keeps.
constexpr shapes::ConfirmedAction kConfirmedActions[] = {
    // method        dialogs before the send             request                   command            completion
    //               (then the re-read: commands, when, and where it stands)
    {"TrimZero",     {kSensorWarning, kZeroInputNotice}, {},                       COMMON_COMMAND_43, kFinished},
    {"ZERO",         {kConfirm},                         {},                       COMMON_COMMAND_37, kFinished,
                     {UNIVERSAL_COMMAND_15}, shapes::ReReads::always, shapes::ReReadPlace::before_message},
    {"SPAN",         {kConfirm},                         {},                       COMMON_COMMAND_36, kFinished,
                     {UNIVERSAL_COMMAND_15}, shapes::ReReads::always, shapes::ReReadPlace::before_message},
    {"Reset",        {kConfirm},                         {},                       COMMON_COMMAND_42, kFinishedAfterBlank},
    {"DataBackup",   {},                                 {{VAR_EEPROM_CODE, "0"}}, COMMON_COMMAND_39, kFinishedIdeographicBlank},
    {"DataRecovery", {},                                 {{VAR_EEPROM_CODE, "1"}}, COMMON_COMMAND_39, kFinishedIdeographic},
};

// ---- Loop test, current adjustment and D/A trims ------------------------------

constexpr std::string_view kYesNo = "是Yes;否No";

// The texts differ from method to method in full stops, blanks and colons;
// below in the order of the methods, each text declared where it first serves.
constexpr std::string_view kConnectAmmeter = "请将电流表接入回路. Please connect ammeter.";
constexpr std::string_view kInputMilliamps = "请输入电流值 Please input mA:";
constexpr std::string_view kLoopTestClosing = "仪表已退出固定电流模式。Finished.";

constexpr std::string_view kInputReading = "请输入电流表读值 Please input mA:";
constexpr std::string_view kIs4mA = "电流等于4mA? Current is 4mA?";
constexpr shapes::Adjustment kAdjust4mA{
    kConnectAmmeter, shapes::kLevel4mA, {kInputReading, COMMON_COMMAND_45, kIs4mA, kYesNo}};

constexpr std::string_view kInputReadingColon = "请输入电流表读值: Please input mA:";
constexpr std::string_view kIs20mA = "电流等于20mA? Current is 20mA?";
constexpr shapes::Adjustment kAdjust20mA{
    kConnectAmmeter, shapes::kLevel20mA, {kInputReadingColon, COMMON_COMMAND_46, kIs20mA, kYesNo}};

constexpr std::string_view kConnectAmmeterIdeographic = "请将电流表接入回路。 Please connect ammeter.";
constexpr shapes::TrimStep kDA4mA{
    {kConnectAmmeterIdeographic, "现场设备的输出设置为4.0毫安。 Set device's current to 4mA."},
    shapes::kLoopCurrent, shapes::kLevel4mA, {kInputReadingColon, COMMON_COMMAND_45, kIs4mA, kYesNo}};

constexpr shapes::TrimStep kDA20mA{
    {"现场设备的输出设置为20.0毫安。 Set transmitter's current to 20mA."},
    shapes::kLoopCurrent, shapes::kLevel20mA, {kInputReadingColon, COMMON_COMMAND_46, kIs20mA, kYesNo}};

constexpr std::string_view kDAtrimClosing = "操作完成，现场设备退出固定电流模式。 Finished.";

constexpr shapes::ScaledTrim kScaledDAtrim{
    kConnectAmmeterIdeographic,
    "设置设备输出到4mA。 Set device's current to 4mA.",
    {kInputMilliamps, COMMON_COMMAND_45, kIs4mA, kYesNo},
    "设置设备输出到20mA。 Set device's current to 20mA.",
    {"请输入电流值: Please input mA:", COMMON_COMMAND_46, kIs20mA, kYesNo},
    "返回到仪表原始输出。 Finished.",
};

// Every accepted level is fixed at once, as often as the user likes; the
// output returns to normal whichever way the loop ends.
constexpr shapes::LevelLoop kLoopTest{kConnectAmmeter, kInputMilliamps, VAR_AO_LOOP, COMMON_COMMAND_40,
                                      shapes::exit_fixed_current, kLoopTestClosing};

}  // namespace

HART_PACKAGE {
  package.constants(hart::kSharedConstants);
  hart::shapes::define_step_methods(package, kDeviceInfo);
  hart::shapes::define_reads(package, kRefreshes);
  package.define({
      {"RefreshStatus", RefreshStatus},
      {"SelfTest", SelfTest},
  });
  hart::shapes::define_writes(package, kWriters);
  package.define({
      {"PreWriteUserRange", PreWriteUserRange},
      {"SaveConfig", SaveConfig},
      {"LoadConfig", LoadConfig},
      {"DeleteConfig", DeleteConfig},
  });
  hart::shapes::define_confirmed_actions(package, kConfirmedActions);
  package.define({
      {"LoopTest", [](hart::Host& h) { hart::shapes::run_level_loop(h, kLoopTest); }},
      {"Adjust4mA", [](hart::Host& h) { hart::shapes::run_adjustment(h, kAdjust4mA); }},
      {"Adjust20mA", [](hart::Host& h) { hart::shapes::run_adjustment(h, kAdjust20mA); }},
      {"methodDA4mA", [](hart::Host& h) { return hart::shapes::run_trim_step(h, kDA4mA); }},
      {"methodDA20mA", [](hart::Host& h) { return hart::shapes::run_trim_step(h, kDA20mA); }},
      {"DAtrim", [](hart::Host& h) { hart::shapes::run_da_trim(h, kDAtrimClosing); }},
      {"ScaledDAtrim", [](hart::Host& h) { hart::shapes::run_scaled_trim(h, kScaledDAtrim); }},
  });
}
