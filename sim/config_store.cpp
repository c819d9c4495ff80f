#include "sim/config_store.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <system_error>

#include "host/text.hpp"
#include "sim/script.hpp"

namespace hart::sim {

bool config_name_is_safe(std::string_view name) {
  // The limit counts bytes, not letters: 40 letters of two bytes in UTF-8 make 80 and are refused.
  constexpr std::size_t kMaxNameBytes = 64;
  if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // character without the cast.
    auto byte = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || c == ';' || byte < 0x20 || byte == 0x7F;
  });
}

namespace {
std::string refused(std::string_view name) { return "no configuration can be named " + quote_short(name); }
}  // namespace

bool ConfigStore::save(std::string_view name, const Snapshot& values) {
  std::string why;
  return save(name, values, why);
}
std::optional<Snapshot> ConfigStore::load(std::string_view name) const {
  std::string why;
  return load(name, why);
}
bool ConfigStore::remove(std::string_view name) {
  std::string why;
  return remove(name, why);
}

bool ConfigStore::save(std::string_view name, const Snapshot& values, std::string& why) {
  if (!config_name_is_safe(name)) {
    why = refused(name);
    return false;
  }
  // A value no configuration can hold is not saved, so that no file is
  // written that would not load.
  for (const auto& [variable, value] : values)
    if (const Real* real = std::get_if<Real>(&value); real && !std::isfinite(*real)) {
      why = variable + " holds " + text(*real) + ", which a configuration cannot keep";
      return false;
    }
  return do_save(name, values, why);
}

std::optional<Snapshot> ConfigStore::load(std::string_view name, std::string& why) const {
  if (!config_name_is_safe(name)) {
    why = refused(name);
    return std::nullopt;
  }
  return do_load(name, why);
}

bool ConfigStore::remove(std::string_view name, std::string& why) {
  if (!config_name_is_safe(name)) {
    why = refused(name);
    return false;
  }
  return do_remove(name, why);
}

// ---- In memory --------------------------------------------------------------

Listing MemoryConfigStore::list() const {
  Listing listing;
  for (const auto& [name, values] : configs_) listing.names.push_back(name);
  return listing;
}

bool MemoryConfigStore::do_save(std::string_view name, const Snapshot& values, std::string&) {
  // A snapshot already held under the name is replaced whole, not merged with the new values.
  configs_.insert_or_assign(std::string(name), values);
  return true;
}

std::optional<Snapshot> MemoryConfigStore::do_load(std::string_view name, std::string& why) const {
  auto it = configs_.find(name);
  if (it == configs_.end()) {
    why = "no configuration " + quote_short(name);
    return std::nullopt;
  }
  return it->second;
}

bool MemoryConfigStore::do_remove(std::string_view name, std::string& why) {
  auto it = configs_.find(name);
  if (it == configs_.end()) {
    why = "no configuration " + quote_short(name);
    return false;
  }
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
    // The name is written bare and parse_snapshot refuses a quoted first field, so it must read
    // back as a single bare word.
    out += name;
    if (const Int* i = std::get_if<Int>(&value)) {
      out += " int " + text(*i);
    } else if (const Real* r = std::get_if<Real>(&value)) {
      // For a finite real the shortest form reads back through from_chars to the same double, so a
      // save and a load lose no digits.
      out += " real " + text(*r);
    } else {
      out += " text " + quote(std::get<std::string>(value));
    }
    out += '\n';
  }
  return out;
}

std::optional<Snapshot> parse_snapshot(std::string_view content) {
  std::string why;
  return parse_snapshot(content, why);
}

std::optional<Snapshot> parse_snapshot(std::string_view content, std::string& why) {
  // A file written with CRLF line ends or a byte-order mark (an editor
  // elsewhere) reads the same.
  std::vector<std::string_view> lines = split(without_byte_order_mark(content), '\n');
  for (std::string_view& line : lines)
    if (line.ends_with('\r')) line.remove_suffix(1);
  if (lines.front() != FolderConfigStore::kHeader) {
    why = "1: not a configuration (the first line is not \"" + std::string(FolderConfigStore::kHeader) + "\")";
    return std::nullopt;
  }
  Snapshot values;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    auto fail = [&](const std::string& what) {
      why = text(static_cast<Int>(i + 1)) + ": " + what;
      return std::nullopt;
    };
    std::vector<Field> f;
    try {
      f = split_fields(lines[i]);
    } catch (const std::invalid_argument& e) {
      return fail(e.what());
    }
    if (f.size() != 3 || f[0].quoted || f[1].quoted) return fail("not a line VARIABLE int|real|text VALUE");
    const std::string& kind = f[1].text;
    const std::string& v = f[2].text;
    if (kind == "int" && !f[2].quoted) {
      try {
        values.emplace_back(f[0].text, parse_integer(f[2]));
      } catch (const std::invalid_argument& e) {
        return fail(e.what());
      }
    } else if (kind == "real" && !f[2].quoted) {
      Real real = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), real);
      if (ec != std::errc{} || end != v.data() + v.size()) return fail(quote_short(v) + " is no real");
      // A configuration holds values a user could type: finite numbers.
      if (!std::isfinite(real)) return fail(v + " is no finite real");
      values.emplace_back(f[0].text, real);
    } else if (kind == "text" && f[2].quoted) {
      values.emplace_back(f[0].text, v);
    } else {
      return fail("no value of the kind " + quote_short(kind) + " can be " + (f[2].quoted ? quote_short(v) : v));
    }
  }
  return values;
}

