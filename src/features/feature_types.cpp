/*
 * Registers the feature components with the content type registry, all from one function. The
 * calls are grouped as the headers are: boosts, daily, purchases, research and widgets. Register
 * takes the class as a template argument, so a new component needs its header included here as
 * well as a line in its group.
 */
#include "features/feature_types.h"

#include "engine/content/type_registry.h"
#include "features/boosts/ads_managers.h"
#include "features/daily/attendance_manager.h"
#include "features/daily/day_of_week.h"
#include "features/daily/ui_gold_dungeon_stamina.h"
#include "features/purchases/boost_offer.h"
#include "features/purchases/iap_manager.h"
#include "features/purchases/pack_hide.h"
#include "features/purchases/product_price.h"
#include "features/research/research.h"
#include "features/widgets/auto_stage.h"
#include "features/widgets/coupon.h"
#include "features/widgets/markers.h"
#include "features/widgets/tutorial_save.h"
#include "features/widgets/url_go.h"

namespace quarn {

void RegisterFeatureTypes() {
    Register<AdsManager_BoostRewarded>();
    Register<AdsManager_Rewarded>();
    Register<AdsManager_Simple>();

    Register<AttendanceManager>();
    Register<DayofWeek>();
    Register<UIGoldDungeonStamina>();

    Register<BoostOffer>();
    Register<IAPManager>();
    Register<PackHide>();
    Register<ProductPrice>();

    Register<Research>();

    Register<AutoStage>();
    Register<Building_Mine>();
    Register<Coupon>();
    Register<GoogleStar>();
    Register<TutorialSave>();
    Register<UrlGo>();
}

}  // namespace quarn
