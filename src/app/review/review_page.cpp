#include "app/review/review_page.h"

// Placeholder until the review page lands.
void WriteReviewPage(std::FILE*, const RunResult&) {}
