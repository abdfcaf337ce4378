/*
 * Ties an animation channel to a live value by way of closures. The constructor finds the object
 * by its path and tries transform, component field and appearance in turn; the first that binds
 * leaves either a getter and setter, for values that blend as Numbers, or a pair of switches, for
 * values that can only jump. Show and Rest act through these alone. The closures hold raw pointers
 * into the target, so m_target is tested before they run. BeginBlend has to come before a blend,
 * which otherwise starts from an older value.
 */
#include "engine/animation/animated_property.h"

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace zorvath {
namespace {

struct TransformProperty {
  std::string_view name;
  Numbers (*get)(const Object&);
  void (*set)(Object&, Numbers);
};

// A float travels in r and a vector in r and g; the Assign overloads read the same places back.
Numbers ToNumbers(float value) { return {value}; }
Numbers ToNumbers(Vec2 value) { return {value.x, value.y}; }
Numbers ToNumbers(Color value) { return value; }
void Assign(float& value, Numbers numbers) { value = numbers.r; }
void Assign(Vec2& value, Numbers numbers) { value = {numbers.r, numbers.g}; }
void Assign(Color& value, Numbers numbers) { value = numbers; }

// clang-format off
constexpr TransformProperty TRANSFORM_PROPERTIES[] = {
    {"position", [](const Object& o) { return ToNumbers(o.LocalPosition()); },
                 [](Object& o, Numbers n) { o.SetLocalPosition({n.r, n.g}); }},
    {"x",        [](const Object& o) { return ToNumbers(o.LocalPosition().x); },
                 [](Object& o, Numbers n) { o.SetLocalPosition({n.r, o.LocalPosition().y}); }},
    {"y",        [](const Object& o) { return ToNumbers(o.LocalPosition().y); },
                 [](Object& o, Numbers n) { o.SetLocalPosition({o.LocalPosition().x, n.r}); }},
    {"angle",    [](const Object& o) { return ToNumbers(o.LocalAngle()); },
                 [](Object& o, Numbers n) { o.SetLocalAngle(n.r); }},
    {"scale",    [](const Object& o) { return ToNumbers(o.LocalScale()); },
                 [](Object& o, Numbers n) { o.SetLocalScale({n.r, n.g}); }},
    {"scaleX",   [](const Object& o) { return ToNumbers(o.LocalScale().x); },
                 [](Object& o, Numbers n) { o.SetLocalScale({n.r, o.LocalScale().y}); }},
    {"scaleY",   [](const Object& o) { return ToNumbers(o.LocalScale().y); },
                 [](Object& o, Numbers n) { o.SetLocalScale({o.LocalScale().x, n.r}); }},
    {"depth",    [](const Object& o) { return ToNumbers(o.LocalDepth()); },
                 [](Object& o, Numbers n) { o.SetLocalDepth(n.r); }},
};
// clang-format on

std::optional<Field> FindField(Component& component, std::string_view name) {
  Fields fields;
  component.Declare(fields);
  const Field* field = fields.Find(name);
  // Copied out because `fields` ends with this call.
  return field ? std::optional(*field) : std::nullopt;
}

// The alpha of a component's `color`, and what it was authored as.
struct Opacity {
  // `alpha` points into this component, so the owner is tested before each write.
  Ref<Component> owner;
  float* alpha;
  // Fading multiplies this and not the present alpha, so repeated fades don't compound: 0.8 at a
  // fade of 0.5 gives 0.4 every time.
  float authored;
};

std::vector<Opacity> OpacitiesOf(const std::vector<Component*>& components) {
  std::vector<Opacity> opacities;
  for (Component* component : components) {
    const std::optional<Field> field = FindField(*component, "color");
    if (Color* color = field ? field->As<Color>() : nullptr) opacities.push_back({component, &color->a, color->a});
  }
  return opacities;
}

}  // namespace

AnimatedProperty::AnimatedProperty(Object& root, const Channel& channel) {
  Object* object = root.FindChild(channel.path);
  if (!object) channel.source.Fail(Format("{} has no child \"{}\" to animate", root.Path(), channel.path));
  const std::string_view property = channel.property;
  // The order settles clashes: a transform name hides a component's field of that name, and such a
  // field hides the "alpha" and "fade" of BindAppearance.
  if (!BindTransform(*object, property) && !BindField(*object, property) && !BindAppearance(*object, property)) {
    channel.source.Fail(Format("{} has no \"{}\" to animate", object->Path(), property));
  }
  // A switched property has no getter; its m_switchBack carries the authored value instead.
  if (m_get) m_rest = m_blendFrom = m_get();
}

bool AnimatedProperty::BindTransform(Object& object, std::string_view property) {
  if (property == "active") {
    BindSwitch(object, object.IsSwitchedOn(), [&object](bool on) { object.SetActive(on); });
    return true;
  }
  const auto* row = std::ranges::find(TRANSFORM_PROPERTIES, property, &TransformProperty::name);
  if (row == std::end(TRANSFORM_PROPERTIES)) return false;
  m_target = object;
  m_get = [&object, row] { return row->get(object); };
  // The setters of one axis read the other at the moment of the call, so separate x and y channels
  // on an object don't undo each other.
  m_set = [&object, row](Numbers numbers) { row->set(object, numbers); };
  return true;
}

bool AnimatedProperty::BindAppearance(Object& object, std::string_view property) {
  constexpr std::string_view MATERIAL = "material.";
  if (auto* drawable = object.TryGet<Drawable>(); drawable && property.starts_with(MATERIAL)) {
    // The closures outlive the view, so they need their own copy of the name.
    const std::string name(property.substr(MATERIAL.size()));
    m_target = *drawable;
    m_get = [drawable, name] { return ToNumbers(drawable->material().GetFloat(name)); };
    m_set = [drawable, name](Numbers numbers) { drawable->material().Set(name, numbers.r); };
    return true;
  }
  if (property == "alpha") {
    // Takes the first colour on the object itself. With none, the binding fails and the
    // constructor reports it.
    const std::vector<Opacity> own = OpacitiesOf(object.GetAll<Component>());
    return !own.empty() && BindNumbers(*own.front().owner, own.front().alpha);
  }
  if (property != "fade") return false;

  // A fade has no field to read back, so both closures share this number. It starts at 1, which
  // leaves the authored alphas as they are.
  const auto share = std::make_shared<float>(1);
  m_target = object;
  m_get = [share] { return ToNumbers(*share); };
  // The list is gathered once, here: a component added later isn't faded.
  m_set = [share, opacities = OpacitiesOf(object.GetAllBelow<Component>())](Numbers numbers) {
    *share = numbers.r;
    for (const Opacity& opacity : opacities) {
      if (opacity.owner) *opacity.alpha = opacity.authored * numbers.r;
    }
  };
  return true;
}

bool AnimatedProperty::BindField(Object& object, std::string_view property) {
  const std::size_t dot = property.find('.');
  // Without a dot, npos + 1 wraps to 0 and the name is the whole property; "Sprite.color" gives
  // "color".
  const std::string_view name = property.substr(dot + 1);
  for (Component* component : object.GetAll<Component>()) {
    if (dot != std::string_view::npos && component->TypeName() != property.substr(0, dot)) continue;
    // Any component answers to this, so without a type before the dot the object's first one is
    // bound.
    if (name == "enabled") {
      BindSwitch(*component, component->IsEnabled(), [component](bool on) { component->SetEnabled(on); });
      return true;
    }
    const std::optional<Field> field = FindField(*component, name);
    if (!field) continue;
    // BindNumbers refuses a null pointer, so a field of another type falls through to the switches
    // below.
    if (BindNumbers(*component, field->As<float>()) || BindNumbers(*component, field->As<Vec2>()) ||
        BindNumbers(*component, field->As<Color>())) {
      return true;
    }
    m_target = *component;
    m_switchTo = [component, field = *field](const Node& value) {
      field.type->read(value, field.value, &component->object());
      component->OnFieldsChanged();
    };
    // `authored` is a copy kept at binding, before any key has overwritten the field.
    m_switchBack = [component, field = *field, authored = field->type->keep(field->value)] {
      field.type->copy(field.value, authored.get());
      component->OnFieldsChanged();
    };
    return true;
  }
  return false;
}

void AnimatedProperty::BindSwitch(Entity& target, bool initial, std::function<void(bool)> set) {
  m_target = target;
  // This closure copies `set` before the next one moves it away; the other order would leave this
  // one empty.
  m_switchTo = [set](const Node& value) { set(value.Bool()); };
  m_switchBack = [set = std::move(set), initial] { set(initial); };
}

template <class T>
bool AnimatedProperty::BindNumbers(Component& component, T* value) {
  if (!value) return false;
  m_target = component;
  m_get = [value] { return ToNumbers(*value); };
  m_set = [&component, value](Numbers numbers) {
    Assign(*value, numbers);
    component.OnFieldsChanged();
  };
  return true;
}

void AnimatedProperty::Check(const Track& track) const {
  for (const Keyframe& key : track.keys) {
    // Show blends numbers without looking at the key again, so a key without them has to be caught
    // here.
    if (m_set && !key.numbers) key.value.Fail("expected a number, a vector or a colour");
  }
}

void AnimatedProperty::BeginBlend() {
  // Makes the next Show switch again even if it lands on the same key, since a Rest may have
  // undone it in between.
  m_shownKey = nullptr;
  if (m_get && m_target) m_blendFrom = m_get();
}

void AnimatedProperty::Show(const Track& track, float time, float weight) {
  if (!m_target) return;
  m_atRest = false;
  if (m_set) {
    // From 2 towards 10 at weight 0.25 this sets 4; at full weight the noted value no longer
    // counts.
    m_set(weight < 1 ? Lerp(m_blendFrom, track.NumbersAt(time), weight) : track.NumbersAt(time));
  } else if (const Keyframe* key = &track.KeyAt(time); std::exchange(m_shownKey, key) != key) {
    // Reached only when the key differs from the last one shown, so holding a key doesn't write it
    // every frame. Weight plays no part: the value jumps at once.
    m_switchTo(key->value);
  }
}

void AnimatedProperty::Rest(float weight) {
  if (m_atRest || !m_target) return;
  // A switch is at rest after one call, but a blended value only once the weight reaches 1. Until
  // then each call moves it closer, and afterwards Rest leaves it alone, so other code may change
  // it.
  m_atRest = weight >= 1 || !m_set;
  if (m_set) {
    m_set(m_atRest ? m_rest : Lerp(m_blendFrom, m_rest, weight));
  } else {
    m_switchBack();
  }
}

}  // namespace zorvath
