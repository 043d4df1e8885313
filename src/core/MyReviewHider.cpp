// Hiding the review prompt once it has been followed.
#include "core/MyReviewHider.h"

#include "platform/Log.h"
#include "platform/SettingsStore.h"

void MyReviewHider::start() {
    if (plat::SettingsStore::current().getInt("AlreadyReviewed", 0) <= 4) return;
    plat::Log::info("IOS Review Already Given");
    if (reviewLink) reviewLink->setActive(false);
    if (reviewBut) reviewBut->setActive(false);
}
