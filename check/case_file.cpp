#include "check/case_file.hpp"

#include <algorithm>
#include <sstream>

#include "host/text.hpp"
#include "sim/ref_host.hpp"

namespace hart::check {

using namespace hart::sim;

namespace {

std::string_view without_cr(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The first field of a line when it is a bare word; "" for a quoted field, a
// blank line or a broken quote (which the run script reports).
std::string keyword_of(std::string_view line, std::vector<Field>& fields) {
  try {
    fields = split_fields(line);
  } catch (const std::invalid_argument&) {
    fields.clear();
  }
  return fields.empty() || fields[0].quoted ? "" : fields[0].text;
}

// The path of a `package` line: the rest of the line, since folder names hold
// blanks (or one quoted field).
std::string package_of(std::string_view line, const std::vector<Field>& fields) {
  line = without_cr(line);
  std::string_view path = line.substr(line.find("package") + std::string_view("package").size());
  while (path.starts_with(' ') || path.starts_with('\t')) path.remove_prefix(1);
  while (path.ends_with(' ') || path.ends_with('\t')) path.remove_suffix(1);
  return fields.size() == 2 && fields[1].quoted ? fields[1].text : std::string(path);
}

// METHOD [ARG ...] of a `method` or `case` line into the case; false when no
// method is named.
bool read_method(const std::vector<Field>& fields, Case& test, const std::string& where) {
  if (fields.size() < 2) return false;
  test.method = fields[1].text;
  for (std::size_t a = 2; a < fields.size(); ++a) {
    try {
      test.args.add(fields[a]);
    } catch (const std::invalid_argument& e) {
      throw ScriptError(where + "method argument " + e.what());
    }
  }
  return true;
}

bool is_separator(std::string_view line) { return without_cr(line) == "---"; }

bool is_blank_or_comment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string_view::npos || line[first] == '#';
}

class CaseText {
 public:
  CaseText(std::string_view text, std::string name)
      : lines_(split(without_byte_order_mark(text), '\n')), name_(std::move(name)) {}

  std::vector<Case> parse() const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (keyword(i) == "case") return parse_table(i);
    return {parse_single()};
  }

 private:
  std::string where(std::size_t index) const { return name_ + ":" + hart::text(static_cast<Int>(index + 1)) + ": "; }
  std::string keyword(std::size_t index) const {
    std::vector<Field> fields;
    return keyword_of(lines_[index], fields);
  }

  // A header line shared by every case of the file; false when the line is no
  // header line.
  bool read_header(std::size_t index, Case& test, bool& has_package) const {
    std::vector<Field> fields;
    const std::string word = keyword_of(lines_[index], fields);
    if (word == "package") {
      if (fields.size() < 2 || has_package) throw ScriptError(where(index) + "usage: package PATH (once)");
      test.package = package_of(lines_[index], fields);
      has_package = true;
      return true;
    }
    if (word == "runtime") {
      if (fields.size() != 2 || fields[1].text != "tests") throw ScriptError(where(index) + "usage: runtime tests");
      test.test_runtime = true;
      return true;
    }
    return false;
  }

  // The run script of lines first..last (exclusive); every other line of the
  // file stands as a blank line, so the script's line numbers stay the file's.
  Script script(std::size_t first, std::size_t last) const {
    std::string text;
    for (std::size_t i = 0; i < last; ++i) {
      if (i >= first) text += lines_[i];
      text += '\n';
    }
    return parse_script(text, name_);
  }

  // The expected transcript after the separator up to `last` (exclusive),
  // trailing blank lines left out (and, in a table, trailing comments: they
  // belong to the next case).
  void read_expected(std::size_t separator, std::size_t last, bool in_table, Case& test) const {
    for (std::size_t i = separator + 1; i < last; ++i) test.expected.emplace_back(without_cr(lines_[i]));
    while (!test.expected.empty() &&
           (test.expected.back().empty() || (in_table && is_blank_or_comment(test.expected.back()))))
      test.expected.pop_back();
    test.expected_first_line = static_cast<int>(separator) + 2;
  }

  Case parse_single() const {
    const auto separator = std::find_if(lines_.begin(), lines_.end(), is_separator);
    if (separator == lines_.end()) throw ScriptError(name_ + ": no line --- before the expected transcript");
    const auto script_lines = static_cast<std::size_t>(separator - lines_.begin());

    // Header lines become blank lines of the run script.
    Case test;
    bool has_package = false, has_method = false;
    std::string text;
    for (std::size_t i = 0; i < script_lines; ++i) {
      std::vector<Field> fields;
      if (read_header(i, test, has_package)) {
        // no line of the run script
      } else if (keyword_of(lines_[i], fields) == "method") {
        if (has_method || !read_method(fields, test, where(i)))
          throw ScriptError(where(i) + "usage: method NAME [ARG ...] (once)");
        has_method = true;
      } else {
        text += lines_[i];
      }
      text += '\n';
    }
    if (!has_package) throw ScriptError(name_ + ": no package line");
    if (!has_method) throw ScriptError(name_ + ": no method line");
    test.script = parse_script(text, name_);
    read_expected(script_lines, lines_.size(), false, test);
    return test;
  }

