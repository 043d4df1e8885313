// The native review request, which this platform does not offer.
#include "core/IOSReviewRequest.h"

#include "platform/Log.h"

void IOSReviewRequest::RequestReview() {
    plat::Log::info("Native iOS review request wasn't performed due to incompatible platform.");
}
