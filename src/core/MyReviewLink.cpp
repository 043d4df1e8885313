// Following the review link.
#include "core/MyReviewLink.h"

#include "core/GameConstan.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

// Showing this object is the whole action: start opens the store link, stores the AlreadyReviewed
// mark and hides the button if one is set.
void MyReviewLink::start() {
    plat::LinkOpener::open(GameConstan::LINK_NEW_VERSION);
    plat::Log::info("IOS Review Works");
    plat::SettingsStore::current().setInt("AlreadyReviewed", 5);
    if (reviewBut) reviewBut->setActive(false);
}
