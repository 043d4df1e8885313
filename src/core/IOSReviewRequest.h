// Where a platform's native in-app review request would be made; this platform has none.
#pragma once

class IOSReviewRequest {
public:
    static void RequestReview();
};
