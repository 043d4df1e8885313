// The review counter.
#include "core/myReview.h"

#include "core/IOSReviewRequest.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

// Steps a stored counter: 0 and 1 just move up by one, 2 asks for the review and stores 3, and
// from then on the value stays and is only logged.
void myReview::start() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    const int n = store.getInt("AlreadyReviewed", 0);
    if (n < 2) {
        plat::Log::info("IOS Review Not Yet Given");
        store.setInt("AlreadyReviewed", n + 1);
    } else if (n == 2) {
        IOSReviewRequest::RequestReview();
        plat::Log::info("IOS Review Works");
        store.setInt("AlreadyReviewed", 3);
    } else {
        plat::Log::info("IOS Review Already Given");
    }
}
