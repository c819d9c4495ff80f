#pragma once
// Methods, their definitions in a package, and the statement interface a
// package module runs when it is loaded.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/constants.hpp"
#include "host/host.hpp"

namespace hart {

namespace detail {
template <class T>
struct Signature : Signature<decltype(&T::operator())> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Return = R;
  using Params = std::tuple<std::decay_t<A>...>;
};
template <class R, class... A>
struct Signature<R(A...)> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {};
template <class C, class R, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {};

// One argument of a call as the parameter's type: Int or Real from a number,
// Command, Variable or Identifier from an identifier. A mismatch stops the run.
template <class P>
P from_value(const Value& value) {
  if constexpr (std::is_same_v<P, Int> || std::is_same_v<P, Real>) {
    if (const Int* integer = std::get_if<Int>(&value)) return static_cast<P>(*integer);
    if (const Real* real = std::get_if<Real>(&value)) return static_cast<P>(*real);
    throw Error("an identifier was passed where a number is expected");
  } else {
    static_assert(std::is_same_v<P, Command> || std::is_same_v<P, Variable> || std::is_same_v<P, Identifier>,
                  "a method parameter is Int, Real, Command, Variable or Identifier");
    // Command and Variable convert from the identifier (their aggregate
    // braces would not).
    if (const Identifier* identifier = std::get_if<Identifier>(&value)) return *identifier;
    throw Error("a number was passed where an identifier is expected");
  }
}

template <class R>
Result to_result(R&& r) {
  using D = std::decay_t<R>;
  if constexpr (std::is_same_v<D, Result>)
    return std::forward<R>(r);
  else if constexpr (std::is_same_v<D, std::optional<Int>> || std::is_same_v<D, std::optional<Real>>)
    return r ? Result{Value{*r}} : Result{};
  else
    return Result{Value{std::forward<R>(r)}};
}
}  // namespace detail

// A method: a body taking the host and a fixed number of arguments (Int, Real,
// or an identifier as Command, Variable or Identifier), returning nothing, an Int, a Real or a Result. Built from any function
// or lambda of the form R(Host&, P...).
class Method {
 public:
  using Body = std::function<Result(Host&, Args)>;

  Method() = default;

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Method>)
  Method(F f) {  // NOLINT(google-explicit-constructor): rows read as {"Name", Function}
    using Sig = detail::Signature<std::remove_pointer_t<std::decay_t<F>>>;
    using Params = typename Sig::Params;
    static_assert(std::tuple_size_v<Params> >= 1, "a method takes the host first");
    arity_ = std::tuple_size_v<Params> - 1;
    body_ = [f = std::move(f)](Host& host, Args args) -> Result {
      return invoke(f, host, args, std::make_index_sequence<std::tuple_size_v<Params> - 1>{});
    };
  }

  std::size_t arity() const { return arity_; }
  // The caller (the host) checks the number of arguments first.
  Result operator()(Host& host, Args args) const { return body_(host, args); }

 private:
  template <class F, std::size_t... I>
  static Result invoke(const F& f, Host& host, Args args, std::index_sequence<I...>) {
    using Sig = detail::Signature<std::remove_pointer_t<std::decay_t<F>>>;
    using Params = typename Sig::Params;
    if constexpr (std::is_void_v<typename Sig::Return>) {
      f(host, detail::from_value<std::tuple_element_t<I + 1, Params>>(args[I])...);
      return {};
    } else {
      return detail::to_result(f(host, detail::from_value<std::tuple_element_t<I + 1, Params>>(args[I])...));
    }
  }

  Body body_;
  std::size_t arity_ = 0;
};

// One row of a package's method definitions.
struct Definition {
  std::string_view name;
  Method method;
};

// The statements a package file runs, in file order, when the host loads it.
class Package {
 public:
  virtual ~Package() = default;
  // Loads another package file by its path under RUNTIME_DIR, beginning with
  // "/dd/"; it completes, with all its own loads, before the next statement.
  virtual void load(std::string_view path) = 0;
  // Enters a method under its global name, replacing what stood there.
  virtual void define(std::string_view name, Method method) = 0;
  virtual void constant(std::string_view name, Value value) = 0;
  // Tells the host that `method`, defined from a row, calls `name` by name when
  // it runs (a re-read, a forward, a guard, a step). A host may check, once the
  // package is loaded, that every such name is defined; the default ignores it.
  virtual void refers(std::string_view method, std::string_view name) {
    (void)method;
    (void)name;
  }

  void define(std::initializer_list<Definition> rows) {
    for (const Definition& row : rows) define(row.name, row.method);
  }
  void constants(std::span<const NamedConstant> rows) {
    for (const NamedConstant& row : rows) constant(row.name, row.value);
  }
};

// Path of the common method library, as packages load it.
inline constexpr std::string_view COMMON_LIBRARY = "/dd/system/COMMON";

}  // namespace hart

// The entry point of a package module: the body is the package file's
// statements, run in order each time the file is loaded.
#define HART_PACKAGE \
  extern "C" __attribute__((visibility("default"))) void hart_package(::hart::Package& package)
