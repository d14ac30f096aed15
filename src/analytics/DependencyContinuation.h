#pragma once
// What follows the analytics client's dependency check, shared by the components that start one:
// once the check has finished (it runs on its own thread; this waits for it frame by frame on the
// main thread), an available client is brought up through its default instance; otherwise the one
// error line names the failure. Nothing else changes either way.
#include "platform/analytics/AnalyticsClient.h"
#include "platform/scene/Sequence.h"

namespace isles {

Sequence ContinueAfterDependencyCheck(AnalyticsClient* client, DependencyCheck check);

} // namespace isles
