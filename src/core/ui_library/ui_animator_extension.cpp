/*
 * Hands the state last set by `Show` or `Hide` to the animator on every frame, so an animator
 * added later gets it too.
 */
#include "core/ui_library/ui_animator_extension.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"

namespace quarn {

void UIAnimatorExtension::Describe(Schema<UIAnimatorExtension>& schema) {
    schema.Field("animShowParam", &UIAnimatorExtension::animShowParam);
}

void UIAnimatorExtension::OnFrame() {
    if (auto* animator = Self().Get<Animator>())
        animator->SetFlag(animShowParam, isShowing);
}

}  // namespace quarn
