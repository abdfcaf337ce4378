/*
 * Makes new subtrees from content files or from live objects. Loading builds all objects and
 * components first, then reads the fields, then calls OnFieldsChanged; copying keeps the same
 * order and redirects references that point inside the copied subtree. Both return a root that is
 * not yet active. The Template methods hang that root under its parent while it is switched off,
 * pose it, and then restore the authored switch, except InstantiateInactive, which leaves it off.
 */
#include "engine/scene/loader.h"

#include <unordered_map>

#include "engine/content/content.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace zorvath {
namespace {

// "BoxCollider#2" is a second BoxCollider.
std::string_view WithoutSuffix(std::string_view key) { return key.substr(0, key.find('#')); }

std::string Stem(const std::string& path) {
  // Without a slash rfind gives npos, and adding 1 wraps it to 0. "ui/menu.scene.yaml" starts at 3
  // and has its first dot at 7, which leaves "menu".
  const std::size_t start = path.rfind('/') + 1;
  return path.substr(start, path.find('.', start) - start);
}

Object& LoadCopy(const Template& source) {
  if (!source) Fail("used a template that is not set");
  Object& copy = Loader::Load(source.Path() + ".yaml");
  copy.SetName(copy.Name() + "(Clone)");
  return copy;
}

// Hangs a loaded root under its parent without waking it, and tells whether it was authored switched on.
bool PlaceAsleep(Object& copy, Object* parent) {
  // Read first, because SetActive overwrites the authored switch. Switching off has to precede
  // SetParent, which ends by refreshing activity and would wake the copy before it is posed.
  const bool switchedOn = copy.IsSwitchedOn();
  copy.SetActive(false);
  copy.SetParent(parent, Object::Keep::localPose);
  return switchedOn;
}

Object& InstantiateAt(const Template& source, Object* parent, std::optional<Vec2> position,
                      std::optional<float> angle) {
  Object& copy = LoadCopy(source);
  const bool switchedOn = PlaceAsleep(copy, parent);
  // Position and angle are in world space, so they are set once the parent is known. The ones not
  // given keep the authored local values.
  if (position) copy.SetPosition(*position);
  if (angle) copy.SetAngle(*angle);
  // Components first hear of the copy here, with parent and pose in place. A root authored off
  // stays off.
  copy.SetActive(switchedOn);
  return copy;
}

}  // namespace

Object& Template::Instantiate(Object* parent) const { return InstantiateAt(*this, parent, {}, {}); }

Object& Template::Instantiate(Vec2 position, Object* parent) const {
  return InstantiateAt(*this, parent, position, {});
}

Object& Template::Instantiate(Vec2 position, float angle, Object* parent) const {
  return InstantiateAt(*this, parent, position, angle);
}

Object& Template::InstantiateInactive(Object* parent) const {
  Object& copy = LoadCopy(*this);
  PlaceAsleep(copy, parent);
  return copy;
}

Object& Loader::NewObject(std::string name, Object* parent) {
  // The constructor is private to Object and its friends, so make_unique could not reach it.
  Object& object = World::instance().Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  object.Link(parent);
  // A starting value that a "layer" entry in the content can still replace.
  if (parent) object.m_layer = parent->m_layer;
  return object;
}

// Fields are read once the whole tree stands, since they may refer to any of it.
Object& Loader::Load(const std::string& path) {
  const Node& description = Content::instance().LoadObject(path);
  Object& root = NewObject(Stem(path), nullptr);
  try {
    std::vector<Unread> unread;
    Build(root, description, unread);
    // Two loops, so that OnFieldsChanged finds the fields of every other component in the tree
    // read as well.
    for (const auto& [component, fields] : unread) ReadFields(*component, fields);
    for (const Unread& read : unread) read.component->OnFieldsChanged();
  } catch (...) {
    // Takes the half-built tree with it at the end of the frame. None of it has been activated by
    // the loader.
    root.Destroy();
    throw;
  }
  return root;
}

