/*
 * Finds a template's original, in its file if it names one, and puts copies of it into the current
 * world.
 */
#include "engine/scene/template.h"

#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace quarn {

Object& AnyTemplate::OriginalObject() const {
    return file.empty() ? *object : Content::Current().Original(file);
}

Object& AnyTemplate::CreateObject(Object* parent, bool active) const {
    return World::Current().Copy(OriginalObject(), parent, active);
}

}  // namespace quarn
