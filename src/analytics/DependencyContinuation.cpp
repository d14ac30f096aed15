#include "analytics/DependencyContinuation.h"

#include "platform/log/Log.h"

namespace isles {

Sequence ContinueAfterDependencyCheck(AnalyticsClient* client, DependencyCheck check) {
    while (!check.done()) co_await nextFrame();
    const DependencyStatus& status = check.status();
    if (status.available) client->defaultInstance();
    else Log::get().error("Could not resolve all Corvid dependencies: " + status.name);
}

} // namespace isles