void Loader::Build(Object& object, const Node& description, std::vector<Unread>& unread) {
  for (const auto& [key, value] : description.Entries()) {
    // Properties are read before the children are built, so a child inherits the layer this object
    // was given in the content.
    if (key == "children" || key == "checkedUnder" || ReadProperty(object, key, value)) continue;
    const ComponentType* type = ComponentType::Find(WithoutSuffix(key));
    if (!type) value.Fail(Format("unknown component \"{}\"", key));
    unread.push_back({&object.Attach(*type), value});
  }
  for (const auto& [key, child] : description["children"].Entries()) {
    // The suffix allows siblings of one name: "crate" and "crate#2" both become "crate".
    Build(NewObject(std::string(WithoutSuffix(key)), &object), child, unread);
  }
}

bool Loader::ReadProperty(Object& object, std::string_view key, const Node& value) {
  // Tells whether the key is this property, even when its value is empty. The default then stands,
  // and Build does not mistake the key for a component.
  const auto read = [&](std::string_view name, auto& property) {
    if (key == name && value) ReadField(value, property);
    return key == name;
  };
  // The tag is written straight to m_tag below, past the check in SetTag, so it is checked here.
  if (key == "tag" && value && !IsKnownTag(value.Text())) value.Fail(Format("there is no tag \"{}\"", value.Text()));
  return read("position", object.m_position) || read("angle", object.m_angle) || read("scale", object.m_scale) ||
         read("depth", object.m_depth) || read("active", object.m_switchedOn) || read("layer", object.m_layer) ||
         read("tag", object.m_tag) || read("name", object.m_name);
}

void Loader::ReadFields(Component& component, const Node& values) {
  Fields fields;
  component.Declare(fields);
  // Every component takes "enabled" from its node, without having to declare it.
  fields.Add("enabled", component.m_enabled);
  fields.Load(values, &component.object());
}

Object& Loader::Copy(const Object& original) {
  std::vector<Twins> twins;
  Object& root = CopyTree(original, nullptr, twins);

  std::unordered_map<const Entity*, Entity*> copies;
  for (const auto& [from, to] : twins) {
    copies[from] = to;
    // Components pair up by index, since CopyTree attaches them in the original's order.
    for (std::size_t i = 0; i < to->m_components.size(); ++i)
      copies[from->m_components[i].get()] = to->m_components[i].get();
  }
  // An entity outside the original subtree maps to itself, so a reference to it stays shared
  // between original and copy.
  const CloneMap toCopy = [&copies](Entity* entity) {
    const auto found = copies.find(entity);
    return found == copies.end() ? entity : found->second;
  };

  // Needs the finished map: a field may refer to an object that comes later in the tree. Values
  // are copied first, then Remap swaps the references among them.
  for (const auto& [from, to] : twins) {
    for (std::size_t i = 0; i < to->m_components.size(); ++i) {
      Fields source, target;
      from->m_components[i]->Declare(source);
      to->m_components[i]->Declare(target);
      for (const Field& field : target.All()) field.type->copy(field.value, source.Find(field.name)->value);
      target.Remap(toCopy);
    }
  }
  for (Component* component : root.GetAllBelow<Component>()) component->OnFieldsChanged();
  return root;
}

// Values go straight into the fields, without notifying anyone. The local pose is copied as it is,
// though the copied root has no parent; Clone sets the world pose afterwards.
Object& Loader::CopyTree(const Object& original, Object* parent, std::vector<Twins>& twins) {
  Object& copy = NewObject(original.m_name, parent);
  copy.m_tag = original.m_tag;
  copy.m_layer = original.m_layer;
  copy.m_switchedOn = original.m_switchedOn;
  copy.m_position = original.m_position;
  copy.m_angle = original.m_angle;
  copy.m_scale = original.m_scale;
  copy.m_depth = original.m_depth;
  for (const auto& component : original.m_components) copy.Attach(*component->m_type).m_enabled = component->m_enabled;
  twins.push_back({&original, &copy});
  for (const Object* child : original.m_children) CopyTree(*child, &copy, twins);
  return copy;
}

}  // namespace zorvath
