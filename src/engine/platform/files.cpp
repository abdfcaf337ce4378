#include "engine/platform/files.h"

#include <fcntl.h>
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

bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file.Number()) == 0;
}

// The folders that could not be written to lately. A read-only or full folder is logged once, not at every save.
std::set<std::filesystem::path>& FailingFolders() {
  static std::set<std::filesystem::path> folders;
  return folders;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  while (const ssize_t count = read(file.Number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.parent_path();
  std::error_code folderError;
  create_directories(folder, folderError);
  const std::filesystem::path temporary = path.string() + ".tmp";
  if (WriteAndFlush(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
    if (FailingFolders().erase(folder)) Log::Info("saving in {} works again", folder.string());
    return true;
  }

  // A folder that could not be made says why better than the file that could not be opened in it.
  const std::string reason = folderError ? folderError.message() : std::generic_category().message(errno);
  unlink(temporary.c_str());
  if (FailingFolders().insert(folder).second) {
    Log::Warning("cannot save in {} ({}: {}); the game goes on, and keeps what was saved before", folder.string(),
                 path.filename().string(), reason);
  }
  return false;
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
