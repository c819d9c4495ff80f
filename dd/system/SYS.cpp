// The communicator's own methods: the link check before reading, the polling
// scans by HART short address, and the hooks of the language and role
// settings. They run without any device package, so this file loads nothing
// and defines the dialog results itself.
#include <optional>
#include <string>
#include <string_view>

#include "host/ids.hpp"
#include "host/method.hpp"
#include "host/text.hpp"

namespace {

using namespace hart;

// ZOV_Scan's mode that polls by short address; the only mode used.
constexpr Int kScanByAddress = 1;
constexpr Int kFirstAddress = 0;
// The highest short address, which is also the gateway's.
constexpr Int kLastAddress = 63;

constexpr std::string_view kNoLinkText = "没有与HART适配器建立连接。No connection with adapter.";
constexpr std::string_view kPollingAddressPrompt = "请输入查询地址 Polling address (0-63):";
constexpr std::string_view kStartAddressPrompt = "请输入开始地址 Start address (0-63):";
// The end prompt and the range error show the start address between head and tail.
constexpr std::string_view kEndAddressPromptHead = "请输入结束地址 End address(";
constexpr std::string_view kEndAddressPromptTail = "-63):";
constexpr std::string_view kRangeErrorHead = "地址输入错误,范围 Error Address,Range :";
constexpr std::string_view kRangeErrorTail = "-63";

// Refuses (1) the read when there is no link to the HART modem.
Int preReadCheckLink(Host& h) {
  if (h.ZOV_IsConnected() == 0) {
    h.DELAY(3, kNoLinkText);
    return 1;
  }
  return 0;
}

Int pollingByAllAddress(Host& h) { return h.ZOV_Scan(kScanByAddress, kFirstAddress, kLastAddress); }

// An address outside the short addresses ends the action silently.
std::optional<Int> pollingBySpecifiedAddress(Host& h) {
  if (h.GET_LOCAL_VAR_VALUE(kPollingAddressPrompt, VAR_POLLING_ADDRESSES_START) != UI_ACTION_OK) return {};
  const Int address = h._ivar_value(VAR_POLLING_ADDRESSES_START);
  if (address < kFirstAddress || address > kLastAddress) return {};
  h._iassign(VAR_POLLING_ADDRESSES_END, address);
  return h.ZOV_Scan(kScanByAddress, address, address);
}

// The start is taken as typed; the end is asked again until it lies between
// the start and the last address, or the user backs out.
std::optional<Int> pollingByAddressRange(Host& h) {
  if (h.GET_LOCAL_VAR_VALUE(kStartAddressPrompt, VAR_POLLING_ADDRESSES_START) != UI_ACTION_OK) return {};
  const Int start = h._ivar_value(VAR_POLLING_ADDRESSES_START);
  const std::string end_prompt =
      std::string{kEndAddressPromptHead} + text(start) + std::string{kEndAddressPromptTail};
  const std::string range_error = std::string{kRangeErrorHead} + text(start) + std::string{kRangeErrorTail};
  Int end = 0;
  for (;;) {
    if (h.GET_LOCAL_VAR_VALUE(end_prompt, VAR_POLLING_ADDRESSES_END) != UI_ACTION_OK) return {};
    end = h._ivar_value(VAR_POLLING_ADDRESSES_END);
    if (end <= kLastAddress && end >= start) break;
    h.DELAY(3, range_error);
  }
  return h.ZOV_Scan(kScanByAddress, start, end);
}

Int pollingGateWay(Host& h) {
  h._iassign(VAR_POLLING_ADDRESSES_START, kLastAddress);
  h._iassign(VAR_POLLING_ADDRESSES_END, kLastAddress);
  return h.ZOV_Scan(kScanByAddress, kLastAddress, kLastAddress);
}

Int postSetLang(Host& h) { return h.ZOV_SetLang(); }
Int postSetRole(Host& h) { return h.ZOV_SetRole(); }

}  // namespace

HART_PACKAGE {
  package.constants(hart::kDialogResults);
  package.define({
      {"preReadCheckLink", preReadCheckLink},
      {"pollingByAllAddress", pollingByAllAddress},
      {"pollingBySpecifiedAddress", pollingBySpecifiedAddress},
      {"pollingByAddressRange", pollingByAddressRange},
      {"pollingGateWay", pollingGateWay},
      {"postSetLang", postSetLang},
      {"postSetRole", postSetRole},
  });
}
