// The valve controllers' packing helpers on 64-bit packed values: a field at
// bit 32 must split, pack and survive other fields' writes like any other.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/table.hpp"
#include "dd/shapes/packing.hpp"

namespace {

using hart::Command;
using hart::FAILURE_RESULT;
using hart::Int;
using hart::Real;
using hart::Variable;
using hart::shapes::Field;
using hart::shapes::Packing;
using hart::shapes::Placement;

// Int has to be wider than 32 bits here: in a narrower type this shift would not be a constant
// expression and the file would not compile. The value is 4294967296.
constexpr Int kBit32 = Int{1} << 32;

// The helpers call no method by name.
const hart::MethodTable kNoMethods;

// A host with an integer store that logs the operations the helpers perform.
class FakeHost : public hart::Host {
 public:
  FakeHost() : Host(kNoMethods) {}
  // std::less<> lets value() search by variable.name directly, without building a std::string for
  // each lookup.
  std::map<std::string, Int, std::less<>> store;
  // Entries stand in call order and the tests mostly compare the whole list, so an extra, missing
  // or reordered operation fails. Plain reads such as _ivar_value add no entry, so the number of
  // reads a helper makes is left open.
  std::vector<std::string> log;
  Int send_result = 0;

  Int ReadCommand(Command command) override {
    log.push_back("ReadCommand " + std::string(command.name));
    return 0;
  }
  Int send_command(Command command) override {
    log.push_back("send_command " + std::string(command.name));
    return send_result;
  }
  Int _ivar_value(Variable variable) override { return value(variable); }
  Real _fvar_value(Variable variable) override { return static_cast<Real>(value(variable)); }
  std::string get_string_value(Variable) override { return {}; }
  // Text goes through the Int overload, so both forms leave the same log entry; std::stoll throws
  // on text that does not start with a number.
  void _iassign(Variable variable, std::string_view decimal) override { _iassign(variable, std::stoll(std::string(decimal))); }
  void _iassign(Variable variable, Int v) override {
    store[std::string(variable.name)] = v;
    log.push_back("_iassign " + std::string(variable.name) + " " + std::to_string(v));
  }
  void _fassign(Variable, std::string_view) override { ADD_FAILURE() << "no reals here"; }
  void _fassign(Variable, Real) override { ADD_FAILURE() << "no reals here"; }
  // Logged as _iassign, so the log does not tell the two operations apart.
  void assign_int(Variable variable, Int v) override { _iassign(variable, v); }
  void _vassign(Variable, Variable) override { ADD_FAILURE() << "no copies here"; }
  // No state is kept, so a test can see a state change only through this log entry.
  void update_var_state(Variable variable, Int state, Int flag) override {
    log.push_back("update_var_state " + std::string(variable.name) + " " + std::to_string(state) + " " +
                  std::to_string(flag));
  }
  void set_bitvalue(Variable destination, Variable source, Int low, Int high) override {
    // The shift is done unsigned so that zeros come in from the top even when bit 63 is set. The
    // field lands at bit 0: bits 2 to 4 of 0x8E give 0x8E >> 2 = 0x23, and masked with 7 that is
    // 3.
    const auto bits = static_cast<std::uint64_t>(value(source)) >> low;
    const Int width = high - low + 1;
    // Shifting a 64-bit one by 64 is undefined, so a full-width field skips the mask.
    store[std::string(destination.name)] =
        static_cast<Int>(width >= 64 ? bits : bits & ((std::uint64_t{1} << width) - 1));
    log.push_back("set_bitvalue " + std::string(destination.name) + " " + std::string(source.name) + " " +
                  std::to_string(low) + " " + std::to_string(high));
  }
  void DELAY(Int, std::string_view) override { ADD_FAILURE() << "no dialogs here"; }
  Int ACKNOWLEDGE(std::string_view) override { return unexpected(); }
  Int GET_LOCAL_VAR_VALUE(std::string_view, Variable) override { return unexpected(); }
  Int SELECT_FROM_LIST(std::string_view, std::string_view) override { return unexpected(); }
  void sleep(Int) override {}
  void ZOV_RefreshItems() override {}
  Int ZOV_IsConnected() override { return unexpected(); }
  Int ZOV_Scan(Int, Int, Int) override { return unexpected(); }
  std::string ZOV_GetConfigList() override { return {}; }
  Int ZOV_SaveConfig(std::string_view, Int) override { return unexpected(); }
  Int ZOV_LoadAndCommitConfig(std::string_view) override { return unexpected(); }
  Int ZOV_DeleteConfig(std::string_view) override { return unexpected(); }
  Int ZOV_SetLang() override { return unexpected(); }
  Int ZOV_SetRole() override { return unexpected(); }

