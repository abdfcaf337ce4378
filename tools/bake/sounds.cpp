/*
 * Turns scores and sound recipes into jobs that render them later, and adds a last job that writes
 * the index. Recipes are parsed while the jobs are gathered, because the index needs their loop
 * and variant count, but nothing is rendered until a job runs. The jobs own copies of what they
 * need and share one orchestra, so they can outlive the stage. Finish must come last, as it hands
 * the jobs over.
 */
#include "bake/sounds.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <memory>
#include <set>

#include "bake/sound/render.h"

namespace zorvath::bake {
namespace {

// Raise it when a change to the code changes the clips.
constexpr std::string_view VERSION = "sound 4";
constexpr std::string_view ORCHESTRA_FILE = "core/sound/instruments.orc";
const fs::path OUTPUT_FOLDER = "sounds";

// Gathers the jobs of the stage, and the index of what they make.
class SoundStage {
 public:
  explicit SoundStage(const fs::path& content)
      : m_content(content), m_orchestra(std::make_shared<Orchestra>(content / ORCHESTRA_FILE)) {}

  // A broken file becomes a job that fails, so that everything else is still baked.
  void AddRecipes(const fs::path& file) {
    // The recipes ahead of a broken one have their jobs and index lines by then and keep them;
    // those after it are skipped.
    try {
      std::set<std::string> names;
      for (const auto& entry : YAML::LoadFile(file)) {
        const std::string& name = entry.first.Scalar();
        const int line = entry.first.Mark().line + 1;
        // The name becomes a folder and a part of an index line, where a space ends the field and
        // `#` parts file from sound. Without dots, it cannot clash with `.failure` either.
        if (name.find_first_of(" /.#") != std::string::npos || !names.insert(name).second) {
          throw SourceError(file, line, "a sound needs a one-word name of its own");
        }
        AddRecipe(file, line, name, entry.second);
      }
    } catch (const YAML::Exception& error) {
      AddFailure(file, SourceError(file, error.mark.line + 1, error.msg));
    } catch (const SourceError& error) {
      AddFailure(file, error);
    }
  }

  void AddScore(const fs::path& file) {
    m_index += fmt::format("{} music 1\n", NameOf(file));
    m_jobs.push_back({OUTPUT_FOLDER / NameOf(file), {file}, std::string(VERSION), [file](const fs::path& output) {
                        // The studio is local, so its scratch folder is gone from the output when
                        // the job ends, even by an exception.
                        Studio studio(output / "scratch");
                        studio.Encode(RenderMusic(ReadFile(file), studio), 2, output / "0.ogg");
                      }});
  }

  std::vector<Job> Finish() && {
    const auto write = [index = m_index](const fs::path& output) { WriteFile(output, index); };
    // The index text doubles as the recipe, since this job has no input files that would show a
    // change.
    m_jobs.push_back({OUTPUT_FOLDER / "index.txt", {}, m_index, write});
    // Moves the jobs out, which is why Finish can be called on an rvalue alone: the stage is spent
    // afterwards.
    return std::move(m_jobs);
  }

 private:
  std::string NameOf(const fs::path& file) const { return file.lexically_relative(m_content); }

  void AddRecipe(const fs::path& file, int line, const std::string& name, const YAML::Node& node) {
    const Recipe recipe = ParseRecipe(node, *m_orchestra, file);
    m_index += fmt::format("{}#{} {} {}\n", NameOf(file), name, recipe.loop > 0 ? "loop" : "once", recipe.variants);
    // Copies the recipe, name and position, and holds the orchestra by shared pointer, as the
    // stage is gone once SoundJobs returns.
    const auto render = [=, orchestra = m_orchestra](const fs::path& output) {
      try {
        Studio studio(output / "scratch");
        for (int variant = 0; variant < recipe.variants; ++variant) {
          studio.Encode(RenderSound(recipe, variant, *orchestra, studio), 1, output / fmt::format("{}.wav", variant));
        }
      } catch (const std::runtime_error& error) {
        // Puts the recipe's name and line before an error from a tool, which knows neither.
        throw SourceError(file, line, fmt::format("{}: {}", name, error.what()));
      }
    };
    // The job depends on this recipe alone, not on its neighbours in the file.
    m_jobs.push_back({OUTPUT_FOLDER / NameOf(file) / name,
                      {m_content / ORCHESTRA_FILE},
                      fmt::format("{}\n{}", VERSION, YAML::Dump(node)),
                      render});
  }

  void AddFailure(const fs::path& file, const SourceError& error) {
    m_jobs.push_back({OUTPUT_FOLDER / NameOf(file) / ".failure", {}, {}, [error](const fs::path&) { throw error; }});
  }

  fs::path m_content;
  std::shared_ptr<const Orchestra> m_orchestra;
  std::vector<Job> m_jobs;
  std::string m_index;
};

}  // namespace

std::vector<Job> SoundJobs(const Folders& folders) {
  SoundStage stage(folders.content);
  for (const fs::path& file : FindFiles(folders.content, ".abc")) stage.AddScore(file);
  for (const fs::path& file : FindFiles(folders.content, ".sounds.yaml")) stage.AddRecipes(file);
  return std::move(stage).Finish();
}

}  // namespace zorvath::bake
