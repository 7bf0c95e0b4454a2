// The card over a combatant's head: hit points, level and buffs, and whether it acts or may be tapped.
#pragma once

#include <optional>
#include <vector>

#include "battle/battle_views.h"

namespace quarn {

class Image;
class Text;
class UICharacterBuff;
class UIFollowWorldObject;
class UILevel;

class UICharacterStatsGeneric : public CharacterStatsView {
public:
    Ref<Text> textTitle;
    Ref<Image> imageIcon;
    Ref<Text> textHpPerMaxHp;
    Ref<Text> textHpPercent;
    Ref<Image> imageHpGage;
    Ref<UILevel> uiLevel;
    /// Buffs beyond these are not shown.
    std::vector<Ref<UICharacterBuff>> uiBuffs;
    /// The card stays where it is laid out.
    bool notFollowCharacter = false;

    static void Describe(Schema<UICharacterStatsGeneric>& schema);

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// Only when the combatant has changed, because its maximum hit points are dear to work out.
    virtual void Draw();

private:
    void DrawBuffs();

    Ref<UIFollowWorldObject> follower;
    Ref<BaseCharacterEntity> drawnCharacter;
    int drawnRevision = 0;
};

class UICharacterStats : public UICharacterStatsGeneric {
public:
    /// Active while the combatant may be tapped as a target.
    Ref<Object> selectableObject;
    /// Active during its turn.
    Ref<Object> activatingObject;
    /// The gauge's colour on the foes' side.
    std::optional<Color> foeGageColor;

    static void Describe(Schema<UICharacterStats>& schema);

    void OnFrame() override;

protected:
    void Draw() override;
};

}  // namespace quarn