  // A variable never stored reads as 0 and is not added to the store; tests that leave VAR_68_BITS
  // unset start from a packed 0 this way.
  Int value(Variable variable) const {
    auto it = store.find(variable.name);
    return it == store.end() ? 0 : it->second;
  }

 private:
  // ADD_FAILURE marks the test failed without leaving the function, so a value can still be
  // returned and the helper under test runs on.
  Int unexpected() {
    ADD_FAILURE() << "operation not expected";
    return 0;
  }
};

constexpr Variable VAR_68_BITS{"VAR_68_BITS"};
constexpr Variable VAR_FLAG{"VAR_FLAG"};
constexpr Command COMMAND_130_68{"COMMAND_130_68"};

struct WriteCase {
  const char* what;
  Int packed_before;
  Field field;
  Int field_value;
  Int packed_after;
};

TEST(FieldWriter, PacksIntoSixtyFourBitsWithoutTouchingOtherBits) {
  // In the in-place row the field's bits 2 to 4 (0x1C) are cleared from 0x8E, leaving 0x82, and 20
  // (0x14) is ORed in as it stands: 0x96. In the unmasked row 3 << 32 sets bit 33 as well, so a
  // value wider than its field reaches the bits above it.
  const WriteCase cases[] = {
      {"bit 32 set into 0", 0, {VAR_FLAG, 32, 32}, 1, kBit32},
      {"bit 32 cleared, bits below kept", kBit32 | 0xFFFF'FFFF, {VAR_FLAG, 32, 32}, 0, 0xFFFF'FFFF},
      {"low bit written, bit 32 and fieldless bits above kept", (Int{1} << 40) | kBit32, {VAR_FLAG, 0, 0}, 1,
       (Int{1} << 40) | kBit32 | 1},
      {"bit 31 written, bit 32 kept", kBit32, {VAR_FLAG, 31, 31}, 1, kBit32 | (Int{1} << 31)},
      {"field value not masked to its width", 0, {VAR_FLAG, 32, 32}, 3, kBit32 | (Int{1} << 33)},
      {"in-place field ORed unshifted", 0x8E, {VAR_FLAG, 2, 4, Placement::in_place}, 20, 0x96},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHost h;
    h.store["VAR_68_BITS"] = c.packed_before;
    h.store["VAR_FLAG"] = c.field_value;
    EXPECT_EQ(hart::shapes::write_field(h, VAR_68_BITS, c.field, COMMAND_130_68), 0);
    EXPECT_EQ(h.value(VAR_68_BITS), c.packed_after);
    // The new packed value is stored before the command goes out, and the field's state is updated
    // last, once the send has not failed.
    const std::vector<std::string> expected = {
        "_iassign VAR_68_BITS " + std::to_string(c.packed_after),
        "send_command COMMAND_130_68",
        "update_var_state VAR_FLAG 3 0",
    };
    EXPECT_EQ(h.log, expected);
  }
}

// A failed send is handed back to the caller and nothing is rolled back: the store keeps 1 << 32,
// and the log ends at the send, with no update_var_state after it.
TEST(FieldWriter, FailedSendKeepsNewPackedValueAndEditedState) {
  FakeHost h;
  h.send_result = FAILURE_RESULT;
  h.store["VAR_FLAG"] = 1;
  EXPECT_EQ(hart::shapes::write_field(h, VAR_68_BITS, {VAR_FLAG, 32, 32}, COMMAND_130_68), FAILURE_RESULT);
  EXPECT_EQ(h.value(VAR_68_BITS), kBit32);
  const std::vector<std::string> expected = {"_iassign VAR_68_BITS 4294967296", "send_command COMMAND_130_68"};
  EXPECT_EQ(h.log, expected);
}

TEST(Split, FieldAtBit32ComesDownToBitZero) {
  constexpr Variable VAR_LOW{"VAR_LOW"};
  constexpr Field fields[] = {{VAR_LOW, 0, 0}, {VAR_FLAG, 32, 32}};
  FakeHost h;
  h.store["VAR_68_BITS"] = kBit32;
  hart::shapes::split_fields(h, VAR_68_BITS, fields);
  EXPECT_EQ(h.value(VAR_LOW), 0);
  EXPECT_EQ(h.value(VAR_FLAG), 1);
  EXPECT_EQ(h.value(VAR_68_BITS), kBit32);
  // One extraction per field, in the order of the array, and nothing more for fields of the
  // default placement.
  const std::vector<std::string> expected = {"set_bitvalue VAR_LOW VAR_68_BITS 0 0",
                                             "set_bitvalue VAR_FLAG VAR_68_BITS 32 32"};
  EXPECT_EQ(h.log, expected);
}

TEST(Split, InPlaceFieldKeepsItsBitsAndLosesEditedState) {
  constexpr Variable VAR_RELAY_TYPE{"VAR_RELAY_TYPE"};
  FakeHost h;
  h.store["VAR_68_BITS"] = 0x8E;
  hart::shapes::split_field(h, VAR_68_BITS, {VAR_RELAY_TYPE, 2, 4, Placement::in_place});
  // The extraction first leaves 3 at bit 0; the helper then assigns 3 << 2 = 12, which puts the
  // bits back at their packed position. That is why the log has an assignment after set_bitvalue.
  EXPECT_EQ(h.value(VAR_RELAY_TYPE), 12);
  const std::vector<std::string> expected = {"set_bitvalue VAR_RELAY_TYPE VAR_68_BITS 2 4",
                                             "_iassign VAR_RELAY_TYPE 12", "update_var_state VAR_RELAY_TYPE 3 0"};
  EXPECT_EQ(h.log, expected);
}

TEST(PackFields, KeepLeavesFieldlessBitsAndRebuildDropsThem) {
  constexpr Variable VAR_HIGH{"VAR_HIGH"};
  constexpr Field fields[] = {{VAR_FLAG, 0, 1}, {VAR_HIGH, 32, 32}};
  struct Case {
    Packing packing;
    Int packed_after;
  };
  // Bit 40 and 0xF0 belong to no field. The 0x3 fills both bits of the first field, so writing 1
  // there shows that old field bits are cleared: a plain OR would leave 3.
  const Int before = (Int{1} << 40) | 0xF0 | 0x3;
  // Keep clears only bits 0, 1 and 32 before ORing the fields in, so bit 40 and 0xF0 stay; rebuild
  // starts from 0 and ends with the two fields alone.
  for (const Case& c : {Case{Packing::keep, (Int{1} << 40) | 0xF0 | kBit32 | 1}, Case{Packing::rebuild, kBit32 | 1}}) {
    FakeHost h;
    h.store["VAR_68_BITS"] = before;
    h.store["VAR_FLAG"] = 1;
    h.store["VAR_HIGH"] = 1;
    // The packed value is both returned and stored, so the two are checked separately.
    EXPECT_EQ(hart::shapes::pack_fields(h, VAR_68_BITS, fields, c.packing), c.packed_after);
    EXPECT_EQ(h.value(VAR_68_BITS), c.packed_after);
  }
}

}  // namespace
