/*
 * Builds materials from content and answers lookups of their parameters. ReadField gets the name's
 * value from ReadName, then has ReadParameter add one parameter for each other map entry. Every
 * Set ends in Put, which copies shared data before changing it, and every lookup goes through
 * Find, which tries the material's own data before that of Shared.
 */
#include "engine/render/material.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/sprite_image.h"
#include "engine/scene/fields.h"

namespace zorvath {
namespace {

constexpr std::string_view NORMAL = "normal";
constexpr std::string_view ADDITIVE = "additive";

std::string PathOfShader(std::string_view name) { return Format("shaders/{}.frag", name); }

Material ReadName(const Node& node) {
  const std::string& name = node.Text();
  if (name != NORMAL && name != ADDITIVE) Content::instance().Resolve(node, PathOfShader(name));
  return Material::Named(name);
}

void ReadParameter(std::string_view name, const Node& node, Material& material) {
  // The '#' decides the kind, and a leading one must be tested first, as a colour also contains
  // it: "#c98a2b" becomes four numbers, water.svg#ripples a texture, and 0.02 a single number.
  if (node.IsList()) {
    material.Set(name, Fields::Read<std::vector<float>>(node));
  } else if (node.Text().starts_with('#')) {
    material.Set(name, Fields::Read<Color>(node));
  } else if (node.Text().find('#') != std::string::npos) {
    material.Set(name, Fields::Read<SpriteImage>(node).GetTexture());
  } else {
    material.Set(name, node.Float());
  }
}

}  // namespace

Material Material::Named(std::string_view name) {
  Material material;
  material.m_additive = name == ADDITIVE;
  // The two built-in names leave m_data null, so HasShader is false for them.
  if (name == NORMAL || name == ADDITIVE) return material;
  material.m_data = std::make_shared<Data>();
  material.m_data->path = PathOfShader(name);
  material.m_data->source = Content::instance().ReadText(material.m_data->path);
  return material;
}

Material& Material::Shared() {
  static Material shared;
  return shared;
}

Color Material::GetColor(std::string_view name) const {
  return {Number(name, 0), Number(name, 1), Number(name, 2), Number(name, 3)};
}

bool Material::BatchesWith(const Material& other) const {
  // Without shaders the blend mode is not compared: a normal and an additive material batch
  // together.
  if (!HasShader() || !other.HasShader()) return HasShader() == other.HasShader();
  return m_data->path == other.m_data->path && m_data->parameters == other.m_data->parameters;
}

const Material::Parameter* Material::Find(std::string_view name) const {
  for (const Data* data : {m_data.get(), Shared().m_data.get()}) {
    if (!data) continue;
    const auto found = data->parameters.find(name);
    if (found != data->parameters.end()) return &found->second;
  }
  return nullptr;
}

void Material::Put(std::string_view name, Parameter value) {
  // A use count of 0 means no data yet and one above 1 means that copies share it; only a sole
  // owner is changed in place.
  if (m_data.use_count() != 1) m_data = m_data ? std::make_shared<Data>(*m_data) : std::make_shared<Data>();
  m_data->parameters.insert_or_assign(std::string(name), std::move(value));
}

float Material::Number(std::string_view name, std::size_t index) const {
  const Parameter* parameter = Find(name);
  // An index past the end gives 0, so a parameter {0.5, 0.2} read as a colour is {0.5, 0.2, 0, 0},
  // with zero alpha.
  return parameter && index < parameter->numbers.size() ? parameter->numbers[index] : 0;
}

void ReadField(const Node& node, Material& value) {
  // Replaces the whole value, so parameters set before the reading do not survive it.
  value = ReadName(node.IsMap() ? node.At("shader") : node);
  if (!node.IsMap()) return;
  for (const auto& [name, parameter] : node.Entries()) {
    if (name != "shader") ReadParameter(name, parameter, value);
  }
}

}  // namespace zorvath
