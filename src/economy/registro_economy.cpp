/*
 * Registers the economy's behaviour classes with the engine in a single call. A behaviour added to
 * this folder needs its header included here and its own registerBehaviour line in the function
 * below.
 */
#include "economy/ads_controller.h"
#include "economy/chest_script.h"
#include "economy/control_free_items.h"
#include "economy/currency_controller.h"
#include "economy/daily_gift_manager.h"
#include "economy/item_shop.h"
#include "economy/regalos_manager.h"
#include "economy/store_control.h"

namespace lf {

void registerEconomyBehaviours() {
  registerBehaviour<RegalosManager>();
  registerBehaviour<CurrencyController>();
  registerBehaviour<ChestScript>();
  registerBehaviour<DailyGiftManager>();
  registerBehaviour<AdsController>();
  registerBehaviour<ControlFreeItems>();
  registerBehaviour<StoreControl>();
  registerBehaviour<ItemShop>();
}

}  // namespace lf
