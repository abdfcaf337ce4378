#include <regex>

#include "engine/content/content.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace zorvath {
namespace {

// "gun.yaml" is a template; "gun.anim.yaml" and the texts are not.
bool DescribesObjects(const std::string& path) {
  return path.ends_with(".scene.yaml") || (path.find('.') == path.rfind('.') && !path.starts_with("text/"));
}

// The bake takes these whole, and the sound and text tests look after them.
bool IsBakedWhole(const std::string& path) {
  return path.starts_with("text/") || std::regex_search(path, std::regex(R"(\.(sounds\.yaml|abc|orc)$)"));
}

class ContentCheck : public EngineTest {
 protected:
  // Loads without activating, so that no template needs the room around it.
  static void LoadAndValidate(const std::string& path) {
    try {
      Object& root = Loader::Load(path);
      if (const Node& owner = Content::instance().LoadObject(path)["checkedUnder"]) {
        root.SetActive(false);
        root.SetParent(&Fields::Read<Template>(owner).InstantiateInactive());
      }
      for (Component* component : root.GetAllBelow<Component>()) {
        component->Guarded([component] { component->Validate(); });
      }
    } catch (const Error& failure) {
      ADD_FAILURE() << path << ": " << failure.what();
    }
    World::instance().Clear();
  }

  static std::vector<std::string> ObjectFiles() {
    std::vector<std::string> paths = Content::instance().List(".yaml");
    std::erase_if(paths, std::not_fn(DescribesObjects));
    return paths;
  }

  // A file that others extend may refer to what they bring, so it is checked as a part of them.
  static void CheckEverything() {
    Content& content = Content::instance();
    for (const std::string& path : ObjectFiles()) {
      try {
        content.LoadObject(path);
      } catch (const Error&) {
        // Reported below, unless it is a base whose users fill its parameters.
      }
    }
    for (const std::string& path : ObjectFiles()) {
      if (!content.IsExtended(path)) LoadAndValidate(path);
    }
  }

  static std::string AllCodeAndTables() {
    std::string text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder() / "src")) {
      if (entry.is_regular_file()) text += ReadFile(entry.path()).value_or("");
    }
    for (const std::string& table : Content::instance().List(".table.yaml")) {
      text += ReadFile(Content::instance().Folder() / table).value_or("");
    }
    return text;
  }
};

TEST_F(ContentCheck, EveryTemplateAndSceneLoads) { CheckEverything(); }

TEST_F(ContentCheck, EveryFileIsUsed) {
  CheckEverything();
  const std::string names = AllCodeAndTables();
  std::string unused;
  for (const std::string& path : Content::instance().List("")) {
    const std::string stem = path.substr(0, path.find('.'));
    const std::string name = stem.substr(stem.rfind('/') + 1);
    const bool byBareName = path.starts_with("scenes/") || path.starts_with("shaders/");
    const bool isNamed = names.find(byBareName ? '"' + name + '"' : stem) != std::string::npos;
    if (!isNamed && !Content::instance().IsReferredTo(path) && !IsBakedWhole(path)) unused += ' ' + path;
  }
  EXPECT_EQ(unused, "");
}

}  // namespace
}  // namespace zorvath
