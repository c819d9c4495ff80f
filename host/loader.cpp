#include "host/loader.hpp"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace hart {

namespace {

// The ELF machine of this host's modules.
#if defined(__x86_64__)
constexpr int kHostMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kHostMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kHostMachine = EM_386;
#elif defined(__arm__)
constexpr int kHostMachine = EM_ARM;
#elif defined(__riscv)
constexpr int kHostMachine = EM_RISCV;
#else
#error "no ELF machine known for this host"
#endif
constexpr unsigned char kHostClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kHostData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// True when [offset, offset + size) lies within a file of `file_size` bytes.
bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t file_size) {
  return offset <= file_size && size <= file_size - offset;
}

// Why the file is no whole module of this host, or empty when it is one. The
// dynamic loader maps the file's segments as they are: a segment past the end
// of a cut file faults when touched (a bus error), so a module must hold every
// segment, its section header table and every section before it is opened.
std::string module_fault(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status{};
  if (::fstat(fd, &status) != 0) return std::string("cannot be read: ") + std::strerror(errno);
  const auto size = static_cast<std::uint64_t>(status.st_size);
  auto read_at = [&](void* into, std::size_t bytes, std::uint64_t offset) {
    return within(offset, bytes, size) &&
           (bytes == 0 || ::pread(fd, into, bytes, static_cast<off_t>(offset)) == static_cast<ssize_t>(bytes));
  };
  ElfW(Ehdr) header{};
  if (!read_at(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return "it is no ELF module";
  if (header.e_ident[EI_CLASS] != kHostClass || header.e_ident[EI_DATA] != kHostData ||
      header.e_machine != kHostMachine)
    return "it is an ELF module for another machine";
  if (header.e_type != ET_DYN) return "it is no shared module";
  if (header.e_phentsize != sizeof(ElfW(Phdr)) ||
      !within(header.e_phoff, std::uint64_t{header.e_phnum} * header.e_phentsize, size))
    return "it is cut short: its program headers are not whole";
  // Each table is read in one go.
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!read_at(segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff))
    return "it is cut short: its program headers are not whole";
  for (const ElfW(Phdr)& segment : segments)
    if (!within(segment.p_offset, segment.p_filesz, size)) return "it is cut short: a segment lies past its end";
  if (header.e_shnum != 0 && header.e_shentsize != sizeof(ElfW(Shdr)))
    return "its section headers are of a foreign size";
  std::vector<ElfW(Shdr)> sections(header.e_shnum);
  if (!read_at(sections.data(), sections.size() * sizeof(ElfW(Shdr)), header.e_shoff))
    return "it is cut short: its section headers are not whole";
  for (const ElfW(Shdr)& section : sections)
    if (section.sh_type != SHT_NOBITS && !within(section.sh_offset, section.sh_size, size))
      return "it is cut short: a section lies past its end";
  return {};
}

// Loads nested deeper than this stop, even without a cycle.
constexpr std::size_t kMaxLoadDepth = 16;

using PackageMain = void (*)(Package&);

// What the loud check gathers while a package loads.
struct RowCheck {
  struct Reference {
    std::string package;
    std::string method;
    std::string name;
  };
  std::vector<Reference> references;
  std::vector<std::string> faults;
};

class TableBuilder final : public Package {
 public:
  TableBuilder(const Loader& loader, MethodTable& table, RowCheck* check = nullptr)
      : loader_(loader), table_(table), check_(check) {}

  void load(std::string_view path) override {
    auto failure = [&](std::string_view why) {
      return Error("load of \"" + std::string(path) + "\": " + std::string(why));
    };
    // A package being loaded that is asked for again loads itself through the chain.
    for (const File& outer : files_)
      if (outer.path == path) {
        std::string chain;
        for (const File& link : files_) chain += link.path + " -> ";
        throw failure("the package loads itself: " + chain + std::string(path));
      }
    if (files_.size() >= kMaxLoadDepth)
      throw failure("loads nested more than " + std::to_string(kMaxLoadDepth) + " deep");
    std::filesystem::path file = loader_.module_file(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw failure("no package file " + file.string());
    // Modules stay mapped for the life of the process: the table holds code and
    // row data of every module it was built from. A module opened before is
    // taken as it is; any other is checked whole before the dynamic loader maps it.
    constexpr int kOpen = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;
    void* handle = dlopen(file.c_str(), kOpen | RTLD_NOLOAD);
    if (!handle) {
      if (const std::string fault = module_fault(file); !fault.empty())
        throw failure(file.string() + " is no whole package module: " + fault);
      handle = dlopen(file.c_str(), kOpen);
    }
    if (!handle) throw failure(dlerror());
    auto main = reinterpret_cast<PackageMain>(dlsym(handle, "hart_package"));
    if (!main) throw failure(file.string() + " is not a package module");
    // A module built against another interface would misread the host.
    const auto* version = static_cast<const std::uint32_t*>(dlsym(handle, "hart_interface_version"));
    if (!version || *version != kInterfaceVersion)
      throw failure(file.string() + " was built against host interface version " +
                    (version ? std::to_string(*version) : std::string("none")) + ", this host's is " +
                    std::to_string(kInterfaceVersion));
    files_.push_back({std::string(path), {}});
    main(*this);
    files_.pop_back();
  }
  void define(std::string_view name, Method method) override {
    if (check_ && !files_.back().defined.insert(std::string(name)).second)
      check_->faults.push_back(files_.back().path + ": two rows define " + std::string(name));
    table_.define(name, std::move(method));
  }
  void constant(std::string_view name, Value value) override { table_.constant(name, value); }
  void refers(std::string_view method, std::string_view name) override {
    if (check_) check_->references.push_back({files_.back().path, std::string(method), std::string(name)});
  }

 private:
  // A package file whose statements run, with the methods it defined so far.
  struct File {
    std::string path;
    std::unordered_set<std::string> defined;
  };

  const Loader& loader_;
  MethodTable& table_;
  RowCheck* check_;
  std::vector<File> files_;
};

}  // namespace

std::filesystem::path Loader::module_file(std::string_view path) const {
  auto refuse = [&](std::string_view why) {
    return Error("load of \"" + std::string(path) + "\" refused: " + std::string(why));
  };
  if (!path.starts_with("/dd/")) throw refuse("a package path must begin with \"/dd/\"");
  if (path.find('\0') != std::string_view::npos) throw refuse("the path holds a NUL byte");
  std::string_view rest = path.substr(1);
  for (std::size_t start = 0;;) {
    std::size_t end = rest.find('/', start);
    std::string_view part = rest.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty()) throw refuse("a package path has no empty folder name (\"//\", or \"/\" at the end)");
    if (part == "." || part == "..") throw refuse("a package path has no \"" + std::string(part) + "\" folder");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return runtime_dir_ / (std::string(rest) + std::string(kExtension));
}

MethodTable Loader::load(std::string_view path) const {
  MethodTable table;
  TableBuilder builder(*this, table);
  builder.load(path);
  return table;
}

std::vector<std::string> Loader::check_rows(std::string_view path) const {
  MethodTable table;
  RowCheck check;
  TableBuilder builder(*this, table, &check);
  builder.load(path);
  for (const RowCheck::Reference& reference : check.references)
    if (!table.method(reference.name))
      check.faults.push_back(reference.package + ": row " + reference.method + " refers to " + reference.name +
                             ", which the table does not define");
  return check.faults;
}

std::vector<std::string> Loader::packages() const {
  std::vector<std::string> found;
  std::error_code ec;
  std::filesystem::path root = runtime_dir_ / "dd";
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file() || it->path().extension() != kExtension) continue;
    std::filesystem::path relative = it->path().lexically_relative(runtime_dir_);
    relative.replace_extension();
    found.push_back(relative.generic_string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string Loader::find_stem(std::string_view stem) const {
  // Stems are upper-case hexadecimal; one typed in lower case names the same package.
  auto same = [](std::string_view a, std::string_view b) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return upper(x) == upper(y); });
  };
  std::vector<std::string> matches;
  for (const std::string& package : packages()) {
    if (!package.starts_with("dd/built-in/")) continue;
    std::size_t slash = package.rfind('/');
    if (same(std::string_view(package).substr(slash + 1), stem)) matches.push_back(package);
  }
  if (matches.empty())
    throw Error("no package " + std::string(stem) + " under " + (runtime_dir_ / "dd/built-in").string());
  if (matches.size() > 1) {
    std::string list;
    for (const std::string& m : matches) list += "\n  " + m;
    throw Error("package stem " + std::string(stem) + " names several packages:" + list);
  }
  return matches.front();
}

std::string package_path(const Loader& loader, std::string_view name) {
  if (name.starts_with("/dd/")) return std::string(name);
  std::string path = "/";
  path += name.starts_with("dd/") ? std::string(name) : loader.find_stem(name);
  return path;
}

}  // namespace hart
