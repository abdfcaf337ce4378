#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <system_error>

#include "engine/core/error.h"

namespace zorvath {
namespace {

// An open file descriptor, closed with this object.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags) : m_number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    const int reason = errno;
    if (m_number >= 0) close(m_number);
    errno = reason;
  }

  bool IsOpen() const { return m_number >= 0; }
  int Number() const { return m_number; }

 private:
  int m_number;
};

std::string Reason() { return std::generic_category().message(errno); }

// Something other than a file in the temporary's place, such as a named pipe, would take the bytes without keeping
// them, or wait for a reader for ever. It is removed, and the write tried once more.
bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
  for (int attempt = 0;; ++attempt) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
    struct stat status {};
    const bool opened = file.IsOpen() && fstat(file.Number(), &status) == 0;
    const bool inTheWay = opened ? S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) : errno == ENXIO;
    if (inTheWay && attempt == 0 && unlink(path.c_str()) == 0) continue;
    if (!opened) return false;
    if (inTheWay) {
      errno = EEXIST;
      return false;
    }
    while (!bytes.empty()) {
      const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.Number()) == 0;
  }
}

// The rename is only sure to outlast a power cut once the folder is flushed too. A file system that keeps nothing of
// its own to flush for a folder says so with EINVAL.
bool SyncFolder(const std::filesystem::path& folder) {
  const Descriptor directory(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
  return directory.IsOpen() && (fsync(directory.Number()) == 0 || errno == EINVAL);
}

// The folders that could not be written to lately. A read-only or full folder is logged once, not at every save.
std::set<std::filesystem::path>& FailingFolders() {
  static std::set<std::filesystem::path> folders;
  return folders;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
  const auto skip = [&path](std::string_view why) -> std::optional<std::string> {
    Log::Warning("Skipped {}: {}", path.string(), why);
    return std::nullopt;
  };
  const Descriptor file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) return errno == ENOENT || errno == ENOTDIR ? std::nullopt : skip(Reason());
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) return skip(Reason());
  if (!S_ISREG(status.st_mode)) return skip("it is not a regular file");
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > maxBytes) return skip(fmt::format("its {} bytes are far more than such a file holds", size));

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  std::array<char, 1 << 16> buffer;
  while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return skip(Reason());
    if (count <= 0) continue;
    if (static_cast<std::size_t>(count) > maxBytes - bytes.size()) return skip("it grew past what such a file holds");
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.parent_path();
  std::error_code folderError;
  create_directories(folder, folderError);
  const std::filesystem::path temporary = path.string() + std::string(TEMPORARY_SUFFIX);
  if (WriteAndFlush(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0 && SyncFolder(folder)) {
    if (FailingFolders().erase(folder)) Log::Info("saving in {} works again", folder.string());
    return true;
  }

  // A folder that could not be made says why better than the file that could not be opened in it.
  const std::string reason = folderError ? folderError.message() : Reason();
  unlink(temporary.c_str());
  if (FailingFolders().insert(folder).second) {
    Log::Warning("cannot save in {} ({}: {}); the game goes on, and keeps what was saved before", folder.string(),
                 path.filename().string(), reason);
  }
  return false;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::filesystem::path& file = entry->path();
    std::error_code ignored;
    const bool isFile = entry->symlink_status(ignored).type() == std::filesystem::file_type::regular;
    if (!isFile || !file.string().ends_with(TEMPORARY_SUFFIX)) continue;
    if (std::filesystem::remove(file, ignored))
      Log::Info("removed {}, which a save cut short left behind", file.string());
  }
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "zorvath-XXXXXX";
  if (!mkdtemp(pattern.data())) Fail("could not make a temporary folder: {}", std::generic_category().message(errno));
  m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  remove_all(m_path, ignored);
}

}  // namespace zorvath