// ---- In a folder ------------------------------------------------------------

namespace {

std::string system_error(int error) { return std::error_code(error, std::generic_category()).message(); }

// Writes all of `content`; false with errno set when it cannot.
bool write_all(int fd, std::string_view content) {
  for (std::size_t done = 0; done < content.size();) {
    // write may take only part of the bytes: of 10000 with 4096 taken, the next call starts at
    // offset 4096 with 5904 left.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A return of 0 sets no errno, so one is set here; the caller would otherwise report a stale
      // error.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A rename or an unlink is on disk once the folder that holds the name is synced.
bool sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  // close may change errno, so the one fsync left is kept and put back for the caller's message.
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

// Creates a file of a name no other save uses, beside the configurations:
// "." + stem + a unique part + ".tmp", so it is hidden and never read as one.
// The descriptor, or -1 with errno set.
int create_temporary(const std::filesystem::path& folder, std::string_view stem, std::uint64_t serial,
                     std::filesystem::path& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Each draw gives 32 bits: the first fills the upper half, the second the lower.
    const std::uint64_t unique = (std::uint64_t{random()} << 32) ^ random();
    char tag[64];
    // The longest tag is 59 characters (three marks, two numbers of up to 20 and 16 hex digits),
    // which fits with its end mark.
    std::snprintf(tag, sizeof tag, ".%ld-%llu-%016llx", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(serial), static_cast<unsigned long long>(unique));
    std::string file_name(1, '.');
    file_name.append(stem).append(tag).append(FolderConfigStore::kTemporarySuffix);
    path = folder / file_name;
    // O_EXCL makes open fail with EEXIST when the name is taken, so another file is never opened
    // or overwritten.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a taken name is worth another try; any other error goes back at once. After 100 taken
    // names errno is still EEXIST.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

// The name goes into the path as it is, so callers must have checked it with config_name_is_safe.
std::filesystem::path FolderConfigStore::file(std::string_view name) const {
  return folder_ / (std::string(name) + std::string(kExtension));
}

// Returns the reason the folder cannot be used, or nullopt when it can. A link to a folder counts
// as a folder, since status follows links.
std::optional<std::string> FolderConfigStore::unusable(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(folder, ec);
  if (!std::filesystem::exists(status)) return "there is no folder " + folder.string();
  if (!std::filesystem::is_directory(status)) return folder.string() + " is no folder";
  // Only an attempt tells whether files can be created there.
  std::filesystem::path probe;
  const int fd = create_temporary(folder, "probe", 0, probe);
  if (fd < 0) return "no file can be created in the folder " + folder.string() + ": " + system_error(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

namespace {

// A name create_temporary gives: "." STEM "." PID "-" SERIAL "-" 16 hex digits ".tmp".
bool is_temporary_name(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(FolderConfigStore::kTemporarySuffix)) return false;
  name.remove_suffix(FolderConfigStore::kTemporarySuffix.size());
  const std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return false;
  const std::string_view tag = name.substr(dot + 1);
  const std::size_t first = tag.find('-'), second = tag.rfind('-');
  if (first == std::string_view::npos || first == second || second + 17 != tag.size()) return false;
  auto all = [](std::string_view s, auto digit) { return !s.empty() && std::all_of(s.begin(), s.end(), digit); };
  auto decimal = [](char c) { return c >= '0' && c <= '9'; };
  auto hexadecimal = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return all(tag.substr(0, first), decimal) && all(tag.substr(first + 1, second - first - 1), decimal) &&
         all(tag.substr(second + 1), hexadecimal);
}

// A file that no one may write: the user keeps it as it is.
bool is_read_only(const std::filesystem::path& path) {
  struct stat status{};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  // Root may write anything, so the permission bits themselves decide too.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

int open_folder(const std::filesystem::path& folder) {
  return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

void FolderConfigStore::remove_leftovers(int folder_fd, bool for_save) const {
  if (folder_fd < 0) return;
  if (::flock(folder_fd, LOCK_EX | LOCK_NB) == 0) {
    // No save runs: every temporary file is a dead save's.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      if (is_temporary_name(it->path().filename().string()) && it->is_regular_file(ec)) ::unlink(it->path().c_str());
  }
  // The save's own lock (a conversion from the exclusive one, if taken); a
  // list keeps none. Where the file system has no such locks, nothing is
  // removed and saves go on without.
  if (for_save) ::flock(folder_fd, LOCK_SH);
  else ::flock(folder_fd, LOCK_UN);
}

Listing FolderConfigStore::list() const {
  Listing listing;
  const int folder_fd = open_folder(folder_);
  remove_leftovers(folder_fd, false);
  if (folder_fd >= 0) ::close(folder_fd);
  std::error_code ec;
  auto it = std::filesystem::directory_iterator(folder_, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string file_name = it->path().filename().string();
    std::error_code kind;
    if (!file_name.ends_with(kExtension) || !it->is_regular_file(kind)) continue;
    std::string name = file_name.substr(0, file_name.size() - kExtension.size());
    // A file that does not load is no configuration the user could choose;
    // it is named, so that a user who looks for it learns why.
    std::string why;
    if (!config_name_is_safe(name)) listing.skipped.push_back(it->path().string() + ": " + refused(name));
    else if (do_load(name, why)) listing.names.push_back(std::move(name));
    else listing.skipped.push_back(why);
  }
  if (ec) {
    listing.names.clear();
    listing.failure = "cannot list the folder " + folder_.string() + ": " + ec.message();
  }
  std::sort(listing.names.begin(), listing.names.end());
  std::sort(listing.skipped.begin(), listing.skipped.end());
  return listing;
}

bool FolderConfigStore::do_save(std::string_view name, const Snapshot& values, std::string& why) {
  const std::string content = format_snapshot(values);
  // A file that would not be read back is not written.
  if (content.size() > kLargestInput) {
    why = "the configuration would be too large (more than " + text(static_cast<Int>(kLargestInput)) + " bytes)";
    return false;
  }
  const std::filesystem::path target = file(name);
  // A file of that name that is no configuration is not the store's to
  // replace, as it is not its to remove.
  std::error_code ec;
  if (std::filesystem::is_regular_file(target, ec) && !do_load(name, why)) {
    why += "; it is left as it is";
    return false;
  }
  if (is_read_only(target)) {
    why = target.string() + " is read-only; it is left as it is";
    return false;
  }
  // The lock on the folder, held while the temporary file exists, tells other
  // runs that it is no dead save's; it goes with the descriptor.
  const int folder_fd = open_folder(folder_);
  remove_leftovers(folder_fd, true);
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } folder_lock{folder_fd};
  std::filesystem::path temporary;
  const int fd = create_temporary(folder_, target.filename().string(), ++saves_, temporary);
  if (fd < 0) {
    why = "no temporary file can be created in " + folder_.string() + ": " + system_error(errno);
    return false;
  }
  // The content must be on disk before the rename makes it the configuration.
  bool written = write_all(fd, content) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(temporary.c_str(), target.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (!written) {
    why = "cannot write " + target.string() + ": " + system_error(error);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!sync_folder(folder_)) {
    why = "saved as " + target.string() + ", but the folder could not be synced: " + system_error(errno);
    return false;
  }
  return true;
}

std::optional<Snapshot> FolderConfigStore::do_load(std::string_view name, std::string& why) const {
  const std::filesystem::path path = file(name);
  Input input = read_input(path);
  if (!input.content) {
    why = input.why;
    return std::nullopt;
  }
  std::optional<Snapshot> values = parse_snapshot(*input.content, why);
  if (!values) why = path.string() + ":" + why;
  return values;
}

bool FolderConfigStore::do_remove(std::string_view name, std::string& why) {
  // Only a file that reads as a configuration is removed: the folder may hold
  // other files whose names end in .cfg.
  if (!do_load(name, why)) return false;
  const std::filesystem::path path = file(name);
  if (::unlink(path.c_str()) != 0) {
    why = "cannot remove " + path.string() + ": " + system_error(errno);
    return false;
  }
  return true;
}

}  // namespace hart::sim
