#include "analytics/DependencyContinuation.h"

#include "platform/log/Log.h"

namespace isles {

Sequence ContinueAfterDependencyCheck(AnalyticsClient* client, DependencyCheck check) {
    // The answer is taken in a later frame even when the check is already done (a fast thread, the
    // inline check of the browser build), so it always follows the start-up lines.
    do {
        co_await nextFrame();
    } while (!check.done());
    const DependencyStatus& status = check.status();
    if (status.available) client->defaultInstance();
    else Log::get().error("Could not resolve all Corvid dependencies: " + status.name);
}

} // namespace isles
