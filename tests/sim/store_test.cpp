// The variable store: kinds taken from the first value, conversions of later
// values and of reads, never-given variables, and display states.
#include <gtest/gtest.h>

#include "host/constants.hpp"
#include "sim/store.hpp"

namespace {

using hart::Error;
using hart::Int;
using hart::Real;
using hart::sim::Datum;
using hart::sim::Store;

// One row of the table below: `first` settles the variable's kind, `later` is assigned over it,
// and `stored` is what the variable must then hold.
struct Conversion {
  Datum first;
  Datum later;
  Datum stored;
};

// The fraction is dropped toward zero, so -7.9 gives -7 and not -8. The text " 4.5 " shows that
// blanks around a number are accepted and that a fractional text is cut the same way, to 4.
TEST(Store, LaterValuesConvertToTheKindOfTheFirst) {
  const Conversion cases[] = {
      {Int{5}, Real{7.9}, Int{7}},                 // a real into an integer keeps its integer part
      {Int{5}, Real{-7.9}, Int{-7}},
      {Int{5}, std::string("42"), Int{42}},        // a text into a number is parsed
      {Int{5}, std::string(" 4.5 "), Int{4}},
      {Real{1.5}, Int{3}, Real{3.0}},
      {Real{1.5}, std::string("2.25"), Real{2.25}},
      {std::string("a"), Int{-12}, std::string("-12")},  // a number into a text is its decimal form
      {std::string("a"), Real{0.1}, std::string("0.1")},
      {std::string("a"), Real{4.0}, std::string("4")},
  };
  // Each row gets a fresh store, since the kind taken in one row would otherwise govern the next
  // under the same name.
  for (const Conversion& c : cases) {
    Store store;
    store.assign("VAR_X", c.first);
    store.assign("VAR_X", c.later);
    // ASSERT leaves the test on null, before the next line dereferences the pointer.
    ASSERT_NE(store.value("VAR_X"), nullptr);
    EXPECT_EQ(*store.value("VAR_X"), c.stored) << hart::sim::display(c.first) << " then " << hart::sim::display(c.later);
  }
}

TEST(Store, BigIntegersKeepEveryBit) {
  Store store;
  // The value is 2^32 + 1: cut to 32 bits it would read as 1.
  store.assign("VAR_PACKED", Int{0x1'0000'0001});  // bit 32 and bit 0
  EXPECT_EQ(store.integer("VAR_PACKED"), Int{0x1'0000'0001});
  EXPECT_EQ(store.text("VAR_PACKED"), "4294967297");
}

TEST(Store, ReadsConvertWithoutChangingTheValue) {
  Store store;
  store.assign("VAR_R", Real{12.75});
  EXPECT_EQ(store.integer("VAR_R"), 12);
  // Read after the integer 12, the text still shows 12.75, so the earlier read did not cut the
  // stored real.
  EXPECT_EQ(store.text("VAR_R"), "12.75");
  store.assign("VAR_T", std::string("3.5"));
  EXPECT_EQ(store.real("VAR_T"), 3.5);
  EXPECT_EQ(store.integer("VAR_T"), 3);
  // The quotes show that the variable is still a text after both numeric reads.
  EXPECT_EQ(store.display("VAR_T"), "\"3.5\"");
}

TEST(Store, NeverGivenReadsZeroOrEmpty) {
  const Store store;
  EXPECT_EQ(store.integer("VAR_NONE"), 0);
  EXPECT_EQ(store.real("VAR_NONE"), 0.0);
  EXPECT_EQ(store.text("VAR_NONE"), "");
  // The null pointer is what tells a variable never given from one that holds 0, as the numeric
  // reads give 0 for both.
  EXPECT_EQ(store.value("VAR_NONE"), nullptr);
  EXPECT_EQ(store.display("VAR_NONE"), "0");
}

TEST(Store, TextThatIsNoNumberIsAnErrorAndKeepsTheOldValue) {
  Store store;
  store.assign("VAR_N", Int{9});
  EXPECT_THROW(store.assign("VAR_N", std::string("abc")), Error);
  EXPECT_EQ(store.integer("VAR_N"), 9);
  // A text variable may hold "abc"; the error comes only when it is read as a number.
  store.assign("VAR_T", std::string("abc"));
  EXPECT_THROW((void)store.integer("VAR_T"), Error);
  EXPECT_THROW((void)store.real("VAR_T"), Error);
}

TEST(Store, MessagesSayWhichValueCannotServeAsANumber) {
  Store store;
  store.assign("VAR_I", Int{1});
  store.assign("VAR_R", Real{1e308});
  store.assign("VAR_T", std::string("abc"));
  // Runs the action and returns the message of its Error, or "no error", so that a missing throw
  // shows up as a readable mismatch.
  auto message = [](auto&& action) {
    try {
      action();
    } catch (const Error& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // 1e308 is finite but far above 2^63, about 9.2e18, so no 64-bit integer can hold it.
  EXPECT_EQ(message([&] { store.assign("VAR_I", Real{1e308}); }),
            "VAR_I holds an integer, and the real 1e+308 has no integer part of 64 bits");
  EXPECT_EQ(message([&] { store.assign("VAR_I", std::string("x")); }),
            "VAR_I holds a number, and the text \"x\" is no number");
  EXPECT_EQ(message([&] { (void)store.integer("VAR_R"); }),
            "VAR_R holds the real 1e+308, which has no integer part of 64 bits");
  EXPECT_EQ(message([&] { (void)store.real("VAR_T"); }), "VAR_T holds the text \"abc\", which is no number");
}

TEST(Store, RealWithoutIntegerPartIsAnError) {
  Store store;
  store.assign("VAR_N", Int{1});
  EXPECT_THROW(store.assign("VAR_N", Real{1e300}), Error);
  // NaN compares false with every bound, so it needs its own case beside the merely too large
  // 1e300.
  EXPECT_THROW(store.assign("VAR_N", std::numeric_limits<Real>::quiet_NaN()), Error);
  EXPECT_EQ(store.integer("VAR_N"), 1);
}

TEST(Store, StatesAreSetAndClearedPerVariableAndLeaveTheValue) {
  Store store;
  store.assign("VAR_A", Int{1});
  store.set_state("VAR_A", hart::STATE_EDITED, true);
  store.set_state("VAR_A", hart::STATE_INITIATED, true);
  store.set_state("VAR_B", hart::STATE_EDITED, true);  // a state without a value
  EXPECT_TRUE(store.has_state("VAR_A", hart::STATE_EDITED));
  // Clearing one state must leave the other state of the same variable, and the same state of
  // VAR_B, as they were.
  store.set_state("VAR_A", hart::STATE_EDITED, false);
  EXPECT_FALSE(store.has_state("VAR_A", hart::STATE_EDITED));
  EXPECT_TRUE(store.has_state("VAR_A", hart::STATE_INITIATED));
  EXPECT_TRUE(store.has_state("VAR_B", hart::STATE_EDITED));
  EXPECT_EQ(store.integer("VAR_A"), 1);
  // The count itself and -1 lie just outside the accepted states, one at each end.
  EXPECT_THROW(store.set_state("VAR_A", hart::STATE_ENUM_COUNT, true), Error);
  EXPECT_THROW(store.set_state("VAR_A", -1, true), Error);
}

TEST(Store, ValuesListsOnlyEditedOnesWhenAsked) {
  Store store;
  store.assign("VAR_B", Int{2});
  store.assign("VAR_A", Int{1});
  store.set_state("VAR_B", hart::STATE_EDITED, true);
  store.set_state("VAR_C", hart::STATE_EDITED, true);  // edited but never given: nothing to keep
  using Values = std::vector<std::pair<std::string, Datum>>;
  // VAR_B was assigned first, yet VAR_A comes first: the list is in order of name, not of
  // assignment.
  EXPECT_EQ(store.values(false), (Values{{"VAR_A", Int{1}}, {"VAR_B", Int{2}}}));
  EXPECT_EQ(store.values(true), (Values{{"VAR_B", Int{2}}}));
}

}  // namespace
