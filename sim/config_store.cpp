#include "sim/config_store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

#include "host/text.hpp"
#include "sim/script.hpp"

namespace hart::sim {

bool config_name_is_safe(std::string_view name) {
  constexpr std::size_t kMaxNameBytes = 64;
  if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
  });
}

bool ConfigStore::save(std::string_view name, const Snapshot& values) {
  return config_name_is_safe(name) && do_save(name, values);
}

std::optional<Snapshot> ConfigStore::load(std::string_view name) const {
  if (!config_name_is_safe(name)) return std::nullopt;
  return do_load(name);
}

bool ConfigStore::remove(std::string_view name) { return config_name_is_safe(name) && do_remove(name); }

// ---- In memory --------------------------------------------------------------

std::vector<std::string> MemoryConfigStore::names() const {
  std::vector<std::string> out;
  for (const auto& [name, values] : configs_) out.push_back(name);
  return out;
}

bool MemoryConfigStore::do_save(std::string_view name, const Snapshot& values) {
  configs_.insert_or_assign(std::string(name), values);
  return true;
}

std::optional<Snapshot> MemoryConfigStore::do_load(std::string_view name) const {
  auto it = configs_.find(name);
  if (it == configs_.end()) return std::nullopt;
  return it->second;
}

bool MemoryConfigStore::do_remove(std::string_view name) {
  auto it = configs_.find(name);
  if (it == configs_.end()) return false;
  configs_.erase(it);
  return true;
}

// ---- File content -----------------------------------------------------------

// A line per value: NAME int|real|text VALUE. The kind is written out, since a
// real such as 4 prints like an integer.
std::string format_snapshot(const Snapshot& values) {
  std::string out(FolderConfigStore::kHeader);
  out += '\n';
  for (const auto& [name, value] : values) {
    out += name;
    if (const Int* i = std::get_if<Int>(&value)) {
      out += " int " + text(*i);
    } else if (const Real* r = std::get_if<Real>(&value)) {
      out += " real " + text(*r);
    } else {
      out += " text " + quote(std::get<std::string>(value));
    }
    out += '\n';
  }
  return out;
}

std::optional<Snapshot> parse_snapshot(std::string_view content) {
  std::vector<std::string_view> lines = split(content, '\n');
  if (lines.empty() || lines.front() != FolderConfigStore::kHeader) return std::nullopt;
  Snapshot values;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    try {
      std::vector<Field> f = split_fields(lines[i]);
      if (f.size() != 3 || f[0].quoted || f[1].quoted) return std::nullopt;
      const std::string& kind = f[1].text;
      const std::string& v = f[2].text;
      if (kind == "int" && !f[2].quoted) {
        values.emplace_back(f[0].text, parse_integer(f[2]));
      } else if (kind == "real" && !f[2].quoted) {
        Real real = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), real);
        if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
        values.emplace_back(f[0].text, real);
      } else if (kind == "text" && f[2].quoted) {
        values.emplace_back(f[0].text, v);
      } else {
        return std::nullopt;
      }
    } catch (const std::invalid_argument&) {
      return std::nullopt;
    }
  }
  return values;
}

// ---- In a folder ------------------------------------------------------------

std::filesystem::path FolderConfigStore::file(std::string_view name) const {
  return folder_ / (std::string(name) + std::string(kExtension));
}

std::vector<std::string> FolderConfigStore::names() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder_, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string file_name = it->path().filename().string();
    if (!it->is_regular_file(ec) || !file_name.ends_with(kExtension)) continue;
    std::string name = file_name.substr(0, file_name.size() - kExtension.size());
    if (config_name_is_safe(name)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool FolderConfigStore::do_save(std::string_view name, const Snapshot& values) {
  const std::string content = format_snapshot(values);
  const std::filesystem::path target = file(name);
  std::filesystem::path temporary = target;
  temporary += kTemporarySuffix;

  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t done = 0; written && done < content.size();) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) written = false;
    else done += static_cast<std::size_t>(n);
  }
  // The content must be on disk before the rename makes it the configuration.
  written = written && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

std::optional<Snapshot> FolderConfigStore::do_load(std::string_view name) const {
  std::ifstream in(file(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return parse_snapshot(content.str());
}

bool FolderConfigStore::do_remove(std::string_view name) {
  std::error_code ec;
  return std::filesystem::remove(file(name), ec) && !ec;
}

}  // namespace hart::sim
