// The 3144's six pre-write checks over the store values that decide them:
// each refuses (its text for 3 seconds, then 1) and passes (0, nothing shown).
// The value under edit is the user's new one, so it stands in the store.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/package_tables/method_run.hpp"

namespace {

std::vector<std::string> run(std::string_view method, const std::vector<std::string>& script) {
  return hart::testing::run_lines("dd/built-in/Rosemount/3144 Temp/261905", method, script);
}

struct CheckCase {
  std::string_view method;
  std::vector<std::string> store;
  std::string_view refusal;  // empty: the check passes
};

TEST(Rosemount3144PreWriteChecks, RefuseOnlyWhenTheirConditionHolds) {
  const std::string_view s1_type = "传感器2为4线制时不能配置传感器1。";
  const std::string_view s1_connection = "传感器2使用时传感器1不能配置为4线制。";
  const std::string_view s2_type = "传感器1为4线制时不能配置传感器2。";
  const std::string_view s2_connection = "传感器1使用时传感器2不能配置为4线制。";
  const CheckCase cases[] = {
      // switching sensor 1 off (type 250) is refused too while sensor 2 is 4-wire
      {"PreWriteSensor1Type", {"set VAR_SENSOR2_CONNECTION 4", "set VAR_SENSOR1_TYPE 250"}, s1_type},
      {"PreWriteSensor1Type", {"set VAR_SENSOR2_CONNECTION 3", "set VAR_SENSOR1_CONNECTION 4"}, ""},
      {"PreWriteSensor1Connection", {"set VAR_SENSOR1_CONNECTION 4", "set VAR_SENSOR2_TYPE 5"}, s1_connection},
      {"PreWriteSensor1Connection", {"set VAR_SENSOR1_CONNECTION 4", "set VAR_SENSOR2_TYPE 250"}, ""},
      {"PreWriteSensor1Connection", {"set VAR_SENSOR1_CONNECTION 3", "set VAR_SENSOR2_TYPE 5"}, ""},
      {"PreWriteSensor1Check", {"set VAR_SENSOR1_TYPE 250"}, "请先配置传感器1。"},
      {"PreWriteSensor1Check", {"set VAR_SENSOR1_TYPE 5", "set VAR_SENSOR2_TYPE 250"}, ""},
      {"PreWriteSensor2Type", {"set VAR_SENSOR1_CONNECTION 4"}, s2_type},
      {"PreWriteSensor2Type", {"set VAR_SENSOR1_CONNECTION 2", "set VAR_SENSOR2_CONNECTION 4"}, ""},
      {"PreWriteSensor2Connection", {"set VAR_SENSOR2_CONNECTION 4", "set VAR_SENSOR1_TYPE 1"}, s2_connection},
      {"PreWriteSensor2Connection", {"set VAR_SENSOR2_CONNECTION 4", "set VAR_SENSOR1_TYPE 250"}, ""},
      {"PreWriteSensor2Connection", {"set VAR_SENSOR2_CONNECTION 250", "set VAR_SENSOR1_TYPE 1"}, ""},
      {"PreWriteSensor2Check", {"set VAR_SENSOR2_TYPE 250"}, "请先配置传感器2。"},
      {"PreWriteSensor2Check", {"set VAR_SENSOR2_TYPE 1", "set VAR_SENSOR1_TYPE 250"}, ""},
  };
  for (const CheckCase& check : cases) {
    SCOPED_TRACE(std::string(check.method) + " " + check.store.front());
    std::vector<std::string> expected;
    if (check.refusal.empty()) {
      expected = {"return 0"};
    } else {
      expected = {"DELAY 3 \"" + std::string(check.refusal) + "\"", "return 1"};
    }
    EXPECT_EQ(run(check.method, check.store), expected);
  }
}

}  // namespace