  // A table: header lines, then one `case` line per case, each followed by
  // its run script, `---` and its expected transcript.
  std::vector<Case> parse_table(std::size_t first_case) const {
    Case shared;
    bool has_package = false;
    for (std::size_t i = 0; i < first_case; ++i) {
      if (read_header(i, shared, has_package) || is_blank_or_comment(lines_[i])) continue;
      throw ScriptError(where(i) + (keyword(i) == "method" ? "a case table names each method on its case line"
                                                            : "a case table holds run script lines only in its cases"));
    }
    if (!has_package) throw ScriptError(name_ + ": no package line");

    std::vector<Case> cases;
    for (std::size_t start = first_case; start < lines_.size();) {
      std::size_t end = start + 1;
      while (end < lines_.size() && keyword(end) != "case") ++end;
      Case test = shared;
      test.line = static_cast<int>(start) + 1;
      std::vector<Field> fields;
      keyword_of(lines_[start], fields);
      if (!read_method(fields, test, where(start))) throw ScriptError(where(start) + "usage: case METHOD [ARG ...]");
      std::size_t separator = start + 1;
      while (separator < end && !is_separator(lines_[separator])) ++separator;
      if (separator == end) throw ScriptError(where(start) + "no line --- before the case's expected transcript");
      for (std::size_t i = start + 1; i < separator; ++i) {
        const std::string word = keyword(i);
        if (word == "package" || word == "runtime" || word == "method")
          throw ScriptError(where(i) + word + " belongs to the table's header, before its first case");
      }
      test.script = script(start + 1, separator);
      read_expected(separator, end, true, test);
      cases.push_back(std::move(test));
      start = end;
    }
    return cases;
  }

  std::vector<std::string_view> lines_;
  std::string name_;
};

}  // namespace

Case parse_case(std::string_view text, std::string name) {
  std::vector<Case> cases = CaseText(text, std::move(name)).parse();
  if (cases.size() != 1) throw ScriptError("a case table where one case is expected");
  return std::move(cases.front());
}

std::vector<Case> parse_cases(std::string_view text, std::string name) {
  return CaseText(text, std::move(name)).parse();
}

std::vector<std::string> run_case(const Case& test, const Loader& loader, Limits limits) {
  std::ostringstream out;
  MemoryConfigStore configs;
  try {
    RunSetup setup{Transcript(&out)};
    setup.limits = limits;
    run_method(loader, test.package, test.method, test.args.values(), test.script, configs, setup);
  } catch (const std::exception& e) {
    out << "error: " << replace_all(e.what(), loader.runtime_dir().string(), "RUNTIME_DIR") << '\n';
  }
  const std::string transcript = out.str();
  std::vector<std::string> lines;
  for (std::string_view line : split(transcript, '\n')) lines.emplace_back(line);
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string diff_lines(const std::vector<std::string>& expected, int expected_first_line,
                       const std::vector<std::string>& actual) {
  if (expected == actual) return {};
  // Longest common subsequence, so a missing or extra line shows as one.
  const std::size_t n = expected.size(), m = actual.size();
  std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);

  std::ostringstream out;
  out << "  - expected (line of the case file)   + actual (line of the transcript)\n";
  // Lines as the terminal can show them: control bytes and trailing blanks as \xHH.
  auto minus = [&](std::size_t i) {
    out << "  - " << expected_first_line + static_cast<int>(i) << ": " << visible_line(expected[i]) << '\n';
  };
  auto plus = [&](std::size_t j) { out << "  + " << j + 1 << ": " << visible_line(actual[j]) << '\n'; };
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && expected[i] == actual[j]) {
      ++i, ++j;
    } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
      plus(j++);
    } else {
      minus(i++);
    }
  }
  return out.str();
}

CaseOutcome check_case_file(const std::filesystem::path& file, const Loader& runtime, const Loader& test_runtime,
                            Limits limits) {
  const Input input = read_input(file);
  if (input.too_large) return {false, input.why + "\n", true};
  if (!input.content) return {false, "FAIL " + file.string() + "\n  cannot read the file\n"};
  try {
    // Messages name the file alone, so a case reads the same from any folder.
    const std::vector<Case> cases = parse_cases(*input.content, file.filename().string());
    std::string report;
    for (const Case& test : cases) {
      std::vector<std::string> actual = run_case(test, test.test_runtime ? test_runtime : runtime, limits);
      std::string diff = diff_lines(test.expected, test.expected_first_line, actual);
      if (diff.empty()) continue;
      report.append("FAIL ").append(file.string());
      if (test.line > 0)
        report.append(":").append(hart::text(static_cast<Int>(test.line))).append(" case ").append(test.method);
      report.append("\n").append(diff);
    }
    return {report.empty(), report};
  } catch (const ScriptError& e) {
    return {false, "FAIL " + file.string() + "\n  " + e.what() + "\n"};
  }
}

}  // namespace hart::check
