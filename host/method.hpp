#pragma once
// Methods, their definitions in a package, and the statement interface a
// package module runs when it is loaded.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/constants.hpp"
#include "host/host.hpp"
#include "host/text.hpp"

namespace hart {

// The kind of one method parameter: what an argument must be to fit it.
enum class Parameter { integer, real, identifier };

// An argument that does not fit its parameter. The host that makes the call
// adds the method's name.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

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

// The real as an integer (its integer part); ArgumentError when it is not
// finite or its integer part does not fit 64 bits.
inline Int integer_argument(Real real, std::size_t position) {
  // 2^63 is exact as a double; every double below it in magnitude truncates into range.
  constexpr Real kLimit = 9223372036854775808.0;
  if (!std::isfinite(real) || real >= kLimit || real < -kLimit)
    throw ArgumentError("argument " + std::to_string(position + 1) + ": the real " + text(real) +
                        " is no integer of 64 bits");
  return static_cast<Int>(real);
}

// One argument of a call as the parameter's type: Int or Real from a number,
// Command, Variable or Identifier from an identifier. A mismatch, or a real
// that no integer parameter can take, stops the run.
template <class P>
P from_value(const Value& value, std::size_t position) {
  if constexpr (std::is_same_v<P, Int> || std::is_same_v<P, Real>) {
    if (const Int* integer = std::get_if<Int>(&value)) return static_cast<P>(*integer);
    if (const Real* real = std::get_if<Real>(&value)) {
      if constexpr (std::is_same_v<P, Int>) return integer_argument(*real, position);
      else return *real;
    }
    throw ArgumentError("argument " + std::to_string(position + 1) + ": the identifier " +
                        std::string(std::get<Identifier>(value).name) + " was passed where a number is expected");
  } else {
    static_assert(std::is_same_v<P, Command> || std::is_same_v<P, Variable> || std::is_same_v<P, Identifier>,
                  "a method parameter is Int, Real, Command, Variable or Identifier");
    if (const Identifier* identifier = std::get_if<Identifier>(&value)) return P{identifier->name};
    throw ArgumentError("argument " + std::to_string(position + 1) + ": the number " + text(value) +
                        " was passed where an identifier is expected");
  }
}

template <class P>
constexpr Parameter parameter_kind() {
  if constexpr (std::is_same_v<P, Int>) return Parameter::integer;
  else if constexpr (std::is_same_v<P, Real>) return Parameter::real;
  else return Parameter::identifier;
}

// The kinds of a method's parameters after the host, in order.
template <class Params, std::size_t... I>
constexpr std::array<Parameter, sizeof...(I)> parameter_kinds(std::index_sequence<I...>) {
  return {parameter_kind<std::tuple_element_t<I + 1, Params>>()...};
}
template <class Params>
inline constexpr auto kParameterKinds =
    parameter_kinds<Params>(std::make_index_sequence<std::tuple_size_v<Params> - 1>{});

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
    parameters_ = detail::kParameterKinds<Params>;
    body_ = [f = std::move(f)](Host& host, Args args) -> Result {
      return invoke(f, host, args, std::make_index_sequence<std::tuple_size_v<Params> - 1>{});
    };
  }

  std::size_t arity() const { return parameters_.size(); }
  std::span<const Parameter> parameters() const { return parameters_; }
  // Throws ArgumentError, before the body runs, when the number of arguments
  // is not the method's or an argument does not fit its parameter.
  Result operator()(Host& host, Args args) const {
    if (args.size() != parameters_.size())
      throw ArgumentError("it takes " + std::to_string(parameters_.size()) + " argument(s), given " +
                          std::to_string(args.size()));
    return body_(host, args);
  }

 private:
  template <class F, std::size_t... I>
  static Result invoke(const F& f, Host& host, Args args, std::index_sequence<I...>) {
    using Sig = detail::Signature<std::remove_pointer_t<std::decay_t<F>>>;
    using Params = typename Sig::Params;
    if constexpr (std::is_void_v<typename Sig::Return>) {
      f(host, detail::from_value<std::tuple_element_t<I + 1, Params>>(args[I], I)...);
      return {};
    } else {
      return detail::to_result(f(host, detail::from_value<std::tuple_element_t<I + 1, Params>>(args[I], I)...));
    }
  }

  Body body_;
  std::span<const Parameter> parameters_;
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

namespace hart {
// The version of the interface between a host and a package module: Host
// (host/host.hpp), Method, Definition and Package (host/method.hpp), and the
// method table's layout (host/table.hpp). Raise it whenever one of them changes
// in a way a built module would notice (a member, a virtual function, an
// argument, an order); the loader refuses a module built against another one.
inline constexpr std::uint32_t kInterfaceVersion = 1;
}  // namespace hart

// The entry point of a package module, beside the interface version it was
// built against: the body is the package file's statements, run in order each
// time the file is loaded.
#define HART_PACKAGE                                                                                 \
  extern "C" __attribute__((visibility("default"))) const std::uint32_t hart_interface_version =    \
      ::hart::kInterfaceVersion;                                                                     \
  extern "C" __attribute__((visibility("default"))) void hart_package(::hart::Package& package)
