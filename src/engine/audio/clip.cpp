/*
 * Finds sounds in the audio library by id or by the text of a field. An unknown id is reported and
 * gives an empty clip, while an unknown name in a field fails at its node.
 */
#include "engine/audio/clip.h"

#include "engine/audio/audio.h"
#include "engine/audio/clip_library.h"
#include "engine/content/content.h"
#include "engine/core/error.h"

namespace zorvath {

Clip Clip::WithId(std::string_view id) {
  const ClipLibrary::Sound* sound = Audio::instance().Library().FindId(id);
  if (sound) return Clip(sound->name);
  ReportError(Format("no *.sounds.yaml has a sound called {}", id));
  return {};
}

float Clip::Seconds() const { return Audio::instance().Library().Open(m_name, 0).seconds; }

void ReadField(const Node& node, Clip& value) {
  const std::string& text = node.Text();
  // Only the part before `#` is a path to resolve; the rest is put back unchanged. Without a `#`,
  // the whole text is the path.
  const std::size_t fileEnd = std::min(text.find('#'), text.size());
  value = Clip(Content::instance().Resolve(node, text.substr(0, fileEnd)) + text.substr(fileEnd));
  if (!Audio::instance().Library().Find(value.Name())) node.Fail(Format("there is no sound {}", value.Name()));
}

}  // namespace zorvath
