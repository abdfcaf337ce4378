/*
 * Brings the outputs of a list of jobs up to date and redoes only what has changed. RunJobs reads
 * the stamps of the bake before, deletes outputs that no job claims now, refreshes the jobs on
 * several threads and writes new stamps. Refresh compares a job's fingerprint with its stamp and
 * calls Make if they differ or the output is gone; Make copies from the cache or runs the job. An
 * empty fingerprint stands for a failed job.
 */
#include "bake/jobs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <thread>

namespace zorvath::bake {
namespace {

constexpr std::string_view STAMPS_FILE = "stamps.txt";

// For each output, the fingerprint of what it was made from.
using Stamps = std::map<std::string, std::string>;

// A missing file gives no stamps, so each job counts as out of date.
Stamps ReadStamps(const fs::path& file) {
  Stamps stamps;
  std::ifstream in(file);
  for (std::string output, fingerprint; in >> fingerprint >> std::quoted(output);) stamps[output] = fingerprint;
  return stamps;
}

void WriteStamps(const fs::path& file, const Stamps& stamps) {
  std::ostringstream out;
  for (const auto& [output, fingerprint] : stamps) out << fingerprint << ' ' << std::quoted(output) << '\n';
  WriteFile(file, out.str());
}

// The output's path is part of the text, so jobs with equal inputs still get separate cache
// entries. An input that cannot be read throws, which Refresh reports as a failed job.
std::string Fingerprint(const Job& job) {
  std::string everything = job.output.string() + '\0' + job.recipe;
  for (const fs::path& input : job.inputs) everything += '\0' + ReadFile(input);
  return fmt::format("{:016x}", std::hash<std::string>{}(everything));
}

// Other bakes may be reading the cache, so an entry appears in one step. A cache that cannot be written is no fault.
void StoreInCache(const fs::path& output, const fs::path& entry) {
  // The process id keeps two bakes from writing one draft. The draft lies beside the entry, so the
  // rename stays within one file system.
  const fs::path draft = fmt::format("{}.{}", entry.string(), getpid());
  std::error_code error;
  fs::create_directories(entry.parent_path(), error);
  fs::copy(output, draft, fs::copy_options::recursive, error);
  if (!error) fs::rename(draft, entry, error);
  fs::remove_all(draft, error);
}

void Make(const Job& job, const fs::path& output, const std::string& fingerprint) {
  // A job's run counts on finding nothing here, and a copy from the cache would otherwise meet old
  // files.
  fs::remove_all(output);
  fs::create_directories(output.parent_path());
  const char* cache = std::getenv("ZORVATH_BAKE_CACHE");
  if (!cache) return job.run(output);

  const fs::path entry = fs::path(cache) / fingerprint;
  if (fs::exists(entry)) return fs::copy(entry, output, fs::copy_options::recursive);
  job.run(output);
  StoreInCache(output, entry);
}

// Returns the fingerprint of the job's output, which is up to date by then, or nothing if the job failed.
std::string Refresh(const Job& job, const fs::path& baked, const Stamps& stamps) {
  const fs::path output = baked / job.output;
  try {
    std::string fingerprint = Fingerprint(job);
    const auto stamp = stamps.find(job.output.string());
    if (stamp == stamps.end() || stamp->second != fingerprint || !fs::exists(output)) Make(job, output, fingerprint);
    return fingerprint;
  } catch (const SourceError& error) {
    fmt::print(stderr, "{}\n", error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", (job.inputs.empty() ? output : job.inputs.front()).string(), error.what());
  }
  std::error_code ignored;
  // A failed job may leave half an output. It goes, and the empty result keeps RunJobs from
  // stamping it, so the next bake tries again.
  fs::remove_all(output, ignored);
  return {};
}

// The workers draw indices from one counter, so a long job holds up only its own thread. The
// threads join when the vector is destroyed, which must come before the counter goes: keep this
// order of declaration. An exception leaving the work would end the program.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace

SourceError::SourceError(const fs::path& file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, problem)) {}

bool RunJobs(const std::vector<Job>& jobs, const fs::path& baked) {
  fs::create_directories(baked);
  const Stamps before = ReadStamps(baked / STAMPS_FILE);
  // This comes before the jobs run, since a stale folder may lie where a new job is about to
  // write.
  for (const auto& stamp : before) {
    const auto makesIt = [&](const Job& job) { return job.output.native() == stamp.first; };
    if (std::ranges::none_of(jobs, makesIt)) fs::remove_all(baked / stamp.first);
  }

  std::vector<std::string> fingerprints(jobs.size());
  // Each call writes only its own element, so the vector needs no lock.
  ForEachInParallel(jobs.size(), [&](size_t i) { fingerprints[i] = Refresh(jobs[i], baked, before); });

  Stamps after;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!fingerprints[i].empty()) after[jobs[i].output.string()] = fingerprints[i];
  }
  WriteStamps(baked / STAMPS_FILE, after);
  return std::ranges::none_of(fingerprints, &std::string::empty);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view suffix) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) files.push_back(entry.path());
  }
  // Directories are listed in no particular order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // Without the flush, a full disk might show only in the destructor, which reports nothing.
  if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zorvath::bake
