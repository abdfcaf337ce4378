/*
 * Each constructor comes down to an object's id: a component stands for its object, and a null
 * pointer gives NOBODY.
 */
#include "game/achievements/object_key.h"

#include "engine/scene/component.h"

namespace zorvath {

ObjectKey::ObjectKey(const Object& object) : m_id(object.Id()) {}

ObjectKey::ObjectKey(const Object* object) : m_id(object ? object->Id() : NOBODY) {}

ObjectKey::ObjectKey(const Component& component) : ObjectKey(component.object()) {}

ObjectKey::ObjectKey(const Component* component) : ObjectKey(component ? &component->object() : nullptr) {}

}  // namespace zorvath
