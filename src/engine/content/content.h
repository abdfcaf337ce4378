#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/single.h"

namespace zorvath {

// The authored files, each parsed once. A path is always taken from the content folder, with forward slashes.
class Content : public Single<Content> {
 public:
  Content(std::filesystem::path folder, std::filesystem::path bakedFolder);

  const std::filesystem::path& Folder() const { return m_folder; }
  // Where the bake leaves atlases, clips and the text sheet.
  const std::filesystem::path& BakedFolder() const { return m_bakedFolder; }

  bool Exists(std::string_view path) const;
  // Every path with this ending, sorted.
  std::vector<std::string> List(std::string_view suffix) const;
  // The path of the file that `name` means in the file of `from`: beside it, or else from the content folder.
  // Throws when there is none.
  std::string Resolve(const Node& from, std::string_view name);

  // These throw when the file is missing or broken.
  std::string ReadText(std::string_view path);
  const Node& Load(std::string_view path);
  // A template or scene with everything that it extends merged in and its parameters filled.
  const Node& LoadObject(std::string_view path);
  // The drawings, such as "effects/blast.svg", that an object's file names, and those of every object that it names
  // in turn, as a projectile or an effect: what its copies may show. None for a broken file.
  const std::vector<std::string>& DrawingsOf(std::string_view object);

  // Adds a file that is not on disk, for tests.
  void Define(std::string path, std::string text);
  // Whether any file loaded so far has named this one at all, or as its base.
  bool IsReferredTo(std::string_view path) const { return m_referredTo.contains(path); }
  bool IsExtended(std::string_view path) const { return m_bases.contains(path); }
  // Changes with every new content and every file defined, after which a name may resolve to another file: what was
  // worked out from the files before holds while it stays the same.
  static std::size_t Revision() { return s_revision; }

 private:
  using NodesByPath = std::map<std::string, Node, std::less<>>;

  // The file that `name` means from `from`'s file, as Resolve finds it, without counting it as named.
  std::optional<std::string> Find(const Node& from, std::string_view name) const;
  const Node& LoadExtended(std::string_view path);
  Node Extend(const Node& object);

  static inline std::size_t s_revision = 0;

  std::filesystem::path m_folder, m_bakedFolder;
  std::set<std::string, std::less<>> m_paths, m_referredTo, m_bases, m_beingExtended;
  std::map<std::string, std::string, std::less<>> m_defined;
  NodesByPath m_parsed, m_extended, m_objects;
  std::map<std::string, std::vector<std::string>, std::less<>> m_drawings;
};

}  // namespace zorvath
