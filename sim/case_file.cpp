#include "sim/case_file.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/text.hpp"
#include "sim/ref_host.hpp"

namespace hart::sim {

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

}  // namespace

Case parse_case(std::string_view text, std::string name) {
  Case test;
  std::vector<std::string_view> lines = split(text, '\n');
  auto where = [&](std::size_t index) { return name + ":" + hart::text(static_cast<Int>(index + 1)) + ": "; };

  auto separator = std::find_if(lines.begin(), lines.end(), [](std::string_view l) { return without_cr(l) == "---"; });
  if (separator == lines.end()) throw ScriptError(name + ": no line --- before the expected transcript");
  const auto script_lines = static_cast<std::size_t>(separator - lines.begin());

  // Header lines become blank lines of the run script, so its line numbers
  // stay those of the case file.
  std::string script_text;
  bool has_package = false, has_method = false;
  for (std::size_t i = 0; i < script_lines; ++i) {
    std::vector<Field> f;
    try {
      f = split_fields(lines[i]);
    } catch (const std::invalid_argument&) {
      // The run script reports it.
    }
    const std::string keyword = f.empty() || f[0].quoted ? "" : f[0].text;
    if (keyword == "package") {
      // The path is the rest of the line: folder names hold blanks.
      std::string_view line = without_cr(lines[i]);
      std::string_view path = line.substr(line.find("package") + std::string_view("package").size());
      while (path.starts_with(' ') || path.starts_with('\t')) path.remove_prefix(1);
      while (path.ends_with(' ') || path.ends_with('\t')) path.remove_suffix(1);
      if (path.empty() || has_package) throw ScriptError(where(i) + "usage: package PATH (once)");
      test.package = f.size() == 2 && f[1].quoted ? f[1].text : std::string(path);
      has_package = true;
    } else if (keyword == "method") {
      if (f.size() < 2 || has_method) throw ScriptError(where(i) + "usage: method NAME [ARG ...] (once)");
      test.method = f[1].text;
      for (std::size_t a = 2; a < f.size(); ++a) {
        try {
          test.args.add(f[a]);
        } catch (const std::invalid_argument& e) {
          throw ScriptError(where(i) + "method argument " + e.what());
        }
      }
      has_method = true;
    } else if (keyword == "runtime") {
      if (f.size() != 2 || f[1].text != "tests") throw ScriptError(where(i) + "usage: runtime tests");
      test.test_runtime = true;
    } else {
      script_text += lines[i];
    }
    script_text += '\n';
  }
  if (!has_package) throw ScriptError(name + ": no package line");
  if (!has_method) throw ScriptError(name + ": no method line");
  test.script = parse_script(script_text, name);

  for (auto it = separator + 1; it != lines.end(); ++it) test.expected.emplace_back(without_cr(*it));
  while (!test.expected.empty() && test.expected.back().empty()) test.expected.pop_back();
  test.expected_first_line = static_cast<int>(script_lines) + 2;
  return test;
}

std::vector<std::string> run_case(const Case& test, const Loader& loader) {
  std::ostringstream out;
  MemoryConfigStore configs;
  try {
    run_method(loader, test.package, test.method, test.args.values(), test.script, configs, RunSetup{Transcript(&out)});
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
  auto minus = [&](std::size_t i) { out << "  - " << expected_first_line + static_cast<int>(i) << ": " << expected[i] << '\n'; };
  auto plus = [&](std::size_t j) { out << "  + " << j + 1 << ": " << actual[j] << '\n'; };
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

CaseOutcome check_case_file(const std::filesystem::path& file, const Loader& runtime, const Loader& test_runtime) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {false, "FAIL " + file.string() + "\n  cannot read the file\n"};
  std::ostringstream content;
  content << in.rdbuf();
  try {
    // Messages name the file alone, so a case reads the same from any folder.
    Case test = parse_case(content.str(), file.filename().string());
    std::vector<std::string> actual = run_case(test, test.test_runtime ? test_runtime : runtime);
    std::string diff = diff_lines(test.expected, test.expected_first_line, actual);
    if (diff.empty()) return {true, {}};
    return {false, "FAIL " + file.string() + "\n" + diff};
  } catch (const ScriptError& e) {
    return {false, "FAIL " + file.string() + "\n  " + e.what() + "\n"};
  }
}

}  // namespace hart::sim
